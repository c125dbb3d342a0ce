#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PendingException.h"
#include "WideText.h"
#include "WidgetSet.h"
#include "vcl/Centring.h"
#include "vcl/MessageLayout.h"

namespace vcl_win32 {

namespace {

// The text of the box being opened, until the hook has laid it out.
const std::string* Pending = nullptr;
// The hook that lays it out, until it has: while it is set, every message
// the thread sends goes through it, three calls to Wine's server each.
HHOOK Opening = nullptr;

// The id of the system box's text.
constexpr int TextId = 0xFFFF;

RECT RectIn(HWND Parent, HWND Child) {
    RECT R;
    GetWindowRect(Child, &R);
    MapWindowPoints(nullptr, Parent, reinterpret_cast<POINT*>(&R), 2);
    return R;
}

bool IsButton(HWND Window) {
    wchar_t Class[16] = {};
    GetClassNameW(Window, Class, 16);
    return CompareStringOrdinal(Class, -1, L"Button", -1, TRUE) == CSTR_EQUAL;
}

bool IsDialog(HWND Window) {
    wchar_t Class[16] = {};
    GetClassNameW(Window, Class, 16);
    return CompareStringOrdinal(Class, -1, L"#32770", -1, FALSE) == CSTR_EQUAL;
}

// U+061C, U+200E, U+200F, U+202A … U+202E and U+2066 … U+2069.
std::size_t BidiControls(std::wstring_view Text) {
    return static_cast<std::size_t>(std::count_if(Text.begin(), Text.end(), [](wchar_t C) {
        return C == 0x061C || C == 0x200E || C == 0x200F || (C >= 0x202A && C <= 0x202E) ||
               (C >= 0x2066 && C <= 0x2069);
    }));
}

// A white bitmap in a DC's font on which lines are drawn to see how far
// their ink goes.
class TInkGauge {
  public:
    TInkGauge(HDC DC, int Width, int Height) : Width_(Width), Height_(Height) {
        BITMAPINFO Info{};
        Info.bmiHeader = {sizeof(BITMAPINFOHEADER), Width, -Height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        Memory_ = CreateCompatibleDC(DC);
        Bitmap_ = CreateDIBSection(DC, &Info, DIB_RGB_COLORS, &Bits_, nullptr, 0);
        if (Memory_ == nullptr || Bitmap_ == nullptr) return;
        OldBitmap_ = SelectObject(Memory_, Bitmap_);
        OldFont_ = SelectObject(Memory_, GetCurrentObject(DC, OBJ_FONT));
        SetTextColor(Memory_, COLORREF{0});  // black
        SetBkMode(Memory_, TRANSPARENT);
    }
    ~TInkGauge() {
        if (OldBitmap_ != nullptr) {
            SelectObject(Memory_, OldFont_);
            SelectObject(Memory_, OldBitmap_);
        }
        if (Bitmap_ != nullptr) DeleteObject(Bitmap_);
        if (Memory_ != nullptr) DeleteDC(Memory_);
    }
    TInkGauge(const TInkGauge&) = delete;
    TInkGauge& operator=(const TInkGauge&) = delete;

    int Width() const { return Width_; }

    // How far to the right Line, drawn as DrawText draws it at Format, puts
    // ink within the first Limit columns (Limit when it reaches there).
    int Reach(std::wstring_view Line, UINT Format, int Limit) {
        Limit = std::min(Limit, Width_);
        if (OldBitmap_ == nullptr) return Limit;
        RECT R{0, 0, Limit, Height_};
        FillRect(Memory_, &R, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        DrawTextW(Memory_, Line.data(), static_cast<int>(Line.size()), &R, Format | DT_SINGLELINE);
        GdiFlush();
        const auto* Pixels = static_cast<const std::uint32_t*>(Bits_);
        for (int X = Limit - 1; X >= 0; --X) {
            for (int Y = 0; Y < Height_; ++Y) {
                if ((Pixels[static_cast<std::size_t>(Y) * Width_ + X] & 0xFFFFFF) != 0xFFFFFF)
                    return X + 1;
            }
        }
        return 0;
    }

  private:
    int Width_;
    int Height_;
    HDC Memory_ = nullptr;
    HBITMAP Bitmap_ = nullptr;
    void* Bits_ = nullptr;
    HGDIOBJ OldBitmap_ = nullptr;
    HGDIOBJ OldFont_ = nullptr;
};

// Lays the text out in the box's own font, as wide and as high as the work
// area leaves once the box's frame, icon and button are counted, and sizes
// the text, the box and its button to it, centred in the work area. The
// system's box would break no word, and Wine's re-breaks a line wider than
// its default and counts each such break twice.
void Fit(HWND Box, const std::string& Text) {
    HWND Static = GetDlgItem(Box, TextId);
    if (Static == nullptr) return;
    HMONITOR Monitor =
        MonitorFromWindow(GetWindow(Box, GW_OWNER) != nullptr ? GetWindow(Box, GW_OWNER) : Box,
                          MONITOR_DEFAULTTONEAREST);
    MONITORINFO Info{};
    Info.cbSize = sizeof Info;
    GetMonitorInfoW(Monitor, &Info);
    const RECT& Work = Info.rcWork;
    RECT Outer;
    GetWindowRect(Box, &Outer);
    const RECT Old = RectIn(Box, Static);
    const int OldWidth = Old.right - Old.left;
    const int OldHeight = Old.bottom - Old.top;

    HDC DC = GetDC(Static);
    HGDIOBJ OldFont =
        SelectObject(DC, reinterpret_cast<HFONT>(SendMessageW(Static, WM_GETFONT, 0, 0)));
    // As the box's text draws a line: tabs expanded, '&' as itself.
    constexpr UINT Format = DT_NOPREFIX | DT_EXPANDTABS;
    TEXTMETRICW Metrics{};
    GetTextMetricsW(DC, &Metrics);
    const int LineHeight = std::max(static_cast<int>(Metrics.tmHeight), 1);
    const int FrameWidth = (Outer.right - Outer.left) - OldWidth;
    const int MaxWidth = std::max(static_cast<int>(Work.right - Work.left) - FrameWidth, 100);
    std::optional<TInkGauge> Gauge;
    const auto Advance = [DC](const std::wstring& W) {
        RECT R{0, 0, 0, 0};
        DrawTextW(DC, W.c_str(), static_cast<int>(W.size()), &R,
                  Format | DT_SINGLELINE | DT_CALCRECT);
        return static_cast<int>(R.right - R.left);
    };
    // Wine draws a line with bidirectional controls reordered, some
    // controls as blanks or boxes that no measuring call counts
    // (DT_CALCRECT, GetTextExtentPoint32W, GetCharacterPlacementW and
    // Uniscribe all give them none): such a line is measured as drawn. No
    // control draws wider than the widest character.
    const auto Room = [&Metrics](int Width, std::size_t Controls) {
        return static_cast<int>(std::min<std::size_t>(
            static_cast<std::size_t>(Width) + 2 +
                Controls * static_cast<std::size_t>(std::max<LONG>(Metrics.tmMaxCharWidth, 1)),
            INT_MAX / 2));
    };
    const auto Drawn = [&](const std::wstring& W, int Width, int Within) {
        if (!Gauge || Gauge->Width() < Within) {
            Gauge.reset();
            Gauge.emplace(DC, std::max(Within, 2 * MaxWidth), LineHeight);
        }
        return std::max(Width, Gauge->Reach(W, Format, Within));
    };
    const TMeasure Measure = MeasuredOnce([&](std::string_view S) {
        const std::wstring W = Widen(S);
        const int Width = Advance(W);
        const std::size_t Controls = BidiControls(W);
        return Controls == 0 ? Width : Drawn(W, Width, Room(Width, Controls));
    });
    const int FrameHeight = (Outer.bottom - Outer.top) - OldHeight;
    const TLayoutLimits Limits{
        .MaxWidth = MaxWidth,
        .MaxLines = static_cast<std::size_t>(
            std::max((static_cast<int>(Work.bottom - Work.top) - FrameHeight) / LineHeight, 1))};
    const TMessageLayout Layout = LayoutMessage(WithLfBreaks(Text), Limits, Measure);
    std::string Shown;
    for (std::size_t I = 0; I < Layout.Lines.size(); ++I)
        Shown += (I == 0 ? "" : "\n") + Layout.Lines[I];
    const int Widest = *std::max_element(Layout.Widths.begin(), Layout.Widths.end());
    const std::wstring Wide = Widen(Shown);
    // At that width no line breaks again; the height is what the box's
    // text will draw.
    RECT Needed{0, 0, std::max(Widest, 1), 0};
    DrawTextW(DC, Wide.c_str(), static_cast<int>(Wide.size()), &Needed,
              Format | DT_WORDBREAK | DT_CALCRECT);
    Gauge.reset();
    SelectObject(DC, OldFont);
    ReleaseDC(Static, DC);

    const int Width = std::max(Widest, OldWidth);
    const int Height = Needed.bottom - Needed.top;
    SetWindowTextW(Static, Wide.c_str());
    SetWindowPos(Static, nullptr, 0, 0, Width, Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    // The button row sits below the text and the icon, centred.
    int OldBottom = Old.bottom;
    int NewBottom = Old.top + Height;
    std::vector<HWND> Buttons;
    for (HWND C = GetWindow(Box, GW_CHILD); C != nullptr; C = GetWindow(C, GW_HWNDNEXT)) {
        if (C == Static) continue;
        if (IsButton(C)) {
            Buttons.push_back(C);
        } else {
            OldBottom = std::max(OldBottom, static_cast<int>(RectIn(Box, C).bottom));
            NewBottom = std::max(NewBottom, static_cast<int>(RectIn(Box, C).bottom));
        }
    }
    const int Wider = Width - OldWidth;
    const int Lower = NewBottom - OldBottom;
    for (HWND B : Buttons) {
        const RECT R = RectIn(Box, B);
        SetWindowPos(B, nullptr, R.left + Wider / 2, R.top + Lower, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const int BoxWidth = Outer.right - Outer.left + Wider;
    const int BoxHeight = Outer.bottom - Outer.top + Lower;
    const TRect Placed = CentredIn({static_cast<int>(Work.left), static_cast<int>(Work.top),
                                    static_cast<int>(Work.right), static_cast<int>(Work.bottom)},
                                   BoxWidth, BoxHeight);
    SetWindowPos(Box, nullptr, Placed.Left, Placed.Top, BoxWidth, BoxHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Once the box has laid itself out: its dialog routine has returned from
// WM_INITDIALOG.
LRESULT CALLBACK WatchOpening(int Code, WPARAM W, LPARAM L) {
    const auto& Message = *reinterpret_cast<const CWPRETSTRUCT*>(L);
    if (Code == HC_ACTION && Message.message == WM_INITDIALOG && Pending != nullptr &&
        IsDialog(Message.hwnd)) {
        const std::string& Text = *std::exchange(Pending, nullptr);
        UnhookWindowsHookEx(std::exchange(Opening, nullptr));
        Guard([&]() -> LRESULT {
            Fit(Message.hwnd, Text);
            return 0;
        });
    }
    return CallNextHookEx(nullptr, Code, W, L);
}

}  // namespace

void TWin32WidgetSet::ShowError(const std::string& Title, const std::string& Text) {
    // The text goes in once the box has laid itself out and its frame can be
    // measured.
    Opening = SetWindowsHookExW(WH_CALLWNDPROCRET, WatchOpening, nullptr, GetCurrentThreadId());
    const bool Hooked = Opening != nullptr;
    Pending = Hooked ? &Text : nullptr;
    // Owned by the active form, which it keeps disabled while it is shown.
    HWND Owner = GetActiveWindow();
    MessageBoxW(Owner, Hooked ? L"" : Widen(ValidUtf8(Text)).c_str(), Widen(Title).c_str(),
                MB_OK | MB_ICONERROR);
    Pending = nullptr;
    if (Opening != nullptr) UnhookWindowsHookEx(std::exchange(Opening, nullptr));
    RethrowPending();
}

}  // namespace vcl_win32
