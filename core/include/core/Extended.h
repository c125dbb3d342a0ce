#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>

// A real number held and computed as the x86 extended format does with 64-bit
// precision control: a 64-bit significand, and every operation rounded to
// nearest, ties to even. Integer arithmetic only, so that every target gives
// the same bits, whatever its `long double` is.
//
// Domain: zero, with its sign, and the normal numbers of that format,
// 2^−16382 ≤ |x| < 2^16384. There is no NaN, no infinity and no subnormal:
// making one from a NaN or an infinite double throws std::domain_error, so
// does a division by zero, and an operation whose rounded result falls
// outside the range throws std::range_error. The programs stay far inside it:
// their operands are doubles and 64-bit integers, and no expression of theirs
// goes past two products or a quotient of such numbers, all below 2^2200 in
// magnitude and, when not zero, above 2^−2200.
class Extended {
  public:
    // The value (−1)^negative · significand · 2^(exponent − 63), with the
    // significand's top bit set; zero has significand 0 and exponent 0.
    struct Parts {
        bool negative = false;
        std::int32_t exponent = 0;
        std::uint64_t significand = 0;

        friend bool operator==(const Parts&, const Parts&) = default;
    };

    static constexpr std::int32_t kMinExponent = -16382;
    static constexpr std::int32_t kMaxExponent = 16383;

    constexpr Extended() = default;  // +0

    // Exact: every integer of up to 64 bits and every double is a value of
    // the format.
    template <std::integral Integer>
    requires(std::is_signed_v<Integer> ||
             sizeof(Integer) < sizeof(std::int64_t)) explicit Extended(Integer value)
        : Extended(FromInt64(static_cast<std::int64_t>(value))) {}
    explicit Extended(double value);

    // Throws std::domain_error unless the parts describe a value of the
    // domain exactly as above.
    explicit Extended(Parts parts);
    Parts parts() const { return {negative_, exponent_, significand_}; }

    Extended operator-() const;
    friend Extended operator+(Extended a, Extended b);
    friend Extended operator-(Extended a, Extended b);
    friend Extended operator*(Extended a, Extended b);
    friend Extended operator/(Extended a, Extended b);

    // +0 and −0 are equal.
    friend std::weak_ordering operator<=>(Extended a, Extended b);
    friend bool operator==(Extended a, Extended b) {
        return (a <=> b) == std::weak_ordering::equivalent;
    }

    // To the nearest double, ties to even, subnormal doubles and infinities
    // included: the second rounding of a value computed in this format.
    explicit operator double() const;

    // Toward zero, or nothing when that lies outside the 64-bit range.
    std::optional<std::int64_t> Truncated() const;
    // To the nearest integer, a tie to the even one, or nothing when that
    // lies outside the 64-bit range.
    std::optional<std::int64_t> Rounded() const;

  private:
    constexpr Extended(bool negative, std::int32_t exponent, std::uint64_t significand)
        : negative_(negative), exponent_(exponent), significand_(significand) {}
    static Extended FromInt64(std::int64_t value);
    bool IsZero() const { return significand_ == 0; }

    bool negative_ = false;
    std::int32_t exponent_ = 0;
    std::uint64_t significand_ = 0;
};
