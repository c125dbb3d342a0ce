#pragma once

#include <functional>
#include <string>
#include <vector>

#include "vcl/Forms.h"
#include "vcl/Graphics.h"

// Driving the layer from tests inside the process: pumping the event loop,
// delivering input the way the loop would, watching canvases and message
// boxes. Linked by tests only (vcl_testing), never by the programs.
namespace Testing {

// A message box on screen, as tests see it (SetMessageBoxHook).
class TMessageBox {
  public:
    struct TImpl;
    explicit TMessageBox(TImpl& Impl) : Impl_(Impl) {}
    TMessageBox(const TMessageBox&) = delete;
    TMessageBox& operator=(const TMessageBox&) = delete;

    std::string Title() const;
    // The text as shown, one entry a line.
    std::vector<std::string> Lines() const;
    // Screen rectangles of the box's client area and of its OK button.
    TRect Bounds() const;
    TRect OkBounds() const;
    bool OkFocused() const;
    // Closes the box as its OK button would.
    void Dismiss();

    TImpl& Impl() const { return Impl_; }

  private:
    TImpl& Impl_;
};

// Records every drawing call on Canvas while it lives; the canvas's own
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

// The control of the main form that has the keyboard focus, or nullptr
// (also when the focus is in a message box).
TControl* FocusedControl();

// Runs the event loop until Condition holds or TimeoutSeconds pass; returns
// Condition() at the end. Needs a display.
bool PumpUntil(const std::function<bool()>& Condition, double TimeoutSeconds);

// Runs Action from the event loop once, after Seconds (0: at the next turn
// of the loop). Works inside Application->Run() and inside message boxes.
void Post(std::function<void()> Action, double Seconds = 0);

enum class TKey { Tab, BackTab, Return, Escape, Space };

// A key press (and release) delivered to the form's window as the loop
// delivers keys from the server: to the focused control first, then as a
// shortcut. Needs the form shown.
void PressKey(TForm& Form, TKey Key);
void PressKey(TMessageBox& Box, TKey Key);
// Types the UTF-8 text into the focused control, one character a key.
void TypeText(TForm& Form, const std::string& Text);

// Asks the form (or box) to close the way its close box does: a
// WM_DELETE_WINDOW message sent through the X server. Needs it shown.
void SendCloseRequest(TForm& Form);
void SendCloseRequest(TMessageBox& Box);

// Called whenever a message box is on screen with its OK button focused,
// once per box, from inside the box's modal loop; Box.Dismiss() or a key
// press closes it. An empty hook removes it.
void SetMessageBoxHook(std::function<void(TMessageBox& Box)> Hook);

// The X window of a shown form, else 0.
unsigned long WindowId(const TForm& Form);

// The desktop's work area on the first screen. Needs a display.
TRect WorkArea();

}  // namespace Testing
