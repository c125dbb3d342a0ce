#pragma once

// The backend's own glue to FLTK; nothing outside vcl/fltk sees it.

#include <FL/Enumerations.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>

#include <memory>
#include <string>
#include <utility>

#include "vcl/Graphics.h"
#include "vcl/Scale.h"

namespace vcl_fltk {

// Fonts, colours, the literal label type and the fatal-error report; once,
// before the first widget. Needs no display.
void EnsureToolkit();

// Opens the display, or reports why not and exits with status 1.
void OpenDisplay();
// Opens the display if it can, quietly; needs no toolkit set up. True if
// it is open.
bool TryOpenDisplay();

// The desktop's scale, decided once: CLIPDEMO_SCALE (a decimal factor
// from 0.5 to 8, e.g. 1.5) if set and valid (another value is reported on
// stderr and not used), else GDK_SCALE (a whole factor), else Xft.dpi of
// the root window's resources; 1 where none says. Opens the display for
// Xft.dpi if it can.
TScale DesktopScale();

// The program's file name without directories.
const std::string& ProgramName();

// Labels drawn as they stand: no '@' symbols. '&' still marks an access key
// in the labels of buttons (the widgets that ask for it), as on the platform.
inline constexpr Fl_Labeltype LiteralLabel = FL_FREE_LABELTYPE;

// At scale 1; the toolkit's sizes are DesktopScale() times these.
inline constexpr int FontSize = 11;

Fl_Color ToFl(TColor C);

// Creates a widget with no group current, so that it joins no group by
// accident, and leaves none current afterwards.
template <class W, class... Args>
std::unique_ptr<W> MakeWidget(Args&&... A) {
    EnsureToolkit();
    Fl_Group::current(nullptr);
    auto Widget = std::make_unique<W>(std::forward<Args>(A)...);
    Fl_Group::current(nullptr);
    return Widget;
}

// An atom of the display, looked up once.
unsigned long CachedAtom(const char* Name);

// Sets WM_NAME and WM_ICON_NAME of a shown window to Title as UTF8_STRING
// (FLTK writes UTF-8 bytes there as Latin-1).
void SetUtf8Names(Fl_Widget* Window, const std::string& Title);

}  // namespace vcl_fltk
