#pragma once

#include <functional>
#include <string>

#include "vcl/Dialogs.h"
#include "vcl/Forms.h"

// Driving the layer from tests inside the process: pumping the event loop,
// delivering input the way the loop would, and handling message boxes.
namespace Testing {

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

// The control with the keyboard focus, or nullptr (also when the focus is in
// a message box).
TControl* FocusedControl();

// A click of the control as the user makes it, through the path clicks take:
// OnClick (or a close button's close) with exceptions going to
// Application->HandleException. Needs no display.
void Click(TControl& Control);

// Asks the form (or box) to close the way its close box does: a
// WM_DELETE_WINDOW message sent through the X server. Needs it shown.
void SendCloseRequest(TForm& Form);
void SendCloseRequest(TMessageBox& Box);

// Hook called whenever a message box is on screen with its OK button
// focused, from inside the box's modal loop; Box.Dismiss() or a key press
// closes it. An empty hook removes it.
void SetMessageBoxHook(std::function<void(TMessageBox& Box)> Hook);

// The X window of a shown form, else 0.
unsigned long WindowId(const TForm& Form);

// The desktop's work area on the first screen. Needs a display.
TRect WorkArea();

}  // namespace Testing
