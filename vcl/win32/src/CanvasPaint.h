#pragma once

#include "System.h"
#include "vcl/Graphics.h"

namespace vcl_win32 {

// Paints the part Area of a canvas (the bitmap, or its fill while it has
// none) at the top-left of DC's window.
void PaintCanvas(HDC DC, const RECT& Area, const TCanvas& Canvas);

// Repaints the part of the window's canvas that changed (nothing if empty).
void InvalidateArea(HWND Window, const TRect& Area);

}  // namespace vcl_win32
