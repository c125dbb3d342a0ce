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

// A message box on screen as SetMessageBoxHook hands it over.
struct TMessageBox {
    std::string Title;
    std::vector<std::string> Lines;  // the text as shown
    TRect Bounds;                    // of the client area, on the screen
    TRect OkBounds;                  // of the OK button, on the screen
    unsigned long Window = 0;        // its X window
    // What the drawing of its text loses, where the backend can tell (the
    // system's box: its text drawn again with room to spare has ink beyond
    // the text's area, or differs within it); empty when nothing is lost.
    std::string Lost;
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
void PressKey(const TMessageBox& Box, TKey Key);
// Types the UTF-8 text into the focused control, one character a key.
void TypeText(TForm& Form, const std::string& Text);

// Asks the form (or box) to close the way its close box does: a
// WM_DELETE_WINDOW message sent through the X server. Needs it shown.
void SendCloseRequest(TForm& Form);
void SendCloseRequest(const TMessageBox& Box);
// Closes the box as its OK button does.
void Dismiss(const TMessageBox& Box);

// Called once for each message box on screen, as soon as its OK button has
// the focus (so a box whose OK button never gets it never comes here),
// from inside the box's modal loop, which goes on until the hook (or
// anything later) closes the box. An empty hook removes it.
void SetMessageBoxHook(std::function<void(const TMessageBox& Box)> Hook);

// The height in pixels of the characters of the font the control shows its
// text in (an edit's, a button's or label's caption), as the toolkit made
// it for the control. Needs no display on X11.
int FontHeight(const TControl& Control);

// The native window of a shown form, once the system shows it (on X11:
// viewable on the server, so other clients can use it), else 0.
unsigned long WindowId(const TForm& Form);

// The desktop's work area on the first screen. Needs a display.
TRect WorkArea();

}  // namespace Testing
