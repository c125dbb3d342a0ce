/*
 * Checks the conversion from the layer's units to pixels: the arithmetic, the parsing of a scale
 * from text, and canvases that draw at a scale. A scale is held as pixels per inch, with 96 as
 * scale 1. The arithmetic tests fix the rounding and the limits that the canvas tests then rely
 * on. Those draw through a scaled canvas and compare its pixels either with an unscaled canvas
 * given coordinates multiplied by hand, or with a pattern worked out for the case.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "vcl/Graphics.h"
#include "vcl/Scale.h"

namespace {

// The factor is the number over 96: 144 / 96 is 1.5 and 192 / 96 is 2.
constexpr TScale One{96};
constexpr TScale OneAndAHalf{144};
constexpr TScale Two{192};
// Distances near the limits tested below: Apply holds its result within 2^62 either way, and
// LineTo accepts a scaled point at 2^60.
constexpr std::int64_t P58 = std::int64_t{1} << 58;
constexpr std::int64_t P59 = std::int64_t{1} << 59;
constexpr std::int64_t P60 = std::int64_t{1} << 60;
constexpr std::int64_t P62 = std::int64_t{1} << 62;

// Halves go towards positive infinity, not away from zero: 1.5 becomes 2 but -1.5 becomes -1. The
// far cases need exact integer arithmetic: (2^61 + 1) * 1.5 is 3 * 2^60 + 1.5, and a double, with
// its 53-bit significand, would lose the end of it.
TEST(Scale, RoundsTheExactProductHalfUp) {
    struct {
        TScale S;
        std::int64_t V, Expected;
    } const Cases[] = {
        {One, 7, 7},
        {One, -7, -7},
        {Two, 631, 1262},
        {Two, -5, -10},
        {OneAndAHalf, 631, 947},  // 946.5
        {OneAndAHalf, 255, 383},  // 382.5
        {OneAndAHalf, 1, 2},      // 1.5
        {OneAndAHalf, -1, -1},    // -1.5
        {OneAndAHalf, -3, -4},    // -4.5
        {TScale{120}, 3, 4},      // 3.75
        {TScale{120}, 2, 3},      // 2.5
        // Far away: one off in the last place would show.
        {OneAndAHalf, 2 * P60 + 1, 3 * P60 + 2},
        {OneAndAHalf, -(2 * P60 + 1), -(3 * P60 + 1)},
        {Two, P60 + 1, 2 * P60 + 2},
        // Past 2^62 it stays there, beyond any drawing.
        {Two, P62, P62},
        {Two, std::numeric_limits<std::int64_t>::max(), P62},
        {Two, std::numeric_limits<std::int64_t>::min(), -P62},
        {One, std::numeric_limits<std::int64_t>::min(), -P62},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.V << " at " << C.S.PixelsPerInch << " ppi");
        EXPECT_EQ(C.S.Apply(C.V), C.Expected);
    }
    // An int argument is held to int's range; the product itself would be 4294967294.
    EXPECT_EQ(Two.Apply(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

// The minimum applies after scaling: width 0 at 1.5 is 0 and then raised to 1. Raising it first
// would give 1.5, rounded to 2.
TEST(Scale, PenWidthIsTheRoundedProductAndAtLeastOne) {
    struct {
        TScale S;
        int Width, Expected;
    } const Cases[] = {
        {One, 3, 3},         {One, 0, 1},         {Two, 1, 2},         {Two, 3, 6},
        {OneAndAHalf, 3, 5}, {OneAndAHalf, 1, 2}, {OneAndAHalf, 0, 1}, {Two, -4, 1},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << C.Width << " at " << C.S.PixelsPerInch << " ppi");
        EXPECT_EQ(C.S.PenWidth(C.Width), C.Expected);
    }
}

// From scale 1 up, neighbouring values land at least a pixel apart, so each result has one source.
// Below that they can share one: at 48 ppi both 1 (0.5) and 2 come to 1.
TEST(Scale, UnapplyUndoesApplyFromOneUp) {
    for (const TScale S : {One, TScale{120}, OneAndAHalf, Two, TScale{288}}) {
        for (int V = -300; V <= 300; ++V)
            ASSERT_EQ(S.Unapply(S.Apply(V)), V) << V << " at " << S.PixelsPerInch << " ppi";
    }
}

// CLIPDEMO_SCALE, GDK_SCALE (factors) and Xft.dpi (dots per inch) as text.
TEST(Scale, ParsesADecimalFactorOrDotsPerInch) {
    // The unit is the pixels per inch that a written 1 stands for, so "2" gives 192 as a factor
    // and 2 as dots per inch.
    constexpr int Factor = 96;
    constexpr int Dpi = 1;
    // A number is digits with at most one point and at least one digit; signs, blanks and
    // exponents are refused. The rounded result must be at least 1, and 6144 still passes. Leading
    // zeros count towards the length, so the same 144 passes with twelve digits and fails with
    // thirteen.
    struct {
        const char* Text;
        int Unit;
        std::optional<int> Ppi;  // nothing: not a scale
    } const Cases[] = {
        {"2", Factor, 192},
        {"1.5", Factor, 144},
        {"1.25", Factor, 120},
        {"01.50", Factor, 144},
        {".5", Factor, 48},
        {"2.", Factor, 192},
        {"1.01", Factor, 97},  // 96.96
        {"144", Dpi, 144},
        {"96.5", Dpi, 97},  // half up
        {"64", Factor, 6144},
        {"64.01", Factor, std::nullopt},
        {"0", Factor, std::nullopt},
        {"0.004", Factor, std::nullopt},  // 0.384
        {"0.4", Dpi, std::nullopt},
        {"", Factor, std::nullopt},
        {".", Factor, std::nullopt},
        {"1.2.3", Factor, std::nullopt},
        {"-1", Factor, std::nullopt},
        {"+2", Factor, std::nullopt},
        {" 2", Factor, std::nullopt},
        {"2x", Factor, std::nullopt},
        {"1e2", Dpi, std::nullopt},
        {"000000000144", Dpi, 144},
        {"0000000000144", Dpi, std::nullopt},  // 13 digits
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << '"' << C.Text << "\" per " << C.Unit);
        const std::optional<TScale> S = ParseScale(C.Text, C.Unit);
        // The cast to an optional gives both branches of the conditional one type; an int and
        // nullopt have none in common.
        EXPECT_EQ(S ? std::optional<int>(S->PixelsPerInch) : std::nullopt, C.Ppi);
    }
}

// CLIPDEMO_SCALE: a factor from 0.5 to 8, both ends exact.
TEST(Scale, AForcedScaleIsAFactorFromAHalfToEight) {
    // The range applies to the factor as written, not to the rounded result: 0.499 * 96 is 47.904
    // and 8.001 * 96 is 768.096, which would round to the accepted 48 and 768, yet both are
    // refused.
    struct {
        const char* Text;
        std::optional<int> Ppi;  // nothing: refused
    } const Cases[] = {
        {"0.5", 48},
        {".50", 48},
        {"1.5", 144},
        {"8", 768},
        {"8.000", 768},
        {"0.499", std::nullopt},
        {"0.01", std::nullopt},
        {"8.001", std::nullopt},
        {"64", std::nullopt},
        {"0", std::nullopt},
        {"-1", std::nullopt},
        {"abc", std::nullopt},
        {"2.5.1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << '"' << C.Text << '"');
        const std::optional<TScale> S = ParseForcedScale(C.Text);
        EXPECT_EQ(S ? std::optional<int>(S->PixelsPerInch) : std::nullopt, C.Ppi);
    }
}

// The refusal is one line whatever the value holds, and stays short.
TEST(Scale, TheRefusalOfAForcedScaleIsOneShortLine) {
    const std::string Tail = "\" is not a scale from 0.5 to 8; the desktop's scale is used";
    EXPECT_EQ(ForcedScaleRefusal("CLIPDEMO_SCALE", "abc"), "CLIPDEMO_SCALE=\"abc" + Tail);
    // Control characters, the quote and the backslash are written as \x and two hex digits, so the
    // value can neither break the line nor seem to end at a quote of its own.
    EXPECT_EQ(ForcedScaleRefusal("CLIPDEMO_SCALE", "1\n2\t\"\\"),
              "CLIPDEMO_SCALE=\"1\\x0A2\\x09\\x22\\x5C" + Tail);
    // 39 digits and a three-byte character that crosses the 40th byte: kept
    // whole, then cut.
    const std::string Long = std::string(39, '7') + "\xE2\x80\xA6" + std::string(100, '7');
    // Of the two ellipses in a row, the first is the value's own character, bytes 40 to 42, and
    // the second marks the cut.
    EXPECT_EQ(ForcedScaleRefusal("CLIPDEMO_SCALE", Long),
              "CLIPDEMO_SCALE=\"" + std::string(39, '7') + "\xE2\x80\xA6\xE2\x80\xA6" + Tail);
}

// A drawing step, at the layer's coordinates or already scaled by hand.
struct TStep {
    bool Line;  // else a rectangle
    // A line's two ends, or two opposite corners of a rectangle, which may come in either order.
    std::int64_t X1, Y1, X2, Y2;
    int Width;
};

// Sets every attribute it uses, so a step does not depend on what was drawn before. The fill
// differs from both the pen and the white background, so a misplaced edge or interior shows.
void Draw(TCanvas& C, const TStep& S) {
    C.Pen->Color = clBlack;
    C.Pen->Width = S.Width;
    C.Brush->Color = clAqua;
    if (S.Line) {
        C.MoveTo(S.X1, S.Y1);
        C.LineTo(S.X2, S.Y2);
    } else {
        C.Rectangle(S.X1, S.Y1, S.X2, S.Y2);
    }
}

// A canvas at a scale draws what one at scale 1 draws with the points and
// widths multiplied out by hand.
TEST(ScaledCanvas, DrawsThePointsAndPenWidthsMultipliedOut) {
    // Scaled is worked out by hand with halves rounded up. For the slanted line at 1.5, 9 becomes
    // 13.5 and so 14, 5 becomes 8, and the pen goes from 3 to 4.5 and so 5. For the far line at
    // 1.5, (2^59 + 1) * 1.5 is 3 * 2^58 + 1.5, which rounds to + 2 on the right but to -(3 * 2^58
    // + 1) on the left.
    struct {
        const char* Name;
        TScale S;
        TStep Given, Scaled;
    } const Cases[] = {
        {"one-pixel line at 2", Two, {true, 1, 1, 9, 1, 1}, {true, 2, 2, 18, 2, 2}},
        {"wide slanted line at 2", Two, {true, 2, 1, 10, 6, 3}, {true, 4, 2, 20, 12, 6}},
        {"slanted line at 1.5", OneAndAHalf, {true, 1, 1, 9, 5, 3}, {true, 2, 2, 14, 8, 5}},
        {"thin pen at 1.5", OneAndAHalf, {true, 3, 7, 11, 1, 0}, {true, 5, 11, 17, 2, 1}},
        {"rectangle at 2", Two, {false, 1, 1, 7, 5, 1}, {false, 2, 2, 14, 10, 2}},
        {"rectangle at 1.5", OneAndAHalf, {false, 9, 7, 1, 1, 2}, {false, 14, 11, 2, 2, 3}},
        // Through the bitmap from far away: off by one there, the line
        // would cross it elsewhere.
        {"far line at 2", Two, {true, -P59, 1, P59, 9, 1}, {true, -P60, 2, P60, 18, 2}},
        {"far line at 1.5",
         OneAndAHalf,
         {true, -(P59 + 1), 1, P59 + 1, 7, 3},
         {true, -(3 * P58 + 1), 2, 3 * P58 + 2, 11, 5}},
        {"far rectangle at 1.5",
         OneAndAHalf,
         {false, -P62, -5, 3, P62, 1},
         {false, -P62, -7, 5, P62, 2}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Both canvases are given the same size and only this one a scale, so their pixels compare
        // one to one.
        TCanvas Scaled(24, 20, clWhite, nullptr, C.S);
        TCanvas Expected(24, 20, clWhite);
        Draw(Scaled, C.Given);
        Draw(Expected, C.Scaled);
        // Two blank canvases would match as well, so a case counts only if it leaves some pixel
        // that is not white.
        int Ink = 0;
        for (int Y = 0; Y < 20; ++Y) {
            for (int X = 0; X < 24; ++X) {
                EXPECT_EQ(Scaled.Pixels(X, Y), Expected.Pixels(X, Y))
                    << "at (" << X << ", " << Y << ")";
                Ink += Expected.Pixels(X, Y) != clWhite ? 1 : 0;
            }
        }
        EXPECT_GT(Ink, 0) << "the case draws on the bitmap";
    }
}

TEST(ScaledCanvas, AtTwoAOnePixelLineIsTwoPixelsWide) {
    TCanvas C(12, 6, clWhite, nullptr, Two);
    C.Pen->Color = clBlack;
    C.MoveTo(1, 1);
    C.LineTo(4, 1);
    // The pen position stays in the caller's coordinates: the next line
    // starts at (4, 1), that is (8, 2).
    C.LineTo(5, 1);
    // (2, 2) to (10, 2), an even pen leaning up and left: rows 1 and 2,
    // columns 1 to 9 (the last point left out).
    for (int Y = 0; Y < 6; ++Y) {
        for (int X = 0; X < 12; ++X) {
            const bool Set = Y >= 1 && Y <= 2 && X >= 1 && X <= 9;
            EXPECT_EQ(C.Pixels(X, Y), Set ? clBlack : clWhite) << "at (" << X << ", " << Y << ")";
        }
    }
}

TEST(ScaledCanvas, TheLineLimitHoldsForTheScaledPoint) {
    TCanvas C(8, 8, clWhite, nullptr, Two);
    // LineTo moves the pen position to its end, so each attempt starts again from the origin.
    C.MoveTo(0, 0);
    EXPECT_NO_THROW(C.LineTo(P59, 1));
    C.MoveTo(0, 0);
    // 2^59 doubled is exactly 2^60 and passes; one unit more gives 2^60 + 2 and throws.
    EXPECT_THROW(C.LineTo(P59 + 1, 1), std::out_of_range);
    C.MoveTo(0, 0);
    // Doubled in plain 64-bit arithmetic this would wrap to 0 and look acceptable. Held at -2^62
    // it is still past the limit and throws.
    EXPECT_THROW(C.LineTo(std::numeric_limits<std::int64_t>::min(), 1), std::out_of_range);
}

// A change of scale keeps the picture, each pixel shown at the new size;
// what is drawn next lands at the new scale.
TEST(ScaledCanvas, KeepsItsPictureThroughAChangeOfScale) {
    struct {
        const char* Name;
        TScale S;
        int Width, Height;
        // Each lambda has a type of its own; std::function gives the array one type for them all.
        std::function<bool(int, int)> Black;
    } const Cases[] = {
        {"to 2", Two, 8, 4, [](int X, int Y) { return X <= 3 && Y <= 1; }},
        // Pixel x' shows ⌊(2x' + 1) / 3⌋: columns 0, 1, 1, 2, 3, 3.
        {"to 1.5", OneAndAHalf, 6, 3, [](int X, int Y) { return X <= 2 && Y == 0; }},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TCanvas Canvas(4, 2, clWhite);
        Canvas.Pen->Color = clBlack;
        Canvas.MoveTo(0, 0);
        // The end point is left out, so this sets (0, 0) and (1, 0). At scale 2 they become
        // columns 0 to 3 of rows 0 and 1. At 1.5 they fill columns 0 to 2, while rows 0, 1, 2 show
        // old rows 0, 1, 1, so only the first is black.
        Canvas.LineTo(2, 0);
        Canvas.SetScale(C.S);
        ASSERT_EQ(Canvas.Width(), C.Width);
        ASSERT_EQ(Canvas.Height(), C.Height);
        for (int Y = 0; Y < C.Height; ++Y) {
            for (int X = 0; X < C.Width; ++X) {
                EXPECT_EQ(Canvas.Pixels(X, Y), C.Black(X, Y) ? clBlack : clWhite)
                    << "at (" << X << ", " << Y << ")";
            }
        }
    }
    TCanvas Canvas(4, 2, clWhite);
    Canvas.SetScale(Two);
    EXPECT_FALSE(Canvas.HasPicture()) << "with nothing drawn it stays all its fill";
    Canvas.Pen->Color = clRed;
    Canvas.MoveTo(0, 1);
    // Runs from (0, 2) to (2, 2) in pixels with a pen two wide that leans up and left: rows 1 and
    // 2, up to column 1. Column 2 stays white because the end point is left out.
    Canvas.LineTo(1, 1);
    EXPECT_EQ(Canvas.Pixels(0, 1), clRed);
    EXPECT_EQ(Canvas.Pixels(1, 2), clRed) << "the next line is drawn at the new scale";
    EXPECT_EQ(Canvas.Pixels(2, 2), clWhite);
}

}  // namespace
