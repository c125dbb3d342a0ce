#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "ClipForm.h"
#include "Fraction.h"
#include "core/ClipSegment.h"
#include "core/ClipWindow.h"
#include "core/Point.h"

namespace {

struct EdgeCase {
    const char* name;
    IntPoint P1;
    IntPoint P2;
    bool accepted;
    Fraction tE;  // exact, when accepted
    Fraction tL;
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << c.name << " (" << c.P1.x << ", " << c.P1.y << ")–(" << c.P2.x << ", " << c.P2.y << ")";
}

constexpr Fraction kZero{0, 1};
constexpr Fraction kOne{1, 1};

const EdgeCase kEdgeCases[] = {
    {"OnRightEdge", {8, 0}, {8, 4}, true, kZero, kOne},
    {"WhollyInside", {1, 1}, {7, 3}, true, kZero, kOne},
    {"CrossesLeftAndRight", {-1, 1}, {9, 3}, true, {1, 10}, {9, 10}},
    {"ThroughCornerOutTop", {-3, -3}, {11, 11}, true, {3, 14}, {1, 2}},
    {"TouchesCorner", {-1, 3}, {3, 7}, true, {1, 4}, {1, 4}},
    {"PassesByCorner", {-2, 3}, {2, 7}, false, {}, {}},
    {"ParallelAboveTop", {-2, 5}, {10, 5}, false, {}, {}},
    {"WhollyRight", {10, 2}, {12, 2}, false, {}, {}},
    {"PointInside", {2, 2}, {2, 2}, true, kZero, kOne},
    {"PointOutside", {9, 9}, {9, 9}, false, {}, {}},
    {"Variant", {4, 8}, {9, -9}, true, {4, 17}, {8, 17}},
    // Differences and products beyond 32 bits must not wrap around.
    // tE = 0.5, tL = 0.500000002.
    {"HugeSpan", {-2000000000, 1}, {2000000000, 3}, true, {1, 2}, {2000000008, 4000000000}},
    // tE ≈ 0.50000000011642, tL ≈ 0.50000000197906.
    {"FullRange",
     {-2147483647 - 1, 2},
     {2147483647, 2},
     true,
     {2147483648, 4294967295},
     {2147483656, 4294967295}},
};

// Each t in [0, 1] is within one ulp of its exact value, and one ulp is at most
// 2^−53 there; 1 − tL adds at most half an ulp of a number in [0.5, 1]. The
// reversed parameters thus differ from 1 − tL and 1 − tE by less than 2^−51.
constexpr double kReversedTolerance = 0x1p-51;

class ClipSegmentEdgeCase : public testing::TestWithParam<EdgeCase> {};

TEST_P(ClipSegmentEdgeCase, BothFormsBothDirections) {
    const EdgeCase& c = GetParam();
    for (const ClipForm& form : kClipForms) {
        SCOPED_TRACE(form.name);
        const TClipResult forward = form.clip(c.P1, c.P2);
        ASSERT_EQ(forward.accepted, c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(WithinOneUlp(forward.tE, c.tE)) << "tE";
            EXPECT_TRUE(WithinOneUlp(forward.tL, c.tL)) << "tL";
        }
        // Run backwards, the same part of the segment is visible.
        const TClipResult reversed = form.clip(c.P2, c.P1);
        ASSERT_EQ(reversed.accepted, forward.accepted) << "reversed";
        if (c.accepted) {
            EXPECT_NEAR(reversed.tE, 1.0 - forward.tL, kReversedTolerance) << "reversed tE";
            EXPECT_NEAR(reversed.tL, 1.0 - forward.tE, kReversedTolerance) << "reversed tL";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Window, ClipSegmentEdgeCase, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) {
                             return std::string(info.param.name);
                         });

// t = −Wn/Dn is rounded to the extended format first and to double after.
// (−2135847484, 2)–(1983288526, 2) enters at 2135847484/4119136010, which that
// double rounding and a single rounding put on neighbouring doubles.
TEST(ClipSegmentRounding, ParameterIsRoundedThroughExtendedPrecision) {
    const Fraction tE{2135847484, 4119136010};
    ASSERT_NE(RoundedTwice(tE), Rounded(tE)) << "the case no longer tells the roundings apart";
    for (const ClipForm& form : kClipForms) {
        SCOPED_TRACE(form.name);
        const TClipResult r = form.clip({-2135847484, 2}, {1983288526, 2});
        ASSERT_TRUE(r.accepted);
        EXPECT_EQ(r.tE, RoundedTwice(tE));
    }
}

TEST(DotProduct, IntegerFormIsExactBeyond32Bits) {
    // Both products and their sum overflow 32 bits.
    EXPECT_EQ(DotProduct(IntVector{4294967295, -4294967295}, IntVector{1, -1}), 8589934590.0);
    EXPECT_EQ(DotProduct(IntVector{-4294967295, 0}, IntVector{1, 0}), -4294967295.0);
}

TEST(DotProduct, RealFormSumsInExtendedPrecision) {
    // (1 + 2^−30)² − 1 = 2^−29 + 2^−60: in double the square loses its 2^−60.
    const double a = 1.0 + 0x1p-30;
    EXPECT_EQ(DotProduct(RealPoint{a, 1.0}, RealPoint{a, -1.0}), 0x1p-29 + 0x1p-60);
}

// Where a 64-bit significand and a longer one (IEEE quad, the long double of
// ARM64 and wasm32) give different doubles: the first rounding lands exactly
// halfway between two doubles, the tie goes to the even one, and a longer
// significand would have kept the bits that put it past halfway.

TEST(DotProduct, RealFormRoundsTheSumTo64BitsFirst) {
    // (1 + 2^−52)² = 1 + 2^−51 + 2^−104 rounds to 1 + 2^−51; adding 2^−53
    // puts the sum halfway between 1 + 2^−51 and 1 + 3·2^−52, and the even
    // one is kept. Exactly, 1 + 2^−51 + 2^−53 + 2^−104 is past halfway:
    // 0x1.0000000000003p0.
    const double a = 1.0 + 0x1p-52;
    EXPECT_EQ(DotProduct(RealPoint{a, 0x1p-53}, RealPoint{a, 1.0}), 0x1.0000000000002p0);
    // 1 + 2^−53 + 2^−105 rounds to 1 + 2^−53, halfway between 1 and
    // 1 + 2^−52: 1, where one rounding gives 1 + 2^−52.
    EXPECT_EQ(DotProduct(RealPoint{1.0, 0x1p-53 + 0x1p-105}, RealPoint{1.0, 1.0}), 1.0);
}

TEST(ClipSegmentRounding, RealFormSubtractsTo64BitsFirst) {
    // P1 = (−(2^−53 + 2^−105), 2), P2 = (1, 2): D.x = 1 + 2^−53 + 2^−105
    // rounds to 1 + 2^−53 and then to the even 1, so the left edge enters at
    // t = (2^−53 + 2^−105)/1. With D.x = 1 + 2^−52 (one rounding, or a quad
    // first) it would enter at 2^−53.
    const double x = -(0x1p-53 + 0x1p-105);
    const TClipResult r =
        ClipSegment(RealPoint{x, 2.0}, RealPoint{1.0, 2.0}, ClipWindow<RealPoint>.Normals,
                    ClipWindow<RealPoint>.EdgePoints);
    ASSERT_TRUE(r.accepted);
    EXPECT_EQ(r.tE, 0x1p-53 + 0x1p-105);
    EXPECT_EQ(r.tL, 1.0);
}

}  // namespace
