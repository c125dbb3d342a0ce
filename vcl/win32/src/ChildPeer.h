#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ControlFont.h"
#include "DesktopScale.h"
#include "HandlePeer.h"
#include "MessageTarget.h"
#include "System.h"
#include "WideText.h"
#include "WindowClasses.h"
#include "vcl/WidgetSet.h"

namespace vcl_win32 {

// A child peer: its window is made when its container is about to be
// shown (or, once shown, takes it), there, where it was last told to go and
// with its text, as a dialog's controls are made; it goes with the peer.
// Made in a window of its own and moved in and about later, each control
// cost Wine a round of messages for every move.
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
        Pending_ = RECT{Left, Top, Width, Height};
        if (Handle_ == nullptr) return;
        UseFont(ScaleOf(Handle_));
        if (IsWindowVisible(Handle_) != FALSE) Place();
    }
    // Where it was last told to go, if it is not there yet.
    void Place() {
        if (!Pending_) return;
        const RECT R = *Pending_;
        Pending_.reset();
        MoveWindow(Handle_, R.left, R.top, R.right, R.bottom, TRUE);
    }
    void SetText(const std::string& Text) override {
        Text_ = Widen(Text);
        if (Handle_ != nullptr) SetWindowTextW(Handle_, Text_.c_str());
    }
    void SetFocus() override {
        if (Handle_ != nullptr) ::SetFocus(Handle_);
    }
    bool Focused() const override { return Handle_ != nullptr && GetFocus() == Handle_; }

    // A container's: those of its children not made yet are made.
    virtual void MakeChildren() {}

    // Its window, made in Parent if it has none yet.
    HWND MadeIn(HWND Parent) {
        if (Handle_ != nullptr) return Handle_;
        const RECT R = Pending_.value_or(RECT{});
        Pending_.reset();
        Handle_ = CreateWindowExW(ExStyle_, Class_, Text_.c_str(), WS_CHILD | WS_VISIBLE | Style_,
                                  R.left, R.top, R.right, R.bottom, Parent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        Attach(Handle_, this);
        UseFont(ScaleOf(Handle_));
        Made();
        return Handle_;
    }

  protected:
    // A control of a system class, or of one of ours, with the controls' font.
    TChildPeer(const wchar_t* Class, DWORD Style, DWORD ExStyle = 0)
        : Class_(Class), Style_(Style), ExStyle_(ExStyle) {}
    // Once its window is made.
    virtual void Made() {}

  private:
    void UseFont(TScale S) {
        if (FontScale_ && *FontScale_ == S) return;
        FontScale_ = S;
        SendMessageW(Handle_, WM_SETFONT, reinterpret_cast<WPARAM>(ControlFont(S)), TRUE);
    }

    const wchar_t* Class_;
    DWORD Style_;
    DWORD ExStyle_;
    std::wstring Text_;
    std::optional<TScale> FontScale_;
    // Left, top, width and height.
    std::optional<RECT> Pending_;
};

// Before Root is shown: every control in it is made and goes where it was
// last told.
void PlaceChildren(HWND Root);

// TNativeControl::SetChildren for a window: the children become its own
// in this order from the top of the z-order down, which is the order the
// dialog-message routine tabs through them in. Others go back to parking.
// Those not made yet are made only if Make.
void SetWindowChildren(HWND Parent, const std::vector<TNativeControl*>& Children, bool Make);

// Before a container's window goes: its children go back to parking, as
// their peers still own them.
void ReleaseChildren(HWND Parent);

}  // namespace vcl_win32
