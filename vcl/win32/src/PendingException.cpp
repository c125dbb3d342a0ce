/*
 * Keeps the first exception caught by Guard until RethrowPending empties the slot and throws it.
 */
#include "PendingException.h"

#include <utility>

namespace vcl_win32 {

std::exception_ptr& PendingException() {
    static std::exception_ptr Pending;
    return Pending;
}

void RethrowPending() {
    if (std::exception_ptr E = std::exchange(PendingException(), nullptr))
        std::rethrow_exception(E);
}

}  // namespace vcl_win32
