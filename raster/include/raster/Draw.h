#pragma once

#include <cstdint>

#include "raster/Bitmap.h"
#include "raster/Point.h"
#include "raster/Rgb.h"

namespace raster {

// Pixel rules. Whatever falls outside the bitmap is cut off; the pixels set
// inside are exactly those the same call would set on an unbounded bitmap,
// and the cost grows with them (times the pen width for a wide pen), not with
// the length of the line or the size of the rectangle. Drawing allocates
// nothing.
//
// Pen. A pen of width w ≥ 1 stamps a disc of diameter w: with lo = −⌊w/2⌋ and
// hi = lo + w − 1, the stamp centred on pixel (x, y) is the pixels (x+a, y+b),
// lo ≤ a, b ≤ hi, with (2a − lo − hi)² + (2b − lo − hi)² ≤ w². Width 1 is the
// pixel itself and width 3 the 3×3 square around it; an even width cannot be
// centred and leans half a pixel up and to the left. Widths below 1 draw as 1,
// as the platform's pen does.

// Points of a line must lie within ±line_coordinate_limit on both axes, which
// keeps the exact arithmetic inside 128 bits; draw_line throws
// std::out_of_range otherwise, drawing nothing.
inline constexpr std::int64_t line_coordinate_limit = std::int64_t{1} << 60;

// A line from `from` to `to` of the given width. The one-pixel line visits one
// pixel per step along its major axis and sets every pixel but the last, so a
// zero-length line sets none and the joint of two lines drawn end to end is
// set once, by the second line.
//
// With dx = to.x − from.x, dy = to.y − from.y and n = max(|dx|, |dy|), step
// i = 0 … n−1 sets:
//   |dx| ≥ |dy|:  (from.x + i·sign(dx),  from.y + ⌊i·dy/|dx| + ½⌋)
//   |dy| > |dx|:  (from.x + ⌊i·dx/|dy| + ½⌋,  from.y + i·sign(dy))
// that is the pixel nearest the exact line on the minor axis, a tie going to
// the larger coordinate (down, or right) whichever way the line runs. Hence
// the reversed line, from `to` to `from`, sets the same pixels except that it
// sets `to` and leaves out `from`.
//
// A wider line stamps the pen's disc centred on each pixel of the one-pixel
// line; it too leaves out the last point's stamp, and a zero-length line of
// any width sets nothing.
//
// Returns the number of steps whose stamp was drawn: only those whose pen's
// square of lo … hi can reach the bitmap, so a far-away line costs what its
// visible part does.
std::int64_t draw_line(Bitmap& bitmap, Point from, Point to, Rgb colour, int width);

// A rectangle spanned by two opposite corners, in any order, with any 64-bit
// coordinates. The one-pixel outline lies inside the half-open box
// [min x, max x) × [min y, max y): its first and last rows and columns. The
// inside of that outline is filled with `brush` first, then the outline is
// drawn with a pen of `pen_width`: the pen's disc stamped on every outline
// pixel, so a wide pen is centred on the one-pixel outline and half of it
// covers the edge of the fill. A box with no area draws nothing.
void draw_rectangle(Bitmap& bitmap, Point corner1, Point corner2, Rgb pen, int pen_width,
                    Rgb brush);

}  // namespace raster
