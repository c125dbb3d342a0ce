// libFuzzer target for the rasterizer with 64-bit coordinates (the input is
// described in FuzzInput.h; the seeds are the rows of FuzzSeeds.cpp). Each
// line or rectangle is drawn on a small bitmap and must
//   - equal, pixel for pixel, the slow exact oracle of Oracle.h;
//   - write nothing outside the bitmap's pixels;
//   - for a line, throw std::out_of_range and draw nothing when an end lies
//     beyond line_coordinate_limit, and otherwise draw no more steps than
//     those whose pen's square can reach the bitmap, counted here by brute
//     force: a far-away line costs what its visible part does.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "FuzzInput.h"
#include "Oracle.h"
#include "raster/Bitmap.h"
#include "raster/Draw.h"
#include "raster/Point.h"
#include "raster/Rgb.h"

// The guard band: every heap block, the bitmap's pixels among them, sits
// between 2 KiB of poisoned bytes (the sanitizer's redzones, widened from
// their default of as little as 16 bytes), so a write up to some 680 pixels
// outside the bitmap is caught where it happens. A write that wraps into
// another row of the same bitmap is caught by the comparison with the oracle.
// The name is the sanitizer runtime's, reserved as it is.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "redzone=2048:max_redzone=2048";
}

namespace {

using raster::Point;
using raster::Rgb;
using raster_fuzz::Input;
using raster_fuzz::int128;

constexpr Rgb background{10, 20, 30};
constexpr Rgb pen{200, 0, 100};
constexpr Rgb brush{0, 150, 250};

[[noreturn]] void fail(const Input& in, const char* what) {
    std::fprintf(stderr,
                 "raster_fuzz: %s\n  %s (%lld, %lld)-(%lld, %lld), pen width %d, bitmap %d x %d\n",
                 what, in.rectangle ? "rectangle" : "line", static_cast<long long>(in.from.x),
                 static_cast<long long>(in.from.y), static_cast<long long>(in.to.x),
                 static_cast<long long>(in.to.y), in.pen_width, in.width, in.height);
    std::abort();
}

bool within_limit(Point p) {
    constexpr std::int64_t limit = raster::line_coordinate_limit;
    return p.x >= -limit && p.x <= limit && p.y >= -limit && p.y <= limit;
}

// The steps of the line whose pen's square, lo … hi around the step's pixel,
// meets the bitmap: only those within a pen width of it along the major axis
// are looked at, one by one.
std::int64_t reachable_steps(const Input& in) {
    const int128 dx = int128{in.to.x} - in.from.x;
    const int128 dy = int128{in.to.y} - in.from.y;
    const bool x_major = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const int128 du = x_major ? dx : dy;
    const int128 n = du < 0 ? -du : du;
    const int128 u0 = x_major ? in.from.x : in.from.y;
    const int size = x_major ? in.width : in.height;
    const int lo = -(in.pen_width / 2);
    const int hi = lo + in.pen_width - 1;
    std::int64_t count = 0;
    for (int128 u = -in.pen_width; u < size + in.pen_width; ++u) {
        const int128 i = du > 0 ? u - u0 : u0 - u;
        if (i < 0 || i >= n) continue;
        const Point p = oracle::step_pixel(in.from, in.to, i);
        const bool meets = int128{p.x} + hi >= 0 && int128{p.x} + lo < in.width &&
                           int128{p.y} + hi >= 0 && int128{p.y} + lo < in.height;
        count += meets ? 1 : 0;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = raster_fuzz::decode(data, size);
    if (!decoded) return 0;
    const Input& in = *decoded;

    raster::Bitmap bitmap(in.width, in.height, background);
    oracle::Picture expected(in.width, in.height, background);
    if (in.rectangle) {
        raster::draw_rectangle(bitmap, in.from, in.to, pen, in.pen_width, brush);
        expected.rectangle(in.from, in.to, pen, in.pen_width, brush);
    } else if (!within_limit(in.from) || !within_limit(in.to)) {
        try {
            raster::draw_line(bitmap, in.from, in.to, pen, in.pen_width);
            fail(in, "a line beyond the coordinate limit did not throw");
        } catch (const std::out_of_range&) {
        }
    } else {
        const std::int64_t steps = raster::draw_line(bitmap, in.from, in.to, pen, in.pen_width);
        expected.line(in.from, in.to, pen, in.pen_width);
        if (steps > reachable_steps(in)) fail(in, "drew steps whose pen cannot reach the bitmap");
    }

    for (int y = 0; y < in.height; ++y) {
        for (int x = 0; x < in.width; ++x) {
            if (!(bitmap.pixel(x, y) == expected.at(x, y))) fail(in, "differs from the oracle");
        }
    }
    return 0;
}
