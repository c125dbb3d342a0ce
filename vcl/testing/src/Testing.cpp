// The part of the test support that needs no backend.
#include "vcl/Testing.h"

namespace Testing {

TCanvasRecorder::TCanvasRecorder(TCanvas& Canvas)
    : Canvas_(Canvas), Previous_(std::move(Canvas.OnChange)) {
    // The handler holds this recorder's address, which a copy or move would leave pointing at the
    // old object.
    Canvas_.OnChange = [this](const TCanvasOperation& Op, const TRect& Changed) {
        Operations_.push_back(Op);
        if (Previous_) Previous_(Op, Changed);
    };
}

// Puts back the handler found at construction, so recorders nested on one canvas must end in
// reverse order.
TCanvasRecorder::~TCanvasRecorder() {
    Canvas_.OnChange = std::move(Previous_);
}

void Click(TControl& Control) {
    DispatchEvent(&Control, [&Control] { Control.Click(); });
}

TRect ClientPlace(const TControl& Control) {
    TRect R{Control.Left, Control.Top, Control.Left + Control.Width, Control.Top + Control.Height};
    // Stops at the form, whose own position is not added: a button at 5 in a panel at 20 gives 25.
    for (const TWinControl* P = Control.Parent; P != nullptr && P->Parent != nullptr;
         P = P->Parent) {
        R = {R.Left + P->Left, R.Top + P->Top, R.Right + P->Left, R.Bottom + P->Top};
    }
    return R;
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
