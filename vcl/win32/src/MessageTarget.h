#pragma once

#include "System.h"

namespace vcl_win32 {

// A peer as its window's messages reach it: through the window's user data.
class TMessageTarget {
  public:
    // A WM_COMMAND notification of the control; WM_DRAWITEM.
    virtual void Command(WORD /*Code*/) {}
    virtual void DrawItem(const DRAWITEMSTRUCT& /*Item*/) {}
    // A message to a window of our own classes; true if handled.
    virtual bool Message(UINT /*Message*/, WPARAM /*W*/, LPARAM /*L*/, LRESULT& /*Result*/) {
        return false;
    }

  protected:
    ~TMessageTarget() = default;
};
void Attach(HWND Window, TMessageTarget* Target);
TMessageTarget* TargetOf(HWND Window);

// The window procedure's part that forms and panels share: the children's
// notifications and colours. True if it handled Message.
bool ContainerMessage(UINT Message, WPARAM W, LPARAM L, LRESULT& Result);

}  // namespace vcl_win32
