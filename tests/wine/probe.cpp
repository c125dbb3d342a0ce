// A stand-in for the programs, built for the Wine window tests only: it
// proves that the harness finds a window, reads its caption, size and
// pixels, clicks, types, finds the error box and sees a clean exit, before
// the programs themselves run on Windows.
//   probe.exe
// A window of client size 320 × 200 in teal, captioned "Проба"; "Ошибка"
// shows the error box, typing into the edit field makes its text the
// caption, "Выход" ends the program with status 0.
//   probe.exe --box TITLE FILE
// Writes to FILE (UTF-8) what the system says of the message box titled
// TITLE, which another program shows: "box W H X Y", its frame on the
// screen, then "text " and its text; status 2 if there is no such box.
// The frame and the text are the system's, which X cannot see.

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <algorithm>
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

std::string Narrow(const std::wstring& Text) {
    const int Length = WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string Out(static_cast<std::size_t>(std::max(Length, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Out.data(), Length,
                        nullptr, nullptr);
    return Out;
}

int DescribeBox(const wchar_t* Title, const wchar_t* File) {
    HWND Box = FindWindowW(L"#32770", Title);
    if (Box == nullptr) return 2;
    RECT R;
    GetWindowRect(Box, &R);
    // The system's box keeps its text in the static of id 0xFFFF.
    HWND Static = GetDlgItem(Box, 0xFFFF);
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Static)) + 1, L'\0');
    Text.resize(static_cast<std::size_t>(
        GetWindowTextW(Static, Text.data(), static_cast<int>(Text.size()))));
    const std::string Facts = "box " + std::to_string(R.right - R.left) + " " +
                              std::to_string(R.bottom - R.top) + " " + std::to_string(R.left) +
                              " " + std::to_string(R.top) + "\ntext " + Narrow(Text);
    HANDLE Out = CreateFileW(File, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (Out == INVALID_HANDLE_VALUE) return 1;
    DWORD Written = 0;
    const BOOL Ok =
        WriteFile(Out, Facts.data(), static_cast<DWORD>(Facts.size()), &Written, nullptr);
    CloseHandle(Out);
    return Ok != FALSE && Written == Facts.size() ? 0 : 1;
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
    int Count = 0;
    wchar_t** Args = CommandLineToArgvW(GetCommandLineW(), &Count);
    if (Args != nullptr && Count == 4 && std::wstring(Args[1]) == L"--box") {
        const int Status = DescribeBox(Args[2], Args[3]);
        LocalFree(Args);
        return Status;
    }
    LocalFree(Args);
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
