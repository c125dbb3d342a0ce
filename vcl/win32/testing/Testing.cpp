// The part of the test support that works the Win32 backend's windows.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HandlePeer.h"
#include "PendingException.h"
#include "WideText.h"
#include "WidgetSet.h"
#include "vcl/BackendTesting.h"

namespace Testing {

namespace {

HWND WindowOf(const TForm& Form) {
    return dynamic_cast<const vcl_win32::THandlePeer&>(Form.Handle()).Handle();
}

HWND BoxOf(const TMessageBox& Box) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(Box.Window));
}

std::function<void(const TMessageBox&)> MessageBoxHook;
// The last box handed over, forgotten when it is gone.
HWND Seen = nullptr;

bool IsMessageBox(HWND Window) {
    wchar_t Class[16] = {};
    GetClassNameW(Window, Class, 16);
    return CompareStringOrdinal(Class, -1, L"#32770", -1, FALSE) == CSTR_EQUAL;
}

TRect ScreenRect(HWND Window, bool Client) {
    RECT R;
    if (Client) {
        GetClientRect(Window, &R);
        MapWindowPoints(Window, nullptr, reinterpret_cast<POINT*>(&R), 2);
    } else {
        GetWindowRect(Window, &R);
    }
    return {R.left, R.top, R.right, R.bottom};
}

// What Paint(DC, WindowDC) draws into a W × H bitmap made for Window's
// device, as 0xRRGGBB pixels row by row.
template <typename F>
std::vector<std::uint32_t> Captured(HWND Window, int W, int H, F Paint) {
    BITMAPINFO Info{};
    Info.bmiHeader = {sizeof(BITMAPINFOHEADER), W, -H, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* Bits = nullptr;
    HDC Shown = GetDC(Window);
    HDC DC = CreateCompatibleDC(Shown);
    HBITMAP Bitmap = CreateDIBSection(Shown, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    HGDIOBJ Old = SelectObject(DC, Bitmap);
    Paint(DC, Shown);
    GdiFlush();
    const auto* Pixels = static_cast<const std::uint32_t*>(Bits);
    std::vector<std::uint32_t> Out(Pixels, Pixels + static_cast<std::size_t>(W) * H);
    for (std::uint32_t& P : Out)
        P &= 0xFFFFFF;
    SelectObject(DC, Old);
    DeleteObject(Bitmap);
    DeleteDC(DC);
    ReleaseDC(Window, Shown);
    return Out;
}

// The static's drawing of its text at W × H, by the system's own code.
std::vector<std::uint32_t> Drawing(HWND Static, int W, int H) {
    return Captured(Static, W, H, [Static](HDC DC, HDC) {
        SendMessageW(Static, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(DC),
                     PRF_CLIENT | PRF_ERASEBKGND);
    });
}

// What the box's drawing of its text loses: the same static, text and font
// drawn with room to spare must put no ink beyond the box's text area and
// the same pixels within it.
std::string LostText(HWND Static) {
    RECT R;
    GetClientRect(Static, &R);
    const int W = R.right;
    const int H = R.bottom;
    if (W <= 0 || H <= 0) return "no room for the text";
    const int BigW = 3 * W + 200;
    const int BigH = 3 * H + 200;
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Static)) + 1, L'\0');
    Text.resize(static_cast<std::size_t>(
        std::max(GetWindowTextW(Static, Text.data(), static_cast<int>(Text.size())), 0)));
    HWND Copy =
        CreateWindowExW(0, L"Static", Text.c_str(),
                        static_cast<DWORD>(GetWindowLongW(Static, GWL_STYLE)) & ~WS_VISIBLE, 0, 0,
                        BigW, BigH, GetParent(Static), nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(Copy, WM_SETFONT, SendMessageW(Static, WM_GETFONT, 0, 0), FALSE);
    const std::vector<std::uint32_t> Shown = Drawing(Static, W, H);
    const std::vector<std::uint32_t> Roomy = Drawing(Copy, BigW, BigH);
    DestroyWindow(Copy);
    const std::uint32_t Paper = Roomy.back();
    // The place's text is made only for the pixel that fails.
    const auto At = [](int X, int Y) {
        return " at (" + std::to_string(X) + ", " + std::to_string(Y) + ")";
    };
    for (int Y = 0; Y < BigH; ++Y) {
        for (int X = 0; X < BigW; ++X) {
            const std::uint32_t P = Roomy[static_cast<std::size_t>(Y) * BigW + X];
            if (X >= W || Y >= H) {
                if (P != Paper) {
                    return "ink beyond the " + std::to_string(W) + " x " + std::to_string(H) +
                           " text area" + At(X, Y);
                }
            } else if (P != Shown[static_cast<std::size_t>(Y) * W + X]) {
                return "drawn otherwise than with room to spare" + At(X, Y);
            }
        }
    }
    return {};
}

// Runs in every loop, the boxes' own too: a box on screen whose OK button
// has the focus, not seen yet, goes to the hook.
void CALLBACK WatchBoxes(HWND /*Window*/, UINT /*Message*/, UINT_PTR /*Id*/, DWORD /*Time*/) {
    vcl_win32::Guard([]() -> LRESULT {
        if (Seen != nullptr && !IsWindow(Seen)) Seen = nullptr;
        HWND Focus = GetFocus();
        HWND Box = Focus != nullptr ? GetAncestor(Focus, GA_ROOT) : nullptr;
        if (Box == nullptr || Box == Seen || !IsMessageBox(Box) || GetDlgCtrlID(Focus) != IDOK ||
            !IsWindowVisible(Box)) {
            return 0;
        }
        Seen = Box;
        TMessageBox View;
        View.Title = vcl_win32::WindowText(Box);
        // The system's box keeps its text in a static of id 0xFFFF and wraps
        // it itself: the lines are the text's own.
        const std::string Text = vcl_win32::WindowText(GetDlgItem(Box, 0xFFFF));
        for (std::size_t Start = 0;;) {
            const std::size_t End = Text.find('\n', Start);
            View.Lines.push_back(Text.substr(Start, End - Start));
            if (End == std::string::npos) break;
            Start = End + 1;
        }
        View.Lost = LostText(GetDlgItem(Box, 0xFFFF));
        View.Bounds = ScreenRect(Box, true);
        View.OkBounds = ScreenRect(Focus, false);
        View.Window = static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(Box));
        // A copy: the hook may replace itself.
        const auto Hook = MessageBoxHook;
        if (Hook) Hook(View);
        return 0;
    });
}
UINT_PTR WatchTimer = 0;

std::map<UINT_PTR, std::function<void()>>& Posted() {
    static std::map<UINT_PTR, std::function<void()>> Actions;
    return Actions;
}

void CALLBACK RunPosted(HWND /*Window*/, UINT /*Message*/, UINT_PTR Id, DWORD /*Time*/) {
    KillTimer(nullptr, Id);
    const auto Found = Posted().find(Id);
    if (Found == Posted().end()) return;
    const std::function<void()> Action = std::move(Found->second);
    Posted().erase(Found);
    vcl_win32::Guard([&Action]() -> LRESULT {
        Action();
        return 0;
    });
}

// A key as the loop gets it from the system: press, then release, to the
// window with the focus (in a box: through its dialog-message routine).
void DeliverKey(HWND Root, UINT Key, bool Shift) {
    BYTE State[256];
    GetKeyboardState(State);
    const BYTE Before = State[VK_SHIFT];
    State[VK_SHIFT] = Shift ? 0x80 : 0;
    SetKeyboardState(State);
    HWND Target = GetFocus() != nullptr ? GetFocus() : Root;
    const UINT Scan = MapVirtualKeyW(Key, MAPVK_VK_TO_VSC);
    for (const UINT Message : {WM_KEYDOWN, WM_KEYUP}) {
        const LPARAM L =
            static_cast<LPARAM>(1 | (Scan << 16) | (Message == WM_KEYUP ? 0xC0000000U : 0));
        MSG M{Target, Message, Key, L, static_cast<DWORD>(GetMessageTime()), {}};
        if (IsMessageBox(Root)) {
            if (!IsDialogMessageW(Root, &M)) {
                TranslateMessage(&M);
                DispatchMessageW(&M);
            }
        } else {
            vcl_win32::Deliver(M);
        }
        // Translated characters (Space's) follow at once.
        MSG Char;
        while (PeekMessageW(&Char, Target, WM_CHAR, WM_CHAR, PM_REMOVE))
            vcl_win32::Deliver(Char);
        if (!IsWindow(Target)) break;
    }
    State[VK_SHIFT] = Before;
    SetKeyboardState(State);
}

UINT VirtualKey(TKey Key) {
    switch (Key) {
        case TKey::Tab:
        case TKey::BackTab:
            return VK_TAB;
        case TKey::Return:
            return VK_RETURN;
        case TKey::Escape:
            return VK_ESCAPE;
        case TKey::Space:
            return VK_SPACE;
    }
    return 0;
}

}  // namespace

bool PumpUntil(const std::function<bool()>& Condition, double TimeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto End = Clock::now() + std::chrono::duration<double>(TimeoutSeconds);
    while (!Condition()) {
        const double Left = std::chrono::duration<double>(End - Clock::now()).count();
        if (Left <= 0) return Condition();
        // Short waits: a condition may change without a message to wake us.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG M;
        while (PeekMessageW(&M, nullptr, 0, 0, PM_REMOVE)) {
            if (M.message == WM_QUIT) {
                PostQuitMessage(static_cast<int>(M.wParam));
                return Condition();
            }
            vcl_win32::Deliver(M);
        }
    }
    return true;
}

void Post(std::function<void()> Action, double Seconds) {
    const auto Ms = static_cast<UINT>(Seconds * 1000);
    const UINT_PTR Id = SetTimer(nullptr, 0, Ms, RunPosted);
    Posted()[Id] = std::move(Action);
}

void PressKey(TForm& Form, TKey Key) {
    DeliverKey(WindowOf(Form), VirtualKey(Key), Key == TKey::BackTab);
}

void PressKey(const TMessageBox& Box, TKey Key) {
    DeliverKey(BoxOf(Box), VirtualKey(Key), Key == TKey::BackTab);
}

void TypeText(TForm& Form, const std::string& Text) {
    HWND Target = GetFocus() != nullptr ? GetFocus() : WindowOf(Form);
    for (const wchar_t C : vcl_win32::Widen(Text)) {
        const MSG M{
            Target, WM_CHAR, static_cast<WPARAM>(C), 1, static_cast<DWORD>(GetMessageTime()), {}};
        vcl_win32::Deliver(M);
    }
}

void SendCloseRequest(TForm& Form) {
    if (IsWindowVisible(WindowOf(Form))) PostMessageW(WindowOf(Form), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void SendCloseRequest(const TMessageBox& Box) {
    PostMessageW(BoxOf(Box), WM_SYSCOMMAND, SC_CLOSE, 0);
}

void Dismiss(const TMessageBox& Box) {
    PostMessageW(BoxOf(Box), WM_COMMAND, IDOK, 0);
}

void SetMessageBoxHook(std::function<void(const TMessageBox& Box)> Hook) {
    MessageBoxHook = std::move(Hook);
    if (MessageBoxHook && WatchTimer == 0) WatchTimer = SetTimer(nullptr, 0, 10, WatchBoxes);
    if (!MessageBoxHook && WatchTimer != 0) {
        KillTimer(nullptr, WatchTimer);
        WatchTimer = 0;
    }
}

raster::Bitmap ControlPixels(const TControl& Control) {
    HWND Window = dynamic_cast<const vcl_win32::THandlePeer&>(Control.Handle()).Handle();
    RedrawWindow(Window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT R;
    GetClientRect(Window, &R);
    const int W = R.right;
    const int H = R.bottom;
    const std::vector<std::uint32_t> Pixels = Captured(
        Window, W, H, [W, H](HDC DC, HDC Shown) { BitBlt(DC, 0, 0, W, H, Shown, 0, 0, SRCCOPY); });
    raster::Bitmap Out(W, H, {0, 0, 0});
    for (int Y = 0; Y < H; ++Y) {
        for (int X = 0; X < W; ++X) {
            const std::uint32_t P = Pixels[static_cast<std::size_t>(Y) * W + X];
            Out.set_pixel(X, Y,
                          {static_cast<std::uint8_t>(P >> 16), static_cast<std::uint8_t>(P >> 8),
                           static_cast<std::uint8_t>(P)});
        }
    }
    return Out;
}

unsigned long WindowId(const TForm& Form) {
    HWND Window = WindowOf(Form);
    return IsWindowVisible(Window)
               ? static_cast<unsigned long>(reinterpret_cast<std::uintptr_t>(Window))
               : 0;
}

TRect WorkArea() {
    RECT R;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &R, 0);
    return {R.left, R.top, R.right, R.bottom};
}

}  // namespace Testing
