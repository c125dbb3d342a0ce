/*
 * Creates the backend's own windows and routes their messages. CreateOwn registers the window
 * classes before creating anything, so callers need no set-up step. The classes share one window
 * procedure, which tries the window's target first, then the container handling, then the system
 * default.
 */
#include "WindowClasses.h"

#include <initializer_list>

#include "MessageTarget.h"
#include "PendingException.h"

namespace vcl_win32 {

namespace {

LRESULT CALLBACK OwnProc(HWND Window, UINT Message, WPARAM W, LPARAM L) {
    return Guard([&]() -> LRESULT {
        LRESULT Result = 0;
        // A window without a target, or a target that returns false, lets the message fall
        // through; Result counts only after a true return.
        if (TMessageTarget* T = TargetOf(Window); T != nullptr && T->Message(Message, W, L, Result))
            return Result;
        if (ContainerMessage(Message, W, L, Result)) return Result;
        return DefWindowProcW(Window, Message, W, L);
    });
}

void RegisterClasses() {
    static const bool Done = [] {
        HINSTANCE Instance = GetModuleHandleW(nullptr);
        // The program's icon resource (see the Windows resources' script).
        const auto Icon = static_cast<HICON>(LoadImageW(Instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                        0, 0, LR_DEFAULTSIZE | LR_SHARED));
        for (const wchar_t* Name : {FormClass, PanelClass, ImageClass}) {
            WNDCLASSEXW C{};
            C.cbSize = sizeof C;
            C.lpfnWndProc = OwnProc;
            C.hInstance = Instance;
            C.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
            // Comparing pointers is enough here, since Name is a copy of FormClass itself.
            C.hIcon = Name == FormClass ? Icon : nullptr;
            C.lpszClassName = Name;
            RegisterClassExW(&C);
        }
        return true;
    }();
    (void)Done;
}

}  // namespace

HWND CreateOwn(const wchar_t* Class, DWORD Style, DWORD ExStyle, HWND Parent) {
    RegisterClasses();
    return CreateWindowExW(ExStyle, Class, L"", Style, 0, 0, 0, 0, Parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

HWND Parking() {
    // Created without WS_VISIBLE on the first call, then shared by later calls.
    static HWND Window = CreateOwn(PanelClass, WS_POPUP, WS_EX_TOOLWINDOW, nullptr);
    return Window;
}

}  // namespace vcl_win32
