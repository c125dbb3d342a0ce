// Drawing costs of the rasterizer against plain fills and short lines, in one
// run. The machine is shared, so only the ratios mean anything; they are
// printed at the end.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "AllocationCount.h"
#include "MedianReporter.h"
#include "raster/Bitmap.h"
#include "raster/Draw.h"
#include "raster/Point.h"
#include "raster/Rgb.h"

namespace {

using raster::Bitmap;
using raster::Point;
using raster::Rgb;

constexpr Rgb button_face{240, 240, 240};
constexpr Rgb maroon{128, 0, 0};
constexpr Rgb green{0, 128, 0};
constexpr Rgb aqua{0, 255, 255};
constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};

constexpr int client_width = 631;
constexpr int client_height = 255;
constexpr std::int64_t e11 = 100'000'000'000;

// Runs `draw` on `bitmap` in the timed loop; fails the benchmark if it allocates.
template <class Draw>
void time_drawing(benchmark::State& state, Bitmap& bitmap, Draw draw) {
    const std::size_t before = allocation_count();
    for (auto _ : state) {
        draw(bitmap);
        benchmark::DoNotOptimize(bitmap.data());
        benchmark::ClobberMemory();
    }
    if (allocation_count() != before) state.SkipWithError("drawing allocated");
}

std::size_t pixels_of(Rgb colour, const Bitmap& b) {
    std::size_t n = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x)
            n += b.pixel(x, y) == colour;
    }
    return n;
}

// What one click of the segment program draws for the segment (−1, 1)–(9, 3):
// clear, window frame, and the segment's three pieces.
void draw_click(Bitmap& b) {
    raster::draw_rectangle(b, {0, 0}, {client_width, client_height}, button_face, 1, maroon);
    raster::draw_rectangle(b, {30, 210}, {430, 10}, green, 1, maroon);
    raster::draw_line(b, {-20, 160}, {30, 150}, aqua, 1);
    raster::draw_line(b, {30, 150}, {430, 70}, black, 3);
    raster::draw_line(b, {430, 70}, {480, 60}, aqua, 1);
}

void BM_PlainFill(benchmark::State& state) {
    Bitmap b(client_width, client_height, white);
    time_drawing(state, b, [](Bitmap& bm) { bm.fill(maroon); });
}

// The pixels a click cannot avoid writing: the whole client area, then the
// inside of the window frame again.
void BM_FillsOfAClick(benchmark::State& state) {
    Bitmap b(client_width, client_height, white);
    time_drawing(state, b, [](Bitmap& bm) {
        bm.fill(maroon);
        bm.fill_box(30, 10, 430, 210, maroon);
    });
}

void BM_Click(benchmark::State& state) {
    Bitmap b(client_width, client_height, white);
    time_drawing(state, b, draw_click);
}

// A line about 2·10^11 long crossing the client-sized bitmap.
constexpr Point far_from{-e11, -24'000'000'000 + 3};
constexpr Point far_to{e11, 24'000'000'000 + 5};

void BM_FarLine(benchmark::State& state) {
    Bitmap b(client_width, client_height, white);
    raster::draw_line(b, far_from, far_to, black, 1);
    state.counters["pixels"] = static_cast<double>(pixels_of(black, b));
    time_drawing(state, b, [](Bitmap& bm) { raster::draw_line(bm, far_from, far_to, aqua, 1); });
}

// The same kind of line on a bitmap wide enough for it to set 1001 pixels,
// as many as the 1000-pixel line below.
void BM_FarLineThousandPixels(benchmark::State& state) {
    Bitmap b(1001, client_height, white);
    raster::draw_line(b, far_from, far_to, black, 1);
    state.counters["pixels"] = static_cast<double>(pixels_of(black, b));
    time_drawing(state, b, [](Bitmap& bm) { raster::draw_line(bm, far_from, far_to, aqua, 1); });
}

void BM_ThousandPixelLine(benchmark::State& state) {
    Bitmap b(1001, client_height, white);
    raster::draw_line(b, {0, 3}, {1000, 253}, black, 1);
    state.counters["pixels"] = static_cast<double>(pixels_of(black, b));
    time_drawing(state, b, [](Bitmap& bm) { raster::draw_line(bm, {0, 3}, {1000, 253}, aqua, 1); });
}

BENCHMARK(BM_PlainFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillsOfAClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Click)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarLine)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarLineThousandPixels)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThousandPixelLine)->Unit(benchmark::kMicrosecond);

// Ratios of the medians of CPU time.
void PrintRatios(const MedianReporter& medians) {
    struct Ratio {
        const char* label;
        const char* numerator;
        const char* denominator;
        double target;  // 0: none
    };
    std::printf("\nRatios of median CPU times:\n");
    for (const Ratio& r : {
             Ratio{"click / plain fill", "BM_Click", "BM_PlainFill", 0.0},
             Ratio{"click / fills of a click", "BM_Click", "BM_FillsOfAClick", 0.0},
             Ratio{"far line (631 px) / 1000-px line", "BM_FarLine", "BM_ThousandPixelLine", 1.0},
             Ratio{"far line (1001 px) / 1000-px line", "BM_FarLineThousandPixels",
                   "BM_ThousandPixelLine", 0.0},
         }) {
        const double n = medians.seconds(r.numerator);
        const double d = medians.seconds(r.denominator);
        if (n <= 0.0 || d <= 0.0) continue;
        const double ratio = n / d;
        std::printf("  %-36s %.2f", r.label, ratio);
        if (r.target > 0.0) {
            std::printf("  (target <= %.1f: %s)", r.target, ratio <= r.target ? "met" : "missed");
        }
        std::printf("\n");
    }
    // The screen shows a frame every 16 ms; a click's drawing is meant to
    // stay far below that, under 0.2 ms on a 2-core machine.
    if (const double click = medians.seconds("BM_Click"); click > 0.0) {
        std::printf("  %-36s %.3f ms  (target < 0.2 ms: %s)\n", "a click's drawing", click * 1e3,
                    click < 0.2e-3 ? "met" : "missed");
    }
    // The frame's inside is painted again over the clear, so no click can
    // cost less than this many plain fills.
    constexpr double client = double{client_width} * client_height;
    std::printf("  (a click writes at least %.2fx the pixels of a plain fill)\n",
                (client + 400.0 * 200.0) / client);
}

}  // namespace

int main(int argc, char** argv) {
    MedianReporter reporter(PrintRatios);
    return run_benchmarks(argc, argv, reporter);
}
