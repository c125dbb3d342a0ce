/*
 * Holds the picture in one byte vector that the constructor sizes and then paints. Single-pixel
 * access and box filling both find their bytes through one unchecked index calculation, so each
 * tests or clips its coordinates first. Filling the whole bitmap is just the largest box.
 */
#include "raster/Bitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace raster {

namespace {

constexpr std::size_t bytes_per_pixel = 3;

// Runs before the vector is allocated, so a negative size throws instead of converting to a huge
// unsigned one.
std::size_t checked_area(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("raster::Bitmap: negative size");
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Rgb fill)
    : width_(width), height_(height), pixels_(checked_area(width, height) * bytes_per_pixel) {
    this->fill(fill);
}

std::size_t Bitmap::offset(std::int64_t x, std::int64_t y) const {
    // In a bitmap 10 pixels wide, (2, 1) starts at byte (1·10 + 2)·3 = 36.
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
            static_cast<std::size_t>(x)) *
           bytes_per_pixel;
}

Rgb Bitmap::pixel(int x, int y) const {
    if (!contains(x, y)) throw std::out_of_range("raster::Bitmap::pixel: outside the bitmap");
    const std::uint8_t* p = pixels_.data() + offset(x, y);
    return Rgb{p[0], p[1], p[2]};
}

void Bitmap::set_pixel(std::int64_t x, std::int64_t y, Rgb colour) {
    if (!contains(x, y)) return;
    std::uint8_t* p = pixels_.data() + offset(x, y);
    p[0] = colour.r;
    p[1] = colour.g;
    p[2] = colour.b;
}

void Bitmap::fill(Rgb colour) {
    fill_box(0, 0, width_, height_, colour);
}

void Bitmap::fill_box(std::int64_t x_begin, std::int64_t y_begin, std::int64_t x_end,
                      std::int64_t y_end, Rgb colour) {
    x_begin = std::max<std::int64_t>(x_begin, 0);
    y_begin = std::max<std::int64_t>(y_begin, 0);
    x_end = std::min<std::int64_t>(x_end, width_);
    y_end = std::min<std::int64_t>(y_end, height_);
    // Also catches boxes wholly outside and empty bitmaps, before any pointer is formed.
    if (x_begin >= x_end || y_begin >= y_end) return;
    // The first row pixel by pixel, the others copied from it: a whole
    // form's picture is filled before its window first shows.
    std::uint8_t* const first = pixels_.data() + offset(x_begin, y_begin);
    std::uint8_t* p = first;
    for (std::int64_t x = x_begin; x < x_end; ++x) {
        *p++ = colour.r;
        *p++ = colour.g;
        *p++ = colour.b;
    }
    const auto row_bytes = static_cast<std::size_t>(p - first);
    // Starting one row down keeps memcpy's source and destination apart; a one-row box copies
    // nothing.
    for (std::int64_t y = y_begin + 1; y < y_end; ++y)
        std::memcpy(pixels_.data() + offset(x_begin, y), first, row_bytes);
}

}  // namespace raster
