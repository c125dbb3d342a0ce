/*
 * Checks a bitmap's pixel storage, its single-pixel access and its fills, including what happens
 * at and beyond the edges. The storage test reads the raw bytes, while the fill and clipping tests
 * build an expected oracle::Picture and compare the two pixel by pixel through
 * raster_test::matches. Writes outside the bitmap must change nothing, whereas reads there must
 * throw. The tests share only constants, so each one builds its own bitmaps and they can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>

#include "Expect.h"
#include "Oracle.h"
#include "raster/Bitmap.h"

namespace {

using raster::Bitmap;
using raster::Rgb;

constexpr Rgb white{255, 255, 255};
constexpr Rgb maroon{128, 0, 0};
constexpr Rgb teal{0, 128, 128};

constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

// Pixel (x, y) starts at byte (y·width + x)·3. With width 3, (2, 0) starts at byte 6 and (0, 1) at
// (3 + 0)·3 = 9, so a padded or bottom-up layout would move the second pixel.
TEST(Bitmap, StoresRowsTopDownThreeBytesAPixelWithoutPadding) {
    Bitmap b(3, 2, white);
    b.set_pixel(2, 0, Rgb{1, 2, 3});
    b.set_pixel(0, 1, Rgb{4, 5, 6});
    const std::uint8_t* d = b.data();
    // (2, 0) is the third pixel of the first row; (0, 1) starts the second.
    EXPECT_EQ(d[6], 1);
    EXPECT_EQ(d[7], 2);
    EXPECT_EQ(d[8], 3);
    EXPECT_EQ(d[9], 4);
    EXPECT_EQ(d[10], 5);
    EXPECT_EQ(d[11], 6);
    // The other 12 of the 3·2·3 = 18 bytes must still hold the white they were constructed with.
    for (int i : {0, 1, 2, 3, 4, 5, 12, 13, 14, 15, 16, 17})
        EXPECT_EQ(d[i], 255) << "byte " << i;
    EXPECT_EQ(b.pixel(2, 0), (Rgb{1, 2, 3}));
    EXPECT_EQ(b.pixel(0, 1), (Rgb{4, 5, 6}));
}

TEST(Bitmap, StartsAndRefillsEveryPixelWithOneColour) {
    // Odd sizes, and rows longer than any run a fill might write at once.
    Bitmap b(1031, 7, maroon);
    oracle::Picture expected(1031, 7, maroon);
    EXPECT_TRUE(raster_test::matches(b, expected));
    // One pixel is made different first, so the refill has to overwrite a mixed picture and not
    // just a uniform one.
    b.set_pixel(5, 5, white);
    b.fill(teal);
    EXPECT_TRUE(raster_test::matches(b, oracle::Picture(1031, 7, teal)));
}

TEST(Bitmap, SetPixelOutsideIsIgnored) {
    Bitmap b(4, 3, white);
    // A check of the offset alone would not do: (4, 0) gives index 4 in a bitmap 4 wide, which is
    // the pixel (0, 1). The 64-bit extremes catch a coordinate narrowed before its check, since
    // the low 32 bits of int64_min are 0, a valid column.
    const std::int64_t outside[][2] = {
        {-1, 0}, {0, -1},        {4, 0},         {0, 3},         {4, 2},
        {-1, 3}, {int64_min, 0}, {0, int64_max}, {int64_max, 1}, {1, int64_min}};
    for (const auto& p : outside)
        b.set_pixel(p[0], p[1], maroon);
    EXPECT_TRUE(raster_test::matches(b, oracle::Picture(4, 3, white)));
}

TEST(Bitmap, PixelOutsideThrows) {
    const Bitmap b(4, 3, white);
    EXPECT_THROW(b.pixel(-1, 0), std::out_of_range);
    EXPECT_THROW(b.pixel(4, 0), std::out_of_range);
    EXPECT_THROW(b.pixel(0, 3), std::out_of_range);
    // (3, 2) is the last pixel, so the throws above start exactly one step past it.
    EXPECT_NO_THROW(b.pixel(3, 2));
}

// An empty bitmap keeps its size and has no pixel at all: none is contained,
// reading one throws, and writes go nowhere (the sanitizer would see one land
// in the empty buffer).
TEST(Bitmap, NegativeSizeThrowsAndEmptyIsFine) {
    EXPECT_THROW(Bitmap(-1, 3, white), std::invalid_argument);
    EXPECT_THROW(Bitmap(3, -1, white), std::invalid_argument);
    for (const auto& [w, h] : {std::pair{0, 5}, std::pair{5, 0}, std::pair{0, 0}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        Bitmap empty(w, h, white);
        empty.fill(maroon);
        empty.set_pixel(0, 0, maroon);
        empty.fill_box(-10, -10, 10, 10, maroon);
        EXPECT_EQ(empty.width(), w);
        EXPECT_EQ(empty.height(), h);
        for (int y = -1; y <= 5; ++y) {
            for (int x = -1; x <= 5; ++x) {
                EXPECT_FALSE(empty.contains(x, y)) << x << ", " << y;
                EXPECT_THROW(empty.pixel(x, y), std::out_of_range) << x << ", " << y;
            }
        }
    }
}

TEST(Bitmap, FillBoxSetsTheHalfOpenBoxCutAtTheEdges) {
    struct Case {
        const char* name;
        std::int64_t x0, y0, x1, y1;
        // Boxes that cover nothing expect 0, 0, 0, 0, for which the loops below set no pixel.
        int ex0, ey0, ex1, ey1;  // the expected box, already cut
    };
    const Case cases[] = {
        {"inside", 1, 1, 4, 3, 1, 1, 4, 3},
        {"one pixel", 2, 2, 3, 3, 2, 2, 3, 3},
        {"across the left and top edges", -3, -2, 2, 2, 0, 0, 2, 2},
        {"across the right and bottom edges", 5, 3, 99, 99, 5, 3, 7, 5},
        {"whole bitmap from far away", int64_min, int64_min, int64_max, int64_max, 0, 0, 7, 5},
        {"one row across both sides", -1, 4, 8, 5, 0, 4, 7, 5},
        {"empty", 3, 1, 3, 4, 0, 0, 0, 0},
        {"inverted", 4, 3, 1, 1, 0, 0, 0, 0},
        {"entirely outside", 7, 0, 20, 5, 0, 0, 0, 0},
        {"far outside", int64_min, 0, -5, 5, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bitmap b(7, 5, white);
        b.fill_box(c.x0, c.y0, c.x1, c.y1, maroon);
        oracle::Picture expected(7, 5, white);
        for (int y = c.ey0; y < c.ey1; ++y) {
            for (int x = c.ex0; x < c.ex1; ++x)
                expected.set(x, y, maroon);
        }
        EXPECT_TRUE(raster_test::matches(b, expected));
    }
}

TEST(Bitmap, FillBoxOfLongRowsLeavesTheirNeighboursAlone) {
    // Long rows, so that a fill running past its span's end would show.
    Bitmap b(1100, 5, white);
    // Columns 3 to 1092 are filled, leaving 3 pixels on the left and 7 on the right of each row to
    // show an overrun.
    b.fill_box(3, 1, 1093, 4, maroon);
    oracle::Picture expected(1100, 5, white);
    for (int y = 1; y < 4; ++y) {
        for (int x = 3; x < 1093; ++x)
            expected.set(x, y, maroon);
    }
    EXPECT_TRUE(raster_test::matches(b, expected));
}

}  // namespace
