#include "DesktopScale.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "Program.h"

namespace vcl_win32 {

TScale ScaleAt(UINT Dpi) {
    static const std::optional<TScale> Forced = []() -> std::optional<TScale> {
        const char* Value = std::getenv("CLIPDEMO_SCALE");
        if (Value == nullptr || *Value == '\0') return std::nullopt;
        const std::optional<TScale> S = ParseForcedScale(Value);
        if (!S) Complain(ForcedScaleRefusal("CLIPDEMO_SCALE", Value));
        return S;
    }();
    if (Forced) return *Forced;
    // TScale's pixels per inch are the system's dots per inch: both count 96 for 1.
    static_assert(TScale::Base == USER_DEFAULT_SCREEN_DPI);
    return TScale{static_cast<int>(std::clamp<UINT>(Dpi, 1, TScale::Base * 64))};
}

namespace {

// A function of USER32 that older systems lack, or nullptr there.
template <class F>
F* User32Function(const char* Name) {
    const FARPROC P = GetProcAddress(GetModuleHandleW(L"user32.dll"), Name);
    // Through void (*)(), which converts to every function type quietly.
    return reinterpret_cast<F*>(reinterpret_cast<void (*)()>(P));
}

}  // namespace

UINT SystemDpi() {
    HDC Screen = GetDC(nullptr);
    const int Dpi = GetDeviceCaps(Screen, LOGPIXELSY);
    ReleaseDC(nullptr, Screen);
    return Dpi > 0 ? static_cast<UINT>(Dpi) : USER_DEFAULT_SCREEN_DPI;
}

UINT DpiOf(HWND Window) {
    static auto* const ForWindow = User32Function<UINT WINAPI(HWND)>("GetDpiForWindow");
    const UINT Dpi = ForWindow != nullptr ? ForWindow(Window) : 0;
    return Dpi != 0 ? Dpi : SystemDpi();
}

RECT OuterRect(RECT R, DWORD Style, DWORD ExStyle, UINT Dpi) {
    static auto* const ForDpi =
        User32Function<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    if (ForDpi == nullptr || ForDpi(&R, Style, FALSE, ExStyle, Dpi) == FALSE)
        AdjustWindowRectEx(&R, Style, FALSE, ExStyle);
    return R;
}

}  // namespace vcl_win32
