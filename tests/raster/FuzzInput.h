#pragma once

// The input of the rasterizer's fuzz target, 36 bytes:
//   byte 0      bit 0: a rectangle, else a line; bit 1 (lines): ends aimed
//               through a point near the bitmap, else taken as they are
//   bytes 1, 2  the bitmap's width and height, modulo 24
//   byte 3      the pen width less one, modulo 64
//   bytes 4-35  four little-endian 64-bit words w0 … w3
// A line's ends as they are: (w0, w1) and (w2, w3), each halved, so that they
// lie in [−2^62, 2^62) (beyond line_coordinate_limit, where draw_line must
// throw).
// Aimed ends: centre (c, d) from the low bytes of w0, direction (dx, dy) the
// halves of w1, then from = centre − a·(dx, dy) and to = centre + b·(dx, dy)
// with a, b the low 32 bits of w2 and w3, each end nudged by a small skew from
// their high bytes, and clamped into ±2^62. A rectangle's corners are
// (w0, w1) and (w2, w3), any 64-bit values.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>

#include "raster/Point.h"

namespace raster_fuzz {

__extension__ using int128 = __int128;

inline constexpr std::size_t input_size = 36;
inline constexpr std::int64_t end_limit = std::int64_t{1} << 62;

struct Input {
    bool rectangle = false;
    int width = 0;
    int height = 0;
    int pen_width = 1;
    raster::Point from;
    raster::Point to;
};

inline std::optional<Input> decode(const std::uint8_t* data, std::size_t size) {
    if (size < input_size) return std::nullopt;
    std::array<std::uint64_t, 4> w{};
    std::memcpy(w.data(), data + 4, sizeof w);
    const auto word = [&](std::size_t i) { return static_cast<std::int64_t>(w[i]); };
    Input in;
    in.rectangle = (data[0] & 1) != 0;
    in.width = data[1] % 24;
    in.height = data[2] % 24;
    in.pen_width = 1 + data[3] % 64;
    if (in.rectangle) {
        in.from = {word(0), word(1)};
        in.to = {word(2), word(3)};
    } else if ((data[0] & 2) == 0) {
        in.from = {word(0) >> 1, word(1) >> 1};
        in.to = {word(2) >> 1, word(3) >> 1};
    } else {
        const auto clamp = [](int128 v) {
            return static_cast<std::int64_t>(std::clamp<int128>(v, -end_limit, end_limit));
        };
        const auto byte = [&](std::size_t i, int shift) {
            return int128{static_cast<std::int8_t>(w[i] >> shift)};
        };
        const int128 cx = byte(0, 0);
        const int128 cy = byte(0, 8);
        const int128 dx = static_cast<std::int32_t>(w[1]);
        const int128 dy = static_cast<std::int32_t>(w[1] >> 32);
        const int128 a = static_cast<std::uint32_t>(w[2]);
        const int128 b = static_cast<std::uint32_t>(w[3]);
        in.from = {clamp(cx - a * dx), clamp(cy - a * dy + byte(2, 32))};
        in.to = {clamp(cx + b * dx + byte(3, 32)), clamp(cy + b * dy)};
    }
    return in;
}

// A line or rectangle with its ends as they are, in the form decode reads;
// a line's coordinates must lie in [−2^62, 2^62).
inline std::array<std::uint8_t, input_size> encode(const Input& in) {
    std::array<std::uint8_t, input_size> out{};
    out[0] = in.rectangle ? 1 : 0;
    out[1] = static_cast<std::uint8_t>(in.width);
    out[2] = static_cast<std::uint8_t>(in.height);
    out[3] = static_cast<std::uint8_t>(in.pen_width - 1);
    const int shift = in.rectangle ? 0 : 1;
    const std::array<std::int64_t, 4> c{in.from.x, in.from.y, in.to.x, in.to.y};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto v = static_cast<std::uint64_t>(c[i]) << shift;
        std::memcpy(out.data() + 4 + 8 * i, &v, sizeof v);
    }
    return out;
}

}  // namespace raster_fuzz
