#include "raster/Draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "PixelSpan.h"

namespace raster {

namespace {

// Byte offsets within a row and between rows are in ptrdiff_t.
constexpr auto pixel_bytes = static_cast<std::ptrdiff_t>(detail::bytes_per_pixel);

// Products of a step number and a line's extent need up to about 2^123.
__extension__ using int128 = __int128;

// Truncating division, in 64 bits when both fit: most lines are short.
int128 divide(int128 a, int128 b) {
    constexpr int128 small = int128{1} << 62;
    if (a > -small && a < small && b < small) {
        return static_cast<std::int64_t>(a) / static_cast<std::int64_t>(b);
    }
    return a / b;
}

int128 floor_div(int128 a, int128 b) {  // b > 0
    const int128 q = divide(a, b);
    return a - q * b < 0 ? q - 1 : q;
}

int128 ceil_div(int128 a, int128 b) {  // b > 0
    const int128 q = divide(a, b);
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

// The pen's disc: stamp offsets lo … hi on both axes, and per row b the
// columns [first, last] whose centres lie within the circle.
class Pen {
  public:
    struct Span {
        int first;
        int last;
    };

    explicit Pen(int width)
        : width_(std::max(width, 1)), lo_(-(width_ / 2)), hi_(lo_ + width_ - 1) {
        if (tabled()) {
            for (int b = lo_; b <= hi_; ++b)
                table_[static_cast<std::size_t>(b - lo_)] = compute(b);
        }
    }

    int lo() const { return lo_; }
    int hi() const { return hi_; }

    Span row(std::int64_t b) const {
        if (tabled()) {
            return table_[static_cast<std::size_t>(b - lo_)];
        }
        return compute(static_cast<int>(b));
    }

  private:
    // Widths up to 64 keep their rows in a table.
    bool tabled() const { return width_ <= static_cast<int>(table_.size()); }

    Span compute(int b) const {
        const std::int64_t centre = lo_ + hi_;  // twice the disc's centre: 0, or −1 for even widths
        const std::int64_t w = width_;
        const std::int64_t off = 2 * std::int64_t{b} - centre;
        const std::int64_t reach = isqrt(w * w - off * off);
        const auto last = static_cast<int>((reach + centre) / 2);  // reach + centre ≥ 0
        return Span{static_cast<int>(centre) - last, last};
    }

    int width_;
    int lo_;
    int hi_;
    std::array<Span, 64> table_{};
};

// Discs stamped on pixels x_first … x_last of row y, one span per disc row.
void stamp_row_run(Bitmap& bitmap, const Pen& pen, std::int64_t y, std::int64_t x_first,
                   std::int64_t x_last, Rgb colour) {
    const std::int64_t b_first = std::max<std::int64_t>(pen.lo(), -y);
    const std::int64_t b_last = std::min<std::int64_t>(pen.hi(), bitmap.height() - 1 - y);
    for (std::int64_t b = b_first; b <= b_last; ++b) {
        const Pen::Span s = pen.row(b);
        bitmap.fill_box(x_first + s.first, y + b, x_last + s.last + 1, y + b + 1, colour);
    }
}

// Discs stamped on pixels y_first … y_last of column x: on each bitmap row the
// union is the widest disc row that reaches it, the one nearest the centre.
// Rows y_first … y_last all get the middle row's span; only the ends differ.
void stamp_column_run(Bitmap& bitmap, const Pen& pen, std::int64_t x, std::int64_t y_first,
                      std::int64_t y_last, Rgb colour) {
    const Pen::Span middle = pen.row(0);
    bitmap.fill_box(x + middle.first, y_first, x + middle.last + 1, y_last + 1, colour);
    const std::int64_t row_first = std::max<std::int64_t>(y_first + pen.lo(), 0);
    const std::int64_t row_last = std::min<std::int64_t>(y_last + pen.hi(), bitmap.height() - 1);
    auto end_row = [&](std::int64_t y) {
        const std::int64_t b_lo = std::max<std::int64_t>(pen.lo(), y - y_last);
        const std::int64_t b_hi = std::min<std::int64_t>(pen.hi(), y - y_first);
        const Pen::Span s = pen.row(std::clamp<std::int64_t>(0, b_lo, b_hi));
        bitmap.fill_box(x + s.first, y, x + s.last + 1, y + 1, colour);
    };
    for (std::int64_t y = row_first; y < std::min(y_first, row_last + 1); ++y)
        end_row(y);
    for (std::int64_t y = std::max(y_last + 1, row_first); y <= row_last; ++y)
        end_row(y);
}

bool within_line_limit(Point p) {
    return p.x >= -line_coordinate_limit && p.x <= line_coordinate_limit &&
           p.y >= -line_coordinate_limit && p.y <= line_coordinate_limit;
}

}  // namespace

void draw_line(Bitmap& bitmap, Point from, Point to, Rgb colour, int width) {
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
    if (n == 0) return;
    const std::int64_t su = du > 0 ? 1 : -1;

    // Steps whose stamp can reach the bitmap: u in [u_lo, u_hi] and the minor
    // offset k = v − v0 in [k_lo, k_hi]. Both are monotone in the step, so
    // each bounds a range of steps, found from the rounding rule
    //   k(i) = ⌊(2·i·dv + n) / (2n)⌋.
    const std::int64_t u_lo = -pen.hi();
    const std::int64_t u_hi = u_size - 1 - pen.lo();
    int128 first = 0;
    int128 last = n - 1;
    if (su > 0) {
        first = std::max<int128>(first, u_lo - u0);
        last = std::min<int128>(last, u_hi - u0);
    } else {
        first = std::max<int128>(first, u0 - u_hi);
        last = std::min<int128>(last, u0 - u_lo);
    }
    const int128 k_lo = int128{-pen.hi()} - v0;
    const int128 k_hi = int128{v_size - 1 - pen.lo()} - v0;
    if (dv == 0) {
        if (k_lo > 0 || k_hi < 0) return;
    } else if (dv > 0) {
        first = std::max(first, ceil_div(n * (2 * k_lo - 1), 2 * int128{dv}));
        last = std::min(last, ceil_div(n * (2 * k_hi + 1), 2 * int128{dv}) - 1);
    } else {
        const int128 a = -int128{dv};
        first = std::max(first, floor_div(-n * (2 * k_hi + 1), 2 * a) + 1);
        last = std::min(last, floor_div(n * (1 - 2 * k_lo), 2 * a));
    }
    if (first > last) return;

    // The error term at the first step, then a plain walk: r stays in
    // [0, 2n), and 2n ≤ 2^62 by the coordinate limit.
    const int128 numerator = 2 * first * dv + n;
    const int128 k = floor_div(numerator, 2 * int128{n});
    const auto steps = static_cast<std::int64_t>(last - first) + 1;
    const std::int64_t two_n = 2 * n;
    const std::int64_t two_dv = 2 * dv;
    const std::int64_t u_first = u0 + su * static_cast<std::int64_t>(first);
    const std::int64_t v_first = v0 + static_cast<std::int64_t>(k);
    std::int64_t r = static_cast<std::int64_t>(numerator - 2 * int128{n} * k);

    if (pen.lo() == pen.hi()) {
        // Every step of the range sets a pixel inside, and a monotone walk
        // stays in the box spanned by its first and last pixels; checking
        // those two guards every unchecked write in between. (The range above
        // makes them inside; the check keeps a slip there from writing astray.)
        const int128 last_k = floor_div(2 * last * dv + n, 2 * int128{n});
        const std::int64_t u_last = u0 + su * static_cast<std::int64_t>(last);
        const std::int64_t v_last = v0 + static_cast<std::int64_t>(last_k);
        const auto inside = [&](std::int64_t u, std::int64_t v) {
            return x_major ? bitmap.contains(u, v) : bitmap.contains(v, u);
        };
        if (!inside(u_first, v_first) || !inside(u_last, v_last)) return;

        std::uint8_t* const data = bitmap.data();
        const std::ptrdiff_t row_bytes = std::ptrdiff_t{bitmap.width()} * pixel_bytes;
        const std::ptrdiff_t u_step = x_major ? su * pixel_bytes : su * row_bytes;
        const std::ptrdiff_t v_step = x_major ? row_bytes : pixel_bytes;
        std::ptrdiff_t at = x_major ? v_first * row_bytes + u_first * pixel_bytes
                                    : u_first * row_bytes + v_first * pixel_bytes;
        for (std::int64_t left = steps; left > 0; --left) {
            data[at] = colour.r;
            data[at + 1] = colour.g;
            data[at + 2] = colour.b;
            at += u_step;
            r += two_dv;
            if (r >= two_n) {
                r -= two_n;
                at += v_step;
            } else if (r < 0) {
                r += two_n;
                at -= v_step;
            }
        }
        return;
    }

    // A wide pen. Stamps on consecutive pixels of one row (or column) merge
    // into one span per row of the disc, so the walk hands on whole runs.
    const auto stamp_run = [&](std::int64_t a, std::int64_t b, std::int64_t v) {
        if (x_major) {
            stamp_row_run(bitmap, pen, v, std::min(a, b), std::max(a, b), colour);
        } else {
            stamp_column_run(bitmap, pen, v, std::min(a, b), std::max(a, b), colour);
        }
    };
    std::int64_t u = u_first;
    std::int64_t v = v_first;
    std::int64_t run_first = u;
    for (std::int64_t left = steps; left > 1; --left) {
        u += su;
        r += two_dv;
        if (r >= two_n) {
            r -= two_n;
            stamp_run(run_first, u - su, v);
            ++v;
            run_first = u;
        } else if (r < 0) {
            r += two_n;
            stamp_run(run_first, u - su, v);
            --v;
            run_first = u;
        }
    }
    stamp_run(run_first, u, v);
}

void draw_rectangle(Bitmap& bitmap, Point corner1, Point corner2, Rgb pen, int pen_width,
                    Rgb brush) {
    std::int64_t x0 = std::min(corner1.x, corner2.x);
    std::int64_t x1 = std::max(corner1.x, corner2.x);
    std::int64_t y0 = std::min(corner1.y, corner2.y);
    std::int64_t y1 = std::max(corner1.y, corner2.y);
    if (x0 == x1 || y0 == y1) return;

    // Pulling far edges in to beyond any pen's reach changes no pixel and keeps
    // the arithmetic below far from overflow.
    constexpr std::int64_t beyond = std::int64_t{1} << 32;
    x0 = std::clamp<std::int64_t>(x0, -beyond, bitmap.width() + beyond);
    x1 = std::clamp<std::int64_t>(x1, -beyond, bitmap.width() + beyond);
    y0 = std::clamp<std::int64_t>(y0, -beyond, bitmap.height() + beyond);
    y1 = std::clamp<std::int64_t>(y1, -beyond, bitmap.height() + beyond);
    if (x0 == x1 || y0 == y1) return;

    const Pen p(pen_width);
    const Pen::Span middle = p.row(0);
    // One row of the picture: the brush inside, then the pen's spans over the
    // two sides and, within the pen's reach, over the top and bottom rows.
    const auto draw_row = [&](std::int64_t y) {
        if (y > y0 && y < y1 - 1) bitmap.fill_box(x0 + 1, y, x1 - 1, y + 1, brush);
        const std::int64_t b_side =
            std::clamp<std::int64_t>(0, std::max<std::int64_t>(p.lo(), y - (y1 - 1)),
                                     std::min<std::int64_t>(p.hi(), y - y0));
        const Pen::Span side = p.row(b_side);
        bitmap.fill_box(x0 + side.first, y, x0 + side.last + 1, y + 1, pen);
        bitmap.fill_box(x1 - 1 + side.first, y, x1 + side.last, y + 1, pen);
        for (const std::int64_t edge : {y0, y1 - 1}) {
            if (y - edge < p.lo() || y - edge > p.hi()) continue;
            const Pen::Span s = p.row(y - edge);
            bitmap.fill_box(x0 + s.first, y, x1 + s.last, y + 1, pen);
        }
    };

    // Rows out of the top and bottom pens' reach are all alike, so the first
    // of them is drawn and copied to the rest.
    const std::int64_t rows_first = std::max<std::int64_t>(y0 + p.lo(), 0);
    const std::int64_t rows_last = std::min<std::int64_t>(y1 - 1 + p.hi(), bitmap.height() - 1);
    const std::int64_t alike_first = std::max(y0 + p.hi() + 1, rows_first);
    const std::int64_t alike_last = std::min(y1 - 2 + p.lo(), rows_last);
    const std::int64_t x_begin = std::max<std::int64_t>(x0 + middle.first, 0);
    const std::int64_t x_end = std::min<std::int64_t>(x1 + middle.last, bitmap.width());
    std::uint8_t* const data = bitmap.data();
    const std::ptrdiff_t row_bytes = std::ptrdiff_t{bitmap.width()} * pixel_bytes;
    for (std::int64_t y = rows_first; y <= rows_last; ++y) {
        if (y <= alike_first || y > alike_last || x_begin >= x_end) {
            draw_row(y);
            continue;
        }
        std::memcpy(data + y * row_bytes + x_begin * pixel_bytes,
                    data + alike_first * row_bytes + x_begin * pixel_bytes,
                    static_cast<std::size_t>(x_end - x_begin) * detail::bytes_per_pixel);
    }
}

}  // namespace raster
