#pragma once

#include <optional>
#include <vector>

#include "ControlFont.h"
#include "DesktopScale.h"
#include "HandlePeer.h"
#include "MessageTarget.h"
#include "System.h"
#include "WindowClasses.h"
#include "vcl/WidgetSet.h"

namespace vcl_win32 {

// A child peer: its window is made by the derived class, waits in the
// parking window until a container takes it, and goes with the peer.
class TChildPeer : public TNativeControl, public THandlePeer, public TMessageTarget {
  public:
    ~TChildPeer() override {
        if (IsWindow(Handle_) && TargetOf(Handle_) == this) DestroyWindow(Handle_);
    }

    // The layer places a control again whenever its form's scale changes:
    // the font follows it here. While it is not on screen it is only told
    // where to go: the layer places each control several times as a form
    // is built, and every move costs Wine a round of messages.
    void SetBounds(int Left, int Top, int Width, int Height) override {
        UseFont(ScaleOf(Handle_));
        Pending_ = RECT{Left, Top, Width, Height};
        if (IsWindowVisible(Handle_) != FALSE) Place();
    }
    // Where it was last told to go, if it is not there yet.
    void Place() {
        if (!Pending_) return;
        const RECT R = *Pending_;
        Pending_.reset();
        MoveWindow(Handle_, R.left, R.top, R.right, R.bottom, TRUE);
    }
    void SetFocus() override { ::SetFocus(Handle_); }
    bool Focused() const override { return GetFocus() == Handle_; }

  protected:
    // A control of a system class, or of one of ours, with the controls' font.
    void Make(const wchar_t* Class, DWORD Style, DWORD ExStyle = 0) {
        Handle_ = CreateWindowExW(ExStyle, Class, L"", WS_CHILD | WS_VISIBLE | Style, 0, 0, 0, 0,
                                  Parking(), nullptr, GetModuleHandleW(nullptr), nullptr);
        Attach(Handle_, this);
        UseFont(ScaleOf(Handle_));
    }

  private:
    void UseFont(TScale S) {
        if (FontScale_ && *FontScale_ == S) return;
        FontScale_ = S;
        SendMessageW(Handle_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont(S)), TRUE);
    }

    std::optional<TScale> FontScale_;
    // Left, top, width and height.
    std::optional<RECT> Pending_;
};

// Before Root is shown: every control in it goes where it was last told.
void PlaceChildren(HWND Root);

// TNativeControl::SetChildren for a window: the children become its own
// in this order from the top of the z-order down, which is the order the
// dialog-message routine tabs through them in. Others go back to parking.
void SetWindowChildren(HWND Parent, const std::vector<TNativeControl*>& Children);

// Before a container's window goes: its children go back to parking, as
// their peers still own them.
void ReleaseChildren(HWND Parent);

}  // namespace vcl_win32
