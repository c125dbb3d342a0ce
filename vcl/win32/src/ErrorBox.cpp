#include <algorithm>
#include <string>
#include <vector>

#include "Toolkit.h"
#include "WidgetSet.h"
#include "vcl/MessageLayout.h"

namespace vcl_win32 {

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
    const TLayoutLimits Limits{
        .MaxWidth = std::max(static_cast<int>(Work.right - Work.left) / 2, 100),
        .MaxLines = MaxLines};
    // Broken into lines here: the system's box breaks no word, so one long
    // word would make it wider than the screen.
    const std::vector<std::string> Lines = LayoutMessage(Text, Limits, Measure).Lines;
    std::string Shown;
    for (std::size_t I = 0; I < Lines.size(); ++I)
        Shown += (I == 0 ? "" : "\n") + Lines[I];
    SelectObject(DC, Old);
    ReleaseDC(nullptr, DC);
    DeleteObject(Font);

    // Owned by the active form, which it keeps disabled while it is shown.
    HWND Owner = GetActiveWindow();
    MessageBoxW(Owner, Widen(Shown).c_str(), Widen(Title).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace vcl_win32
