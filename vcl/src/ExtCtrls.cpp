#include "vcl/ExtCtrls.h"

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, WidgetSet().NewPanel()) {}

TImage::TImage(TComponent* AOwner)
    : TControl(AOwner, WidgetSet().NewImage()), Peer_(static_cast<TNativeImage&>(Handle())) {}

TImage::~TImage() {
    Peer_.SetCanvas(nullptr);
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
            [this](const TRect& R) { Peer_.Invalidate(R); }, S);
        Canvas_->Brush->Color = clWhite;
        Peer_.SetCanvas(Canvas_.get());
    }
    return Canvas_.get();
}
