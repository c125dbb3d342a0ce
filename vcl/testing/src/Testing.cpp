// The part of the test support that needs no backend.
#include "vcl/Testing.h"

namespace Testing {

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
    if (Form == nullptr) return nullptr;
    for (TControl* C : Form->TabStops()) {
        if (C->Handle().Focused()) return C;
    }
    return nullptr;
}

}  // namespace Testing
