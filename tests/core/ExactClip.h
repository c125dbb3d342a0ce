#pragma once

#include <cstdint>

#include "Fraction.h"
#include "core/Point.h"

// The exact answer for the segment P(t) = P1 + (P2 − P1)·t, 0 ≤ t ≤ 1, against
// the window 0 ≤ x ≤ 8, 0 ≤ y ≤ 4, both closed. Worked from the geometry: the
// window is the crossing of the slab 0 ≤ x ≤ 8 with the slab 0 ≤ y ≤ 4, so the
// visible parameters are [0, 1] intersected with the parameter interval of each
// slab, all held as exact fractions.
struct ExactClip {
    // Parallel to a slab and outside it: no parameter is inside that slab.
    bool missesSlab = false;
    // Bounds of the intersection; it is empty when lower > upper.
    Fraction lower{0, 1};
    Fraction upper{1, 1};

    bool Meets() const { return !missesSlab && Compare(lower, upper) <= 0; }
};

namespace exact_clip_detail {

// {t : lo ≤ p + d·t ≤ hi} narrows [clip.lower, clip.upper].
inline void Slab(ExactClip& clip, std::int64_t p, std::int64_t d, std::int64_t lo,
                 std::int64_t hi) {
    if (d == 0) {
        if (p < lo || p > hi) clip.missesSlab = true;
        return;
    }
    // For d < 0 the inequalities flip: (p − hi)/−d ≤ t ≤ (p − lo)/−d.
    const Fraction from = d > 0 ? Fraction{lo - p, d} : Fraction{p - hi, -d};
    const Fraction to = d > 0 ? Fraction{hi - p, d} : Fraction{p - lo, -d};
    if (Compare(from, clip.lower) > 0) clip.lower = from;
    if (Compare(to, clip.upper) < 0) clip.upper = to;
}

}  // namespace exact_clip_detail

inline ExactClip ExactClipOf(IntPoint P1, IntPoint P2) {
    ExactClip clip;
    exact_clip_detail::Slab(clip, P1.x, std::int64_t{P2.x} - P1.x, 0, 8);
    exact_clip_detail::Slab(clip, P1.y, std::int64_t{P2.y} - P1.y, 0, 4);
    return clip;
}
