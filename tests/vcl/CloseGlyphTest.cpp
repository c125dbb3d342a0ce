/*
 * Checks the close glyph's pixels and the layout of a button's face. Runs from CloseGlyphRuns are
 * spread into a map from pixel to colour, which is compared with probes read from a text file, and
 * then between the enabled and disabled glyphs. BitButtonFace is checked separately, against a
 * table of rectangles.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "vcl/CloseGlyph.h"

// The glyph as every backend draws it, against pixels worked out by hand
// from its geometry (close_glyph_probes.txt, read by the window tests too).
namespace {

struct TProbe {
    int Scale = 1;
    int X = 0;
    int Y = 0;
    std::string Part;
    std::string What;
};

std::vector<TProbe> Probes() {
    // A file that cannot be opened yields an empty list, which the calling test must reject, or it
    // would pass without checking a probe.
    std::ifstream In(CLOSE_GLYPH_PROBES);
    std::vector<TProbe> Result;
    std::string Line;
    while (std::getline(In, Line)) {
        if (Line.empty() || Line[0] == '#') continue;
        std::istringstream Fields(Line);
        TProbe P;
        Fields >> P.Scale >> P.X >> P.Y >> P.Part;
        // Skipping the blanks first and then taking the rest of the line lets the description
        // contain spaces.
        std::getline(Fields >> std::ws, P.What);
        Result.push_back(P);
    }
    return Result;
}

// The colour of each pixel the runs cover; a pixel covered twice fails.
std::map<std::pair<int, int>, TColor> Pixels(const std::vector<TGlyphRun>& Runs) {
    std::map<std::pair<int, int>, TColor> Result;
    for (const TGlyphRun& R : Runs) {
        EXPECT_GT(R.Width, 0);
        for (int X = R.X; X < R.X + R.Width; ++X)
            EXPECT_TRUE(Result.emplace(std::make_pair(X, R.Y), R.Color).second) << X << ", " << R.Y;
    }
    return Result;
}

// The part "none" means that no run covers the pixel. A misspelt part also returns nullopt, but
// fails the expectation first, so it cannot pass as an empty pixel.
std::optional<TColor> ColourOf(const std::string& Part) {
    if (Part == "frame") return TCloseGlyph::FrameColor;
    if (Part == "door") return TCloseGlyph::DoorColor;
    if (Part == "arrow") return TCloseGlyph::ArrowColor;
    EXPECT_EQ(Part, "none");
    return std::nullopt;
}

TEST(CloseGlyph, DrawsThePixelsItsGeometryPutsAtScalesOneAndTwo) {
    const std::vector<TProbe> All = Probes();
    ASSERT_FALSE(All.empty()) << CLOSE_GLYPH_PROBES;
    for (const int Scale : {1, 2}) {
        const TScale S{TScale::Base * Scale};
        const auto Drawn = Pixels(CloseGlyphRuns(S, true));
        for (const auto& [At, C] : Drawn) {
            EXPECT_TRUE(At.first >= 0 && At.first < 16 * Scale && At.second >= 0 &&
                        At.second < 16 * Scale);
        }
        for (const TProbe& P : All) {
            if (P.Scale != Scale) continue;
            SCOPED_TRACE(std::to_string(Scale) + "× (" + std::to_string(P.X) + ", " +
                         std::to_string(P.Y) + "): " + P.What);
            const auto Found = Drawn.find({P.X, P.Y});
            // An uncovered pixel becomes nullopt, so one comparison serves both coloured and empty
            // probes.
            const std::optional<TColor> Got =
                Found == Drawn.end() ? std::nullopt : std::optional(Found->second);
            EXPECT_EQ(Got, ColourOf(P.Part));
        }
    }
}

TEST(CloseGlyph, DisabledDrawsTheSamePixelsAllInTheDisabledGrey) {
    for (const int PixelsPerInch : {96, 144, 192}) {
        const TScale S{PixelsPerInch};
        const auto Enabled = Pixels(CloseGlyphRuns(S, true));
        const auto Disabled = Pixels(CloseGlyphRuns(S, false));
        // Equal sizes together with the containment check below prove both glyphs cover the same
        // pixels; containment alone would miss pixels the disabled one lacks.
        ASSERT_EQ(Disabled.size(), Enabled.size());
        for (const auto& [At, C] : Disabled) {
            EXPECT_TRUE(Enabled.contains(At));
            EXPECT_EQ(C, TCloseGlyph::DisabledColor);
        }
    }
}

struct TFaceCase {
    const char* Name;
    TRect Button;
    int Scale;
    int CaptionWidth;
    bool Glyph;
    bool Down;
    TBitButtonFace Face;
};

TEST(BitButtonFace, CentresGlyphAndCaptionTogether) {
    // In the first case glyph 16, gap 4 and caption 40 make 60; the spare 95 halves to 47, so the
    // glyph spans 47 to 63 and the caption 67 to 107. At scale 2 glyph and gap double to 32 and 8,
    // while CaptionWidth is already in final pixels. An overhang makes the spare room negative: 50
    // - 100 halves to -25.
    const std::vector<TFaceCase> Cases = {
        {"glyph and caption, the odd pixel right",
         {0, 0, 155, 25},
         1,
         40,
         true,
         false,
         {{47, 4, 63, 20}, {67, 0, 107, 25}}},
        {"held down: a pixel right and down",
         {0, 0, 155, 25},
         1,
         40,
         true,
         true,
         {{48, 5, 64, 21}, {68, 1, 108, 26}}},
        {"at 200 %, away from the origin",
         {10, 20, 320, 70},
         2,
         80,
         true,
         false,
         {{105, 29, 137, 61}, {145, 20, 225, 70}}},
        {"no glyph: the caption alone",
         {0, 0, 155, 25},
         1,
         41,
         false,
         false,
         {{}, {57, 0, 98, 25}}},
        {"wider than the button: both overhang evenly",
         {0, 0, 50, 25},
         1,
         80,
         true,
         false,
         {{-25, 4, -9, 20}, {-5, 0, 75, 25}}},
    };
    for (const TFaceCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TBitButtonFace Got = BitButtonFace(C.Button, TScale{TScale::Base * C.Scale},
                                                 C.CaptionWidth, C.Glyph, C.Down);
        EXPECT_EQ(Got.Glyph, C.Face.Glyph);
        EXPECT_EQ(Got.Caption, C.Face.Caption);
    }
}

}  // namespace
