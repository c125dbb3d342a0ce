#include "MonitorArea.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>

#include "Toolkit.h"

namespace vcl_fltk {

namespace {

// The desktop's work area, or the empty rectangle when the manager sets none.
TRect DesktopWorkArea() {
    TRect Area{0, 0, 0, 0};
    Atom Type = None;
    int Format = 0;
    unsigned long Count = 0;
    unsigned long After = 0;
    unsigned char* Data = nullptr;
    const Window Root = RootWindow(fl_display, fl_screen);
    if (XGetWindowProperty(fl_display, Root, CachedAtom("_NET_WORKAREA"), 0, 4, False, XA_CARDINAL,
                           &Type, &Format, &Count, &After, &Data) == Success &&
        Data != nullptr) {
        if (Format == 32 && Count == 4) {
            // The first desktop's: every desktop has the same in practice.
            const auto* V = reinterpret_cast<const long*>(Data);
            Area = {static_cast<int>(V[0]), static_cast<int>(V[1]), static_cast<int>(V[0] + V[2]),
                    static_cast<int>(V[1] + V[3])};
        }
        XFree(Data);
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
