#pragma once

// Writing a run of pixels of one colour into a packed RGB row, shared by the
// bitmap's fills and the pen's spans.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "raster/Rgb.h"

namespace raster::detail {

inline constexpr std::size_t bytes_per_pixel = 3;

// Longer runs write one block and copy it forward; the block stays in the
// first-level cache while it is copied.
inline constexpr std::size_t copy_block_pixels = 1024;

// Sets `count` pixels from `out` on. Fewer than eight pixels: each 4-byte store
// spills one byte into the next pixel, which the next store overwrites, and
// the last pixel is written exactly. More: r g b repeats every 3 bytes, so
// eight pixels are three 8-byte words, stored whole.
inline void fill_pixels(std::uint8_t* out, std::size_t count, Rgb colour) {
    const std::uint32_t p32 = colour.r | std::uint32_t{colour.g} << 8 |
                              std::uint32_t{colour.b} << 16 | std::uint32_t{colour.r} << 24;
    if (count < 8) {
        for (std::size_t i = 0; i + 1 < count; ++i)
            std::memcpy(out + 3 * i, &p32, 4);
        if (count > 0) {
            std::uint8_t* last = out + 3 * (count - 1);
            last[0] = colour.r;
            last[1] = colour.g;
            last[2] = colour.b;
        }
        return;
    }
    const std::uint64_t p = p32 & 0xFFFFFFu;
    const std::uint64_t words[3] = {p | p << 24 | p << 48, p >> 16 | p << 8 | p << 32 | p << 56,
                                    p >> 8 | p << 16 | p << 40};
    const std::size_t total = count * bytes_per_pixel;
    const std::size_t block = std::min(count, copy_block_pixels) * bytes_per_pixel;
    for (std::size_t done = 0; done + sizeof words <= block; done += sizeof words) {
        std::memcpy(out + done, words, sizeof words);
    }
    // The block's last eight pixels, overlapping what is already written.
    std::memcpy(out + block - sizeof words, words, sizeof words);
    for (std::size_t done = block; done < total;) {
        const std::size_t chunk = std::min(block, total - done);
        std::memcpy(out + done, out, chunk);
        done += chunk;
    }
}

}  // namespace raster::detail
