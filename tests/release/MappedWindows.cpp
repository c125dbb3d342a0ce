/*
 * Lists the root window's direct children and keeps the viewable ones, over a connection opened
 * and closed within the call.
 */
#include "MappedWindows.h"

#include <X11/Xlib.h>

std::optional<std::vector<unsigned long>> MappedWindows() {
    Display* Dpy = XOpenDisplay(nullptr);
    if (Dpy == nullptr) return std::nullopt;
    Window Root = 0;
    Window Parent = 0;
    Window* Children = nullptr;
    unsigned Count = 0;
    std::vector<unsigned long> Mapped;
    // A failed query gives an empty list; nullopt is kept for a display that did not open.
    if (XQueryTree(Dpy, DefaultRootWindow(Dpy), &Root, &Parent, &Children, &Count) != 0) {
        for (unsigned I = 0; I < Count; ++I) {
            XWindowAttributes A;
            if (XGetWindowAttributes(Dpy, Children[I], &A) != 0 && A.map_state == IsViewable)
                Mapped.push_back(Children[I]);
        }
        XFree(Children);
    }
    XCloseDisplay(Dpy);
    return Mapped;
}
