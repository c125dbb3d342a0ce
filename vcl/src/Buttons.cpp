#include "vcl/Buttons.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "PushWidget.h"
#include "Toolkit.h"
#include "vcl/Forms.h"

namespace {

constexpr int GlyphSize = 16;
constexpr int GlyphGap = 4;

// An open door with an arrow leaving through it.
void DrawCloseGlyph(int X, int Y, bool Active) {
    const Fl_Color Frame = Active ? fl_rgb_color(64, 64, 64) : FL_INACTIVE_COLOR;
    const Fl_Color Door = Active ? fl_rgb_color(160, 96, 40) : FL_INACTIVE_COLOR;
    const Fl_Color Arrow = Active ? fl_rgb_color(0, 128, 0) : FL_INACTIVE_COLOR;
    fl_color(Frame);
    fl_rect(X + 1, Y + 1, 9, 14);
    fl_color(Door);
    fl_polygon(X + 2, Y + 2, X + 6, Y + 4, X + 6, Y + 15, X + 2, Y + 14);
    fl_color(Frame);
    fl_point(X + 5, Y + 9);
    fl_color(Arrow);
    fl_rectf(X + 8, Y + 7, 5, 3);
    fl_polygon(X + 12, Y + 4, X + 15, Y + 8, X + 12, Y + 12);
}

class TBitBtnWidget : public vcl_detail::TPushWidget {
  public:
    explicit TBitBtnWidget(TBitBtn* B) : TPushWidget(B), Button_(B) {}

    void draw() override {
        const bool Down = value() != 0;
        draw_box(Down ? fl_down(box()) : box(), Down ? selection_color() : color());
        const bool Glyph = Button_->Kind == bkClose;
        int LabelW = 0;
        int LabelH = 0;
        measure_label(LabelW, LabelH);
        const int Total = (Glyph ? GlyphSize + GlyphGap : 0) + LabelW;
        // Content moves by a pixel while the button is held down.
        const int Shift = Down ? 1 : 0;
        int X = x() + (w() - Total) / 2 + Shift;
        if (Glyph) {
            DrawCloseGlyph(X, y() + (h() - GlyphSize) / 2 + Shift, active_r() != 0);
            X += GlyphSize + GlyphGap;
        }
        draw_label(X, y() + Shift, LabelW, h(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
        if (Fl::focus() == this) draw_focus();
    }

  private:
    TBitBtn* Button_;
};

}  // namespace

TBitBtn::TBitBtn(TComponent* AOwner)
    : TButton(AOwner, vcl_detail::MakeWidget<TBitBtnWidget>(this)) {}

void TBitBtn::Click() {
    if (Kind == bkClose) {
        if (TForm* Form = ParentForm()) {
            Form->Close();
            return;
        }
    }
    TButton::Click();
}
