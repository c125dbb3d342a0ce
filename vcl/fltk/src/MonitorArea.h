#pragma once

#include <FL/Fl_Window.H>

#include "vcl/Classes.h"

namespace vcl_fltk {

// The work area of the monitor that holds most of Window (of the one under
// the mouse when Window is null or not shown): that monitor's rectangle, less
// what the window manager keeps for panels and docks (_NET_WORKAREA). The
// toolkit itself gives the work area only for the first monitor. Needs the
// display open.
TRect MonitorWorkArea(Fl_Window* Window);

}  // namespace vcl_fltk
