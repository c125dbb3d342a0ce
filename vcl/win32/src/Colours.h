#pragma once

#include "System.h"
#include "vcl/Graphics.h"

namespace vcl_win32 {

COLORREF ToColorRef(TColor C);
// The face of forms, panels and controls.
HBRUSH FaceBrush();

}  // namespace vcl_win32
