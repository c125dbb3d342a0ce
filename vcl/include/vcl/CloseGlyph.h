#pragma once

#include <array>

#include "vcl/Classes.h"
#include "vcl/Graphics.h"

// The close glyph of a bit button, the same on every backend: an open door
// with an arrow leaving through it, on a grid of Size × Size of the layer's
// pixels (each S device pixels wide at scale S), left of the caption with
// Gap between them. The door and the arrow head are filled polygons; the
// outline is drawn inside its box, a pen of one pixel of the layer's wide.
// A disabled button draws every part in its grey text colour.
struct TCloseGlyph {
    static constexpr int Size = 16;
    static constexpr int Gap = 4;

    static constexpr TColor FrameColor = RGB(64, 64, 64);
    static constexpr TColor DoorColor = RGB(160, 96, 40);
    static constexpr TColor ArrowColor = RGB(0, 128, 0);

    static constexpr TRect Outline{1, 1, 10, 15};  // FrameColor
    static constexpr std::array<TPoint, 4> Door{{{2, 2}, {6, 4}, {6, 15}, {2, 14}}};
    static constexpr TRect Knob{5, 9, 6, 10};    // FrameColor, one pen square
    static constexpr TRect Shaft{8, 7, 13, 10};  // ArrowColor
    static constexpr std::array<TPoint, 3> Head{{{12, 4}, {15, 8}, {12, 12}}};  // ArrowColor
};
