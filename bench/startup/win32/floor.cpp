// The floor of the start-up benchmark under Wine: the least a Windows
// program must do to show segclip's window. The same manifest (common
// controls 6, per-monitor awareness), segclip's client size centred in the
// work area, its ten system controls (four labels, four fields, two
// buttons) in one font, the face the controls get where Wine has no
// Windows fonts; nothing of our own layer.
//   startup_win32_floor.exe
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM W, LPARAM L) {
    if (Message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(Window, Message, W, L);
}

struct TControl {
    const wchar_t* Class;
    const wchar_t* Text;
    DWORD Style;
    int Left, Top, Width, Height;
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    HINSTANCE Instance = GetModuleHandleW(nullptr);
    WNDCLASSW Class{};
    Class.lpfnWndProc = WindowProc;
    Class.hInstance = Instance;
    Class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    Class.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    Class.lpszClassName = L"StartupFloor";
    RegisterClassW(&Class);

    constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    RECT Outer{0, 0, 631, 255};
    AdjustWindowRectEx(&Outer, Style, FALSE, 0);
    const int Width = Outer.right - Outer.left;
    const int Height = Outer.bottom - Outer.top;
    RECT Work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &Work, 0);
    HWND Window = CreateWindowExW(0, Class.lpszClassName, L"Кирус-Бек", Style,
                                  Work.left + (Work.right - Work.left - Width) / 2,
                                  Work.top + (Work.bottom - Work.top - Height) / 2, Width, Height,
                                  nullptr, nullptr, Instance, nullptr);

    HFONT Font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, L"Noto Sans");
    constexpr DWORD Child = WS_CHILD | WS_VISIBLE;
    constexpr DWORD Field = Child | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL;
    const TControl Controls[] = {
        {L"STATIC", L"X =", Child, 463, 12, 16, 13},
        {L"STATIC", L"Y = ", Child, 463, 36, 19, 13},
        {L"STATIC", L"X =", Child, 463, 60, 16, 13},
        {L"STATIC", L"Y = ", Child, 463, 92, 19, 13},
        {L"EDIT", L"8", Field, 487, 12, 65, 21},
        {L"EDIT", L"0", Field, 487, 36, 65, 21},
        {L"EDIT", L"8", Field, 487, 60, 65, 21},
        {L"EDIT", L"4", Field, 487, 92, 65, 21},
        {L"BUTTON", L"Отсечь отрезок", Child | WS_TABSTOP | BS_PUSHBUTTON, 463, 140, 150, 25},
        {L"BUTTON", L"Выход", Child | WS_TABSTOP | BS_PUSHBUTTON, 463, 200, 150, 25},
    };
    for (const TControl& C : Controls) {
        HWND Control = CreateWindowExW(0, C.Class, C.Text, C.Style, C.Left, C.Top, C.Width,
                                       C.Height, Window, nullptr, Instance, nullptr);
        SendMessageW(Control, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    }
    ShowWindow(Window, SW_SHOWNORMAL);
    UpdateWindow(Window);

    MSG Message;
    while (GetMessageW(&Message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(Window, &Message)) continue;
        TranslateMessage(&Message);
        DispatchMessageW(&Message);
    }
    DeleteObject(Font);
    return 0;
}
