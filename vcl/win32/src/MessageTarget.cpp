/*
 * Reaches a control's C++ object through the pointer kept in its window's user data, so that a
 * container's window procedure can hand the control's notifications and drawing requests to the
 * object and answer its colour requests itself.
 */
#include "MessageTarget.h"

#include "Colours.h"

namespace vcl_win32 {

void Attach(HWND Window, TMessageTarget* Target) {
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Target));
}

TMessageTarget* TargetOf(HWND Window) {
    return reinterpret_cast<TMessageTarget*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

bool ContainerMessage(UINT Message, WPARAM W, LPARAM L, LRESULT& Result) {
    switch (Message) {
        case WM_COMMAND:
            // The control's window comes in L; a menu or accelerator command has 0 there and so no
            // target. A control without a target is skipped, yet the message still counts as
            // handled.
            if (L != 0) {
                if (TMessageTarget* T = TargetOf(reinterpret_cast<HWND>(L))) T->Command(HIWORD(W));
            }
            // IDOK and IDCANCEL from the dialog-message routine (Enter,
            // Escape) do nothing here.
            Result = 0;
            return true;
        case WM_DRAWITEM: {
            const auto& Item = *reinterpret_cast<const DRAWITEMSTRUCT*>(L);
            if (TMessageTarget* T = TargetOf(Item.hwndItem)) T->DrawItem(Item);
            Result = TRUE;
            return true;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN: {
            const auto DC = reinterpret_cast<HDC>(W);
            SetBkColor(DC, ToColorRef(clBtnFace));
            SetTextColor(DC, ToColorRef(clWindowText));
            Result = reinterpret_cast<LRESULT>(FaceBrush());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace vcl_win32
