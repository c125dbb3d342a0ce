#pragma once

#include <array>

#include "core/Point.h"

// A convex window as a table of edges. Entry i of `Normals` and of `EdgePoints`
// describe edge i: its inward normal and a point on its line. A point P is on
// the inner side of edge i when Normals[i] · (P − EdgePoints[i]) ≥ 0; the window
// is closed, its edges belong to it.
template <class Point>
using EdgeArray = std::array<Point, 4>;

template <class Point>
struct EdgeTable {
    EdgeArray<Point> Normals;
    EdgeArray<Point> EdgePoints;
};

// The window both programs clip against: 0 ≤ x ≤ 8, 0 ≤ y ≤ 4, edges in the
// order the clipper visits them: left, bottom, right, top. EdgePoints[0] and
// EdgePoints[2] are also the lower-left and upper-right corners.
template <class Point>
inline constexpr EdgeTable<Point> ClipWindow{
    .Normals = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}},
    .EdgePoints = {{{0, 0}, {0, 0}, {8, 4}, {8, 4}}},
};
