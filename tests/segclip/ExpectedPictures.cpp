// The pictures segclip's clicks must leave, drawn by the rasterizer tests'
// oracle, not by the code under test: for each case of the table, the form's
// client area after the click as a PPM file.
//   segclip_expected_pictures TABLE DIRECTORY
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

// A click clears the client area (a button-face outline round maroon), draws
// the window's green frame, then an accepted segment: aqua outside the
// window, black with a 3-pixel pen inside.
oracle::Picture Expected(const std::string& Points) {
    oracle::Picture P(631, 255, Face);
    P.rectangle({0, 0}, {631, 255}, Face, 1, Maroon);
    P.rectangle({30, 210}, {430, 10}, Green, 1, Maroon);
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
    P.line(P1, E, Aqua, 1);
    P.line(E, L, Black, 3);
    P.line(L, P2, Aqua, 1);
    return P;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: segclip_expected_pictures TABLE DIRECTORY\n");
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
        std::ofstream Out(std::string(argv[2]) + "/" + Name + ".ppm", std::ios::binary);
        Out << "P6\n" << P.width() << ' ' << P.height() << "\n255\n";
        for (int Y = 0; Y < P.height(); ++Y) {
            for (int X = 0; X < P.width(); ++X) {
                const raster::Rgb C = P.at(X, Y);
                Out.put(static_cast<char>(C.r))
                    .put(static_cast<char>(C.g))
                    .put(static_cast<char>(C.b));
            }
        }
        if (!Out) {
            std::fprintf(stderr, "cannot write %s\n", Name.c_str());
            return EXIT_FAILURE;
        }
    }
    return EXIT_SUCCESS;
}
