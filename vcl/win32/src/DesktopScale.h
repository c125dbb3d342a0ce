#pragma once

#include "System.h"
#include "vcl/Scale.h"

namespace vcl_win32 {

// A window's scale on a screen of Dpi: Dpi ÷ 96, unless CLIPDEMO_SCALE (a
// decimal factor from 0.5 to 8, e.g. 1.5, read once) forces one on every
// window; another value of it is reported and not used.
TScale ScaleAt(UINT Dpi);
// The DPI of the screen Window is on; the system's where the system cannot
// tell a window's (before Windows 10 1607).
UINT DpiOf(HWND Window);
UINT SystemDpi();
// The window rectangle round the client rectangle R for a window of these
// styles at Dpi (at the system's where the system cannot tell).
RECT OuterRect(RECT R, DWORD Style, DWORD ExStyle, UINT Dpi);

// The scale of the form that Window is in, or is; where it is in none, the
// scale a new form would get.
TScale ScaleOf(HWND Window);

}  // namespace vcl_win32
