/*
 * Creates panels and images; an image makes its canvas at the first GetCanvas, sized in device
 * pixels, and rescales it along with the control.
 */
#include "vcl/ExtCtrls.h"

TPanel::TPanel(TComponent* AOwner)
    : TWinControl(AOwner, WidgetSet().NewControl(TControlKind::Panel, {})) {}

TImage::TImage(TComponent* AOwner)
    : TControl(AOwner, WidgetSet().NewControl(TControlKind::Image, {})) {}

TImage::~TImage() {
    // The canvas is destroyed after this body, so the control must let go of it first.
    Handle().SetCanvas(nullptr);
}

void TImage::ApplyScale() {
    TControl::ApplyScale();
    if (Canvas_) Canvas_->SetScale(Scale());
}

TCanvas* TImage::GetCanvas() {
    if (!Canvas_) {
        const TScale S = Scale();
        Canvas_ = std::make_unique<TCanvas>(
            S.Apply(Width_), S.Apply(Height_), clWhite,
            [this](const TRect& R) { Handle().Invalidate(R); }, S);
        Canvas_->Brush->Color = clWhite;
        Handle().SetCanvas(Canvas_.get());
    }
    return Canvas_.get();
}
