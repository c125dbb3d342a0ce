// Time per ClipSegment call, integer and real forms, against a textbook
// Liang–Barsky clipper in double on the same segments, in one run. The machine
// is shared, so only the ratios mean anything; they are printed at the end.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "AllocationCount.h"
#include "MedianReporter.h"
#include "core/ClipSegment.h"
#include "core/ClipWindow.h"
#include "core/Point.h"
#include "core/TClipResult.h"

namespace {

constexpr std::size_t kSegments = std::size_t{1} << 20;

struct Segments {
    std::vector<std::array<IntPoint, 2>> integer;
    std::vector<std::array<RealPoint, 2>> real;
};

// A fixed pseudo-random set, coordinates −20..20, the same for every run.
const Segments& TheSegments() {
    static const Segments segments = [] {
        Segments s;
        std::mt19937_64 engine(20240611);
        const auto coordinate = [&engine] { return static_cast<std::int32_t>(engine() % 41) - 20; };
        s.integer.reserve(kSegments);
        s.real.reserve(kSegments);
        for (std::size_t i = 0; i < kSegments; ++i) {
            const IntPoint P1{coordinate(), coordinate()};
            const IntPoint P2{coordinate(), coordinate()};
            s.integer.push_back({P1, P2});
            s.real.push_back({RealPoint{static_cast<double>(P1.x), static_cast<double>(P1.y)},
                              RealPoint{static_cast<double>(P2.x), static_cast<double>(P2.y)}});
        }
        return s;
    }();
    return segments;
}

// Liang–Barsky as the textbooks give it, for the window 0 ≤ x ≤ 8, 0 ≤ y ≤ 4.
// Kept out of line like the core's clipper, so both pay for a call.
[[gnu::noinline]] TClipResult LiangBarsky(RealPoint P1, RealPoint P2) {
    constexpr double xmin = 0, ymin = 0, xmax = 8, ymax = 4;
    const double dx = P2.x - P1.x;
    const double dy = P2.y - P1.y;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {P1.x - xmin, xmax - P1.x, P1.y - ymin, ymax - P1.y};
    double u1 = 0.0;
    double u2 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return {};
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > u2) return {};
            if (r > u1) u1 = r;
        } else {
            if (r < u1) return {};
            if (r < u2) u2 = r;
        }
    }
    return {.accepted = true, .tE = u1, .tL = u2};
}

template <class Clip, class Segment>
void TimeClipper(benchmark::State& state, const std::vector<Segment>& segments, Clip clip) {
    const std::size_t allocationsBefore = allocation_count();
    std::size_t accepted = 0;
    for (auto _ : state) {
        for (const Segment& s : segments) {
            const TClipResult r = clip(s[0], s[1]);
            benchmark::DoNotOptimize(r);
            accepted += r.accepted;
        }
    }
    if (allocation_count() != allocationsBefore) {
        state.SkipWithError("the timed loop allocated");
        return;
    }
    benchmark::DoNotOptimize(accepted);
    state.counters["per_clip"] = benchmark::Counter(
        static_cast<double>(segments.size()),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_LiangBarsky(benchmark::State& state) {
    TimeClipper(state, TheSegments().real, LiangBarsky);
}

void BM_ClipSegmentInteger(benchmark::State& state) {
    TimeClipper(state, TheSegments().integer, [](IntPoint P1, IntPoint P2) {
        return ClipSegment(P1, P2, ClipWindow<IntPoint>.Normals, ClipWindow<IntPoint>.EdgePoints);
    });
}

void BM_ClipSegmentReal(benchmark::State& state) {
    TimeClipper(state, TheSegments().real, [](RealPoint P1, RealPoint P2) {
        return ClipSegment(P1, P2, ClipWindow<RealPoint>.Normals, ClipWindow<RealPoint>.EdgePoints);
    });
}

BENCHMARK(BM_LiangBarsky)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipSegmentInteger)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClipSegmentReal)->Unit(benchmark::kMillisecond);

// ns per clip of each clipper against Liang–Barsky's, from the medians.
void PrintRatios(const MedianReporter& medians) {
    const auto ns = [&medians](const char* name) {
        return medians.seconds(name) * 1e9 / static_cast<double>(kSegments);
    };
    const double floor = ns("BM_LiangBarsky");
    if (floor <= 0.0) return;
    std::printf("\nns per clip (median CPU time): Liang-Barsky %.2f\n", floor);
    // The integer form against that floor; the real form, whose extended
    // arithmetic is done in integers, against a time no one notices beside a
    // repaint.
    if (const double time = ns("BM_ClipSegmentInteger"); time > 0.0) {
        const double ratio = time / floor;
        std::printf("  integer form  %.2f ns  = %.2fx Liang-Barsky (target <= 1.2x: %s)\n", time,
                    ratio, ratio <= 1.2 ? "met" : "missed");
    }
    if (const double time = ns("BM_ClipSegmentReal"); time > 0.0) {
        std::printf("  real form     %.2f ns  = %.2fx Liang-Barsky (target <= 1000 ns: %s)\n", time,
                    time / floor, time <= 1000.0 ? "met" : "missed");
    }
}

}  // namespace

int main(int argc, char** argv) {
    TheSegments();  // build the set before any timing
    MedianReporter reporter(PrintRatios);
    return run_benchmarks(argc, argv, reporter);
}
