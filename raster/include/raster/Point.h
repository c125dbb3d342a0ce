#pragma once

#include <cstdint>

namespace raster {

// A pixel position: x to the right, y downward, origin at the bitmap's top-left
// pixel. 64-bit, so that points far outside any bitmap are representable.
struct Point {
    std::int64_t x = 0;
    std::int64_t y = 0;

    friend constexpr bool operator==(Point, Point) = default;
};

}  // namespace raster
