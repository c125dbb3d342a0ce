// Writes the seed inputs of raster_fuzz, one file per row of the table below,
// into the folder given:  raster_fuzz_seeds FOLDER
// The rows come from the line and rectangle tests' tables; a fault the fuzzer
// finds becomes a row here too, named after it, so that every smoke run
// replays it.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <string>

#include "FuzzInput.h"
#include "raster/Draw.h"

namespace {

using raster_fuzz::Input;

constexpr std::int64_t e11 = 100'000'000'000;
constexpr std::int64_t limit = raster::line_coordinate_limit;
constexpr std::int64_t int64_min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t int64_max = std::numeric_limits<std::int64_t>::max();

struct Seed {
    const char* name;
    Input input;
};

// clang-format off
const Seed seeds[] = {
    // Lines: {rectangle, width, height, pen width, from, to}
    {"line-horizontal-rightward", {false, 7, 3, 1, {1, 1}, {5, 1}}},
    {"line-vertical-upward", {false, 5, 6, 1, {2, 4}, {2, 1}}},
    {"line-diagonal-down-left", {false, 5, 5, 1, {4, 0}, {0, 4}}},
    {"line-shallow-tie-goes-down", {false, 6, 3, 1, {0, 0}, {4, 1}}},
    {"line-shallow-up-tie", {false, 6, 5, 1, {0, 3}, {4, 2}}},
    {"line-steep-tie-goes-right", {false, 3, 5, 1, {0, 0}, {1, 4}}},
    {"line-width-3-diagonal", {false, 7, 7, 3, {1, 1}, {4, 4}}},
    {"line-width-2-leans-up-left", {false, 7, 4, 2, {2, 2}, {5, 2}}},
    {"line-width-4-one-disc", {false, 7, 6, 4, {3, 3}, {4, 3}}},
    {"line-zero-length-far", {false, 7, 5, 7, {-100000000000, 99999999999}, {-100000000000, 99999999999}}},
    {"line-crossing-corners", {false, 5, 4, 5, {-7, -8}, {13, 12}}},
    {"line-far-shallow", {false, 23, 23, 1, {18 - e11, 11 - 37'000'000'001 + 3}, {18 + e11, 11 + 37'000'000'001}}},
    {"line-far-steep", {false, 23, 23, 3, {18 + 29'999'999'993, 11 - e11 + 2}, {18 - 29'999'999'993, 11 + e11}}},
    {"line-far-barely-slanted", {false, 23, 23, 1, {18 - e11, 11}, {18 + e11, 11 + 17}}},
    {"line-limit-corner-to-corner", {false, 23, 23, 3, {-limit, -limit + 5}, {limit, limit - 3}}},
    {"line-limit-along-the-top", {false, 23, 23, 1, {-limit, 7}, {limit, 2}}},
    {"line-beyond-the-limit", {false, 5, 4, 3, {-limit - 1, 0}, {3, 3}}},
    {"line-very-wide-pen", {false, 23, 18, 64, {-30, 5}, {50, 17}}},
    {"line-empty-bitmap", {false, 0, 4, 5, {-3, 9}, {9, -3}}},
    // Rectangles.
    {"rectangle-inside", {true, 8, 7, 1, {1, 5}, {6, 1}}},
    {"rectangle-frame-along-the-edges", {true, 7, 5, 1, {0, 0}, {7, 5}}},
    {"rectangle-one-pixel-width-3", {true, 5, 5, 3, {2, 2}, {3, 3}}},
    {"rectangle-width-5-rounded-corners", {true, 14, 14, 5, {3, 3}, {10, 10}}},
    {"rectangle-without-area", {true, 6, 5, 3, {int64_min, 2}, {int64_max, 2}}},
    {"rectangle-widest-box", {true, 14, 12, 4, {int64_min, int64_min}, {int64_max, int64_max}}},
    {"rectangle-band-across", {true, 14, 12, 3, {-e11, 2}, {e11, 10}}},
    {"rectangle-right-side-at-the-edge", {true, 14, 12, 1, {int64_min, 1}, {16, 8}}},
    {"rectangle-very-wide-pen", {true, 23, 18, 64, {-5, 3}, {30, 10}}},
    // Found by the fuzzer: on a bitmap 0 pixels wide but 18 high, fill_box
    // skipped each row's pixels but still worked out where the row starts,
    // an offset from the empty buffer's null pointer.
    {"rectangle-on-a-bitmap-without-columns", {true, 0, 18, 1, {2, 2}, {e11, e11}}},
};
// clang-format on

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: raster_fuzz_seeds FOLDER\n");
        return 2;
    }
    for (const Seed& s : seeds) {
        const auto bytes = raster_fuzz::encode(s.input);
        std::ofstream out(std::string(argv[1]) + "/" + s.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        if (!out) {
            std::fprintf(stderr, "raster_fuzz_seeds: cannot write %s in %s\n", s.name, argv[1]);
            return 1;
        }
    }
    return 0;
}
