#pragma once

#include <functional>
#include <optional>

#include "vcl/FrameSides.h"

// The frame a window manager puts round a top-level window
// (_NET_FRAME_EXTENTS).
namespace vcl_fltk {

// The frame of a shown window (by its X id) as the manager reports it;
// zeros when it reports none.
TFrameSides FrameExtentsOf(unsigned long Window);

// The frame the window manager will give a window decorated as Decorate
// decorates the X window it is given (its hints), asked before the window
// exists (_NET_REQUEST_FRAME_EXTENTS), so that a form can be placed and
// sized by its outer edges without moving once shown. Nothing when no
// manager that answers such requests runs, or it does not answer within a
// second. Needs the display open.
std::optional<TFrameSides> PredictFrameExtents(
    const std::function<void(unsigned long Window)>& Decorate);

}  // namespace vcl_fltk
