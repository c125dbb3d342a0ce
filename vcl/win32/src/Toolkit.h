#pragma once

// The backend's own glue to USER32 and GDI; nothing outside vcl/win32 sees it.

#include <exception>
#include <string>
#include <string_view>

#include "System.h"
#include "raster/Bitmap.h"
#include "vcl/Graphics.h"
#include "vcl/Scale.h"

namespace vcl_win32 {

// UTF-8 ↔ UTF-16. An invalid sequence becomes U+FFFD and the rest is kept.
std::wstring Widen(std::string_view Text);
std::string Narrow(std::wstring_view Text);

std::string WindowText(HWND Window);

// The program's file name without directories or ".exe".
const std::string& ProgramName();

// Writes "PROGRAM: Line" and a newline to the standard error, where the
// program has one (started from a console or a shell).
void Complain(const std::string& Line);

// A window's scale on a screen of Dpi: Dpi ÷ 96, unless CLIPDEMO_SCALE (a
// decimal factor from 0.5 to 8, e.g. 1.5, read once) forces one on every
// window; another value of it is reported and not used.
TScale ScaleAt(UINT Dpi);
// The DPI of the screen Window is on; the system's where the system cannot
// tell a window's (before Windows 10 1607).
UINT DpiOf(HWND Window);
UINT SystemDpi();
// The window rectangle round the client rectangle R for a window of these
// styles at Dpi (at the system's where the system cannot tell).
RECT OuterRect(RECT R, DWORD Style, DWORD ExStyle, UINT Dpi);

// "MS Sans Serif", 11 pixels high at scale S, for every control; made once
// for each scale.
HFONT ControlFont(TScale S);
// The face of forms, panels and controls.
HBRUSH FaceBrush();
COLORREF ToColorRef(TColor C);

// Window classes of our own: forms, panels, images; and a hidden window
// that holds controls no container has taken yet and receives wake-ups.
inline constexpr const wchar_t* FormClass = L"ClipdemoForm";
inline constexpr const wchar_t* PanelClass = L"ClipdemoPanel";
inline constexpr const wchar_t* ImageClass = L"ClipdemoImage";
// Registered on first use.
HWND Parking();
HWND CreateOwn(const wchar_t* Class, DWORD Style, DWORD ExStyle, HWND Parent);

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

// Paints the part Area of a canvas (the bitmap, or its fill while it has
// none) at the top-left of DC's window.
void PaintCanvas(HDC DC, const RECT& Area, const TCanvas& Canvas);

// What the loop does with a message it has got: Enter on our buttons and
// edits, the dialog-message routine for a form's keys, else the usual
// translation and dispatch; then a pending exception is thrown.
void Deliver(const MSG& M);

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
