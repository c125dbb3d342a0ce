// Starts a program on the X display in DISPLAY and measures it:
//   startup_probe SETTLE_MS PROGRAM [ARG...]
// prints "MAP_MS RSS_KIB": the time from just before exec to the X server's
// report that the program's first top-level window is mapped, and the
// program's resident memory SETTLE_MS later. The program is then terminated.
// The display must hold no other clients' windows.
#include <X11/Xlib.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "ResidentKiB.h"

namespace {

using Clock = std::chrono::steady_clock;

// Waits for a MapNotify of a child of the root window until the deadline.
bool WaitForMap(Display* dpy, Window root, Clock::time_point deadline, pid_t pid) {
    pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
    for (;;) {
        while (XPending(dpy) > 0) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && ev.xmap.event == root) return true;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_probe: the program ended before mapping a window\n");
            return false;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            std::fprintf(stderr, "startup_probe: no window mapped in time\n");
            return false;
        }
        // Short polls so that a program that dies early is noticed.
        poll(&pfd, 1, static_cast<int>(std::min<long>(left.count(), 50)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: startup_probe SETTLE_MS PROGRAM [ARG...]\n", stderr);
        return 2;
    }
    const long settle_ms = std::strtol(argv[1], nullptr, 10);
    Display* dpy = XOpenDisplay(nullptr);
    if (dpy == nullptr) {
        std::fputs("startup_probe: cannot open the display\n", stderr);
        return 2;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    pid_t pid = 0;
    const auto start = Clock::now();
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, &argv[2], environ) != 0) {
        std::perror("startup_probe: spawn");
        return 2;
    }
    const bool mapped = WaitForMap(dpy, root, start + std::chrono::seconds(20), pid);
    const auto map_time = Clock::now();
    long rss = -1;
    if (mapped) {
        std::this_thread::sleep_for(std::chrono::milliseconds(settle_ms));
        rss = ResidentKiB(pid);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(dpy);
    if (!mapped || rss < 0) return 1;
    const std::chrono::duration<double, std::milli> map_ms = map_time - start;
    std::printf("%.3f %ld\n", map_ms.count(), rss);
    return 0;
}
