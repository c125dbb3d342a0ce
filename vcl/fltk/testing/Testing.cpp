// The part of the test support that works the FLTK backend's widgets.
#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string_view>
#include <utility>

#include "Atoms.h"
#include "ErrorBox.h"
#include "Toolkit.h"
#include "vcl/BackendTesting.h"
#include "vcl/Utf8.h"

namespace Testing {

namespace {

Fl_Window* WindowOf(const TForm& Form) {
    return &dynamic_cast<Fl_Window&>(Form.Handle());
}

std::function<void(const TMessageBox&)> MessageBoxHook;

// Runs before every wait of the loop: a box on screen that the hook has not
// seen yet goes to it.
void WatchBoxes(void* /*unused*/) {
    // The last box handed over, forgotten when it is gone.
    static std::unique_ptr<Fl_Widget_Tracker> Seen;
    for (Fl_Window* W = Fl::first_window(); W != nullptr; W = Fl::next_window(W)) {
        auto* Box = dynamic_cast<vcl_fltk::TErrorBoxWindow*>(W);
        if (Box == nullptr || (Seen && Seen->widget() == Box) || Fl::focus() != Box->Ok) continue;
        Seen = std::make_unique<Fl_Widget_Tracker>(Box);
        const Fl_Widget& Ok = *Box->Ok;
        const int X = Box->x();
        const int Y = Box->y();
        const TMessageBox View{Box->Title,
                               Box->Lines,
                               {X, Y, X + Box->w(), Y + Box->h()},
                               {X + Ok.x(), Y + Ok.y(), X + Ok.x() + Ok.w(), Y + Ok.y() + Ok.h()},
                               fl_xid(Box),
                               {}};
        // A copy: the hook may replace itself.
        const auto Hook = MessageBoxHook;
        if (Hook) Hook(View);
        return;
    }
}

// Delivers a key as the loop does: press, then release.
void Deliver(Fl_Window* Window, int KeySym, std::string_view Text, int State) {
    static char Buffer[8];
    const std::size_t N = Text.copy(Buffer, sizeof Buffer - 1);
    Buffer[N] = '\0';
    Fl::e_keysym = KeySym;
    Fl::e_state = State;
    Fl::e_text = Buffer;
    Fl::e_length = static_cast<int>(N);
    Fl::e_is_click = 0;
    // No X event stands behind this key.
    fl_xevent = nullptr;
    Fl::handle(FL_KEYBOARD, Window);
    Fl::e_length = 0;
    fl_xevent = nullptr;
    Fl::handle(FL_KEYUP, Window);
    Fl::e_state = 0;
}

void PressKeyIn(Fl_Window* Window, TKey Key) {
    switch (Key) {
        case TKey::Tab:
            return Deliver(Window, FL_Tab, "\t", 0);
        case TKey::BackTab:
            return Deliver(Window, FL_Tab, "\t", FL_SHIFT);
        case TKey::Return:
            return Deliver(Window, FL_Enter, "\r", 0);
        case TKey::Escape:
            return Deliver(Window, FL_Escape, "\033", 0);
        case TKey::Space:
            return Deliver(Window, ' ', " ", 0);
    }
}

void SendDeleteWindow(Window Id) {
    XEvent Event{};
    Event.xclient.type = ClientMessage;
    Event.xclient.window = Id;
    Event.xclient.message_type = vcl_fltk::CachedAtom("WM_PROTOCOLS");
    Event.xclient.format = 32;
    Event.xclient.data.l[0] = static_cast<long>(vcl_fltk::CachedAtom("WM_DELETE_WINDOW"));
    Event.xclient.data.l[1] = CurrentTime;
    XSendEvent(fl_display, Id, False, NoEventMask, &Event);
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

void PressKey(const TMessageBox& Box, TKey Key) {
    PressKeyIn(fl_find(Box.Window), Key);
}

void TypeText(TForm& Form, const std::string& Text) {
    for (std::size_t I = 0; I < Text.size();) {
        const std::size_t N = Utf8CharAt(std::string_view(Text).substr(I)).Length;
        const auto Lead = static_cast<unsigned char>(Text[I]);
        Deliver(WindowOf(Form), Lead < 0x80 ? Lead : 0, std::string_view(Text).substr(I, N), 0);
        I += N;
    }
}

void SendCloseRequest(TForm& Form) {
    if (WindowOf(Form)->shown()) SendDeleteWindow(fl_xid(WindowOf(Form)));
}

void SendCloseRequest(const TMessageBox& Box) {
    SendDeleteWindow(Box.Window);
}

void Dismiss(const TMessageBox& Box) {
    if (Fl_Window* W = fl_find(Box.Window)) W->hide();
}

void SetMessageBoxHook(std::function<void(const TMessageBox& Box)> Hook) {
    Fl::remove_check(WatchBoxes);
    MessageBoxHook = std::move(Hook);
    if (MessageBoxHook) Fl::add_check(WatchBoxes);
}

raster::Bitmap ControlPixels(const TControl& Control) {
    const auto& Widget = dynamic_cast<const Fl_Widget&>(Control.Handle());
    // The toolkit draws a window only once the server has exposed it, which
    // a shown window's is about to be.
    Fl_Window* Top = Widget.top_window();
    Top->wait_for_expose();
    Fl::flush();
    // The server has the window's pixels once it has all the drawing.
    XSync(fl_display, False);
    Fl_Window* Window = Widget.window();
    Window->make_current();
    const int W = Widget.w();
    const int H = Widget.h();
    const std::unique_ptr<uchar[]> Rgb(fl_read_image(nullptr, Widget.x(), Widget.y(), W, H));
    raster::Bitmap Out(W, H, {0, 0, 0});
    for (int Y = 0; Y < H; ++Y) {
        for (int X = 0; X < W; ++X) {
            const uchar* P = &Rgb[(static_cast<std::size_t>(Y) * W + X) * 3];
            Out.set_pixel(X, Y, {P[0], P[1], P[2]});
        }
    }
    return Out;
}

unsigned long WindowId(const TForm& Form) {
    Fl_Window* Shown = WindowOf(Form);
    if (!Shown->shown()) return 0;
    // The toolkit has the window as soon as it asked for it; another client
    // (xdotool) can only use it once the server has it on screen.
    XWindowAttributes Attributes{};
    const Window Id = fl_xid(Shown);
    return XGetWindowAttributes(fl_display, Id, &Attributes) != 0 &&
                   Attributes.map_state == IsViewable
               ? Id
               : 0;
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
