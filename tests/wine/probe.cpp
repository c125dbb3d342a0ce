// A stand-in for the programs, built for the Wine window tests only: it
// proves that the harness finds a window, reads its caption, size and
// pixels, clicks, types, finds the error box and sees a clean exit, before
// the programs themselves run on Windows.
//   probe.exe
// A window of client size 320 × 200 in teal, captioned "Проба"; "Ошибка"
// shows the error box, typing into the edit field makes its text the
// caption, "Выход" ends the program with status 0.

#include <windows.h>

#include <string>

namespace {

constexpr int ClientWidth = 320;
constexpr int ClientHeight = 200;
constexpr COLORREF Background = RGB(0, 128, 128);
enum : int { IdError = 1, IdEdit = 2, IdExit = 3 };

// Text is UTF-8 in the sources and UTF-16 at the system's wide API.
std::wstring Wide(const char* Utf8) {
    const int Length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8, -1, nullptr, 0);
    if (Length <= 0) return {};
    std::wstring Text(static_cast<std::size_t>(Length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, Utf8, -1, Text.data(), Length);
    Text.pop_back();  // the terminator the count included
    return Text;
}

HWND Child(HWND Parent, const wchar_t* Class, const char* Text, DWORD Style, RECT Place, int Id) {
    return CreateWindowExW(0, Class, Wide(Text).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP | Style,
                           Place.left, Place.top, Place.right - Place.left,
                           Place.bottom - Place.top, Parent,
                           // A child window's id travels as its menu handle.
                           reinterpret_cast<HMENU>(  // NOLINT(performance-no-int-to-ptr)
                               static_cast<INT_PTR>(Id)),
                           nullptr, nullptr);
}

LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L) {
    switch (Message) {
        case WM_CREATE:
            Child(Window, L"BUTTON", "Ошибка", BS_PUSHBUTTON, {10, 10, 110, 35}, IdError);
            Child(Window, L"EDIT", "", WS_BORDER | ES_AUTOHSCROLL, {10, 45, 160, 67}, IdEdit);
            Child(Window, L"BUTTON", "Выход", BS_PUSHBUTTON, {10, 77, 110, 102}, IdExit);
            return 0;
        case WM_COMMAND:
            switch (LOWORD(W)) {
                case IdError:
                    MessageBoxW(Window, Wide("Проба: текст ошибки").c_str(), L"probe",
                                MB_OK | MB_ICONERROR);
                    return 0;
                case IdEdit:
                    if (HIWORD(W) == EN_CHANGE) {
                        HWND Edit = GetDlgItem(Window, IdEdit);
                        std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Edit)) + 1,
                                          L'\0');
                        Text.resize(static_cast<std::size_t>(
                            GetWindowTextW(Edit, Text.data(), static_cast<int>(Text.size()))));
                        SetWindowTextW(Window, Text.c_str());
                    }
                    return 0;
                case IdExit:
                    DestroyWindow(Window);
                    return 0;
            }
            break;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
    }
    return DefWindowProcW(Window, Message, W, L);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW Class{};
    Class.cbSize = sizeof Class;
    Class.lpfnWndProc = WindowProc;
    Class.hInstance = Instance;
    Class.hIcon = LoadIconW(Instance, MAKEINTRESOURCEW(1));
    Class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    Class.hbrBackground = CreateSolidBrush(Background);
    Class.lpszClassName = L"ClipdemoProbe";
    if (RegisterClassExW(&Class) == 0) return 1;

    // A fixed-size window, as a form without a sizing border.
    constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT Outer{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRectEx(&Outer, Style, FALSE, 0);
    HWND Window = CreateWindowExW(0, Class.lpszClassName, Wide("Проба").c_str(), Style,
                                  CW_USEDEFAULT, CW_USEDEFAULT, Outer.right - Outer.left,
                                  Outer.bottom - Outer.top, nullptr, nullptr, Instance, nullptr);
    if (Window == nullptr) return 1;
    ShowWindow(Window, SW_SHOWDEFAULT);

    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(Window, &Message)) continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    return static_cast<int>(Message.wParam);
}
