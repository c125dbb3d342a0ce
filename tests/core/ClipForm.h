#pragma once

#include <array>

#include "core/ClipSegment.h"
#include "core/ClipWindow.h"
#include "core/Point.h"
#include "core/TClipResult.h"

// One numeric form of the clipper, fed integer end points: the real form gets
// them as doubles, which is exact for every 32-bit value.
struct ClipForm {
    const char* name;
    TClipResult (*clip)(IntPoint P1, IntPoint P2);
};

inline TClipResult ClipInteger(IntPoint P1, IntPoint P2) {
    return ClipSegment(P1, P2, ClipWindow<IntPoint>.Normals, ClipWindow<IntPoint>.EdgePoints);
}

inline TClipResult ClipReal(IntPoint P1, IntPoint P2) {
    const auto real = [](IntPoint p) {
        return RealPoint{static_cast<double>(p.x), static_cast<double>(p.y)};
    };
    return ClipSegment(real(P1), real(P2), ClipWindow<RealPoint>.Normals,
                       ClipWindow<RealPoint>.EdgePoints);
}

inline constexpr std::array<ClipForm, 2> kClipForms{{
    {"integer form", ClipInteger},
    {"real form", ClipReal},
}};
