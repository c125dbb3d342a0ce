#include "ErrorBox.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>

#include "BidiText.h"
#include "DesktopScale.h"
#include "FontFallback.h"
#include "FrameExtents.h"
#include "MonitorArea.h"
#include "Program.h"
#include "PushButton.h"
#include "Toolkit.h"
#include "WidgetSet.h"
#include "WindowTitle.h"
#include "vcl/Centring.h"
#include "vcl/MessageLayout.h"

namespace vcl_fltk {

namespace {

// At scale 1: the box scales them as it does its font.
constexpr int DesignMargin = 12;
constexpr int DesignIconSize = 32;
constexpr int DesignButtonWidth = 75;
constexpr int DesignButtonHeight = 23;
// Room for the window manager's title bar and frame, which do not scale.
constexpr int FrameAllowance = 40;

// A red disc with a white cross.
class TErrorIcon : public Fl_Widget {
  public:
    TErrorIcon(int X, int Y, int Size) : Fl_Widget(X, Y, Size, Size) {}

    void draw() override {
        const TScale S = DesktopScale();
        fl_color(fl_rgb_color(200, 24, 24));
        fl_pie(x(), y(), w(), h(), 0, 360);
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID | FL_CAP_ROUND, S.PenWidth(3));
        const int In = S.Apply(10);
        fl_line(x() + In, y() + In, x() + w() - 1 - In, y() + h() - 1 - In);
        fl_line(x() + w() - 1 - In, y() + In, x() + In, y() + h() - 1 - In);
        fl_line_style(0);
    }
};

// Lines of text drawn as they stand, one drawing request a line at most, with
// fonts that have the characters the main font lacks.
class TTextLines : public Fl_Widget {
  public:
    TTextLines(int X, int Y, int W, int H, const std::vector<std::string>& Lines)
        : Fl_Widget(X, Y, W, H), Lines_(Lines) {}

    void draw() override {
        fl_font(FL_HELVETICA, DesktopScale().Apply(FontSize));
        fl_color(FL_FOREGROUND_COLOR);
        const int LineHeight = fl_height();
        const int Baseline = LineHeight - fl_descent();
        for (std::size_t I = 0; I < Lines_.size(); ++I) {
            DrawFallbackText(VisualLine(Lines_[I]), x(),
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

}  // namespace

void TFltkWidgetSet::ShowError(const std::string& Title, const std::string& Text) {
    OpenDisplay();
    // The window the user was in when the error came: the box goes on its
    // monitor.
    const TRect Area = MonitorWorkArea(Fl::first_window());
    const int AreaW = Area.Width();
    const int AreaH = Area.Height();
    const TScale S = DesktopScale();
    const int Margin = S.Apply(DesignMargin);
    const int IconSize = S.Apply(DesignIconSize);
    const int ButtonWidth = S.Apply(DesignButtonWidth);
    const int ButtonHeight = S.Apply(DesignButtonHeight);
    fl_font(FL_HELVETICA, S.Apply(FontSize));
    // As drawn: in visual order, Arabic joined.
    const TMeasure Measure =
        MeasuredOnce([](std::string_view S) { return FallbackTextWidth(VisualLine(S)); });

    // As wide as three quarters of the work area at most, as tall as all of
    // it, the window manager's frame included.
    const int TextX = Margin + IconSize + Margin;
    const int MaxTextWidth = std::max(AreaW * 3 / 4 - TextX - Margin, 100);
    const int LineHeight = fl_height();
    const int MaxTextHeight = AreaH - FrameAllowance - 3 * Margin - ButtonHeight;
    const auto MaxLines = static_cast<std::size_t>(std::max(MaxTextHeight / LineHeight, 1));

    const TMessageLayout Layout =
        LayoutMessage(WithLfBreaks(Text), {MaxTextWidth, MaxLines}, Measure);
    const std::vector<std::string>& Lines = Layout.Lines;
    const int TextWidth = *std::max_element(Layout.Widths.begin(), Layout.Widths.end());
    const int TextHeight = static_cast<int>(Lines.size()) * LineHeight;
    const int ContentHeight = std::max(IconSize, TextHeight);
    const int BoxW = std::max(TextX + TextWidth + Margin, ButtonWidth + 2 * Margin);
    const int BoxH = Margin + ContentHeight + Margin + ButtonHeight + Margin;
    // The frame is centred, not the client area within it: asked of the
    // window manager for a fixed-size window over the user's.
    Fl_Window* Over = Fl::first_window();
    const TFrameSides F = PredictFrameExtents([Over, BoxW, BoxH](unsigned long Xid) {
                              XSizeHints Fixed{};
                              Fixed.flags = PMinSize | PMaxSize;
                              Fixed.min_width = Fixed.max_width = BoxW;
                              Fixed.min_height = Fixed.max_height = BoxH;
                              XSetWMNormalHints(fl_display, Xid, &Fixed);
                              if (Over != nullptr && Over->shown())
                                  XSetTransientForHint(fl_display, Xid, fl_xid(Over));
                          }).value_or(TFrameSides{});
    const TRect Frame = CentredIn(Area, BoxW + F.Width(), BoxH + F.Height());

    // The widgets join the window as they are made; it deletes them.
    Fl_Group::current(nullptr);
    TErrorBoxWindow Window(Frame.Left + F.Left, Frame.Top + F.Top, BoxW, BoxH);
    Window.Title = Title;
    Window.Lines = Lines;
    Window.copy_label(Title.c_str());
    Window.xclass(vcl_fltk::ProgramName().c_str());
    new TErrorIcon(Margin, Margin, IconSize);
    new TTextLines(TextX, Margin + (ContentHeight - TextHeight) / 2, TextWidth, TextHeight,
                   Window.Lines);
    auto* Ok = new TPushButton();
    Ok->resize((BoxW - ButtonWidth) / 2, BoxH - Margin - ButtonHeight, ButtonWidth, ButtonHeight);
    Ok->label("OK");
    Ok->callback(HideWindow);
    Window.end();
    Fl_Group::current(nullptr);
    // Escape and the close box come here.
    Window.callback(HideWindow);
    Window.set_modal();
    Window.Ok = Ok;

    // The focus goes back where it was once the box is gone.
    Fl_Widget_Tracker Focus(Fl::focus());
    Window.show();
    Ok->take_focus();
    SetUtf8Names(&Window, Title);
    while (Window.shown())
        Fl::wait(1e20);
    if (Focus.exists() && Focus.widget() != nullptr) Focus.widget()->take_focus();
}

}  // namespace vcl_fltk
