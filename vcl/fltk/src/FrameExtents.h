#pragma once

#include <functional>
#include <optional>

namespace vcl_fltk {

// The frame a window manager puts round a top-level window, in pixels on
// each side (_NET_FRAME_EXTENTS).
struct TFrameExtents {
    long Left = 0;
    long Right = 0;
    long Top = 0;
    long Bottom = 0;
};

// The frame of a shown window (by its X id) as the manager reports it;
// zeros when it reports none.
TFrameExtents FrameExtentsOf(unsigned long Window);

// The frame the window manager will give a window decorated as Decorate
// decorates the X window it is given (its hints), asked before the window
// exists (_NET_REQUEST_FRAME_EXTENTS), so that a form can be placed and
// sized by its outer edges without moving once shown. Nothing when no
// manager that answers such requests runs, or it does not answer within a
// second. Needs the display open.
std::optional<TFrameExtents> PredictFrameExtents(
    const std::function<void(unsigned long Window)>& Decorate);

}  // namespace vcl_fltk
