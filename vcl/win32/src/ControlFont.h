#pragma once

#include "System.h"
#include "vcl/Scale.h"

namespace vcl_win32 {

// "MS Sans Serif", 11 pixels high at scale S, for every control; made once
// for each scale.
HFONT ControlFont(TScale S);

}  // namespace vcl_win32
