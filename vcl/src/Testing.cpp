/*
 * Drives forms and message boxes as a user would. Keys are handed straight to FLTK's dispatcher
 * before the call returns, and Click runs the control's callback directly. Close requests go
 * through the X server instead, so their effect shows only after the event loop has run, for
 * instance in PumpUntil. Post schedules an action for that loop.
 */
#include "vcl/Testing.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <chrono>
#include <memory>

#include "MessageBoxImpl.h"
#include "Toolkit.h"

namespace Testing {

namespace {

Fl_Window* WindowOf(const TForm& Form) {
    return TWidgetAccess::Widget(Form)->as_window();
}

// Delivers a key as the loop does: press, then release.
void Deliver(Fl_Window* Window, int KeySym, const char* Text, int TextLength, int State) {
    // Fl::e_text still points here after the return, so the buffer is static. It takes at most
    // seven bytes and the terminator.
    static char Buffer[8];
    std::size_t N = 0;
    for (; N + 1 < sizeof Buffer && static_cast<int>(N) < TextLength; ++N)
        Buffer[N] = Text[N];
    Buffer[N] = '\0';
    Fl::e_keysym = KeySym;
    Fl::e_state = State;
    Fl::e_text = Buffer;
    Fl::e_length = static_cast<int>(N);
    Fl::e_is_click = 0;
    Fl::handle(FL_KEYBOARD, Window);
    Fl::e_text = Buffer;
    // Only the press carries text, not the release.
    Fl::e_length = 0;
    Fl::handle(FL_KEYUP, Window);
    Fl::e_state = 0;
}

void PressKeyIn(Fl_Window* Window, TKey Key) {
    switch (Key) {
        case TKey::Tab:
            Deliver(Window, FL_Tab, "\t", 1, 0);
            break;
        case TKey::BackTab:
            Deliver(Window, FL_Tab, "\t", 1, FL_SHIFT);
            break;
        case TKey::Return:
            Deliver(Window, FL_Enter, "\r", 1, 0);
            break;
        case TKey::Escape:
            Deliver(Window, FL_Escape, "\033", 1, 0);
            break;
        case TKey::Space:
            Deliver(Window, ' ', " ", 1, 0);
            break;
    }
}

void SendDeleteWindow(Fl_Window* Window) {
    // A window that is not shown has no X window to send to.
    if (!Window->shown()) return;
    XEvent Event{};
    Event.xclient.type = ClientMessage;
    Event.xclient.window = fl_xid(Window);
    Event.xclient.message_type = vcl_detail::CachedAtom("WM_PROTOCOLS");
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(vcl_detail::CachedAtom("WM_DELETE_WINDOW"));
    Event.xclient.data.l[1] = CurrentTime;
    XSendEvent(fl_display, fl_xid(Window), False, NoEventMask, &Event);
    // Xlib buffers requests; without the flush this one could wait unsent.
    XFlush(fl_display);
}

void RunPosted(void* Data) {
    // Takes over the function that Post allocated and frees it even if the action throws.
    std::unique_ptr<std::function<void()>> Action(static_cast<std::function<void()>*>(Data));
    (*Action)();
}

}  // namespace

// Condition is tested before any waiting, so one that already holds succeeds even with a timeout
// of 0.
bool PumpUntil(const std::function<bool()>& Condition, double TimeoutSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto End = Clock::now() + std::chrono::duration<double>(TimeoutSeconds);
    while (!Condition()) {
        const double Left = std::chrono::duration<double>(End - Clock::now()).count();
        if (Left <= 0) return Condition();
        // Short waits: a condition may change without an event to wake us.
        Fl::wait(std::min(Left, 0.01));
    }
    return true;
}

void Post(std::function<void()> Action, double Seconds) {
    // The timeout fires once, and RunPosted then deletes the copy made here.
    Fl::add_timeout(Seconds, RunPosted, new std::function<void()>(std::move(Action)));
}

void PressKey(TForm& Form, TKey Key) {
    PressKeyIn(WindowOf(Form), Key);
}

void PressKey(TMessageBox& Box, TKey Key) {
    PressKeyIn(Box.Impl().Window, Key);
}

void TypeText(TForm& Form, const std::string& Text) {
    for (std::size_t I = 0; I < Text.size();) {
        std::size_t N = 1;
        // Continuation bytes go with their lead byte in one key press: a two-byte character is
        // sent whole, with key symbol 0 as it is not ASCII.
        while (I + N < Text.size() && (static_cast<unsigned char>(Text[I + N]) & 0xC0) == 0x80)
            ++N;
        const auto Lead = static_cast<unsigned char>(Text[I]);
        Deliver(WindowOf(Form), Lead < 0x80 ? Lead : 0, Text.data() + I, static_cast<int>(N), 0);
        I += N;
    }
}

TControl* FocusedControl() {
    return vcl_detail::ControlOf(Fl::focus());
}

void Click(TControl& Control) {
    vcl_detail::ClickCallback(TWidgetAccess::Widget(Control), &Control);
}

void SendCloseRequest(TForm& Form) {
    SendDeleteWindow(WindowOf(Form));
}

void SendCloseRequest(TMessageBox& Box) {
    SendDeleteWindow(Box.Impl().Window);
}

void SetMessageBoxHook(std::function<void(TMessageBox& Box)> Hook) {
    vcl_detail::MessageBoxHook = std::move(Hook);
}

unsigned long WindowId(const TForm& Form) {
    Fl_Window* Window = WindowOf(Form);
    // 0 means that the window is not shown and so has no X id.
    return Window->shown() ? fl_xid(Window) : 0;
}

TRect WorkArea() {
    vcl_detail::OpenDisplay();
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    // Asks about screen 0 only.
    Fl::screen_work_area(X, Y, W, H, 0);
    return {X, Y, X + W, Y + H};
}

}  // namespace Testing
