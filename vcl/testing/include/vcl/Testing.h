#pragma once

#include <vector>

#include "vcl/BackendTesting.h"
#include "vcl/Controls.h"
#include "vcl/Graphics.h"

// Driving the layer from tests inside the process. Linked by tests only
// (vcl_testing), never by the programs. What is declared here needs no
// backend and is defined beside this header; what each backend defines for
// itself is in vcl/BackendTesting.h, included here so that a test needs
// this header alone.
namespace Testing {

// Records every drawing call on Canvas while it lives, through the
// canvas's OnChange, which is there for this recorder alone; the canvas's own
// OnChange handler, if any, still runs.
class TCanvasRecorder {
  public:
    explicit TCanvasRecorder(TCanvas& Canvas);
    ~TCanvasRecorder();
    TCanvasRecorder(const TCanvasRecorder&) = delete;
    TCanvasRecorder& operator=(const TCanvasRecorder&) = delete;

    const std::vector<TCanvasOperation>& Operations() const { return Operations_; }
    void Clear() { Operations_.clear(); }

  private:
    TCanvas& Canvas_;
    decltype(TCanvas::OnChange) Previous_;
    std::vector<TCanvasOperation> Operations_;
};

// A click of the control as the user makes it, through the path clicks take:
// OnClick (or a close button's close) with exceptions going to
// Application->HandleException. Needs no display.
void Click(TControl& Control);

// Where the control shows in its form's client area: its bounds moved by
// those of every parent below the form, in the layer's pixels.
TRect ClientPlace(const TControl& Control);

// The control of the main form that has the keyboard focus, or nullptr
// (also when the focus is in a message box).
TControl* FocusedControl();

}  // namespace Testing
