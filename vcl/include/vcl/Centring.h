#pragma once

#include <algorithm>

#include "vcl/Classes.h"

// Where a box of Width × Height goes to be centred in Area: the spare room
// halved on each axis, an odd pixel left over going right of and below the
// box. A box wider or taller than the area keeps its left or top edge on the
// area's and overhangs right or below, so that its title bar stays
// reachable. The sizes are outer ones: a caller that places a frame passes
// the frame's size and gets where the frame goes.
constexpr TRect CentredIn(const TRect& Area, int Width, int Height) {
    const int Left = Area.Left + std::max(Area.Right - Area.Left - Width, 0) / 2;
    const int Top = Area.Top + std::max(Area.Bottom - Area.Top - Height, 0) / 2;
    return {Left, Top, Left + Width, Top + Height};
}
