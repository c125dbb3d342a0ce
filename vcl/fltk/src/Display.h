#pragma once

namespace vcl_fltk {

// Opens the display if it can, quietly; needs no toolkit set up. True if it
// is open. From then on, when the connection to the X server breaks, the
// program says so with the display's name ("segclip: lost the connection to
// the display :1") and exits with status 1 at once.
bool TryOpenDisplay();

}  // namespace vcl_fltk
