/*
 * Compares bitmaps with expected pictures and reports differences as gtest assertion results, so
 * that callers can stream more context into a failure. The two oracle helpers draw the same shape
 * once with the raster library and once with the oracle, on equal backgrounds, and pass both
 * images to the pixel comparison. That comparison checks the sizes first, then lists the first
 * differences and, for small images, adds a drawing of both. Expected pictures can also be built
 * from rows of characters and a colour legend.
 */
#pragma once

// Pixel assertions: a bitmap against an expected picture, pixel by pixel, or
// against a small drawing in characters.

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Oracle.h"
#include "raster/Bitmap.h"
#include "raster/Draw.h"
#include "raster/Point.h"
#include "raster/Rgb.h"

namespace raster_test {

inline std::string describe(raster::Rgb c) {
    // The casts make the channels print as numbers even where their type is a character type.
    std::ostringstream s;
    s << '(' << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ')';
    return s.str();
}

// Both images drawn in characters, one per colour, for failures on small bitmaps.
inline std::string side_by_side(const raster::Bitmap& actual, const oracle::Picture& expected) {
    // Shared by both halves of the drawing, so a colour has the same character on either side.
    // Characters are handed out in order of first appearance, which gives '.' to the expected
    // picture's top left pixel.
    std::vector<raster::Rgb> colours;
    auto glyph = [&](raster::Rgb c) {
        static const char glyphs[] = ".#o+*=%@&$";
        std::size_t i = 0;
        while (i < colours.size() && !(colours[i] == c))
            ++i;
        if (i == colours.size()) colours.push_back(c);
        // There are ten characters, the terminating null left out of the count. An eleventh colour
        // and those after it all show as '?', so they can't be told apart in the drawing.
        return i < sizeof glyphs - 1 ? glyphs[i] : '?';
    };
    std::ostringstream s;
    s << "expected | actual\n";
    // The rows of both images are walked together, so the heights must be equal; matches has
    // checked that before it calls this.
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            s << glyph(expected.at(x, y));
        s << " | ";
        for (int x = 0; x < actual.width(); ++x)
            s << glyph(actual.pixel(x, y));
        s << '\n';
    }
    return s.str();
}

inline ::testing::AssertionResult matches(const raster::Bitmap& actual,
                                          const oracle::Picture& expected) {
    // Has to come first, because the loops below use the actual bitmap's coordinates to read the
    // expected picture too.
    if (actual.width() != expected.width() || actual.height() != expected.height()) {
        return ::testing::AssertionFailure() << "size differs";
    }
    std::size_t wrong = 0;
    std::ostringstream first;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) == expected.at(x, y)) continue;
            // Every difference is counted but only the first eight are described, which keeps the
            // message short when a whole image is wrong.
            if (++wrong <= 8) {
                first << "  (" << x << ", " << y << "): expected " << describe(expected.at(x, y))
                      << ", got " << describe(actual.pixel(x, y)) << '\n';
            }
        }
    }
    if (wrong == 0) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << wrong << " pixel(s) differ:\n" << first.str();
    // Beyond 48 × 32 the drawing is left out and the list of coordinates has to do.
    if (actual.width() <= 48 && actual.height() <= 32) failure << side_by_side(actual, expected);
    return failure;
}

inline std::string describe(raster::Point from, raster::Point to) {
    std::ostringstream s;
    s << '(' << from.x << ", " << from.y << ")-(" << to.x << ", " << to.y << ')';
    return s.str();
}

// A line drawn on a fresh width × height bitmap of `background`, against the
// same line drawn by the oracle; a failure names the line.
inline ::testing::AssertionResult line_matches_oracle(int width, int height, raster::Rgb background,
                                                      raster::Point from, raster::Point to,
                                                      raster::Rgb colour, int pen_width) {
    raster::Bitmap actual(width, height, background);
    raster::draw_line(actual, from, to, colour, pen_width);
    oracle::Picture expected(width, height, background);
    expected.line(from, to, colour, pen_width);
    auto result = matches(actual, expected);
    // Text is added only on failure, after the pixel report that matches has already written.
    if (!result) result << "line " << describe(from, to) << " width " << pen_width;
    return result;
}

// The same for a rectangle spanned by corner1 and corner2.
inline ::testing::AssertionResult rectangle_matches_oracle(int width, int height,
                                                           raster::Rgb background,
                                                           raster::Point corner1,
                                                           raster::Point corner2, raster::Rgb pen,
                                                           int pen_width, raster::Rgb brush) {
    // The bitmap and the picture get the same size, background and arguments, so a difference can
    // only come from how the two draw the rectangle.
    raster::Bitmap actual(width, height, background);
    raster::draw_rectangle(actual, corner1, corner2, pen, pen_width, brush);
    oracle::Picture expected(width, height, background);
    expected.rectangle(corner1, corner2, pen, pen_width, brush);
    auto result = matches(actual, expected);
    if (!result) result << "rectangle " << describe(corner1, corner2) << " width " << pen_width;
    return result;
}

// A picture drawn in characters, one string a row, with the colour of each character.
inline oracle::Picture picture(const std::vector<std::string>& rows,
                               const std::map<char, raster::Rgb>& legend) {
    const int height = static_cast<int>(rows.size());
    // The first row sets the width, and no rows at all give a 0 × 0 picture, since front() must
    // not be called on an empty vector.
    const int width = height == 0 ? 0 : static_cast<int>(rows.front().size());
    oracle::Picture p(width, height, raster::Rgb{});
    for (int y = 0; y < height; ++y) {
        EXPECT_EQ(static_cast<int>(rows[std::size_t(y)].size()), width) << "row " << y;
        // at() throws for a character that the legend lacks, so a typing error in a drawing can't
        // pass as some default colour.
        for (int x = 0; x < width; ++x)
            p.set(x, y, legend.at(rows[std::size_t(y)][std::size_t(x)]));
    }
    return p;
}

}  // namespace raster_test
