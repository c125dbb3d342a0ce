// The part of the test support that needs no backend.
#include "vcl/Testing.h"

namespace Testing {

namespace {

TControl* FocusedIn(const TWinControl& Parent) {
    for (int I = 0; I < Parent.ControlCount(); ++I) {
        TControl* C = Parent.Controls(I);
        if (C->CanFocus() && C->Handle().Focused()) return C;
        if (const auto* Inner = dynamic_cast<const TWinControl*>(C)) {
            if (TControl* Found = FocusedIn(*Inner)) return Found;
        }
    }
    return nullptr;
}

}  // namespace

TCanvasRecorder::TCanvasRecorder(TCanvas& Canvas)
    : Canvas_(Canvas), Previous_(std::move(Canvas.OnChange)) {
    Canvas_.OnChange = [this](const TCanvasOperation& Op, const TRect& Changed) {
        Operations_.push_back(Op);
        if (Previous_) Previous_(Op, Changed);
    };
}

TCanvasRecorder::~TCanvasRecorder() {
    Canvas_.OnChange = std::move(Previous_);
}

void Click(TControl& Control) {
    DispatchEvent(&Control, [&Control] { Control.Click(); });
}

TControl* FocusedControl() {
    const TForm* Form = Application->MainForm();
    return Form != nullptr ? FocusedIn(*Form) : nullptr;
}

}  // namespace Testing
