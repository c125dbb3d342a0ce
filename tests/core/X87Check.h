#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/Extended.h"

// Extended checked against the x87 unit, where this target's long double is
// the x86 extended format (x86-64 Linux, MinGW-w64): each operation done both
// ways must give the same bits, the sign of zero included, or, where the
// hardware leaves the type's domain (an infinity or a subnormal), a throw.

inline constexpr bool kLongDoubleIsX87 = std::numeric_limits<long double>::digits == 64 &&
                                         std::numeric_limits<long double>::max_exponent == 16384;

namespace x87_detail {

// The format in memory: the significand in bytes 0–7, the sign and the
// exponent biased by 16383 in bytes 8–9.
inline long double ToHardware(Extended x) {
    const Extended::Parts p = x.parts();
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &p.significand, 8);
    const auto biased = static_cast<std::uint16_t>(p.significand == 0 ? 0 : p.exponent + 16383);
    const auto top = static_cast<std::uint16_t>(biased | (p.negative ? 0x8000 : 0));
    std::memcpy(bytes + 8, &top, 2);
    long double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// The bits of a zero or normal value.
inline Extended::Parts PartsOf(long double x) {
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &x, sizeof x);
    Extended::Parts p;
    std::uint16_t top = 0;
    std::memcpy(&p.significand, bytes, 8);
    std::memcpy(&top, bytes + 8, 2);
    p.negative = (top & 0x8000) != 0;
    p.exponent = p.significand == 0 ? 0 : (top & 0x7FFF) - 16383;
    return p;
}

inline std::string Describe(Extended::Parts p) {
    std::ostringstream out;
    out << (p.negative ? '-' : '+') << "0x" << std::hex << p.significand << std::dec << "p"
        << p.exponent;
    return out.str();
}

inline std::string Describe(long double x) {
    std::ostringstream out;
    out << std::hexfloat << x;
    return out.str();
}

// Leaving the domain, the hardware gives an infinity, a subnormal or a zero
// (where the type threw, its exact result was not zero), or LDBL_MIN where
// a result just below it rounds up after being denormalised (the type rounds
// before it checks the range, and throws there).
inline bool OutsideDomain(long double x) {
    const int kind = std::fpclassify(x);
    return kind == FP_INFINITE || kind == FP_SUBNORMAL || kind == FP_ZERO ||
           std::fabs(x) == std::numeric_limits<long double>::min();
}

}  // namespace x87_detail

// "" when the type's result agrees with the hardware's, else how they differ.
template <class Ours>
std::string CompareWithHardware(Ours ours, long double hardware) {
    using namespace x87_detail;
    Extended result;
    try {
        result = ours();
    } catch (const std::range_error&) {
        if (OutsideDomain(hardware)) return "";
        return "threw, the hardware gives " + Describe(hardware);
    }
    const int kind = std::fpclassify(hardware);
    if ((kind == FP_NORMAL || kind == FP_ZERO) && result.parts() == PartsOf(hardware)) return "";
    return Describe(result.parts()) + ", the hardware gives " + Describe(hardware);
}

// The binary operations and the comparisons of a and b, and the negation,
// the conversion to double, Truncated and Rounded of a, each against the
// hardware. The texts are made only for a difference: they would cost more
// than the operations.
inline std::string CheckAgainstHardware(Extended a, Extended b) {
    using namespace x87_detail;
    const long double ha = ToHardware(a);
    const long double hb = ToHardware(b);
    const auto operands = [&] { return Describe(a.parts()) + ", " + Describe(b.parts()); };
    std::string found;
    const auto check = [&](const char* what, auto ours, long double hardware) {
        if (!found.empty()) return;
        const std::string differs = CompareWithHardware(ours, hardware);
        if (!differs.empty()) found = what + (" of " + operands()) + ": " + differs;
    };
    check(
        "sum", [&] { return a + b; }, ha + hb);
    check(
        "difference", [&] { return a - b; }, ha - hb);
    check(
        "product", [&] { return a * b; }, ha * hb);
    if (hb != 0)
        check(
            "quotient", [&] { return a / b; }, ha / hb);
    check(
        "negation", [&] { return -a; }, -ha);
    if (!found.empty()) return found;
    if ((a < b) != (ha < hb) || (a == b) != (ha == hb) || (a > b) != (ha > hb)) {
        return "comparison of " + operands();
    }
    const double ours = static_cast<double>(a);
    const double hardware = static_cast<double>(ha);
    // The same bits: −0 is not +0 here.
    std::uint64_t ourBits = 0;
    std::uint64_t hardwareBits = 0;
    std::memcpy(&ourBits, &ours, sizeof ours);
    std::memcpy(&hardwareBits, &hardware, sizeof hardware);
    if (ourBits != hardwareBits) {
        std::ostringstream out;
        out << "double of " << operands() << ": " << std::hexfloat << ours
            << ", the hardware gives " << hardware;
        return out.str();
    }
    // The 64-bit range: [−2^63, 2^63).
    const auto inRange = [](long double whole) -> std::optional<std::int64_t> {
        if (whole >= -0x1p63L && whole < 0x1p63L) return static_cast<std::int64_t>(whole);
        return std::nullopt;
    };
    if (a.Truncated() != inRange(std::trunc(ha))) return "Truncated of " + operands();
    // nearbyint rounds in the current mode, to nearest, ties to even.
    if (a.Rounded() != inRange(std::nearbyint(ha))) return "Rounded of " + operands();
    return "";
}

// The conversions from double and from int64_t against the hardware's.
inline std::string CheckConversions(double d, std::int64_t i) {
    using namespace x87_detail;
    if (std::isfinite(d) && Extended{d}.parts() != PartsOf(static_cast<long double>(d))) {
        std::ostringstream out;
        out << "from double " << std::hexfloat << d << ": " << Describe(Extended{d}.parts());
        return out.str();
    }
    if (Extended{i}.parts() != PartsOf(static_cast<long double>(i))) {
        return "from int64 " + std::to_string(i) + ": " + Describe(Extended{i}.parts());
    }
    return "";
}
