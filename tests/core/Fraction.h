#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <stdexcept>

// 128-bit integers are a GCC and Clang extension; __extension__ keeps
// -Wpedantic quiet about them.
__extension__ using Int128 = __int128;
__extension__ using UInt128 = unsigned __int128;

// An exact rational num/den with den > 0. The clipping parameters of a segment
// with 32-bit end points have numerators and denominators below 2^34; the
// comparisons below rely on that bound and check it.
struct Fraction {
    Int128 num;
    Int128 den;
};

inline std::ostream& operator<<(std::ostream& out, Fraction f) {
    return out << static_cast<std::int64_t>(f.num) << '/' << static_cast<std::int64_t>(f.den);
}

namespace fraction_detail {

constexpr Int128 kBound = Int128{1} << 35;

inline void CheckBounds(Fraction f) {
    if (f.den <= 0 || f.den >= kBound || f.num <= -kBound || f.num >= kBound) {
        throw std::out_of_range("fraction outside the range the exact comparisons handle");
    }
}

inline int Sign(Int128 v) {
    return (v > 0) - (v < 0);
}

// Sign of n/d − v for n ≥ 1, 0 < d < 2^35 and v > 0 finite. v = m·2^s with an
// integer m < 2^53, so n/d − v has the sign of n·2^−s − m·d (s < 0) or of
// n − m·d·2^s (s ≥ 0). Each side stays below 2^125, so unsigned 128-bit
// arithmetic is exact; beyond the shifts tested first, the sign follows from
// the magnitudes alone.
inline int CompareMagnitude(UInt128 n, UInt128 d, double v) {
    int e = 0;
    const double f = std::frexp(v, &e);  // v = f·2^e, 0.5 ≤ f < 1
    const auto m = static_cast<UInt128>(std::ldexp(f, 53));
    const int s = e - 53;
    const UInt128 md = m * d;  // < 2^88
    UInt128 lhs = n;
    UInt128 rhs = md;
    if (s >= 0) {
        if (s > 36) return -1;  // m·d·2^s ≥ 2^88 > n
        rhs = md << s;
    } else {
        if (-s > 90) return 1;  // n·2^−s ≥ 2^90 > m·d
        lhs = n << -s;
    }
    return (lhs > rhs) - (lhs < rhs);
}

}  // namespace fraction_detail

// Sign of a − b, exactly: both cross products stay below 2^70.
inline int Compare(Fraction a, Fraction b) {
    fraction_detail::CheckBounds(a);
    fraction_detail::CheckBounds(b);
    return fraction_detail::Sign(a.num * b.den - b.num * a.den);
}

// Sign of a − v, exactly, for any double v but NaN.
inline int Compare(Fraction a, double v) {
    fraction_detail::CheckBounds(a);
    if (std::isinf(v)) return v > 0 ? -1 : 1;
    const int aSign = fraction_detail::Sign(a.num);
    const int vSign = (v > 0) - (v < 0);
    if (aSign != vSign) return aSign > vSign ? 1 : -1;
    if (aSign == 0) return 0;
    const auto n = static_cast<UInt128>(a.num < 0 ? -a.num : a.num);
    return aSign * fraction_detail::CompareMagnitude(n, static_cast<UInt128>(a.den), std::fabs(v));
}

// Rounds a positive fraction to nearest, ties to even, with a significand of
// `bits` bits: returns q and e with the result q·2^e, 2^(bits−1) ≤ q ≤ 2^bits.
// With bits ≤ 64, q = ⌊n·2^k/d⌋ has n·2^k < d·2^bits < 2^99: exact in 128 bits.
struct Dyadic {
    UInt128 q;
    int e;
};

inline Dyadic RoundToBits(Fraction f, int bits) {
    fraction_detail::CheckBounds(f);
    if (f.num <= 0) throw std::out_of_range("RoundToBits needs a positive fraction");
    const auto n = static_cast<UInt128>(f.num);
    const auto d = static_cast<UInt128>(f.den);
    // 2^b ≤ n/d < 2^(b+1)
    int b = 0;
    while ((n << 40) < (d << (40 + b)))
        --b;
    while ((n << 40) >= (d << (41 + b)))
        ++b;
    const int k = bits - 1 - b;
    if (k < 0) throw std::out_of_range("RoundToBits: fraction too large");
    const UInt128 scaled = n << k;
    UInt128 q = scaled / d;
    const UInt128 r = scaled % d;
    if (2 * r > d || (2 * r == d && (q & 1) != 0)) ++q;
    return {q, -k};
}

// Drops the low `drop` bits of x.q, to nearest, ties to even.
inline Dyadic RoundOff(Dyadic x, int drop) {
    const UInt128 half = UInt128{1} << (drop - 1);
    const UInt128 low = x.q & ((UInt128{1} << drop) - 1);
    UInt128 q = x.q >> drop;
    if (low > half || (low == half && (q & 1) != 0)) ++q;
    return {q, x.e + drop};
}

inline double ToDouble(Dyadic x) {
    return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(x.q)), x.e);
}

// The double nearest a positive fraction.
inline double Rounded(Fraction f) {
    return ToDouble(RoundToBits(f, 53));
}

// A positive fraction rounded first to the extended format (64-bit
// significand), then to double.
inline double RoundedTwice(Fraction f) {
    return ToDouble(RoundOff(RoundToBits(f, 64), 64 - 53));
}

inline Fraction OneMinus(Fraction f) {
    return {f.den - f.num, f.den};
}

// Whether v is within one ulp of the exact value: strictly between v's two
// neighbours. That is exactly a faithful rounding: v itself when the exact
// value is a double, else one of the two doubles around it.
inline testing::AssertionResult WithinOneUlp(double v, Fraction exact) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    if (Compare(exact, std::nextafter(v, -inf)) > 0 && Compare(exact, std::nextafter(v, inf)) < 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << std::hexfloat << v << std::defaultfloat << " (" << v
                                       << ") is not within one ulp of " << exact;
}
