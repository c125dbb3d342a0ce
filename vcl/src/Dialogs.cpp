#include "vcl/Dialogs.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cmath>
#include <utility>

#include "MessageBoxImpl.h"
#include "PushWidget.h"
#include "Toolkit.h"

namespace {

bool IsContinuation(char C) {
    return (static_cast<unsigned char>(C) & 0xC0) == 0x80;
}

std::size_t NextChar(std::string_view S, std::size_t I) {
    ++I;
    while (I < S.size() && IsContinuation(S[I]))
        ++I;
    return I;
}

std::size_t PrevChar(std::string_view S, std::size_t I) {
    --I;
    while (I > 0 && IsContinuation(S[I]))
        --I;
    return I;
}

// The length of the longest prefix of S, whole characters, that fits in
// MaxWidth; at least one character. Grows the prefix by doubling and then
// halves back, so a long S costs a few measurements of lines, not of S.
std::size_t FittingPrefix(std::string_view S, int MaxWidth,
                          const std::function<int(std::string_view)>& Measure) {
    std::size_t Lo = NextChar(S, 0);
    if (Lo == S.size() || Measure(S.substr(0, Lo)) > MaxWidth) return Lo;
    std::size_t Hi = Lo;
    for (std::size_t Step = 1;; Step *= 2) {
        // Here Hi == Lo, the longest prefix known to fit.
        for (std::size_t K = 0; K < Step && Hi < S.size(); ++K)
            Hi = NextChar(S, Hi);
        if (Measure(S.substr(0, Hi)) > MaxWidth) break;
        Lo = Hi;
        if (Lo == S.size()) return Lo;
    }
    while (NextChar(S, Lo) < Hi) {
        std::size_t Mid = Lo + (Hi - Lo) / 2;
        while (Mid < Hi && IsContinuation(S[Mid]))
            ++Mid;
        if (Mid <= Lo) Mid = NextChar(S, Lo);
        if (Mid >= Hi) break;
        if (Measure(S.substr(0, Mid)) <= MaxWidth) {
            Lo = Mid;
        } else {
            Hi = Mid;
        }
    }
    return Lo;
}

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";  // …

}  // namespace

std::vector<std::string> WrapText(std::string_view Text, int MaxWidth,
                                  const std::function<int(std::string_view)>& Measure,
                                  std::size_t MaxLines) {
    std::vector<std::string> Lines;
    if (MaxLines == 0) return Lines;
    std::string_view Rest = Text;
    bool Left = false;  // text beyond the last line
    for (;;) {
        const std::size_t End = Rest.find('\n');
        std::string_view Paragraph = Rest.substr(0, End);
        do {
            if (Lines.size() == MaxLines) {
                Left = true;
                break;
            }
            std::size_t N = Paragraph.empty() ? 0 : FittingPrefix(Paragraph, MaxWidth, Measure);
            std::size_t Skip = N;
            if (N < Paragraph.size()) {
                if (Paragraph[N] == ' ') {
                    Skip = N + 1;
                } else if (const std::size_t Space = Paragraph.rfind(' ', N);
                           Space != std::string_view::npos && Space > 0) {
                    N = Space;
                    Skip = Space + 1;
                }
            }
            Lines.emplace_back(Paragraph.substr(0, N));
            Paragraph.remove_prefix(Skip);
        } while (!Paragraph.empty());
        if (Left || End == std::string_view::npos) break;
        Rest.remove_prefix(End + 1);
        if (Lines.size() == MaxLines) {
            Left = true;
            break;
        }
    }
    if (Left) {
        std::string& Last = Lines.back();
        while (!Last.empty() && Measure(Last + std::string(Ellipsis)) > MaxWidth) {
            Last.resize(PrevChar(Last, Last.size()));
        }
        Last += Ellipsis;
    }
    return Lines;
}

// ---------------------------------------------------------------------------

namespace vcl_detail {
std::function<void(TMessageBox&)> MessageBoxHook;
}  // namespace vcl_detail

namespace {

constexpr int Margin = 12;
constexpr int IconSize = 32;
constexpr int ButtonWidth = 75;
constexpr int ButtonHeight = 23;
// Room for the window manager's title bar and frame.
constexpr int FrameAllowance = 40;

// A red disc with a white cross.
class TErrorIcon : public Fl_Widget {
  public:
    TErrorIcon(int X, int Y) : Fl_Widget(X, Y, IconSize, IconSize) {}

    void draw() override {
        fl_color(fl_rgb_color(200, 24, 24));
        fl_pie(x(), y(), w(), h(), 0, 360);
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID | FL_CAP_ROUND, 3);
        const int In = 10;
        fl_line(x() + In, y() + In, x() + w() - 1 - In, y() + h() - 1 - In);
        fl_line(x() + w() - 1 - In, y() + In, x() + In, y() + h() - 1 - In);
        fl_line_style(0);
    }
};

// Lines of text drawn byte for byte, with no interpretation at all.
class TTextLines : public Fl_Widget {
  public:
    TTextLines(int X, int Y, int W, int H, const std::vector<std::string>& Lines)
        : Fl_Widget(X, Y, W, H), Lines_(Lines) {}

    void draw() override {
        fl_font(FL_HELVETICA, vcl_detail::FontSize);
        fl_color(FL_FOREGROUND_COLOR);
        const int LineHeight = fl_height();
        const int Baseline = LineHeight - fl_descent();
        for (std::size_t I = 0; I < Lines_.size(); ++I) {
            fl_draw(Lines_[I].data(), static_cast<int>(Lines_[I].size()), x(),
                    y() + static_cast<int>(I) * LineHeight + Baseline);
        }
    }

  private:
    const std::vector<std::string>& Lines_;
};

void HideWindow(Fl_Widget* W, void* /*Data*/) {
    Fl_Window* Window = W->as_window() != nullptr ? W->as_window() : W->window();
    Window->hide();
}

void CallHook(void* Data) {
    // A copy: the hook may replace itself.
    const auto Hook = vcl_detail::MessageBoxHook;
    if (Hook) Hook(*static_cast<TMessageBox*>(Data));
}

}  // namespace

std::string TMessageBox::Title() const {
    return Impl_.Title;
}

std::vector<std::string> TMessageBox::Lines() const {
    return Impl_.Lines;
}

TRect TMessageBox::Bounds() const {
    const Fl_Window* W = Impl_.Window;
    return {W->x(), W->y(), W->x() + W->w(), W->y() + W->h()};
}

TRect TMessageBox::OkBounds() const {
    const Fl_Window* W = Impl_.Window;
    const Fl_Widget* B = Impl_.Ok;
    return {W->x() + B->x(), W->y() + B->y(), W->x() + B->x() + B->w(), W->y() + B->y() + B->h()};
}

bool TMessageBox::OkFocused() const {
    return Fl::focus() == Impl_.Ok;
}

void TMessageBox::Dismiss() {
    Impl_.Window->hide();
}

void ShowErrorBox(const std::string& Title, const std::string& Text) {
    vcl_detail::OpenDisplay();
    fl_font(FL_HELVETICA, vcl_detail::FontSize);
    const auto Measure = [](std::string_view S) {
        return static_cast<int>(std::ceil(fl_width(S.data(), static_cast<int>(S.size()))));
    };
    int AreaX = 0;
    int AreaY = 0;
    int AreaW = 0;
    int AreaH = 0;
    Fl::screen_work_area(AreaX, AreaY, AreaW, AreaH, 0);

    // As wide as three quarters of the work area at most, as tall as all of it.
    const int TextX = Margin + IconSize + Margin;
    const int MaxTextWidth = std::max(AreaW * 3 / 4 - TextX - Margin, 100);
    const int LineHeight = fl_height();
    const int MaxTextHeight = AreaH - FrameAllowance - 3 * Margin - ButtonHeight;
    const auto MaxLines = static_cast<std::size_t>(std::max(MaxTextHeight / LineHeight, 1));

    TMessageBox::TImpl Impl;
    Impl.Title = Title;
    Impl.Lines = WrapText(Text, MaxTextWidth, Measure, MaxLines);
    int TextWidth = 0;
    for (const std::string& L : Impl.Lines)
        TextWidth = std::max(TextWidth, Measure(L));
    const int TextHeight = static_cast<int>(Impl.Lines.size()) * LineHeight;
    const int ContentHeight = std::max(IconSize, TextHeight);
    const int BoxW = std::max(TextX + TextWidth + Margin, ButtonWidth + 2 * Margin);
    const int BoxH = Margin + ContentHeight + Margin + ButtonHeight + Margin;
    const int BoxX = AreaX + std::max((AreaW - BoxW) / 2, 0);
    const int BoxY = AreaY + std::max((AreaH - BoxH) / 2, 0);

    // The widgets join the window as they are made; it deletes them.
    Fl_Group::current(nullptr);
    Fl_Double_Window Window(BoxX, BoxY, BoxW, BoxH);
    Window.copy_label(Title.c_str());
    Window.xclass(vcl_detail::ProgramName().c_str());
    new TErrorIcon(Margin, Margin);
    new TTextLines(TextX, Margin + (ContentHeight - TextHeight) / 2, TextWidth, TextHeight,
                   Impl.Lines);
    auto* Ok = new vcl_detail::TPushWidget(nullptr);
    Ok->resize((BoxW - ButtonWidth) / 2, BoxH - Margin - ButtonHeight, ButtonWidth, ButtonHeight);
    Ok->label("OK");
    Ok->callback(HideWindow);
    Window.end();
    Fl_Group::current(nullptr);
    // Escape and the close box come here.
    Window.callback(HideWindow);
    Window.set_modal();
    Impl.Window = &Window;
    Impl.Ok = Ok;

    // The focus goes back where it was once the box is gone.
    Fl_Widget_Tracker Focus(Fl::focus());
    Window.show();
    Ok->take_focus();
    vcl_detail::SetUtf8Names(&Window, Title);
    TMessageBox Box(Impl);
    Fl::add_timeout(0.0, CallHook, &Box);
    while (Window.shown())
        Fl::wait(1e20);
    Fl::remove_timeout(CallHook, &Box);
    if (Focus.exists() && Focus.widget() != nullptr) Focus.widget()->take_focus();
}
