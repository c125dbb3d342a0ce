#pragma once

#include <functional>
#include <string>
#include <vector>

#include "raster/Bitmap.h"
#include "vcl/Forms.h"

// The part of the test support each backend defines for itself
// (vcl/<backend>/testing/Testing.cpp), as its event loop, windows and
// message boxes are its own. Tests include vcl/Testing.h, which includes
// this.
namespace Testing {

// A message box on screen as SetMessageBoxHook hands it over.
struct TMessageBox {
    std::string Title;
    std::vector<std::string> Lines;  // the text as shown
    TRect Bounds;                    // of the client area, on the screen
    TRect OkBounds;                  // of the OK button, on the screen
    unsigned long Window = 0;        // its native window (X window, HWND)
    // What the drawing of its text loses, where the backend can tell (the
    // system's box: its text drawn again with room to spare has ink beyond
    // the text's area, or differs within it); empty when nothing is lost.
    std::string Lost;
};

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

// Asks the form (or box) to close the way its close box does: on X11 a
// WM_DELETE_WINDOW message sent through the server, on Windows the window
// menu's close command. Needs it shown.
void SendCloseRequest(TForm& Form);
void SendCloseRequest(const TMessageBox& Box);
// Closes the box as its OK button does.
void Dismiss(const TMessageBox& Box);

// Called once for each message box on screen, as soon as its OK button has
// the focus (so a box whose OK button never gets it never comes here),
// from inside the box's modal loop, which goes on until the hook (or
// anything later) closes the box. An empty hook removes it.
void SetMessageBoxHook(std::function<void(const TMessageBox& Box)> Hook);

// The control as it shows on screen, in device pixels, once what is pending
// has been drawn: its widget's (window's) own area, what lies over it
// included. Needs the form shown.
raster::Bitmap ControlPixels(const TControl& Control);

// The native window of a shown form (X window, HWND), once the system shows
// it (on X11: viewable on the server, so other clients can use it), else 0.
unsigned long WindowId(const TForm& Form);

// The desktop's work area on the first screen. Needs a display.
TRect WorkArea();

}  // namespace Testing
