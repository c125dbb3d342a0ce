/*
 * Runs StrToInt, Trunc and Round over two tables of named cases, each row pairing an input with
 * the expected result. An empty optional stands for an expected exception, so accepted and
 * rejected inputs share one table and one loop. The row's name goes into a scoped trace, so a
 * failed check tells which input caused it. The checks are non-fatal: one wrong row does not keep
 * later rows from running.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "vcl/SysUtils.h"

namespace {

constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();

struct TStrToIntCase {
    const char* Name;
    // A std::string and not a C string, so that the row with an embedded NUL can hold all three of
    // its bytes.
    std::string Text;
    std::optional<std::int32_t> Value;  // nullopt: EConvertError
};

// Decimal rows are bound by the signed range, while hexadecimal rows may fill all 32 bits and are
// negated modulo 2^32. So "-$FFFFFFFF" is 0 - 0xFFFFFFFF = 1, and "-0x80000000" gives the smallest
// value again.
const TStrToIntCase StrToIntCases[] = {
    // Decimal.
    {"zero", "0", 0},
    {"digit", "8", 8},
    {"minus zero", "-0", 0},
    {"plus", "+7", 7},
    {"minus", "-42", -42},
    {"leading blanks", "   12", 12},
    {"blanks then sign", "  -12", -12},
    {"leading zeros", "0000000000002147483647", Max32},
    {"largest", "2147483647", Max32},
    {"smallest", "-2147483648", Min32},
    {"one past largest", "2147483648", std::nullopt},
    {"one past smallest", "-2147483649", std::nullopt},
    {"far past", "99999999999999999999", std::nullopt},
    // Hexadecimal: a 32-bit pattern, then the sign.
    {"dollar", "$FF", 255},
    {"dollar lower case", "$ff", 255},
    {"x", "x1A", 26},
    {"X", "X1a", 26},
    {"0x", "0x10", 16},
    {"0X", "0X10", 16},
    {"blanks then hex", " $A", 10},
    {"plus hex", "+$10", 16},
    {"minus hex", "-$1", -1},
    {"largest pattern", "$7FFFFFFF", Max32},
    {"sign bit", "$80000000", Min32},
    {"all ones", "$FFFFFFFF", -1},
    {"minus all ones", "-$FFFFFFFF", 1},
    {"minus sign bit wraps", "-0x80000000", Min32},
    {"nine digits, leading zero", "$000000001", 1},
    {"many leading zeros", "0x00000000FFFFFFFF", -1},
    {"nine significant digits", "$100000000", std::nullopt},
    {"nine significant, 0x", "0x1FFFFFFFF", std::nullopt},
    // Not numbers.
    {"empty", "", std::nullopt},
    {"blank", " ", std::nullopt},
    {"sign alone", "-", std::nullopt},
    {"plus alone", "+", std::nullopt},
    {"dollar alone", "$", std::nullopt},
    {"x alone", "x", std::nullopt},
    {"0x alone", "0x", std::nullopt},
    {"sign then dollar alone", "-$", std::nullopt},
    {"trailing blank", "12 ", std::nullopt},
    {"blank inside", "1 2", std::nullopt},
    {"blank after sign", "- 1", std::nullopt},
    {"blank after prefix", "$ 1", std::nullopt},
    {"tab is no blank", "\t12", std::nullopt},
    {"fraction", "1.5", std::nullopt},
    {"exponent", "1e3", std::nullopt},
    {"letters", "abc", std::nullopt},
    {"digits then letter", "12a", std::nullopt},
    {"two signs", "--1", std::nullopt},
    {"sign after prefix", "$-1", std::nullopt},
    {"double prefix", "0xx1", std::nullopt},
    {"zero before prefix", "00x1", std::nullopt},
    {"not a hex digit", "$1G", std::nullopt},
    {"fullwidth digits", "\xEF\xBC\x91\xEF\xBC\x92", std::nullopt},
    {"Cyrillic", "Кирус", std::nullopt},
    {"embedded NUL", std::string("12\0", 3), std::nullopt},
    {"format directives", "%s%n", std::nullopt},
};

TEST(StrToInt, FollowsTheGrammar) {
    for (const TStrToIntCase& C : StrToIntCases) {
        SCOPED_TRACE(C.Name);
        // Tests whether a value is present, not whether it is nonzero, so rows that expect 0 are
        // compared here too.
        if (C.Value) {
            EXPECT_EQ(StrToInt(C.Text), *C.Value);
            continue;
        }
        // Caught by hand because the message is checked as well as the type. An exception of
        // another type would leave the loop and end the test at that row.
        try {
            const std::int32_t V = StrToInt(C.Text);
            ADD_FAILURE() << "converted to " << V;
        } catch (const EConvertError& E) {
            EXPECT_EQ(E.Message, "'" + C.Text + "' is not a valid integer value");
            // Compares up to the first NUL only; the check of Message above covers the whole text.
            EXPECT_STREQ(E.what(), E.Message.c_str());
        }
    }
}

struct TRealCase {
    const char* Name;
    Extended X;
    std::optional<std::int64_t> Trunc;  // nullopt: EInvalidOp
    std::optional<std::int64_t> Round;
};

// 2^63 - 1 has no exact double: it would round to 2^63, which is out of range. The "largest" row
// therefore builds its Extended from the integer.
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
// The highest bit of a 64-bit significand. With exponent 63 a significand counts whole units, so
// Top + 1 with the sign set is -(2^63 + 1), one below Min64.
constexpr std::uint64_t Top = std::uint64_t{1} << 63;

const TRealCase RealCases[] = {
    {"zero", Extended{0.0}, 0, 0},
    {"minus zero", Extended{-0.0}, 0, 0},
    {"positive", Extended{2.7}, 2, 3},
    {"negative", Extended{-2.7}, -2, -3},
    {"below a half", Extended{2.4999999}, 2, 2},
    {"above a half", Extended{2.5000001}, 2, 3},
    {"half to even, down", Extended{2.5}, 2, 2},
    {"half to even, up", Extended{3.5}, 3, 4},
    {"half of zero", Extended{0.5}, 0, 0},
    {"minus half", Extended{-0.5}, 0, 0},
    {"minus half to even, down", Extended{-2.5}, -2, -2},
    {"minus half to even, up", Extended{-3.5}, -3, -4},
    // Adding a half and flooring gets these wrong.
    {"just below a half", Extended{0.49999999999999994}, 0, 0},
    {"odd above 2^52", Extended{4503599627370497.0}, 4503599627370497, 4503599627370497},
    // A product that lands just below a whole number truncates below it.
    {"just below 200", Extended{199.99999999999997}, 199, 200},
    // 1 − 2^−64, closer to 1 than any double.
    {"just below one", Extended{Extended::Parts{false, -1, ~std::uint64_t{0}}}, 0, 1},
    {"largest", Extended{Max64}, Max64, Max64},
    // 2^63 − 1/2: its neighbours 2^63 − 1 and 2^63, the even one out of range.
    {"half below 2^63 rounds up out of range",
     Extended{Extended::Parts{false, 62, ~std::uint64_t{0}}}, Max64, std::nullopt},
    {"smallest", Extended{Min64}, Min64, Min64},
    {"2^63", Extended{0x1p63}, std::nullopt, std::nullopt},
    {"below the range", Extended{Extended::Parts{true, 63, Top + 1}}, std::nullopt, std::nullopt},
    {"far out", Extended{-0x1p200}, std::nullopt, std::nullopt},
};

TEST(TruncAndRound, TowardZeroAndToNearestEven) {
    for (const TRealCase& C : RealCases) {
        SCOPED_TRACE(C.Name);
        if (C.Trunc) {
            EXPECT_EQ(Trunc(C.X), *C.Trunc);
        } else {
            EXPECT_THROW(Trunc(C.X), EInvalidOp);
        }
        // Checked apart from Trunc, since one input can pass the first and raise in the second:
        // 2^63 - 1/2 truncates to Max64 but rounds to 2^63.
        if (C.Round) {
            EXPECT_EQ(Round(C.X), *C.Round);
        } else {
            EXPECT_THROW(Round(C.X), EInvalidOp);
        }
    }
}

}  // namespace
