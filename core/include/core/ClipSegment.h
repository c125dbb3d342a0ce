#pragma once

#include "core/ClipWindow.h"
#include "core/Point.h"
#include "core/TClipResult.h"

// Cyrus–Beck clipping of the segment P1→P2 against a convex window given as an
// edge table (see ClipWindow.h). Edges are visited in table order; a segment
// parallel to an edge (its dot product with the normal is exactly 0) and
// outside it, an entering parameter above 1 or a leaving one below 0 rejects
// at once. An entering parameter of exactly 1, a leaving one of exactly 0, and
// tE = tL are accepted. A zero-length segment is accepted exactly when its
// point is in the window, with tE = 0 and tL = 1. Pure: no state, no
// allocation.

// Integer form. D = P2 − P1, W = P1 − EdgePoints[i] and the dot products are
// exact in 64-bit integers (no wrap-around for any 32-bit input); each dot
// product is then rounded to the nearest double, which is exact for the unit
// normals of ClipWindow. Normal components must lie within ±2^19, which keeps
// every dot product below 2^53 and so exact as a double.
// t = −Wn/Dn is divided in extended precision and rounded to a double.
double DotProduct(IntVector a, IntVector b);
TClipResult ClipSegment(IntPoint P1, IntPoint P2, const EdgeArray<IntPoint>& Normals,
                        const EdgeArray<IntPoint>& EdgePoints);

// Real form. Coordinates must be finite and below 8e307 in magnitude, so that
// no difference overflows. D and W are subtracted in extended
// precision (64-bit significand) and stored as doubles; a dot product is
// evaluated in extended precision and rounded to a double; so is t = −Wn/Dn.
double DotProduct(RealPoint a, RealPoint b);
TClipResult ClipSegment(RealPoint P1, RealPoint P2, const EdgeArray<RealPoint>& Normals,
                        const EdgeArray<RealPoint>& EdgePoints);
