#pragma once

#include <FL/Fl_Widget.H>

#include <string>

namespace vcl_fltk {

// Sets WM_NAME and WM_ICON_NAME of a shown window to Title as UTF8_STRING
// (FLTK writes UTF-8 bytes there as Latin-1).
void SetUtf8Names(Fl_Widget* Window, const std::string& Title);

}  // namespace vcl_fltk
