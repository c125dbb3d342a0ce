// Asks a window to close as a window manager does when its close box is
// clicked: a WM_DELETE_WINDOW message. The test display has no window
// manager, and xdotool can only destroy or kill.
//   varclip_close_request WINDOW_ID

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s WINDOW_ID\n", argv[0]);
        return 2;
    }
    char* End = nullptr;
    const Window Target = std::strtoul(argv[1], &End, 0);
    if (End == argv[1] || *End != '\0') {
        std::fprintf(stderr, "%s: not a window id: %s\n", argv[0], argv[1]);
        return 2;
    }
    Display* D = XOpenDisplay(nullptr);
    if (D == nullptr) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    XEvent E{};
    E.xclient.type = ClientMessage;
    E.xclient.window = Target;
    E.xclient.message_type = XInternAtom(D, "WM_PROTOCOLS", False);
    E.xclient.format = 32;
    E.xclient.data.l[0] = static_cast<long>(XInternAtom(D, "WM_DELETE_WINDOW", False));
    E.xclient.data.l[1] = CurrentTime;
    XSendEvent(D, Target, False, NoEventMask, &E);
    XSync(D, False);
    XCloseDisplay(D);
    return 0;
}
