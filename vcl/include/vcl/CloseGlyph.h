#pragma once

#include <array>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Graphics.h"
#include "vcl/Scale.h"

// The close glyph of a bit button, the same on every backend: an open door
// with an arrow leaving through it, on a grid of Size × Size of the layer's
// pixels (each S device pixels wide at scale S), left of the caption with
// Gap between them. The door and the arrow head are filled polygons; the
// outline is drawn inside its box, a pen of one pixel of the layer's wide.
// A disabled button draws every part in DisabledColor, its caption too.
struct TCloseGlyph {
    static constexpr int Size = 16;
    static constexpr int Gap = 4;

    static constexpr TColor FrameColor = RGB(64, 64, 64);
    static constexpr TColor DoorColor = RGB(160, 96, 40);
    static constexpr TColor ArrowColor = RGB(0, 128, 0);
    static constexpr TColor DisabledColor = RGB(128, 128, 128);

    // Painted in this order, each over the ones before.
    static constexpr TRect Outline{1, 1, 10, 15};  // FrameColor
    static constexpr std::array<TPoint, 4> Door{{{2, 2}, {6, 4}, {6, 15}, {2, 14}}};
    static constexpr TRect Knob{5, 9, 6, 10};    // FrameColor, one pen square
    static constexpr TRect Shaft{8, 7, 13, 10};  // ArrowColor
    static constexpr std::array<TPoint, 3> Head{{{12, 4}, {15, 8}, {12, 12}}};  // ArrowColor
};

// Width device pixels of one colour from (X, Y), a row of the glyph.
struct TGlyphRun {
    int X = 0;
    int Y = 0;
    int Width = 0;
    TColor Color = clNone;

    friend constexpr bool operator==(const TGlyphRun&, const TGlyphRun&) = default;
};

// The glyph's pixels at scale S, from its top-left corner, as runs that do
// not overlap; what they leave is the button's face. A polygon covers the
// pixels whose centres lie inside it, or on its left or top edges, so
// that every backend fills the same pixels whatever its own rule.
std::vector<TGlyphRun> CloseGlyphRuns(TScale S, bool Enabled);

// Where a bit button's glyph and caption go on its face (Button, in device
// pixels): side by side, the glyph first and Gap between them, centred
// together across the button, an odd pixel left over going right; the
// glyph centred down it, the caption as tall as the button. While the button
// is held down, both a pixel right and down. Without a glyph the caption is
// centred alone, and Glyph is empty.
struct TBitButtonFace {
    TRect Glyph;
    TRect Caption;

    friend constexpr bool operator==(const TBitButtonFace&, const TBitButtonFace&) = default;
};
TBitButtonFace BitButtonFace(const TRect& Button, TScale S, int CaptionWidth, bool Glyph,
                             bool Down);
