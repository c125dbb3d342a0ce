/*
 * Repacks a colour's red, green and blue parts for FLTK drawing.
 */
#include "Colours.h"

#include <FL/fl_draw.H>

namespace vcl_fltk {

Fl_Color ToFl(TColor C) {
    return fl_rgb_color(GetRValue(C), GetGValue(C), GetBValue(C));
}

}  // namespace vcl_fltk
