#pragma once

#include "System.h"

namespace vcl_win32 {

// A peer as its container sees it: a window handle.
class THandlePeer {
  public:
    THandlePeer() = default;
    THandlePeer(const THandlePeer&) = delete;
    THandlePeer& operator=(const THandlePeer&) = delete;
    virtual ~THandlePeer() = default;

    HWND Handle() const { return Handle_; }

  protected:
    HWND Handle_ = nullptr;
};

}  // namespace vcl_win32
