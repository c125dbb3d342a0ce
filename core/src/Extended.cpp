#include "core/Extended.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

// 128-bit integers are a GCC and Clang extension (also on wasm32 and ARM64);
// __extension__ keeps -Wpedantic quiet about them.
__extension__ using UInt128 = unsigned __int128;

int TopBit(UInt128 x) {
    const auto high = static_cast<std::uint64_t>(x >> 64);
    return high != 0 ? 127 - std::countl_zero(high)
                     : 63 - std::countl_zero(static_cast<std::uint64_t>(x));
}

// Whether dropping the low `drop` bits of x (1 ≤ drop ≤ 127) rounds its
// remaining part up: above half of what is dropped, or exactly half with the
// remaining part odd.
bool RoundsUp(UInt128 x, int drop) {
    const UInt128 half = UInt128{1} << (drop - 1);
    const UInt128 dropped = x & ((half << 1) - 1);
    return dropped > half || (dropped == half && ((x >> drop) & 1) != 0);
}

// Every result goes through here: magnitude·2^scale, exact but for a sticky
// lowest bit that callers set when they dropped something nonzero beneath at
// least two bits they kept, rounded to 64 bits.
Extended Round(bool negative, UInt128 magnitude, int scale) {
    if (magnitude == 0) return Extended{Extended::Parts{negative, 0, 0}};
    const int top = TopBit(magnitude);
    std::uint64_t significand = 0;
    int exponent = scale + top;
    if (top <= 63) {
        significand = static_cast<std::uint64_t>(magnitude) << (63 - top);
    } else {
        const int drop = top - 63;
        significand = static_cast<std::uint64_t>(magnitude >> drop);
        if (RoundsUp(magnitude, drop)) {
            ++significand;
            if (significand == 0) {  // carried out of the top bit: 2^64
                significand = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
    }
    if (exponent < Extended::kMinExponent || exponent > Extended::kMaxExponent) {
        throw std::range_error("Extended: result outside the normal range");
    }
    return Extended{Extended::Parts{negative, exponent, significand}};
}

}  // namespace

Extended::Extended(double value) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    negative_ = (bits >> 63) != 0;
    const auto field = static_cast<std::int32_t>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    if (field == 0x7FF) throw std::domain_error("Extended: not a finite double");
    if (field == 0) {
        if (fraction == 0) return;  // ±0
        // Subnormal: fraction·2^−1074.
        const int top = 63 - std::countl_zero(fraction);
        exponent_ = top - 1074;
        significand_ = fraction << (63 - top);
        return;
    }
    exponent_ = field - 1023;
    significand_ = (fraction | std::uint64_t{1} << 52) << 11;
}

Extended::Extended(Parts parts)
    : negative_(parts.negative), exponent_(parts.exponent), significand_(parts.significand) {
    const bool zero = significand_ == 0 && exponent_ == 0;
    const bool normal =
        (significand_ >> 63) != 0 && exponent_ >= kMinExponent && exponent_ <= kMaxExponent;
    if (!zero && !normal) throw std::domain_error("Extended: parts outside the domain");
}

Extended Extended::FromInt64(std::int64_t value) {
    if (value == 0) return {};
    const bool negative = value < 0;
    // Two's complement negation in unsigned arithmetic also takes −2^63.
    const std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    const int lead = std::countl_zero(magnitude);
    return {negative, 63 - lead, magnitude << lead};
}

Extended Extended::operator-() const {
    return {!negative_, exponent_, significand_};
}

Extended operator+(Extended a, Extended b) {
    if (a.IsZero() && b.IsZero()) {
        // Only −0 + −0 is −0 when rounding to nearest.
        return Extended{Extended::Parts{a.negative_ && b.negative_, 0, 0}};
    }
    if (b.IsZero()) return a;
    if (a.IsZero()) return b;
    if (std::pair{a.exponent_, a.significand_} < std::pair{b.exponent_, b.significand_}) {
        std::swap(a, b);
    }
    // a's significand in bits 126..63, b's aligned beneath it; b's bits that
    // fall off the end only matter as a sticky bit. With 63 bits below the
    // significand, a cancellation that shifts the sum left is exact, and
    // otherwise the sticky bit stays beneath the rounding bit.
    const UInt128 big = UInt128{a.significand_} << 63;
    const std::int32_t shift = a.exponent_ - b.exponent_;
    UInt128 small = 1;
    if (shift < 127) {
        const UInt128 full = UInt128{b.significand_} << 63;
        small = full >> shift;
        if ((small << shift) != full) small |= 1;
    }
    if (a.negative_ == b.negative_) {
        return Round(a.negative_, big + small, a.exponent_ - 126);
    }
    // x − x is +0 when rounding to nearest.
    const UInt128 difference = big - small;
    return Round(difference != 0 && a.negative_, difference, a.exponent_ - 126);
}

Extended operator-(Extended a, Extended b) {
    return a + -b;
}

Extended operator*(Extended a, Extended b) {
    const bool negative = a.negative_ != b.negative_;
    if (a.IsZero() || b.IsZero()) return Extended{Extended::Parts{negative, 0, 0}};
    return Round(negative, UInt128{a.significand_} * b.significand_,
                 a.exponent_ + b.exponent_ - 126);
}

Extended operator/(Extended a, Extended b) {
    if (b.IsZero()) throw std::domain_error("Extended: division by zero");
    const bool negative = a.negative_ != b.negative_;
    if (a.IsZero()) return Extended{Extended::Parts{negative, 0, 0}};
    // q = ⌊a·2^64/b⌋ has 64 or 65 bits; one more quotient bit and a sticky
    // bit for the remainder give the rounding what it needs.
    const UInt128 dividend = UInt128{a.significand_} << 64;
    const UInt128 q = dividend / b.significand_;
    const UInt128 r = dividend % b.significand_;  // < 2^64, so 2r fits
    const bool next = 2 * r >= b.significand_;
    const bool sticky = 2 * r != (next ? UInt128{b.significand_} : 0);
    const UInt128 magnitude = (q << 2) | (UInt128{next} << 1) | UInt128{sticky};
    return Round(negative, magnitude, a.exponent_ - b.exponent_ - 66);
}

std::weak_ordering operator<=>(Extended a, Extended b) {
    const auto sign = [](Extended x) { return x.IsZero() ? 0 : x.negative_ ? -1 : 1; };
    const int sa = sign(a);
    const int sb = sign(b);
    if (sa != sb || sa == 0) return sa <=> sb;
    // Normal values order by exponent first (libc++ 13, in Emscripten, has
    // no <=> for pairs).
    const auto byMagnitude = [](Extended x, Extended y) {
        return x.exponent_ != y.exponent_ ? x.exponent_ <=> y.exponent_
                                          : x.significand_ <=> y.significand_;
    };
    return sa > 0 ? byMagnitude(a, b) : byMagnitude(b, a);
}

Extended::operator double() const {
    if (IsZero()) return negative_ ? -0.0 : 0.0;
    // Keep 53 bits, fewer where the double is subnormal (below 2^−1022); a
    // value below half the least subnormal drops all 64 and rounds to 0.
    const int drop = 11 + (exponent_ < -1022 ? -1022 - exponent_ : 0);
    std::uint64_t kept = 0;
    if (drop <= 64) {
        kept = static_cast<std::uint64_t>(UInt128{significand_} >> drop);
        if (RoundsUp(UInt128{significand_}, drop)) ++kept;
    }
    // The double's fields: a subnormal's bits are kept itself (2^52, rounded
    // up, is the least normal); a normal's leading bit adds one to the
    // exponent field, and a carry to 2^53 one more.
    std::uint64_t bits = kept;
    if (exponent_ >= -1022) {
        const auto field = static_cast<std::uint64_t>(exponent_ + 1022) + (kept >> 52);
        bits = field >= 0x7FF ? std::uint64_t{0x7FF} << 52
                              : (static_cast<std::uint64_t>(exponent_ + 1022) << 52) + kept;
    }
    if (negative_) bits |= std::uint64_t{1} << 63;
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::optional<std::int64_t> Extended::Truncated() const {
    if (IsZero() || exponent_ < 0) return 0;
    if (exponent_ > 63) return std::nullopt;
    if (exponent_ == 63) {
        // Only −2^63 is in range.
        if (negative_ && significand_ == std::uint64_t{1} << 63) {
            return std::numeric_limits<std::int64_t>::min();
        }
        return std::nullopt;
    }
    const auto whole = static_cast<std::int64_t>(significand_ >> (63 - exponent_));
    return negative_ ? -whole : whole;
}

std::optional<std::int64_t> Extended::Rounded() const {
    if (IsZero() || exponent_ < -1) return 0;  // |x| < 1/2
    if (exponent_ >= 63) return Truncated();   // already whole
    const int drop = 63 - exponent_;           // 1 … 64
    std::uint64_t whole = static_cast<std::uint64_t>(UInt128{significand_} >> drop);
    if (RoundsUp(UInt128{significand_}, drop)) ++whole;  // at most 2^63
    if (negative_) {
        if (whole > std::uint64_t{1} << 63) return std::nullopt;
        return static_cast<std::int64_t>(0 - whole);
    }
    if (whole > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(whole);
}
