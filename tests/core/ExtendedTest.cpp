#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>

#include "Operands.h"
#include "X87Check.h"
#include "core/Extended.h"

namespace {

constexpr std::uint64_t kTop = std::uint64_t{1} << 63;

// (1 + k·2^−63)·2^e: a significand k units above a power of two.
Extended Near(std::int32_t e, std::uint64_t k, bool negative = false) {
    return Extended{Extended::Parts{negative, e, kTop + k}};
}

Extended::Parts PartsOf(std::int32_t e, std::uint64_t significand, bool negative = false) {
    return {negative, e, significand};
}

// Hand-worked roundings to a 64-bit significand: one unit in the last place
// of a value in [1, 2) is 2^−63, so 2^−64 is exactly half of it.
struct ArithmeticCase {
    const char* name;
    std::function<Extended()> compute;
    Extended::Parts expected;
};

const ArithmeticCase kArithmeticCases[] = {
    // 1 + 2^−64 is halfway between 1 and 1 + 2^−63: the even one, 1.
    {"SumTieToEvenDown", [] { return Near(0, 0) + Near(-64, 0); }, PartsOf(0, kTop)},
    // (1 + 2^−63) + 2^−64: halfway again, now up to the even 1 + 2^−62.
    {"SumTieToEvenUp", [] { return Near(0, 1) + Near(-64, 0); }, PartsOf(0, kTop + 2)},
    // 1 + (2^−64 + 2^−100): past halfway.
    {"SumPastHalfway", [] { return Near(0, 0) + Near(-64, std::uint64_t{1} << 27); },
     PartsOf(0, kTop + 1)},
    // 1 + 2^−200 is 1; the lost bits only ever tip a tie.
    {"SumOfFarApartOperands", [] { return Near(0, 0) + Near(-200, 0); }, PartsOf(0, kTop)},
    // (1 + 2^−63) − 1 = 2^−63, exact after cancelling.
    {"CancellingDifference", [] { return Near(0, 1) - Near(0, 0); }, PartsOf(-63, kTop)},
    // 1 − 2^−64 = (2^64 − 1)·2^−64: exact, its exponent one lower.
    {"DifferenceBelowAPowerOfTwo", [] { return Near(0, 0) - Near(-64, 0); },
     PartsOf(-1, ~std::uint64_t{0})},
    // 1 − 2^−65 needs 65 bits: halfway between 1 − 2^−64 and the even 1.
    {"DifferenceTieToEvenUp", [] { return Near(0, 0) - Near(-65, 0); }, PartsOf(0, kTop)},
    {"ZeroDifferenceIsPositive", [] { return Near(5, 7, true) - Near(5, 7, true); }, PartsOf(0, 0)},
    {"NegativeZerosSumToNegativeZero", [] { return Extended{-0.0} + Extended{-0.0}; },
     PartsOf(0, 0, true)},
    {"OppositeZerosSumToPositiveZero", [] { return Extended{-0.0} + Extended{0.0}; },
     PartsOf(0, 0)},
    // (1 + 2^−32)² = 1 + 2^−31 + 2^−64: a tie, the even 1 + 2^−31 kept.
    {"ProductTieToEven",
     [] { return Near(0, std::uint64_t{1} << 31) * Near(0, std::uint64_t{1} << 31); },
     PartsOf(0, kTop + (std::uint64_t{1} << 32))},
    // (1 + 2^−63)² = 1 + 2^−62 + 2^−126: below halfway.
    {"ProductBelowHalfway", [] { return Near(0, 1) * Near(0, 1); }, PartsOf(0, kTop + 2)},
    {"ProductSign", [] { return Extended{-3} * Extended{5}; },
     PartsOf(3, kTop + (kTop >> 3) * 7, true)},
    {"NegativeZeroProduct", [] { return Extended{-2.0} * Extended{0.0}; }, PartsOf(0, 0, true)},
    // 1/3 = 0.0101…₂: 64 bits 0xAAAA…AAAA, and the bits after them (1010…)
    // are past halfway.
    {"ThirdRoundsUp", [] { return Extended{1} / Extended{3}; }, PartsOf(-2, 0xAAAAAAAAAAAAAAAB)},
    // 1/7 = 0.001001…₂: 64 bits 0x9249…9249, and the bits after them (001…)
    // are below halfway.
    {"SeventhRoundsDown", [] { return Extended{1} / Extended{7}; },
     PartsOf(-3, 0x9249249249249249)},
    {"QuotientSign", [] { return Extended{-1.0} / Extended{0.125}; }, PartsOf(3, kTop, true)},
    {"ExactFromInt64Minimum", [] { return Extended{std::numeric_limits<std::int64_t>::min()}; },
     PartsOf(63, kTop, true)},
    {"ExactFromInt64Maximum", [] { return Extended{std::numeric_limits<std::int64_t>::max()}; },
     PartsOf(62, ~std::uint64_t{0} - 1)},
    {"ExactFromSubnormalDouble", [] { return Extended{0x1.8p-1070}; },
     PartsOf(-1070, kTop + (kTop >> 1))},
};

void PrintTo(const ArithmeticCase& c, std::ostream* out) {
    *out << c.name;
}

class ExtendedArithmetic : public testing::TestWithParam<ArithmeticCase> {};

TEST_P(ExtendedArithmetic, RoundsToNearestEven) {
    EXPECT_EQ(GetParam().compute().parts(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Extended, ExtendedArithmetic, testing::ValuesIn(kArithmeticCases),
                         [](const testing::TestParamInfo<ArithmeticCase>& info) {
                             return std::string(info.param.name);
                         });

// The second rounding: 53 bits of a normal double, fewer of a subnormal one.
struct DoubleCase {
    const char* name;
    Extended value;
    double expected;
};

const DoubleCase kDoubleCases[] = {
    // 1 + 2^−53 is halfway between 1 and 1 + 2^−52.
    {"TieToEvenDown", Near(0, std::uint64_t{1} << 10), 1.0},
    {"PastHalfwayByTheLastExtendedBit", Near(0, (std::uint64_t{1} << 10) + 1), 1.0 + 0x1p-52},
    {"TieToEvenUp", Near(0, std::uint64_t{3} << 10), 1.0 + 0x1p-51},
    {"NegativeZero", Extended{-0.0}, -0.0},
    {"LeastSubnormal", Near(-1074, 0), 0x1p-1074},
    // 2^−1075 is halfway between 0 and the least subnormal.
    {"HalfTheLeastSubnormalToZero", Near(-1075, 0), 0.0},
    {"AboveHalfTheLeastSubnormal", Near(-1075, 1), 0x1p-1074},
    {"SubnormalTieToEven", Near(-1074, kTop >> 1), 0x1p-1073},
    {"FarBelowTheSubnormals", Near(-3000, 5, true), -0.0},
    // (2 − 2^−53)·2^1023 is halfway between the largest double and 2^1024.
    {"HalfwayPastTheLargestIsInfinite", Near(1023, ~std::uint64_t{0} - kTop - 0x3FF),
     std::numeric_limits<double>::infinity()},
    {"BelowHalfwayPastTheLargest", Near(1023, ~std::uint64_t{0} - kTop - 0x400),
     std::numeric_limits<double>::max()},
    {"BeyondTheDoubles", Near(2000, 0, true), -std::numeric_limits<double>::infinity()},
};

void PrintTo(const DoubleCase& c, std::ostream* out) {
    *out << c.name;
}

class ExtendedToDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(ExtendedToDouble, RoundsToNearestEven) {
    const double result = static_cast<double>(GetParam().value);
    EXPECT_EQ(result, GetParam().expected);
    EXPECT_EQ(std::signbit(result), std::signbit(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Extended, ExtendedToDouble, testing::ValuesIn(kDoubleCases),
                         [](const testing::TestParamInfo<DoubleCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ExtendedDomain, NoNaNInfinityOrSubnormal) {
    EXPECT_THROW(Extended{std::numeric_limits<double>::infinity()}, std::domain_error);
    EXPECT_THROW(Extended{std::numeric_limits<double>::quiet_NaN()}, std::domain_error);
    EXPECT_THROW(Extended{1} / Extended{0}, std::domain_error);
    EXPECT_THROW((Extended{Extended::Parts{false, 0, 1}}), std::domain_error) << "top bit clear";
    EXPECT_THROW((Extended{Extended::Parts{false, 16384, kTop}}), std::domain_error);
    EXPECT_THROW((Extended{Extended::Parts{false, -16383, kTop}}), std::domain_error);

    const Extended largest{Extended::Parts{false, Extended::kMaxExponent, ~std::uint64_t{0}}};
    const Extended least{Extended::Parts{false, Extended::kMinExponent, kTop}};
    EXPECT_THROW(largest + largest, std::range_error);
    EXPECT_THROW(largest * Extended{2}, std::range_error);
    EXPECT_THROW(least / Extended{2}, std::range_error);
    EXPECT_THROW(least * least, std::range_error);
    EXPECT_EQ((least * Extended{1}).parts(), least.parts());
}

TEST(ExtendedOrder, ZerosAreEqualAndSignsOrder) {
    EXPECT_TRUE(Extended{0.0} == Extended{-0.0});
    EXPECT_FALSE(Extended{0.0} < Extended{-0.0});
    EXPECT_TRUE(Extended{-1e300} < Extended{-1e-300});
    EXPECT_TRUE(Extended{-1e-300} < Extended{0.0});
    EXPECT_TRUE(Near(0, 1) > Near(0, 0));
    EXPECT_TRUE(Near(0, 1, true) < Near(0, 0, true));
    EXPECT_TRUE(Near(1, 0) > Near(0, ~std::uint64_t{0} - kTop));
}

// Millions of operations, each done by the type and by the x87 unit. The
// seed is fixed so that a failure reproduces; EXTENDED_SEED=<n> tries another.
std::uint64_t Seed() {
    const char* text = std::getenv("EXTENDED_SEED");
    return text != nullptr ? std::strtoull(text, nullptr, 0) : 20261225;
}

// EXTENDED_PAIRS=<n> sets how many (the sanitizer build, which is there for
// undefined behaviour and runs ten times slower, takes a tenth).
int Pairs() {
    const char* text = std::getenv("EXTENDED_PAIRS");
    return text != nullptr ? std::atoi(text) : 1000000;
}

TEST(ExtendedAgainstHardware, EveryOperationGivesTheSameBits) {
    if constexpr (!kLongDoubleIsX87) {
        GTEST_SKIP() << "this target's long double is not the x86 extended format";
    }
    Operands draw(Seed());
    int failures = 0;
    const int pairs = Pairs();
    for (int i = 0; i < pairs && failures < 10; ++i) {
        // Exponents up to 16500 reach past the range (overflow, underflow);
        // products and quotients add them, so theirs stay lower.
        const std::int64_t limit = i % 2 == 0 ? 16500 : 8300;
        const std::int64_t ea = draw.Exponent(limit);
        const Extended a = draw.Value(ea);
        const Extended b = draw.Value(draw.PartnerExponent(ea, limit));
        const std::string found = CheckAgainstHardware(a, b);
        if (!found.empty()) {
            ADD_FAILURE() << found;
            ++failures;
        }
    }
}

TEST(ExtendedAgainstHardware, ConversionsAreExact) {
    if constexpr (!kLongDoubleIsX87) {
        GTEST_SKIP() << "this target's long double is not the x86 extended format";
    }
    Operands draw(Seed() + 1);
    int failures = 0;
    const int pairs = Pairs();
    for (int i = 0; i < pairs && failures < 10; ++i) {
        const std::string found = CheckConversions(draw.AnyDouble(), draw.AnyInt64());
        if (!found.empty()) {
            ADD_FAILURE() << found;
            ++failures;
        }
    }
}

}  // namespace
