// libFuzzer target for both forms of the clipper. The first 16 bytes are the
// four coordinates of an integer segment, any 32-bit values; the next 32 bytes
// the four coordinates of a real segment, taken when finite and brought into
// |x| ≤ 1e6. An accepted result must have 0 ≤ tE ≤ tL ≤ 1. The seeds (seeds/)
// are the rows of the edge-case table, in both forms.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzBytes.h"
#include "core/ClipSegment.h"
#include "core/ClipWindow.h"
#include "core/Point.h"
#include "core/TClipResult.h"

namespace {

void Fail(const char* what, double a, double b, double c, double d, const TClipResult& r) {
    std::fprintf(stderr, "%s: (%.17g, %.17g)-(%.17g, %.17g) -> accepted %d, tE %a, tL %a\n", what,
                 a, b, c, d, r.accepted, r.tE, r.tL);
    std::abort();
}

bool InOrder(const TClipResult& r) {
    return !r.accepted || (0.0 <= r.tE && r.tE <= r.tL && r.tL <= 1.0);
}

void FuzzInteger(const std::uint8_t* data) {
    const IntPoint P1{Take<std::int32_t>(data), Take<std::int32_t>(data + 4)};
    const IntPoint P2{Take<std::int32_t>(data + 8), Take<std::int32_t>(data + 12)};
    const TClipResult r =
        ClipSegment(P1, P2, ClipWindow<IntPoint>.Normals, ClipWindow<IntPoint>.EdgePoints);
    const RealPoint Q1{static_cast<double>(P1.x), static_cast<double>(P1.y)};
    const RealPoint Q2{static_cast<double>(P2.x), static_cast<double>(P2.y)};
    if (!InOrder(r)) Fail("integer form out of order", Q1.x, Q1.y, Q2.x, Q2.y, r);
    // For integer end points every difference and dot product is exact in both
    // forms, so both must give the same result.
    const TClipResult real =
        ClipSegment(Q1, Q2, ClipWindow<RealPoint>.Normals, ClipWindow<RealPoint>.EdgePoints);
    if (!(real == r)) Fail("real form differs on integer points", Q1.x, Q1.y, Q2.x, Q2.y, real);
}

void FuzzReal(const std::uint8_t* data) {
    double c[4];
    for (std::size_t i = 0; i < 4; ++i) {
        c[i] = Take<double>(data + sizeof(double) * i);
        if (!std::isfinite(c[i])) return;
        if (std::fabs(c[i]) > 1e6) c[i] = std::fmod(c[i], 1e6);  // exact
    }
    const TClipResult r =
        ClipSegment(RealPoint{c[0], c[1]}, RealPoint{c[2], c[3]}, ClipWindow<RealPoint>.Normals,
                    ClipWindow<RealPoint>.EdgePoints);
    if (!InOrder(r)) Fail("real form out of order", c[0], c[1], c[2], c[3], r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 16) FuzzInteger(data);
    if (size >= 48) FuzzReal(data + 16);
    return 0;
}
