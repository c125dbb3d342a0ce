#pragma once

#include "vcl/Scale.h"

namespace vcl_fltk {

// The desktop's scale, decided once: CLIPDEMO_SCALE (a decimal factor
// from 0.5 to 8, e.g. 1.5) if set and valid (another value is reported on
// stderr and not used), else GDK_SCALE (a whole factor), else Xft.dpi of
// the root window's resources; 1 where none says. Opens the display for
// Xft.dpi if it can.
TScale DesktopScale();

}  // namespace vcl_fltk
