#pragma once

#include "raster/Bitmap.h"
#include "raster/Point.h"
#include "raster/Rgb.h"

namespace raster {

// Pixel rules. Whatever falls outside the bitmap is cut off; the pixels set
// inside are exactly those the same call would set on an unbounded bitmap,
// and the cost grows with them, not with the length of the line.

// A line from `from` to `to` of the given width (≥ 1). The one-pixel line
// visits one pixel per step along its major axis and sets every pixel but the
// last, so a zero-length line sets none and lines drawn end to end never set
// a pixel twice. A wider line stamps a disc of that diameter centred on each
// pixel of the one-pixel line.
void draw_line(Bitmap& bitmap, Point from, Point to, Rgb colour, int width);

// A rectangle spanned by two opposite corners, in any order. The one-pixel
// outline lies inside the half-open box [min x, max x) × [min y, max y); the
// inside of that outline is filled with `brush` first, then the outline is
// drawn with a pen of `pen_width`, centred on the one-pixel outline. A box
// with no area draws nothing.
void draw_rectangle(Bitmap& bitmap, Point corner1, Point corner2, Rgb pen, int pen_width,
                    Rgb brush);

}  // namespace raster
