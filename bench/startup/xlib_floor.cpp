// The physical floor of the start-up benchmark: the least a program must do
// to show segclip's window. It maps a 631 × 255 window with a UTF-8 title
// and then only waits, with no toolkit, no fonts and no input method.
//   startup_xlib_floor
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

int main() {
    Display* Dpy = XOpenDisplay(nullptr);
    if (Dpy == nullptr) {
        std::fputs("startup_xlib_floor: cannot open the display\n", stderr);
        return 2;
    }
    char NetWmName[] = "_NET_WM_NAME";
    char Utf8String[] = "UTF8_STRING";
    char* Names[] = {NetWmName, Utf8String};
    Atom Atoms[2] = {};
    XInternAtoms(Dpy, Names, 2, False, Atoms);

    const int Screen = DefaultScreen(Dpy);
    const Window W = XCreateSimpleWindow(Dpy, RootWindow(Dpy, Screen), 0, 0, 631, 255, 0,
                                         BlackPixel(Dpy, Screen), WhitePixel(Dpy, Screen));
    static const char Title[] = "Кирус-Бек";
    const auto* Bytes = reinterpret_cast<const unsigned char*>(Title);
    const int Length = static_cast<int>(std::strlen(Title));
    XChangeProperty(Dpy, W, Atoms[0], Atoms[1], 8, PropModeReplace, Bytes, Length);
    XChangeProperty(Dpy, W, XA_WM_NAME, Atoms[1], 8, PropModeReplace, Bytes, Length);
    XSelectInput(Dpy, W, ExposureMask);
    XMapWindow(Dpy, W);
    for (;;) {
        XEvent Event;
        XNextEvent(Dpy, &Event);
    }
}
