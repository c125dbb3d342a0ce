#include "MonitorArea.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>

#include "Atoms.h"
#include "WindowProperty.h"

namespace vcl_fltk {

namespace {

// The desktop's work area, or the empty rectangle when the manager sets none.
TRect DesktopWorkArea() {
    TRect Area{0, 0, 0, 0};
    const auto Work = TWindowProperty::Read(RootWindow(fl_display, fl_screen),
                                            CachedAtom("_NET_WORKAREA"), 4, XA_CARDINAL);
    if (Work && Work->Longs().size() == 4) {
        // The first desktop's: every desktop has the same in practice.
        const std::span<const long> V = Work->Longs();
        Area = {static_cast<int>(V[0]), static_cast<int>(V[1]), static_cast<int>(V[0] + V[2]),
                static_cast<int>(V[1] + V[3])};
    }
    return Area;
}

}  // namespace

TRect MonitorWorkArea(Fl_Window* Window) {
    int N = 0;
    if (Window != nullptr && Window->shown()) {
        N = Fl::screen_num(Window->x(), Window->y(), Window->w(), Window->h());
    } else {
        int X = 0;
        int Y = 0;
        Fl::get_mouse(X, Y);
        N = Fl::screen_num(X, Y);
    }
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    Fl::screen_xywh(X, Y, W, H, N);
    TRect Monitor{X, Y, X + W, Y + H};
    const TRect Work = DesktopWorkArea();
    const TRect Both{std::max(Monitor.Left, Work.Left), std::max(Monitor.Top, Work.Top),
                     std::min(Monitor.Right, Work.Right), std::min(Monitor.Bottom, Work.Bottom)};
    // A work area that misses the monitor altogether says nothing about it.
    if (Both.Left < Both.Right && Both.Top < Both.Bottom) return Both;
    return Monitor;
}

}  // namespace vcl_fltk
