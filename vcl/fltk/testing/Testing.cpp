#include "vcl/Testing.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <chrono>
#include <memory>
#include <utility>

#include "ErrorBox.h"
#include "Toolkit.h"

// The part of the test support that works the FLTK backend's widgets.

struct Testing::TMessageBox::TImpl {
    vcl_fltk::TErrorBoxWindow* Window = nullptr;
};

namespace Testing {

namespace {

Fl_Window* WindowOf(const TForm& Form) {
    return &dynamic_cast<Fl_Window&>(Form.Handle());
}

std::function<void(TMessageBox&)> MessageBoxHook;

// Runs before every wait of the loop: a box on screen that the hook has not
// seen yet goes to it.
void WatchBoxes(void* /*unused*/) {
    // The last box handed over, forgotten when it is gone.
    static std::unique_ptr<Fl_Widget_Tracker> Seen;
    for (Fl_Window* W = Fl::first_window(); W != nullptr; W = Fl::next_window(W)) {
        auto* Box = dynamic_cast<vcl_fltk::TErrorBoxWindow*>(W);
        if (Box == nullptr || (Seen && Seen->widget() == Box) || Fl::focus() != Box->Ok) continue;
        Seen = std::make_unique<Fl_Widget_Tracker>(Box);
        // A copy: the hook may replace itself.
        const auto Hook = MessageBoxHook;
        TMessageBox::TImpl Impl{Box};
        TMessageBox View(Impl);
        if (Hook) Hook(View);
        return;
    }
}

// Delivers a key as the loop does: press, then release.
void Deliver(Fl_Window* Window, int KeySym, const char* Text, int TextLength, int State) {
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
    if (!Window->shown()) return;
    XEvent Event{};
    Event.xclient.type = ClientMessage;
    Event.xclient.window = fl_xid(Window);
    Event.xclient.message_type = vcl_fltk::CachedAtom("WM_PROTOCOLS");
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(vcl_fltk::CachedAtom("WM_DELETE_WINDOW"));
    Event.xclient.data.l[1] = CurrentTime;
    XSendEvent(fl_display, fl_xid(Window), False, NoEventMask, &Event);
    XFlush(fl_display);
}

void RunPosted(void* Data) {
    std::unique_ptr<std::function<void()>> Action(static_cast<std::function<void()>*>(Data));
    (*Action)();
}

}  // namespace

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
        while (I + N < Text.size() && (static_cast<unsigned char>(Text[I + N]) & 0xC0) == 0x80)
            ++N;
        const auto Lead = static_cast<unsigned char>(Text[I]);
        Deliver(WindowOf(Form), Lead < 0x80 ? Lead : 0, Text.data() + I, static_cast<int>(N), 0);
        I += N;
    }
}

void SendCloseRequest(TForm& Form) {
    SendDeleteWindow(WindowOf(Form));
}

void SendCloseRequest(TMessageBox& Box) {
    SendDeleteWindow(Box.Impl().Window);
}

void SetMessageBoxHook(std::function<void(TMessageBox& Box)> Hook) {
    Fl::remove_check(WatchBoxes);
    MessageBoxHook = std::move(Hook);
    if (MessageBoxHook) Fl::add_check(WatchBoxes);
}

unsigned long WindowId(const TForm& Form) {
    Fl_Window* Window = WindowOf(Form);
    return Window->shown() ? fl_xid(Window) : 0;
}

TRect WorkArea() {
    vcl_fltk::OpenDisplay();
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    Fl::screen_work_area(X, Y, W, H, 0);
    return {X, Y, X + W, Y + H};
}

}  // namespace Testing

std::string Testing::TMessageBox::Title() const {
    return Impl_.Window->Title;
}

std::vector<std::string> Testing::TMessageBox::Lines() const {
    return Impl_.Window->Lines;
}

TRect Testing::TMessageBox::Bounds() const {
    const Fl_Window* W = Impl_.Window;
    return {W->x(), W->y(), W->x() + W->w(), W->y() + W->h()};
}

TRect Testing::TMessageBox::OkBounds() const {
    const Fl_Window* W = Impl_.Window;
    const Fl_Widget* B = Impl_.Window->Ok;
    return {W->x() + B->x(), W->y() + B->y(), W->x() + B->x() + B->w(), W->y() + B->y() + B->h()};
}

bool Testing::TMessageBox::OkFocused() const {
    return Fl::focus() == Impl_.Window->Ok;
}

void Testing::TMessageBox::Dismiss() {
    Impl_.Window->hide();
}
