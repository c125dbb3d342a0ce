#pragma once

// A slow, independent reference for the pixel rules of raster/Draw.h. Each
// line step is evaluated on its own with exact rational arithmetic, each pen
// stamp is taken from the disc's definition, and each rectangle pixel is
// tested against the outline's definition: no incremental error terms, no
// visible-range arithmetic and nothing shared with the code under test.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster/Point.h"
#include "raster/Rgb.h"

namespace oracle {

__extension__ using int128 = __int128;

// The pixels of a pen of the given width, relative to the pixel it is centred
// on, row by row: the offsets (a, b) whose centre lies within the disc.
struct Row {
    int b;
    int first;  // a from first to last, the disc being convex
    int last;
};

inline std::vector<Row> disc(int width) {
    const int w = std::max(width, 1);
    const int lo = -(w / 2);
    const int hi = lo + w - 1;
    std::vector<Row> out;
    for (int b = lo; b <= hi; ++b) {
        for (int a = lo; a <= hi; ++a) {
            const std::int64_t ea = 2 * a - lo - hi;
            const std::int64_t eb = 2 * b - lo - hi;
            if (ea * ea + eb * eb > std::int64_t{w} * w) continue;
            if (out.empty() || out.back().b != b) out.push_back({b, a, a});
            out.back().last = a;
        }
    }
    return out;
}

// The pixel that step i of the one-pixel line sets: one unit per step along
// the major axis, and on the minor axis the integer nearest to the exact
// line, a tie going to the larger.
inline raster::Point step_pixel(raster::Point from, raster::Point to, int128 i) {
    const int128 dx = int128{to.x} - from.x;
    const int128 dy = int128{to.y} - from.y;
    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const int128 du = x_major ? dx : dy;
    const int128 dv = x_major ? dy : dx;
    const int128 n = du < 0 ? -du : du;
    // minor offset = i·dv / n exactly; q = its floor, rem/n its fraction
    const int128 num = i * dv;
    int128 q = num / n;
    if (num % n < 0) --q;
    const int128 rem = num - q * n;
    const int128 k = 2 * rem >= n ? q + 1 : q;
    const int128 u = (x_major ? from.x : from.y) + (du > 0 ? i : -i);
    const int128 v = (x_major ? from.y : from.x) + k;
    return x_major ? raster::Point{static_cast<std::int64_t>(u), static_cast<std::int64_t>(v)}
                   : raster::Point{static_cast<std::int64_t>(v), static_cast<std::int64_t>(u)};
}

// The expected colour of every pixel of a width × height bitmap.
class Picture {
  public:
    Picture(int width, int height, raster::Rgb fill)
        : width_(width), height_(height), pixels_(std::size_t(width) * std::size_t(height), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    raster::Rgb at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int128 x, int128 y, raster::Rgb colour) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_) {
            pixels_[index(static_cast<int>(x), static_cast<int>(y))] = colour;
        }
    }

    void line(raster::Point from, raster::Point to, raster::Rgb colour, int width) {
        const int128 dx = int128{to.x} - from.x;
        const int128 dy = int128{to.y} - from.y;
        const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
        const int128 du = x_major ? dx : dy;
        const int128 n = du < 0 ? -du : du;
        const int128 u0 = x_major ? from.x : from.y;
        const int size = x_major ? width_ : height_;
        const auto pen = disc(width);
        // Only steps whose major coordinate lies within a pen width of the
        // bitmap can reach it; visit each of those columns (or rows).
        const int reach = std::max(width, 1);
        for (int128 u = -reach; u < size + reach; ++u) {
            const int128 i = du > 0 ? u - u0 : u0 - u;
            if (i < 0 || i >= n) continue;
            const raster::Point p = step_pixel(from, to, i);
            for (const Row r : pen) {
                for (int128 x = std::max<int128>(int128{p.x} + r.first, 0);
                     x <= std::min<int128>(int128{p.x} + r.last, width_ - 1); ++x)
                    set(x, int128{p.y} + r.b, colour);
            }
        }
    }

    void rectangle(raster::Point c1, raster::Point c2, raster::Rgb pen, int pen_width,
                   raster::Rgb brush) {
        const int128 x0 = std::min(c1.x, c2.x);
        const int128 x1 = std::max(c1.x, c2.x);
        const int128 y0 = std::min(c1.y, c2.y);
        const int128 y1 = std::max(c1.y, c2.y);
        if (x0 == x1 || y0 == y1) return;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                if (x > x0 && x < x1 - 1 && y > y0 && y < y1 - 1) set(x, y, brush);
            }
        }
        // A pixel takes the pen when the pen on some pixel of the outline
        // covers it: for each row b of the pen, the outline's pixels
        // x − last … x − first of row y − b.
        const auto reaches = [&](int128 x, int128 y, Row r) {
            const int128 row = y - r.b;
            const int128 from = x - r.last;
            const int128 to = x - r.first;
            if (row < y0 || row >= y1) return false;
            if (row == y0 || row == y1 - 1) return from < x1 && to >= x0;
            const auto covers = [&](int128 column) { return from <= column && column <= to; };
            return covers(x0) || covers(x1 - 1);
        };
        const auto stamp = disc(pen_width);
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                for (const Row r : stamp) {
                    if (reaches(x, y, r)) {
                        set(x, y, pen);
                        break;
                    }
                }
            }
        }
    }

  private:
    std::size_t index(int x, int y) const {
        return std::size_t(y) * std::size_t(width_) + std::size_t(x);
    }

    int width_;
    int height_;
    std::vector<raster::Rgb> pixels_;
};

}  // namespace oracle
