#pragma once

#include <X11/Xlib.h>

namespace vcl_fltk {

// Takes the first event for which Match(Display, Event, Arg) holds out of the
// display's queue, reading from the server as events come, and leaves every
// other event queued for the toolkit's loop; false after Seconds without
// one (0: only what has already come).
bool TakeEvent(XEvent& Event, Bool (*Match)(Display*, XEvent*, XPointer), XPointer Arg,
               double Seconds);

}  // namespace vcl_fltk
