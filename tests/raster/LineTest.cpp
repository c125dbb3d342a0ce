/*
 * Checks which pixels draw_line sets and how many steps it reports, in four ways: against small
 * drawings made by hand, against other results of draw_line itself, against the slow
 * oracle::Picture, and against step counts worked out by hand. Bitmaps start white and lines are
 * black, so a changed pixel shows by its colour. The rules behind the expected pixels are that a
 * line sets its start but not its end, and that a tie on the minor axis goes to the larger
 * coordinate. Each test builds its own bitmaps and seeds its own random engine, so the tests share
 * no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <stdexcept>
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
using raster::Point;
using raster::Rgb;

constexpr Rgb white{255, 255, 255};
constexpr Rgb black{0, 0, 0};

using Pixels = std::set<std::pair<std::int64_t, std::int64_t>>;

// Finds pixels by colour, so the bitmap must have started in another colour, and a pixel painted
// twice counts once. Holding (x, y) pairs in a set lets callers compare, add and remove single
// pixels.
Pixels set_pixels(const Bitmap& b, Rgb colour) {
    Pixels out;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            if (b.pixel(x, y) == colour) out.insert({x, y});
        }
    }
    return out;
}

// Small lines drawn by hand from the rule in Draw.h: '#' set, '.' untouched.
TEST(Line, SetsThePixelsOfTheRule) {
    // The tie cases follow from the exact offset. From (0, 0) to (4, 1), step 2 lies at row 1/2
    // and goes down, so steps 0 and 1 take row 0, and 2 and 3 take row 1. Reversed, the offsets
    // from row 1 are 0, -1/4, -1/2 and -3/4; the tie at -1/2 again goes to the larger row, so only
    // the last step reaches row 0.
    struct Case {
        const char* name;
        Point from, to;
        int width;
        std::vector<std::string> art;
    };
    // clang-format off
    const Case cases[] = {
        {"horizontal, rightward: the last pixel is not set", {1, 1}, {5, 1}, 1,
         {".......",
          ".####..",
          "......."}},
        {"horizontal, leftward", {5, 1}, {1, 1}, 1,
         {".......",
          "..####.",
          "......."}},
        {"vertical, upward", {2, 4}, {2, 1}, 1,
         {".....",
          ".....",
          "..#..",
          "..#..",
          "..#..",
          "....."}},
        {"diagonal, down and to the left", {4, 0}, {0, 4}, 1,
         {"....#",
          "...#.",
          "..#..",
          ".#...",
          "....."}},
        {"shallow, down: the tie at 1/2 goes down", {0, 0}, {4, 1}, 1,
         {"##....",
          "..##..",
          "......"}},
        {"the same line reversed: the same rows", {4, 1}, {0, 0}, 1,
         {".#....",
          "..###.",
          "......"}},
        {"shallow, up: the tie at 2 1/2 still goes down", {0, 3}, {4, 2}, 1,
         {"......",
          "......",
          "...#..",
          "###...",
          "......"}},
        {"steep, right: the tie goes right", {0, 0}, {1, 4}, 1,
         {"#..",
          "#..",
          ".#.",
          ".#.",
          "..."}},
        {"steep, up and to the left: the tie goes right", {4, 4}, {3, 0}, 1,
         {"......",
          "...#..",
          "....#.",
          "....#.",
          "....#."}},
        {"width 3: a 3x3 square on each pixel", {2, 2}, {6, 2}, 3,
         {".........",
          ".######..",
          ".######..",
          ".######..",
          "........."}},
        {"width 3, diagonal", {1, 1}, {4, 4}, 3,
         {"###....",
          "####...",
          "#####..",
          ".####..",
          "..###..",
          ".......",
          "......."}},
        {"width 2 leans up and to the left", {2, 2}, {5, 2}, 2,
         {".......",
          ".####..",
          ".####..",
          "......."}},
        {"width 4: one disc, leaning up and to the left", {3, 3}, {4, 3}, 4,
         {".......",
          "..##...",
          ".####..",
          ".####..",
          "..##...",
          "......."}},
        {"width 5: one disc", {3, 3}, {4, 3}, 5,
         {".......",
          "..###..",
          ".#####.",
          ".#####.",
          ".#####.",
          "..###..",
          "......."}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const oracle::Picture expected = raster_test::picture(c.art, {{'.', white}, {'#', black}});
        // The bitmap takes its size from the drawing, so a case can grow or shrink by editing its
        // art alone.
        Bitmap b(expected.width(), expected.height(), white);
        draw_line(b, c.from, c.to, black, c.width);
        EXPECT_TRUE(raster_test::matches(b, expected));
    }
}

TEST(Line, ZeroLengthSetsNothingAtAnyWidth) {
    // Two points inside, the last of them (6, 4), the bitmap's final pixel; two just outside; and
    // one far away. A wide pen could reach the bitmap from all but the far one, yet a line with
    // equal ends has no steps and so no stamp.
    const Point points[] = {{0, 0}, {3, 2}, {6, 4}, {-1, 2}, {7, 5}, {-100000000000, 99999999999}};
    for (const Point p : points) {
        for (const int width : {1, 3, 4, 7}) {
            SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ") width " << width);
            Bitmap b(7, 5, white);
            draw_line(b, p, p, black, width);
            EXPECT_TRUE(raster_test::matches(b, oracle::Picture(7, 5, white)));
        }
    }
}

TEST(Line, WidthBelowOneDrawsAsOne) {
    // The smallest int is included because negating it or taking one from it would overflow.
    for (const int width : {0, -1, std::numeric_limits<int>::min()}) {
        SCOPED_TRACE(width);
        Bitmap one(9, 7, white);
        Bitmap b(9, 7, white);
        draw_line(one, {1, 6}, {8, 1}, black, 1);
        draw_line(b, {1, 6}, {8, 1}, black, width);
        EXPECT_EQ(set_pixels(b, black), set_pixels(one, black));
    }
}

// Whichever way a line runs it sets the same pixels, but its own start point
// and not the other end.
TEST(Line, ReversedSetsTheSamePixelsButTheOtherEnd) {
    // The fixed seed makes each run with the same standard library draw the same pairs, so a
    // failure can be repeated.
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<std::int64_t> coordinate(0, 15);
    for (int round = 0; round < 2000; ++round) {
        // Braces evaluate their elements left to right, so x is drawn before y. Function-call
        // arguments have no such fixed order, and the pairs could then differ between compilers.
        const Point a{coordinate(random), coordinate(random)};
        const Point b{coordinate(random), coordinate(random)};
        // Equal ends draw nothing, so the check below that the start pixel is set would fail.
        if (a == b) continue;
        SCOPED_TRACE(raster_test::describe(a, b));
        Bitmap forward(16, 16, white);
        Bitmap backward(16, 16, white);
        draw_line(forward, a, b, black, 1);
        draw_line(backward, b, a, black, 1);
        // The backward line's pixels are derived from the forward ones by swapping the end point
        // in for the start. From (0, 0) to (4, 1) the forward line sets (0, 0), (1, 0), (2, 1) and
        // (3, 1); the swap gives (1, 0), (2, 1), (3, 1) and (4, 1), which is what the reversed
        // line sets. This works only because ties go to the larger coordinate whichever way the
        // line runs.
        Pixels expected = set_pixels(forward, black);
        // Erasing a missing pixel or inserting a present one changes nothing and says nothing, so
        // both facts are asserted before the swap.
        ASSERT_EQ(expected.count({a.x, a.y}), 1u);
        ASSERT_EQ(expected.count({b.x, b.y}), 0u);
        expected.erase({a.x, a.y});
        expected.insert({b.x, b.y});
        ASSERT_EQ(set_pixels(backward, black), expected);
    }
}

TEST(Line, LinesDrawnEndToEndShareNoPixel) {
    // A closed path repeats its first point at the end; the last check tells the two kinds apart
    // by this.
    struct Path {
        const char* name;
        std::vector<Point> points;
    };
    const Path paths[] = {
        {"a bending path", {{0, 0}, {5, 2}, {9, 3}, {12, 7}, {12, 11}, {2, 13}}},
        {"a closed square", {{1, 1}, {6, 1}, {6, 4}, {1, 4}, {1, 1}}},
        {"a closed diamond", {{7, 1}, {12, 6}, {7, 11}, {2, 6}, {7, 1}}},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        Pixels all;
        std::size_t count = 0;
        for (std::size_t i = 0; i + 1 < path.points.size(); ++i) {
            // Each piece gets a fresh bitmap, since on a shared one a pixel set twice would look
            // like a pixel set once. The sum of the pieces' sizes equals the size of their union
            // only if no two overlap: the closed square gives 5 + 3 + 5 + 3 = 16 both ways.
            Bitmap b(15, 15, white);
            draw_line(b, path.points[i], path.points[i + 1], black, 1);
            const Pixels piece = set_pixels(b, black);
            EXPECT_EQ(piece.count({path.points[i + 1].x, path.points[i + 1].y}), 0u);
            count += piece.size();
            all.insert(piece.begin(), piece.end());
        }
        EXPECT_EQ(all.size(), count) << "a pixel was set by two lines";
        // Every joint is set once; an open path's far end is not set at all.
        for (std::size_t i = 0; i + 1 < path.points.size(); ++i) {
            EXPECT_EQ(all.count({path.points[i].x, path.points[i].y}), 1u) << "point " << i;
        }
        // On a closed path the last point is also the first, which the first piece sets.
        if (!(path.points.back() == path.points.front())) {
            EXPECT_EQ(all.count({path.points.back().x, path.points.back().y}), 0u);
        }
    }
}

// Lines that run off every edge and corner of a tiny bitmap. A write outside
// its buffer is caught by the address sanitizer; one that wraps to the next
// or previous row shows here as a stray pixel at the opposite edge.
TEST(Line, CrossingTheEdgesSetsOnlyThePartInside) {
    const Point far[] = {{-9, 2},  {14, 1},  {2, -9},  {3, 13},
                         {-7, -8}, {12, -7}, {-8, 11}, {13, 12}};
    // Every ordered pair is drawn, including a point paired with itself, where neither side may
    // set a pixel.
    for (const Point from : far) {
        for (const Point to : far) {
            for (const int width : {1, 3, 5}) {
                EXPECT_TRUE(raster_test::line_matches_oracle(5, 4, white, from, to, black, width));
            }
        }
    }
}

TEST(Line, MatchesTheOracleForLinesAroundASmallBitmap) {
    std::mt19937_64 random(7);
    // The ranges reach at least 25 pixels past each side of the 20 x 14 bitmap, so lines may lie
    // inside it, cross it or miss it.
    std::uniform_int_distribution<std::int64_t> x(-25, 45);
    std::uniform_int_distribution<std::int64_t> y(-25, 40);
    for (int round = 0; round < 1500; ++round) {
        const Point from{x(random), y(random)};
        const Point to{x(random), y(random)};
        for (const int width : {1, 2, 3, 4, 5}) {
            // ASSERT ends the test at the first mismatch, instead of reporting thousands from one
            // fault.
            ASSERT_TRUE(raster_test::line_matches_oracle(20, 14, white, from, to, black, width));
        }
    }
}

// Long lines through a random point near the bitmap in a random direction,
// their ends up to about 10^10 away.
TEST(Line, MatchesTheOracleForLongLinesThroughASmallBitmap) {
    std::mt19937_64 random(11);
    std::uniform_int_distribution<std::int64_t> near(-3, 22);
    std::uniform_int_distribution<std::int64_t> direction(-10000, 10000);
    std::uniform_int_distribution<std::int64_t> length(1, 1000000);
    for (int round = 0; round < 1500; ++round) {
        const Point centre{near(random), near(random)};
        const std::int64_t dx = direction(random);
        const std::int64_t dy = direction(random);
        const std::int64_t back = length(random);
        const std::int64_t ahead = length(random);
        // The remainder, from -2 to 2, moves one coordinate of each end, so that the line need not
        // pass exactly through the centre pixel.
        const Point from{centre.x - back * dx, centre.y - back * dy + near(random) % 3};
        const Point to{centre.x + ahead * dx + near(random) % 3, centre.y + ahead * dy};
        for (const int width : {1, 3, 4}) {
            ASSERT_TRUE(raster_test::line_matches_oracle(19, 17, white, from, to, black, width));
        }
    }
}

// Pens whose disc is wider than the bitmap, beyond the fuzzer's widths of 1 to 64.
TEST(Line, VeryWidePensMatchTheOracle) {
    // The last line has a single step at (7, 7). Its stamp alone covers the whole bitmap, as the
    // farthest pixel, (23, 17), is about 19 away and the pen's radius is over 32.
    const std::pair<Point, Point> lines[] = {
        {{-30, 5}, {50, 17}}, {{10, -40}, {3, 60}}, {{45, 30}, {-20, -10}}, {{7, 7}, {8, 7}}};
    for (const auto& [from, to] : lines) {
        for (const int width : {65, 70}) {
            EXPECT_TRUE(raster_test::line_matches_oracle(24, 18, white, from, to, black, width));
        }
    }
}

// Lines whose ends lie about 10^11 away. Each is drawn on a large bitmap and,
// shifted, on a small bitmap that sits at an offset inside the large one;
// both must match the oracle and each other.
TEST(Line, FarAwayEndsGiveTheSamePixelsAsAnUnboundedBitmap) {
    constexpr std::int64_t e11 = 100'000'000'000;
    constexpr int big_width = 300;
    constexpr int big_height = 200;
    // Taking the offset from the centre gives (18, 11), the middle pixel of the 37 x 23 bitmap.
    // The small bitmap covers columns 140 to 176 and rows 90 to 112 of the large one, so the
    // window copied below stays inside it.
    constexpr Point offset{140, 90};  // the small bitmap's top-left pixel in the large one
    constexpr int small_width = 37;
    constexpr int small_height = 23;
    constexpr Point centre{158, 101};  // near the small bitmap's middle
    struct Case {
        const char* name;
        std::int64_t dx, dy;  // direction, scaled so the ends are ~10^11 away
        std::int64_t skew;    // moves one end a little, so the line misses `centre`
    };
    const Case cases[] = {
        {"shallow, down and to the right", e11, 37'000'000'001, 3},
        {"shallow, up and to the left", -e11, -37'000'000'001, -5},
        {"shallow, up and to the right", e11, -41'234'567'891, 1},
        {"steep, down and to the left", -29'999'999'993, e11, 2},
        {"steep, up and to the right", 13'000'000'007, -e11, -1},
        {"diagonal", e11, e11, 0},
        {"almost diagonal", e11, -e11 + 1, 0},
        {"horizontal", e11, 0, 0},
        {"vertical", 0, -e11, 0},
        {"barely slanted", e11, 17, 0},
        {"misses both bitmaps", e11, e11, 1000},
    };
    for (const Case& c : cases) {
        for (const int width : {1, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << ", width " << width);
            // Only this end is skewed, and the centre is halfway along, so the line passes it by
            // half the skew: 3 gives 1 1/2 rows, and 1000 gives 500, enough to miss both bitmaps.
            const Point from{centre.x - c.dx, centre.y - c.dy + c.skew};
            const Point to{centre.x + c.dx, centre.y + c.dy};

            Bitmap big(big_width, big_height, white);
            draw_line(big, from, to, black, width);
            oracle::Picture expected_big(big_width, big_height, white);
            expected_big.line(from, to, black, width);
            EXPECT_TRUE(raster_test::matches(big, expected_big));

            // A shift by whole pixels leaves every step's exact fraction as it was, so ties fall
            // the same way on both bitmaps.
            const Point small_from{from.x - offset.x, from.y - offset.y};
            const Point small_to{to.x - offset.x, to.y - offset.y};
            Bitmap small(small_width, small_height, white);
            draw_line(small, small_from, small_to, black, width);
            oracle::Picture expected_small(small_width, small_height, white);
            expected_small.line(small_from, small_to, black, width);
            EXPECT_TRUE(raster_test::matches(small, expected_small));

            oracle::Picture window(small_width, small_height, white);
            for (int y = 0; y < small_height; ++y) {
                for (int x = 0; x < small_width; ++x) {
                    window.set(x, y, big.pixel(int(offset.x) + x, int(offset.y) + y));
                }
            }
            EXPECT_TRUE(raster_test::matches(small, window));
        }
    }
}

TEST(Line, EndsAtTheCoordinateLimitAreExact) {
    constexpr std::int64_t limit = raster::line_coordinate_limit;
    struct Case {
        const char* name;
        Point from, to;
    };
    // The limit itself is still allowed. Along the top edge, the exact row at x = 0 is 4 1/2, a
    // tie that goes to row 5, while at x = 1 it is barely less and goes to row 4. The slightest
    // rounding error in so long a line would move that change of row.
    const Case cases[] = {
        {"corner to corner", {-limit, -limit + 5}, {limit, limit - 3}},
        {"corner to corner, reversed", {limit, limit - 3}, {-limit, -limit + 5}},
        {"along the top edge", {-limit, 7}, {limit, 2}},
        {"steep", {-limit / 3, -limit}, {limit / 3 + 11, limit}},
        {"to the far corner", {3, 4}, {limit, limit - 1}},
    };
    for (const Case& c : cases) {
        for (const int width : {1, 3}) {
            SCOPED_TRACE(testing::Message() << c.name << ", width " << width);
            EXPECT_TRUE(
                raster_test::line_matches_oracle(40, 30, white, c.from, c.to, black, width));
        }
    }
}

TEST(Line, EndsBeyondTheCoordinateLimitThrowAndDrawNothing) {
    constexpr std::int64_t limit = raster::line_coordinate_limit;
    constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();
    // The first four lines put one coordinate each just past the limit: the start's x, the end's
    // x, the start's y and the end's y. In the last two the difference between the ends does not
    // fit in 64 bits, so the limit has to be checked before any subtraction in that type.
    const std::pair<Point, Point> lines[] = {
        {{-limit - 1, 0}, {3, 3}},        {{0, 0}, {limit + 1, 3}},
        {{0, -limit - 1}, {3, 3}},        {{2, 2}, {0, limit + 1}},
        {{int64_min, 2}, {int64_max, 2}}, {{1, int64_max}, {1, int64_min}},
    };
    for (const auto& [from, to] : lines) {
        SCOPED_TRACE(raster_test::describe(from, to));
        Bitmap b(5, 4, white);
        EXPECT_THROW(draw_line(b, from, to, black, 3), std::out_of_range);
        // Some of these lines start inside the bitmap, so a throw after the first stamp would
        // leave black pixels here.
        EXPECT_TRUE(raster_test::matches(b, oracle::Picture(5, 4, white)));
    }
}

// A bitmap without pixels has nothing a stamp could reach: no step is drawn
// (and a write would land outside its empty buffer, where the sanitizer sees it).
TEST(Line, OnAnEmptyBitmapDrawsNothing) {
    // Two of the sizes have one side of 4, so a test of only the width or only the height would
    // not find them all empty.
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 4}, std::pair{4, 0}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        Bitmap b(w, h, white);
        EXPECT_EQ(draw_line(b, {-3, -3}, {9, 9}, black, 1), 0);
        EXPECT_EQ(draw_line(b, {-3, 9}, {9, -3}, black, 5), 0);
        EXPECT_EQ(draw_line(b, {1, -3}, {2, 9}, black, 64), 0);
        EXPECT_EQ(b.width(), w);
        EXPECT_EQ(b.height(), h);
    }
}

// Only steps whose pen can reach the bitmap are drawn: a line from 10^15 away
// takes as many steps as its visible part, counted here by hand.
TEST(Line, FarAwayEndsCostOnlyTheVisibleSteps) {
    constexpr std::int64_t e15 = 1'000'000'000'000'000;
    struct Case {
        const char* name;
        Point from, to;
        int width;
        // The value draw_line must return: the steps it drew, not the pixels it set.
        std::int64_t steps;
    };
    const Case cases[] = {
        // x from 0 to 9 on a 10-pixel-wide bitmap.
        {"horizontal through it", {-e15, 2}, {e15, 2}, 1, 10},
        // A 3-wide pen reaches from x = -1 to x = 10.
        {"horizontal, width 3", {e15, 2}, {-e15, 2}, 3, 12},
        // Rows 0 to 5 of a 6-row bitmap, whatever the far columns.
        {"vertical through it", {4, e15}, {4, -e15}, 1, 6},
        {"horizontal, just above it", {-e15, -1}, {e15, -1}, 1, 0},
        {"horizontal, above it within a 3-wide pen", {-e15, -1}, {e15, -1}, 3, 12},
        {"diagonal through the top-left corner", {-e15, -e15}, {e15, e15}, 1, 6},
        {"diagonal, missing it", {-e15, -e15 + 20}, {e15, e15 + 20}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap b(10, 6, white);
        // Walking all 2·10^15 steps would not end in any useful time, so the range must be worked
        // out first. The count alone would also accept the right number of wrong steps, hence the
        // comparison of pixels after it.
        EXPECT_EQ(draw_line(b, c.from, c.to, black, c.width), c.steps);
        EXPECT_TRUE(raster_test::line_matches_oracle(10, 6, white, c.from, c.to, black, c.width));
    }
}

}  // namespace
