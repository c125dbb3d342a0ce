#include "core/ClipSegment.h"

#include <cstddef>
#include <cstdint>

#include "core/Extended.h"

namespace {

// max and min exactly as the algorithm defines them: the tie goes to b.
double Max(double a, double b) {
    return a > b ? a : b;
}
double Min(double a, double b) {
    return a < b ? a : b;
}

// t = −Wn/Dn in extended precision, rounded to a double.
double Parameter(double Wn, double Dn) {
    return static_cast<double>(-Extended{Wn} / Extended{Dn});
}

// The same for the integer form's exact dot products, below 2^53 and so exact
// as doubles. Rounding twice differs from rounding once only where the first
// rounding lands on a point halfway between two doubles. With t in [2^e,
// 2^(e+1)) such a point is a multiple of 2^(e−53), so a quotient of integers
// that is not one lies at least 2^(e−53)/|Dn| from it: farther than half a
// 64-bit ulp, 2^(e−64), when |Dn| < 2^11. There one double division gives the
// same double, without the slow extended one.
double Parameter(std::int64_t Wn, std::int64_t Dn) {
    constexpr std::int64_t single_rounding_limit = std::int64_t{1} << 11;
    if (Dn > -single_rounding_limit && Dn < single_rounding_limit) {
        return -static_cast<double>(Wn) / static_cast<double>(Dn);
    }
    return static_cast<double>(-Extended{Wn} / Extended{Dn});
}

std::int64_t ExactDot(IntVector a, IntVector b) {
    return a.x * b.x + a.y * b.y;
}

RealPoint Subtract(RealPoint a, RealPoint b) {
    return {static_cast<double>(Extended{a.x} - Extended{b.x}),
            static_cast<double>(Extended{a.y} - Extended{b.y})};
}

// The steps both forms share; `dot` gives D·n and W·n in the form's
// arithmetic, compared with 0 exactly.
template <class Vector, class Point, class Subtract, class Dot>
TClipResult Clip(Vector D, Point P1, const EdgeArray<Point>& Normals,
                 const EdgeArray<Point>& EdgePoints, Subtract subtract, Dot dot) {
    double tE = 0.0;
    double tL = 1.0;
    constexpr TClipResult rejected{};
    for (std::size_t i = 0; i < Normals.size(); ++i) {
        const auto W = subtract(P1, EdgePoints[i]);
        const auto Dn = dot(D, Normals[i]);
        const auto Wn = dot(W, Normals[i]);
        if (Dn == 0) {
            if (Wn < 0) return rejected;
            continue;
        }
        const double t = Parameter(Wn, Dn);
        if (Dn > 0) {
            if (t > 1.0) return rejected;
            tE = Max(t, tE);
        } else {
            if (t < 0.0) return rejected;
            tL = Min(t, tL);
        }
    }
    if (tE > tL) return rejected;
    return {.accepted = true, .tE = tE, .tL = tL};
}

}  // namespace

double DotProduct(IntVector a, IntVector b) {
    return static_cast<double>(ExactDot(a, b));
}

double DotProduct(RealPoint a, RealPoint b) {
    return static_cast<double>(Extended{a.x} * Extended{b.x} + Extended{a.y} * Extended{b.y});
}

TClipResult ClipSegment(IntPoint P1, IntPoint P2, const EdgeArray<IntPoint>& Normals,
                        const EdgeArray<IntPoint>& EdgePoints) {
    return Clip(
        IntVector{P2 - P1}, P1, Normals, EdgePoints, [](IntPoint a, IntPoint b) { return a - b; },
        ExactDot);
}

TClipResult ClipSegment(RealPoint P1, RealPoint P2, const EdgeArray<RealPoint>& Normals,
                        const EdgeArray<RealPoint>& EdgePoints) {
    return Clip(Subtract(P2, P1), P1, Normals, EdgePoints, Subtract,
                [](RealPoint a, RealPoint b) { return DotProduct(a, b); });
}
