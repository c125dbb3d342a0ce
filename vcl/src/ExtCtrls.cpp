#include "vcl/ExtCtrls.h"

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner, WidgetSet().NewPanel()) {}

TImage::TImage(TComponent* AOwner)
    : TControl(AOwner, WidgetSet().NewImage()), Peer_(static_cast<TNativeImage&>(Handle())) {}

TImage::~TImage() {
    Peer_.SetCanvas(nullptr);
}

TCanvas* TImage::GetCanvas() {
    if (!Canvas_) {
        Canvas_ = std::make_unique<TCanvas>(Width_, Height_, clWhite,
                                            [this](const TRect& R) { Peer_.Invalidate(R); });
        Canvas_->Brush->Color = clWhite;
        Peer_.SetCanvas(Canvas_.get());
    }
    return Canvas_.get();
}
