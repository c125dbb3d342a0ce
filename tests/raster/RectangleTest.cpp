/*
 * Checks outlined and filled rectangles, then two whole scenes with lines, pixel by pixel. Small
 * boxes are compared with pictures typed as text; far-off, random and very wide-penned ones with
 * the oracle, which is given the same operations in the same order. A box runs from its smaller
 * coordinates up to, but not including, its larger ones, and a pen wider than one pixel spreads to
 * both sides of the outline.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Expect.h"
#include "Oracle.h"
#include "raster/Bitmap.h"
#include "raster/Draw.h"

namespace {

using raster::Bitmap;
using raster::draw_line;
using raster::draw_rectangle;
using raster::Point;
using raster::Rgb;

constexpr Rgb grey{200, 200, 200};
constexpr Rgb green{0, 128, 0};
constexpr Rgb maroon{128, 0, 0};

// A box between these two spans 2^64 - 1 pixels, more than int64_t holds, so computing its width
// by plain 64-bit subtraction would overflow.
constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

// Outline, fill and untouched ground have three different colours, so a pixel painted by the wrong
// part cannot pass for a right one.
const std::map<char, Rgb> legend{{'.', grey}, {'#', green}, {'o', maroon}};

TEST(Rectangle, OutlineLiesInsideTheBoxWhicheverCornersAreGiven) {
    // clang-format off
    const std::vector<std::string> art{
        "........",
        ".#####..",
        ".#ooo#..",
        ".#ooo#..",
        ".#####..",
        "........",
        "........",
    };
    // clang-format on
    const std::pair<Point, Point> corners[] = {
        {{1, 1}, {6, 5}}, {{6, 5}, {1, 1}}, {{1, 5}, {6, 1}}, {{6, 1}, {1, 5}}};
    // Both diagonals in both directions: each pair spans x 1 to 5 and y 1 to 4, so all four must
    // give the same picture.
    for (const auto& [a, b] : corners) {
        SCOPED_TRACE(raster_test::describe(a, b));
        Bitmap bitmap(8, 7, grey);
        draw_rectangle(bitmap, a, b, green, 1, maroon);
        EXPECT_TRUE(raster_test::matches(bitmap, raster_test::picture(art, legend)));
    }
}

// Worked example for width 5 with corners (3, 3) and (10, 10): the outline runs along 3 and 9, the
// pen reaches two pixels to each side, covering 1 to 5 and 7 to 11, and only pixel (6, 6) is left
// for the brush.
TEST(Rectangle, SetsThePixelsOfTheRule) {
    struct Case {
        const char* name;
        Point corner1, corner2;
        int width;
        std::vector<std::string> art;
    };
    // clang-format off
    const Case cases[] = {
        {"covering the bitmap: a frame along its edges", {0, 0}, {7, 5}, 1,
         {"#######",
          "#ooooo#",
          "#ooooo#",
          "#ooooo#",
          "#######"}},
        {"one pixel", {2, 2}, {3, 3}, 1,
         {".....",
          ".....",
          "..#..",
          "....."}},
        {"one column", {3, 1}, {2, 4}, 1,
         {".....",
          "..#..",
          "..#..",
          "..#..",
          "....."}},
        {"two by two: no inside", {1, 1}, {3, 3}, 1,
         {"....",
          ".##.",
          ".##.",
          "...."}},
        {"width 3: centred on the one-pixel outline", {2, 2}, {10, 8}, 3,
         {".............",
          ".##########..",
          ".##########..",
          ".##########..",
          ".###oooo###..",
          ".###oooo###..",
          ".##########..",
          ".##########..",
          ".##########..",
          ".............",
          "............."}},
        {"width 3, one pixel", {2, 2}, {3, 3}, 3,
         {".....",
          ".###.",
          ".###.",
          ".###.",
          "....."}},
        {"width 5: rounded outer corners", {3, 3}, {10, 10}, 5,
         {"..............",
          "..#########...",
          ".###########..",
          ".###########..",
          ".###########..",
          ".###########..",
          ".#####o#####..",
          ".###########..",
          ".###########..",
          ".###########..",
          ".###########..",
          "..#########...",
          "..............",
          ".............."}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bitmap takes its size from the art, so the dots around a shape are pixels that must
        // keep the ground colour.
        const oracle::Picture expected = raster_test::picture(c.art, legend);
        Bitmap bitmap(expected.width(), expected.height(), grey);
        draw_rectangle(bitmap, c.corner1, c.corner2, green, c.width, maroon);
        EXPECT_TRUE(raster_test::matches(bitmap, expected));
    }
}

// Equal x or equal y leaves no pixel between the corners. Width 3 is tried too, because a pen
// stamped on such an outline would still leave a visible mark.
TEST(Rectangle, WithoutAreaDrawsNothing) {
    const std::pair<Point, Point> boxes[] = {
        {{3, 1}, {3, 4}}, {{1, 2}, {5, 2}}, {{2, 2}, {2, 2}}, {{int64_min, 2}, {int64_max, 2}}};
    for (const auto& [a, b] : boxes) {
        for (const int width : {1, 3}) {
            SCOPED_TRACE(testing::Message() << raster_test::describe(a, b) << " width " << width);
            Bitmap bitmap(6, 5, grey);
            draw_rectangle(bitmap, a, b, green, width, maroon);
            EXPECT_TRUE(raster_test::matches(bitmap, oracle::Picture(6, 5, grey)));
        }
    }
}

TEST(Rectangle, FarCornersAreCutAtTheEdges) {
    constexpr std::int64_t e11 = 100'000'000'000;
    struct Case {
        const char* name;
        Point corner1, corner2;
    };
    // The bitmap is 14 x 12. In the case at the edge the right side is column 15, which a 3-pixel
    // pen widens to 14 to 16, just past the last column, 13.
    const Case cases[] = {
        {"all around", {-e11, -e11}, {e11, e11}},
        {"a band across", {-e11, 2}, {e11, 10}},
        {"only the left side inside", {3, -e11}, {e11, e11}},
        {"only the bottom side inside", {-e11, -e11}, {e11, 9}},
        {"the widest box", {int64_min, int64_min}, {int64_max, int64_max}},
        {"right side at the edge", {int64_min, 1}, {16, 8}},
        {"entirely to the left", {int64_min, 1}, {-2, 8}},
        {"entirely below", {1, 13}, {int64_max, int64_max}},
    };
    for (const Case& c : cases) {
        for (const int width : {1, 3, 4}) {
            SCOPED_TRACE(testing::Message() << c.name << ", width " << width);
            EXPECT_TRUE(raster_test::rectangle_matches_oracle(14, 12, grey, c.corner1, c.corner2,
                                                              green, width, maroon));
        }
    }
}

// The fixed seed makes a failure repeatable with the same standard library. Coordinates go up to 8
// beyond the 16 x 12 bitmap, so boxes fall inside, across and outside it, and some have no area.
// The braces fix the order of the draws, x before y.
TEST(Rectangle, MatchesTheOracleForBoxesAroundASmallBitmap) {
    std::mt19937_64 random(5);
    std::uniform_int_distribution<std::int64_t> x(-8, 24);
    std::uniform_int_distribution<std::int64_t> y(-8, 20);
    for (int round = 0; round < 800; ++round) {
        const Point a{x(random), y(random)};
        const Point b{x(random), y(random)};
        for (const int width : {1, 2, 3, 5, 6, 9}) {
            ASSERT_TRUE(
                raster_test::rectangle_matches_oracle(16, 12, grey, a, b, green, width, maroon));
        }
    }
}

// These pens are wider than the bitmap itself. The last box lies wholly to the right, yet its left
// side at column 50 reaches back to column 18 with width 65, so a box outside the bitmap cannot
// simply be skipped.
TEST(Rectangle, VeryWidePensMatchTheOracle) {
    const std::pair<Point, Point> boxes[] = {
        {{-5, 3}, {30, 10}}, {{4, 4}, {6, 6}}, {{50, 2}, {90, 9}}};
    for (const auto& [a, b] : boxes) {
        for (const int width : {65, 70}) {
            EXPECT_TRUE(
                raster_test::rectangle_matches_oracle(24, 18, grey, a, b, green, width, maroon));
        }
    }
}

// The two pictures the programs draw, operation by operation.
TEST(Scene, ClearFrameAndSegmentOfAClick) {
    constexpr Rgb button_face{240, 240, 240};
    constexpr Rgb aqua{0, 255, 255};
    constexpr Rgb black{0, 0, 0};
    // No operation uses this starting colour, so a pixel the clearing rectangle misses shows up as
    // a difference.
    Bitmap bitmap(631, 255, Rgb{1, 2, 3});
    oracle::Picture expected(631, 255, Rgb{1, 2, 3});

    draw_rectangle(bitmap, {0, 0}, {631, 255}, button_face, 1, maroon);
    expected.rectangle({0, 0}, {631, 255}, button_face, 1, maroon);
    draw_rectangle(bitmap, {30, 210}, {430, 10}, green, 1, maroon);
    expected.rectangle({30, 210}, {430, 10}, green, 1, maroon);
    // Each piece starts where the one before ended. The order matters: the last aqua piece paints
    // over the end of the thick black one.
    const struct {
        Point from, to;
        Rgb colour;
        int width;
    } pieces[] = {{{-20, 160}, {30, 150}, aqua, 1},
                  {{30, 150}, {430, 70}, black, 3},
                  {{430, 70}, {480, 60}, aqua, 1}};
    for (const auto& p : pieces) {
        draw_line(bitmap, p.from, p.to, p.colour, p.width);
        expected.line(p.from, p.to, p.colour, p.width);
    }
    EXPECT_TRUE(raster_test::matches(bitmap, expected));
    // The frame's corners and the client area's edges, as the eye sees them.
    EXPECT_EQ(bitmap.pixel(0, 0), button_face);
    EXPECT_EQ(bitmap.pixel(630, 254), button_face);
    EXPECT_EQ(bitmap.pixel(30, 10), green);
    EXPECT_EQ(bitmap.pixel(429, 209), green);
    // One past the frame's last column and row, 429 and 209, so the clearing fill still shows.
    EXPECT_EQ(bitmap.pixel(430, 210), maroon);
}

TEST(Scene, VariantPictureWithALineCutAtTheEdges) {
    constexpr Rgb white{255, 255, 255};
    constexpr Rgb red{255, 0, 0};
    constexpr Rgb bright_green{0, 255, 0};
    constexpr Rgb black{0, 0, 0};
    Bitmap bitmap(529, 249, white);
    oracle::Picture expected(529, 249, white);

    draw_rectangle(bitmap, {100, 200}, {420, 40}, red, 3, white);
    expected.rectangle({100, 200}, {420, 40}, red, 3, white);
    draw_line(bitmap, {260, -120}, {460, 560}, bright_green, 3);
    expected.line({260, -120}, {460, 560}, bright_green, 3);
    // Both ends lie close to the green line, which passes x 307 at y 40 and x 354 at y 200, so
    // black covers its stretch within the box.
    draw_line(bitmap, {307, 40}, {354, 200}, black, 3);
    expected.line({307, 40}, {354, 200}, black, 3);
    EXPECT_TRUE(raster_test::matches(bitmap, expected));

    // The green line enters at the top edge and leaves at the bottom one.
    int top = 0;
    int bottom = 0;
    for (int x = 0; x < 529; ++x) {
        // Each match adds one. The line moves 200 across for 680 down, so it crosses row 0 near x
        // 295 and row 248 near x 368.
        top += bitmap.pixel(x, 0) == bright_green;
        bottom += bitmap.pixel(x, 248) == bright_green;
    }
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
}

}  // namespace
