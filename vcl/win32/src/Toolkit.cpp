/*
 * Gathers the USER32 and GDI work that the backend's windows share: text conversion, scale, fonts,
 * colours, painting and window classes. A message to a window made by CreateOwn enters OwnProc,
 * which offers it to the target that Attach stored in the window's user data, then to
 * ContainerMessage, and last to the system's default procedure. An exception on that path waits in
 * PendingException until RethrowPending is called. The program's name, the fonts, the face brush
 * and the hidden window are made on first use and kept in function statics, so callers must not
 * delete those handles.
 */
#include "Toolkit.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace vcl_win32 {

std::wstring Widen(std::string_view Text) {
    // The API counts in int, so a text longer than the cap is cut there. A UTF-8 byte gives at
    // most one UTF-16 unit, so the size asked for below fits an int too.
    const int N = static_cast<int>(std::min<std::size_t>(Text.size(), INT_MAX / 2));
    // The API takes a length of 0 as an error, so an empty text must return before the call.
    if (N == 0) return {};
    const int Size = MultiByteToWideChar(CP_UTF8, 0, Text.data(), N, nullptr, 0);
    std::wstring Out(static_cast<std::size_t>(Size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), N, Out.data(), Size);
    return Out;
}

std::string Narrow(std::wstring_view Text) {
    // The cap is lower than in Widen because one UTF-16 unit can become three UTF-8 bytes: INT_MAX
    // / 4 units still give a size that fits an int.
    const int N = static_cast<int>(std::min<std::size_t>(Text.size(), INT_MAX / 4));
    if (N == 0) return {};
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Text.data(), N, nullptr, 0, nullptr, nullptr);
    std::string Out(static_cast<std::size_t>(Size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), N, Out.data(), Size, nullptr, nullptr);
    return Out;
}

std::string WindowText(HWND Window) {
    // One unit more than the length, for the terminator that GetWindowTextW writes. The resize to
    // N drops it, together with the slack if the reported length was more than the text has.
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
    const int N = GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()));
    Text.resize(static_cast<std::size_t>(std::max(N, 0)));
    return Narrow(Text);
}

const std::string& ProgramName() {
    static const std::string Name = [] {
        std::wstring Path(MAX_PATH, L'\0');
        for (;;) {
            const DWORD N =
                GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
            // A path that does not fit is cut and the buffer's size returned, so only a smaller
            // result is a whole path. Otherwise the buffer doubles, 260 to 520 to 1040, until it
            // fits.
            if (N < Path.size()) {
                Path.resize(N);
                break;
            }
            Path.resize(Path.size() * 2);
        }
        const std::size_t Slash = Path.find_last_of(L"\\/");
        std::wstring File = Slash == std::wstring::npos ? Path : Path.substr(Slash + 1);
        if (File.size() > 4 && CompareStringOrdinal(File.c_str() + File.size() - 4, 4, L".exe", 4,
                                                    TRUE) == CSTR_EQUAL) {
            File.resize(File.size() - 4);
        }
        return Narrow(File);
    }();
    return Name;
}

void Complain(const std::string& Line) {
    HANDLE Error = GetStdHandle(STD_ERROR_HANDLE);
    if (Error == nullptr || Error == INVALID_HANDLE_VALUE) return;
    const std::string Text = ProgramName() + ": " + Line + "\n";
    DWORD Written = 0;
    WriteFile(Error, Text.data(), static_cast<DWORD>(Text.size()), &Written, nullptr);
}

TScale ScaleAt(UINT Dpi) {
    // The environment is read on the first call only, so a refused value is reported once and
    // later changes to the variable have no effect.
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
    // A Dpi of 0 becomes 1, and the top is 96 × 64 = 6144, which also keeps the cast to int in
    // range.
    return TScale{static_cast<int>(std::clamp<UINT>(Dpi, 1, TScale::Base * 64))};
}

namespace {

// A function of USER32 that older systems lack, or nullptr there.
template <class F>
F* User32Function(const char* Name) {
    // Looked up at run time because a direct import would keep the program from starting on a
    // system that lacks the function.
    const FARPROC P = GetProcAddress(GetModuleHandleW(L"user32.dll"), Name);
    // Through void (*)(), which converts to every function type quietly.
    return reinterpret_cast<F*>(reinterpret_cast<void (*)()>(P));
}

HFONT FontNamed(const wchar_t* Face, int Height) {
    // A negative height asks for the height of the characters; a positive one would mean the whole
    // cell, internal leading included, and give smaller letters.
    return CreateFontW(-Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_DONTCARE, Face);
}

// Whether the system has Face itself rather than a stand-in: an outline
// font names its own family, a bitmap font its face.
bool IsItself(HFONT Font, const wchar_t* Face) {
    HDC DC = GetDC(nullptr);
    HGDIOBJ Old = SelectObject(DC, Font);
    std::wstring Family;
    // The font must be selected into the DC before its metrics are asked for. A size of 0 means
    // that it has no outline metrics, and the face name is compared instead.
    if (const UINT Size = GetOutlineTextMetricsW(DC, 0, nullptr); Size != 0) {
        std::vector<char> Buffer(Size);
        auto* Metrics = reinterpret_cast<OUTLINETEXTMETRICW*>(Buffer.data());
        if (GetOutlineTextMetricsW(DC, Size, Metrics) != 0) {
            // The field is typed as a pointer but holds the name's offset in bytes from the start
            // of the buffer, so it is added to the buffer's address.
            Family = reinterpret_cast<const wchar_t*>(
                Buffer.data() + reinterpret_cast<std::uintptr_t>(Metrics->otmpFamilyName));
        }
    } else {
        wchar_t Name[LF_FACESIZE] = {};
        GetTextFaceW(DC, LF_FACESIZE, Name);
        Family = Name;
    }
    // The old font goes back before the DC is released, because the caller deletes Font and a font
    // must not be deleted while selected into a DC.
    SelectObject(DC, Old);
    ReleaseDC(nullptr, DC);
    return CompareStringOrdinal(Family.c_str(), -1, Face, -1, TRUE) == CSTR_EQUAL;
}

// MS Sans Serif, or where the system lacks it a stand-in of our choice:
// Wine's own is Liberation Sans, and Wine 8 reads before the start of a
// Cyrillic run in it when an edit lays out its text, and crashes. Noto Sans
// first: its characters come out as high as asked at every size.
const wchar_t* ControlFace() {
    static const wchar_t* const Face = []() -> const wchar_t* {
        for (const wchar_t* F :
             {L"MS Sans Serif", L"Microsoft Sans Serif", L"Noto Sans", L"DejaVu Sans"}) {
            HFONT Font = FontNamed(F, 11);
            const bool Own = IsItself(Font, F);
            DeleteObject(Font);
            if (Own) return F;
        }
        // With none of the faces present, the system's font mapper picks a substitute for this
        // name.
        return L"MS Sans Serif";
    }();
    return Face;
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
    // Both a missing function and a result of 0, which the system gives for an invalid window,
    // lead to the system's DPI.
    const UINT Dpi = ForWindow != nullptr ? ForWindow(Window) : 0;
    return Dpi != 0 ? Dpi : SystemDpi();
}

RECT OuterRect(RECT R, DWORD Style, DWORD ExStyle, UINT Dpi) {
    static auto* const ForDpi =
        User32Function<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    // FALSE says that the window has no menu, so no menu bar is added to the frame.
    if (ForDpi == nullptr || ForDpi(&R, Style, FALSE, ExStyle, Dpi) == FALSE)
        AdjustWindowRectEx(&R, Style, FALSE, ExStyle);
    return R;
}

HFONT ControlFont(TScale S) {
    static std::map<int, HFONT> Fonts;
    // A new entry starts as nullptr, so a font that could not be made is tried again at the next
    // call for that scale.
    HFONT& Font = Fonts[S.PixelsPerInch];
    if (Font == nullptr) {
        Font = FontNamed(ControlFace(), S.Apply(11));
    }
    return Font;
}

COLORREF ToColorRef(TColor C) {
    // COLORREF has red in its lowest byte: red 1, green 2, blue 3 give 0x030201.
    return static_cast<COLORREF>(GetRValue(C) | (GetGValue(C) << 8) | (GetBValue(C) << 16));
}

HBRUSH FaceBrush() {
    // The layer's button face, not the system's: a form in clBtnFace matches
    // its panels and labels on every desktop.
    static HBRUSH Brush = CreateSolidBrush(ToColorRef(clBtnFace));
    return Brush;
}

std::exception_ptr& PendingException() {
    static std::exception_ptr Pending;
    return Pending;
}

void RethrowPending() {
    // The slot is emptied before the throw, so the exception is thrown once and Guard can store
    // the next one.
    if (std::exception_ptr E = std::exchange(PendingException(), nullptr))
        std::rethrow_exception(E);
}

void PaintCanvas(HDC DC, const RECT& Area, const TCanvas& Canvas) {
    // The area is cut to the canvas, so that no pixel outside the bitmap is read below. An area of
    // 300 × 200 from (0, 0) on a canvas of 200 × 150 leaves 200 × 150.
    const RECT Inside{std::max(Area.left, 0L), std::max(Area.top, 0L),
                      std::min(Area.right, static_cast<LONG>(Canvas.Width())),
                      std::min(Area.bottom, static_cast<LONG>(Canvas.Height()))};
    if (Inside.right <= Inside.left || Inside.bottom <= Inside.top) return;
    if (!Canvas.HasPicture()) {
        HBRUSH Fill = CreateSolidBrush(ToColorRef(Canvas.Fill()));
        FillRect(DC, &Inside, Fill);
        DeleteObject(Fill);
        return;
    }
    // 32 bits a pixel, top-down: rows need no padding, and each pixel is
    // the bitmap's R, G, B turned round into the device's B, G, R.
    const raster::Bitmap& B = Canvas.Bitmap();
    const int W = Inside.right - Inside.left;
    const int H = Inside.bottom - Inside.top;
    std::vector<std::uint32_t> Pixels(static_cast<std::size_t>(W) * static_cast<std::size_t>(H));
    // The bitmap's rows are taken as three bytes a pixel with nothing between them.
    const std::size_t Stride = static_cast<std::size_t>(B.width()) * 3;
    for (int Y = 0; Y < H; ++Y) {
        const std::uint8_t* Row = B.data() + static_cast<std::size_t>(Inside.top + Y) * Stride +
                                  static_cast<std::size_t>(Inside.left) * 3;
        std::uint32_t* Out =
            Pixels.data() + static_cast<std::size_t>(Y) * static_cast<std::size_t>(W);
        // Red 1, green 2, blue 3 become 0x00010203, which lies in memory as 3, 2, 1, 0.
        for (int X = 0; X < W; ++X, Row += 3)
            Out[X] = static_cast<std::uint32_t>(Row[2] | (Row[1] << 8) | (Row[0] << 16));
    }
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = W;
    // The minus sign marks the rows as top-down; a positive height would draw the picture upside
    // down.
    Info.bmiHeader.biHeight = -H;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    // The source starts at (0, 0) because Pixels holds only the cut-out part, not the whole
    // bitmap.
    SetDIBitsToDevice(DC, Inside.left, Inside.top, static_cast<DWORD>(W), static_cast<DWORD>(H), 0,
                      0, 0, static_cast<UINT>(H), Pixels.data(), &Info, DIB_RGB_COLORS);
}

void Attach(HWND Window, TMessageTarget* Target) {
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Target));
}

TMessageTarget* TargetOf(HWND Window) {
    return reinterpret_cast<TMessageTarget*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
}

bool ContainerMessage(UINT Message, WPARAM W, LPARAM L, LRESULT& Result) {
    switch (Message) {
        case WM_COMMAND:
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
            // The brush fills the control's background and the DC's colour goes behind its text,
            // so both must be the same face colour.
            Result = reinterpret_cast<LRESULT>(FaceBrush());
            return true;
        }
        default:
            return false;
    }
}

}  // namespace vcl_win32

namespace vcl_win32 {

namespace {

LRESULT CALLBACK OwnProc(HWND Window, UINT Message, WPARAM W, LPARAM L) {
    return Guard([&]() -> LRESULT {
        LRESULT Result = 0;
        // The target is null until Attach has run, so the messages sent while CreateWindowExW is
        // still at work pass on to the shared and default handling.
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
            // Comparing pointers is enough here, as the loop runs over the very constants. Only
            // forms get the icon.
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
    // The classes must exist before a window of them can be created. The window starts with no
    // size, and the caller places it.
    RegisterClasses();
    return CreateWindowExW(ExStyle, Class, L"", Style, 0, 0, 0, 0, Parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

HWND Parking() {
    // Without WS_VISIBLE the window is created hidden. The thread that makes the first call owns
    // it, and messages posted to it arrive in that thread's queue.
    static HWND Window = CreateOwn(PanelClass, WS_POPUP, WS_EX_TOOLWINDOW, nullptr);
    return Window;
}

}  // namespace vcl_win32
