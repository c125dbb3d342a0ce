#include "raster/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace raster {

namespace {

// Products of a step number and a line's extent need up to about 2^123.
__extension__ using int128 = __int128;

int128 floor_div(int128 a, int128 b) {  // b > 0
    const int128 q = a / b;
    return a - q * b < 0 ? q - 1 : q;
}

int128 ceil_div(int128 a, int128 b) {  // b > 0
    const int128 q = a / b;
    return a - q * b > 0 ? q + 1 : q;
}

std::int64_t isqrt(std::int64_t v) {  // v ≥ 0, v < 2^63
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(v)));
    while (r > 0 && r * r > v)
        --r;
    while ((r + 1) * (r + 1) <= v)
        ++r;
    return r;
}

// The pen's disc: offsets lo … hi on both axes around the pixel it is centred on.
struct Pen {
    explicit Pen(int width) : w(std::max(width, 1)), lo(-(w / 2)), hi(lo + w - 1) {}

    // Stamps the disc centred on (x, y): each of its rows that lies in the
    // bitmap, as the run of columns whose centres are within the circle.
    void stamp(Bitmap& bitmap, std::int64_t x, std::int64_t y, Rgb colour) const {
        const std::int64_t centre = lo + hi;  // twice the disc's centre: 0, or −1 for even widths
        const std::int64_t b_first = std::max<std::int64_t>(lo, -y);
        const std::int64_t b_last = std::min<std::int64_t>(hi, bitmap.height() - 1 - y);
        for (std::int64_t b = b_first; b <= b_last; ++b) {
            const std::int64_t off = 2 * b - centre;
            const std::int64_t reach = isqrt(w * w - off * off);
            const std::int64_t a_last = (reach + centre) / 2;  // reach + centre ≥ 0
            bitmap.fill_box(x + centre - a_last, y + b, x + a_last + 1, y + b + 1, colour);
        }
    }

    std::int64_t w;
    std::int64_t lo;
    std::int64_t hi;
};

bool within_line_limit(Point p) {
    return p.x >= -line_coordinate_limit && p.x <= line_coordinate_limit &&
           p.y >= -line_coordinate_limit && p.y <= line_coordinate_limit;
}

}  // namespace

std::int64_t draw_line(Bitmap& bitmap, Point from, Point to, Rgb colour, int width) {
    if (!within_line_limit(from) || !within_line_limit(to)) {
        throw std::out_of_range("raster::draw_line: coordinate beyond line_coordinate_limit");
    }
    const Pen pen(width);

    // Walk along the major axis u; v is the minor axis.
    const std::int64_t dx = to.x - from.x;
    const std::int64_t dy = to.y - from.y;
    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const std::int64_t u0 = x_major ? from.x : from.y;
    const std::int64_t v0 = x_major ? from.y : from.x;
    const std::int64_t du = x_major ? dx : dy;
    const std::int64_t dv = x_major ? dy : dx;
    const std::int64_t u_size = x_major ? bitmap.width() : bitmap.height();
    const std::int64_t v_size = x_major ? bitmap.height() : bitmap.width();
    const std::int64_t n = du < 0 ? -du : du;
    if (n == 0 || u_size == 0 || v_size == 0) return 0;
    const std::int64_t su = du > 0 ? 1 : -1;

    // Only steps whose stamp can reach the bitmap are drawn, so that a line
    // from far away costs what its visible part does. Those are the steps
    // with u in [−hi, u_size − 1 − lo] and the minor offset k = v − v0 in
    // [k_lo, k_hi]; k(i) = ⌊(2·i·dv + n) / (2n)⌋ is monotone in i, so each
    // bound is a range of steps, found in exact arithmetic.
    int128 first = 0;
    int128 last = n - 1;
    if (su > 0) {
        first = std::max<int128>(first, -pen.hi - u0);
        last = std::min<int128>(last, u_size - 1 - pen.lo - u0);
    } else {
        first = std::max<int128>(first, u0 - (u_size - 1 - pen.lo));
        last = std::min<int128>(last, u0 + pen.hi);
    }
    const int128 k_lo = int128{-pen.hi} - v0;
    const int128 k_hi = int128{v_size - 1 - pen.lo} - v0;
    if (dv == 0) {
        if (k_lo > 0 || k_hi < 0) return 0;
    } else if (dv > 0) {
        first = std::max(first, ceil_div(n * (2 * k_lo - 1), 2 * int128{dv}));
        last = std::min(last, ceil_div(n * (2 * k_hi + 1), 2 * int128{dv}) - 1);
    } else {
        const int128 a = -int128{dv};
        first = std::max(first, floor_div(-n * (2 * k_hi + 1), 2 * a) + 1);
        last = std::min(last, floor_div(n * (1 - 2 * k_lo), 2 * a));
    }
    if (first > last) return 0;

    // From the first drawn step on, the rounding rule as an error term: the
    // exact minor offset is k + (r − n) / (2n), with r kept in [0, 2n).
    // 2n ≤ 2^62 by the coordinate limit.
    const int128 numerator = 2 * first * dv + n;
    const int128 k = floor_div(numerator, 2 * int128{n});
    std::int64_t u = u0 + su * static_cast<std::int64_t>(first);
    std::int64_t v = v0 + static_cast<std::int64_t>(k);
    std::int64_t r = static_cast<std::int64_t>(numerator - 2 * int128{n} * k);
    const auto steps = static_cast<std::int64_t>(last - first) + 1;
    for (std::int64_t i = 0; i < steps; ++i) {
        if (x_major) {
            pen.stamp(bitmap, u, v, colour);
        } else {
            pen.stamp(bitmap, v, u, colour);
        }
        u += su;
        r += 2 * dv;
        if (r >= 2 * n) {
            r -= 2 * n;
            ++v;
        } else if (r < 0) {
            r += 2 * n;
            --v;
        }
    }
    return steps;
}

void draw_rectangle(Bitmap& bitmap, Point corner1, Point corner2, Rgb pen, int pen_width,
                    Rgb brush) {
    const std::int64_t x0 = std::min(corner1.x, corner2.x);
    const std::int64_t x1 = std::max(corner1.x, corner2.x);
    const std::int64_t y0 = std::min(corner1.y, corner2.y);
    const std::int64_t y1 = std::max(corner1.y, corner2.y);
    if (x0 == x1 || y0 == y1) return;

    bitmap.fill_box(x0 + 1, y0 + 1, x1 - 1, y1 - 1, brush);

    // The disc stamped on each pixel of the one-pixel outline whose stamp can
    // reach the bitmap; the bounds are taken before any arithmetic on far
    // corners, which could overflow.
    const Pen p(pen_width);
    const std::int64_t x_first = std::max(x0, -p.hi);
    const std::int64_t x_last = std::min(x1 - 1, bitmap.width() - 1 - p.lo);
    const std::int64_t y_first = std::max(y0, -p.hi);
    const std::int64_t y_last = std::min(y1 - 1, bitmap.height() - 1 - p.lo);
    const auto stamp_row = [&](std::int64_t y) {
        if (y < y_first || y > y_last) return;
        for (std::int64_t x = x_first; x <= x_last; ++x)
            p.stamp(bitmap, x, y, pen);
    };
    const auto stamp_column = [&](std::int64_t x) {
        if (x < x_first || x > x_last) return;
        for (std::int64_t y = y_first; y <= y_last; ++y)
            p.stamp(bitmap, x, y, pen);
    };
    stamp_row(y0);
    stamp_row(y1 - 1);
    stamp_column(x0);
    stamp_column(x1 - 1);
}

}  // namespace raster
