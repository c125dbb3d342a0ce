#pragma once

namespace vcl_fltk {

// The toolkit learns of monitors added, removed or moved through RandR,
// whose library it loads and whose extension it asks about as it opens the
// display, before the first window can be shown. The backend's link options
// send its dlopen of the library to one that fails, and its question about
// XFixes (it would tell of clipboard changes, which nothing here follows)
// to one that says no. Once the first window is on its way, this asks the
// server for RandR (the library is linked in) and follows the changes as
// the toolkit would: the toolkit's monitors computed anew,
// FL_SCREEN_CONFIGURATION_CHANGED sent. Once; nothing without a display or
// where the server has no RandR.
//
// The X library, linked in too, loads libXcursor for themed cursors; that
// dlopen gets the program itself, whose Xcursor the link options export.
void WatchScreenChanges();

}  // namespace vcl_fltk
