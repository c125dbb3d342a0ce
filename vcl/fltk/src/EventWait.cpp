#include "EventWait.h"

#include <FL/x.H>
#include <poll.h>

#include <algorithm>
#include <chrono>

namespace vcl_fltk {

bool TakeEvent(XEvent& Event, Bool (*Match)(Display*, XEvent*, XPointer), XPointer Arg,
               double Seconds) {
    using Clock = std::chrono::steady_clock;
    const auto End = Clock::now() + std::chrono::duration<double>(Seconds);
    for (;;) {
        if (XCheckIfEvent(fl_display, &Event, Match, Arg) != 0) return true;
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(End - Clock::now());
        if (Left.count() <= 0) return false;
        // In short slices: an event the library has already read off the
        // connection (while flushing, say) wakes no poll.
        pollfd Fd{ConnectionNumber(fl_display), POLLIN, 0};
        poll(&Fd, 1, static_cast<int>(std::min<long long>(Left.count() + 1, 20)));
    }
}

}  // namespace vcl_fltk
