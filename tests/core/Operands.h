#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>

#include "core/Extended.h"

// Operands for checking Extended against the hardware, drawn from a fully
// specified engine so that a seed gives the same ones everywhere. They favour
// what rounding gets wrong: exact ties (significands with few bits),
// significands next to a power of two, exponents whose difference puts one
// operand's bits just past the other's, values next to 2^63 and halves.
class Operands {
  public:
    explicit Operands(std::uint64_t seed) : engine_(seed) {}

    std::int64_t Between(std::int64_t lo, std::int64_t hi) {
        const auto span = static_cast<std::uint64_t>(hi - lo) + 1;
        return lo + static_cast<std::int64_t>(engine_() % span);
    }

    std::uint64_t Significand() {
        const std::uint64_t top = std::uint64_t{1} << 63;
        switch (engine_() % 6) {
            case 0:  // all bits random
                return engine_() | top;
            case 1: {  // few bits: sums and products land on ties
                const auto bits = static_cast<int>(Between(1, 63));
                return (engine_() | top) & ~((std::uint64_t{1} << (64 - bits)) - 1);
            }
            case 2:  // just above a power of two
                return top + static_cast<std::uint64_t>(Between(0, 3));
            case 3:  // just below the next
                return ~std::uint64_t{0} - static_cast<std::uint64_t>(Between(0, 3));
            case 4:  // a double's 53 bits and then a tie or its neighbours for the second rounding
                return ((engine_() | top) & ~std::uint64_t{0x7FF}) | (0x3FF + engine_() % 3);
            default:  // a random tail of ones or zeros
                return (engine_() | top) | ((std::uint64_t{1} << Between(0, 62)) - 1);
        }
    }

    Extended Value(std::int64_t exponent) {
        exponent =
            std::clamp<std::int64_t>(exponent, Extended::kMinExponent, Extended::kMaxExponent);
        if (engine_() % 64 == 0) return Extended{Extended::Parts{engine_() % 2 == 0, 0, 0}};
        return Extended{Extended::Parts{engine_() % 2 == 0, static_cast<std::int32_t>(exponent),
                                        Significand()}};
    }

    // An exponent from the whole range, or near 0, or near 63 (the 64-bit
    // integers' edge), or near where doubles become subnormal or infinite.
    std::int64_t Exponent(std::int64_t limit) {
        switch (engine_() % 5) {
            case 0:
                return Between(-limit, limit);
            case 1:
                return Between(-3, 3);
            case 2:
                return Between(60, 64);
            case 3:
                return Between(-1130, -1018);
            default:
                return Between(1020, 1026);
        }
    }

    // A partner for a: the same exponent or one close to it, one that puts
    // b's bits just past a's, or anything within `limit`.
    std::int64_t PartnerExponent(std::int64_t a, std::int64_t limit) {
        switch (engine_() % 4) {
            case 0:
                return a + Between(-2, 2);
            case 1:
                return a + Between(-130, 130);
            case 2:
                return a - Between(62, 66);
            default:
                return Between(-limit, limit);
        }
    }

    double AnyDouble() {
        std::uint64_t bits = engine_();
        if (engine_() % 4 == 0) bits &= 0x800FFFFFFFFFFFFF;  // subnormal or zero
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }

    std::int64_t AnyInt64() {
        const auto bits = static_cast<int>(Between(1, 64));
        const std::uint64_t value = engine_() >> (64 - bits);
        // Negated as unsigned, so that 2^63 becomes −2^63 without overflow.
        return static_cast<std::int64_t>(engine_() % 2 == 0 ? value : 0 - value);
    }

  private:
    std::mt19937_64 engine_;
};
