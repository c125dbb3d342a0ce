#include "ErrorBox.h"

#include <algorithm>

#include "Toolkit.h"
#include "WidgetSet.h"
#include "vcl/Dialogs.h"

namespace vcl_win32 {

namespace {

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";  // …

bool IsContinuation(char C) {
    return (static_cast<unsigned char>(C) & 0xC0) == 0x80;
}

}  // namespace

namespace {

std::string Joined(const std::vector<std::string>& Lines) {
    std::string Out;
    for (const std::string& L : Lines) {
        if (!Out.empty() || &L != &Lines.front()) Out += '\n';
        Out += L;
    }
    return Out;
}

// Text with the middle of its quoted part shortened as little as fits.
std::string Shortened(const std::string& Text, const std::function<bool(std::string_view)>& Fits) {
    if (Fits(Text)) return Text;
    const std::size_t Open = Text.find('\'');
    const std::size_t Close = Text.rfind('\'');
    if (Open == std::string::npos || Close <= Open + 1) return Text;
    // Keep K bytes of the quoted part, half from each end, whole characters;
    // the most that fits, found by halving.
    const std::string_view Quoted = std::string_view(Text).substr(Open + 1, Close - Open - 1);
    const auto Keep = [&](std::size_t K) {
        std::size_t Head = K / 2;
        while (Head > 0 && IsContinuation(Quoted[Head]))
            --Head;
        std::size_t Tail = Quoted.size() - (K - K / 2);
        while (Tail < Quoted.size() && IsContinuation(Quoted[Tail]))
            ++Tail;
        std::string Out = Text.substr(0, Open + 1);
        Out.append(Quoted.substr(0, Head));
        Out.append(Ellipsis);
        Out.append(Quoted.substr(Tail));
        Out.append(Text, Close, std::string::npos);
        return Out;
    };
    std::size_t Lo = 0;
    std::size_t Hi = Quoted.size();
    while (Lo + 1 < Hi) {
        const std::size_t Mid = Lo + (Hi - Lo) / 2;
        if (Fits(Keep(Mid))) {
            Lo = Mid;
        } else {
            Hi = Mid;
        }
    }
    return Keep(Lo);
}

}  // namespace

std::string FitErrorText(const std::string& Text, int MaxWidth, std::size_t MaxLines,
                         const std::function<int(std::string_view)>& Measure) {
    const auto Fits = [&](std::string_view T) {
        return WrapText(T, MaxWidth, Measure, MaxLines + 1).size() <= MaxLines;
    };
    // Broken into lines here: the system's box breaks no word, so one long
    // word would make it wider than the screen.
    return Joined(WrapText(Shortened(Text, Fits), MaxWidth, Measure, MaxLines));
}

void TWin32WidgetSet::ShowError(const std::string& Title, const std::string& Text) {
    // Measured in the font the system's box writes in, within half the
    // work area's width and height: the box adds its icon, button and frame.
    NONCLIENTMETRICSW Metrics{};
    Metrics.cbSize = sizeof Metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof Metrics, &Metrics, 0);
    RECT Work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &Work, 0);
    HFONT Font = CreateFontIndirectW(&Metrics.lfMessageFont);
    HDC DC = GetDC(nullptr);
    HGDIOBJ Old = SelectObject(DC, Font);
    TEXTMETRICW Line{};
    GetTextMetricsW(DC, &Line);
    const auto Measure = [DC](std::string_view S) {
        const std::wstring W = Widen(S);
        SIZE Size{};
        GetTextExtentPoint32W(DC, W.c_str(), static_cast<int>(W.size()), &Size);
        return static_cast<int>(Size.cx);
    };
    const int LineHeight = std::max(static_cast<int>(Line.tmHeight), 1);
    const auto MaxLines = static_cast<std::size_t>(
        std::max(static_cast<int>(Work.bottom - Work.top) / 2 / LineHeight, 1));
    const std::string Shown = FitErrorText(
        Text, std::max(static_cast<int>(Work.right - Work.left) / 2, 100), MaxLines, Measure);
    SelectObject(DC, Old);
    ReleaseDC(nullptr, DC);
    DeleteObject(Font);

    // Owned by the active form, which it keeps disabled while it is shown.
    HWND Owner = GetActiveWindow();
    MessageBoxW(Owner, Widen(Shown).c_str(), Widen(Title).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace vcl_win32
