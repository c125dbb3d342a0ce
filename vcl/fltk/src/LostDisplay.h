#pragma once

namespace vcl_fltk {

// When the connection to the X server breaks, the program says so with the
// display's name ("segclip: lost the connection to the display :1") and
// exits with status 1 at once, running no exit handlers: nothing that would
// need the display can be done. Once, after the display is open.
void ReportLostDisplay();

}  // namespace vcl_fltk
