#pragma once

// The toolkit as the backend's widgets need it.

#include <FL/Enumerations.H>
#include <FL/Fl_Group.H>

#include <memory>
#include <utility>

namespace vcl_fltk {

// Fonts, colours, the literal label type and the fatal-error report; once,
// before the first widget. Needs no display.
void EnsureToolkit();

// Opens the display, or reports why not and exits with status 1.
void OpenDisplay();

// Labels drawn as they stand: no '@' symbols. '&' still marks an access key
// in the labels of buttons (the widgets that ask for it), as on the platform.
inline constexpr Fl_Labeltype LiteralLabel = FL_FREE_LABELTYPE;

// At scale 1; the toolkit's sizes are DesktopScale() times these.
inline constexpr int FontSize = 11;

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

}  // namespace vcl_fltk
