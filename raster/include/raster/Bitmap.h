#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/Rgb.h"

namespace raster {

// A retained RGB picture: rows top to bottom, 3 bytes a pixel (r, g, b), no
// padding, so data() can be handed to an image-drawing call as it is.
class Bitmap {
  public:
    // width and height ≥ 0 (a bitmap may be empty); negative sizes throw
    // std::invalid_argument. Every pixel starts as `fill`.
    Bitmap(int width, int height, Rgb fill);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(std::int64_t x, std::int64_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }

    // Out-of-range positions are ignored by set_pixel; pixel() requires
    // contains() and throws std::out_of_range otherwise.
    Rgb pixel(int x, int y) const;
    void set_pixel(std::int64_t x, std::int64_t y, Rgb colour);
    void fill(Rgb colour);

    // Sets the pixels of the half-open box [x_begin, x_end) × [y_begin, y_end)
    // that lie inside the bitmap; an empty or inverted box sets none.
    void fill_box(std::int64_t x_begin, std::int64_t y_begin, std::int64_t x_end,
                  std::int64_t y_end, Rgb colour);

    // The pixels as described above: width()·3 bytes a row, height() rows.
    const std::uint8_t* data() const { return pixels_.data(); }
    std::uint8_t* data() { return pixels_.data(); }

  private:
    // Where pixel (x, y), inside the bitmap, starts in pixels_.
    std::size_t offset(std::int64_t x, std::int64_t y) const;

    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace raster
