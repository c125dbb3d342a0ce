// The pictures segclip's clicks must leave, drawn by the rasterizer tests'
// oracle, not by the code under test: for each case of the table, the form's
// client area after the click as a PPM file, at a scale of PPI / 96
// (default 96): every coordinate, size and pen width of the layer's times
// the scale, rounded half up, the pens to at least one pixel.
//   segclip_expected_pictures TABLE DIRECTORY [PPI]
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "Oracle.h"

namespace {

constexpr raster::Rgb Face{240, 240, 240};
constexpr raster::Rgb Maroon{128, 0, 0};
constexpr raster::Rgb Green{0, 128, 0};
constexpr raster::Rgb Aqua{0, 255, 255};
constexpr raster::Rgb Black{0, 0, 0};

std::int64_t Ppi = 96;

// floor((2 · V · PPI + 96) / 192): V · PPI / 96 rounded half up.
std::int64_t Scaled(std::int64_t V) {
    const oracle::int128 N = oracle::int128{2} * V * Ppi + 96;
    return static_cast<std::int64_t>(N >= 0 ? N / 192 : -((-N + 191) / 192));
}
raster::Point Scaled(raster::Point P) {
    return {Scaled(P.x), Scaled(P.y)};
}
int Pen(int Width) {
    return static_cast<int>(std::max<std::int64_t>(Scaled(Width), 1));
}

// A click clears the client area (a button-face outline round maroon), draws
// the window's green frame, then an accepted segment: aqua outside the
// window, black with a 3-pixel pen inside.
oracle::Picture Expected(const std::string& Points) {
    const auto W = static_cast<int>(Scaled(631));
    const auto H = static_cast<int>(Scaled(255));
    oracle::Picture P(W, H, Face);
    P.rectangle({0, 0}, {W, H}, Face, Pen(1), Maroon);
    P.rectangle(Scaled({30, 210}), Scaled({430, 10}), Green, Pen(1), Maroon);
    if (Points == "rejected") return P;
    std::istringstream In(Points);
    raster::Point P1;
    raster::Point E;
    raster::Point L;
    raster::Point P2;
    if (!(In >> P1.x >> P1.y >> E.x >> E.y >> L.x >> L.y >> P2.x >> P2.y)) {
        std::fprintf(stderr, "bad points: %s\n", Points.c_str());
        std::exit(EXIT_FAILURE);
    }
    P.line(Scaled(P1), Scaled(E), Aqua, Pen(1));
    P.line(Scaled(E), Scaled(L), Black, Pen(3));
    P.line(Scaled(L), Scaled(P2), Aqua, Pen(1));
    return P;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: segclip_expected_pictures TABLE DIRECTORY [PPI]\n");
        return EXIT_FAILURE;
    }
    if (argc == 4) Ppi = std::strtoll(argv[3], nullptr, 10);
    if (Ppi < 48 || Ppi > 768) {
        std::fprintf(stderr, "PPI %s is not from 48 to 768\n", argv[3]);
        return EXIT_FAILURE;
    }
    std::ifstream Table(argv[1]);
    if (!Table) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    std::string Line;
    while (std::getline(Table, Line)) {
        std::istringstream Fields(Line);
        std::string Name;
        std::string Field;
        if (!(Fields >> Name) || Name[0] == '#') continue;
        for (int I = 0; I < 4; ++I)
            Fields >> Field;
        std::string Points;
        std::getline(Fields >> std::ws, Points);
        const oracle::Picture P = Expected(Points);
        // Written at once, into room made first: under WebAssembly a call
        // that may throw goes through JavaScript, and a stream's put for
        // each byte cost far more than the drawing.
        const std::string Header =
            "P6\n" + std::to_string(P.width()) + ' ' + std::to_string(P.height()) + "\n255\n";
        std::string Ppm(Header.size() + std::size_t(P.width()) * std::size_t(P.height()) * 3, '\0');
        std::size_t At = Header.copy(Ppm.data(), Header.size());
        for (int Y = 0; Y < P.height(); ++Y) {
            for (int X = 0; X < P.width(); ++X) {
                const raster::Rgb C = P.at(X, Y);
                Ppm[At++] = static_cast<char>(C.r);
                Ppm[At++] = static_cast<char>(C.g);
                Ppm[At++] = static_cast<char>(C.b);
            }
        }
        std::ofstream Out(std::string(argv[2]) + "/" + Name + ".ppm", std::ios::binary);
        Out.write(Ppm.data(), static_cast<std::streamsize>(Ppm.size()));
        if (!Out) {
            std::fprintf(stderr, "cannot write %s\n", Name.c_str());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
