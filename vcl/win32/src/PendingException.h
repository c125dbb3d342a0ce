#pragma once

#include <exception>

#include "System.h"

namespace vcl_win32 {

std::exception_ptr& PendingException();

// Every window procedure runs its work through Guard: an exception must not
// cross the system's code, so it waits here until the message has been
// dispatched and the loop throws it again.
template <class F>
LRESULT Guard(F&& Work) noexcept {
    try {
        return Work();
    } catch (...) {
        std::exception_ptr& Pending = PendingException();
        if (!Pending) Pending = std::current_exception();
        return 0;
    }
}
void RethrowPending();

}  // namespace vcl_win32
