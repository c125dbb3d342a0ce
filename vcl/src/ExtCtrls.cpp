#include "vcl/ExtCtrls.h"

#include <FL/Enumerations.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Widget.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "Toolkit.h"

namespace {

using vcl_detail::TControlLink;

class TPanelWidget : public Fl_Group, public TControlLink {
  public:
    explicit TPanelWidget(TControl* C) : Fl_Group(0, 0, 0, 0), TControlLink(C) {
        end();
        box(FL_THIN_UP_BOX);
        // Children keep their place and size.
        resizable(nullptr);
    }

    void draw() override {
        if ((damage() & ~FL_DAMAGE_CHILD) != 0) draw_box();
        // Controls are cut off at the panel's edges (the platform clips child
        // windows to their parent).
        fl_push_clip(x(), y(), w(), h());
        draw_children();
        fl_pop_clip();
    }
};

class TImageWidget : public Fl_Widget, public TControlLink {
  public:
    explicit TImageWidget(TImage* I) : Fl_Widget(0, 0, 0, 0), TControlLink(I), Image_(I) {
        box(FL_NO_BOX);
    }

    void draw() override {
        if (!Image_->HasCanvas()) return;
        vcl_detail::DrawBitmap(Image_->Canvas->Bitmap(), x(), y(), w(), h());
    }

  private:
    TImage* Image_;
};

}  // namespace

TPanel::TPanel(TComponent* AOwner)
    : TWinControl(AOwner, vcl_detail::MakeWidget<TPanelWidget>(this)) {}

TImage::TImage(TComponent* AOwner) : TControl(AOwner, vcl_detail::MakeWidget<TImageWidget>(this)) {}

TImage::~TImage() = default;

TCanvas* TImage::GetCanvas() {
    if (!Canvas_) {
        Canvas_ = std::make_unique<TCanvas>(Width_, Height_, clWhite);
        Canvas_->Brush->Color = clWhite;
        Canvas_->Repaint_ = [this] { Widget()->redraw(); };
        Widget()->redraw();
    }
    return Canvas_.get();
}
