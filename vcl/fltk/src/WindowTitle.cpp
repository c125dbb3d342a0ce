/*
 * Overwrites a window's two X name properties with a title's raw bytes; a widget that isn't a
 * shown window is skipped, and nothing is remembered for later.
 */
#include "WindowTitle.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include "Atoms.h"

namespace vcl_fltk {

void SetUtf8Names(Fl_Widget* Window, const std::string& Title) {
    auto* Win = Window->as_window();
    if (Win == nullptr || !Win->shown() || fl_display == nullptr) return;
    const Atom Utf8 = CachedAtom("UTF8_STRING");
    const auto* Bytes = reinterpret_cast<const unsigned char*>(Title.data());
    const int Length = static_cast<int>(Title.size());
    // Format 8 makes Length a count of bytes, not characters: "é" gives 2.
    XChangeProperty(fl_display, fl_xid(Win), XA_WM_NAME, Utf8, 8, PropModeReplace, Bytes, Length);
    XChangeProperty(fl_display, fl_xid(Win), XA_WM_ICON_NAME, Utf8, 8, PropModeReplace, Bytes,
                    Length);
}

}  // namespace vcl_fltk
