#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <memory>

#include "Peer.h"
#include "Toolkit.h"
#include "WidgetSet.h"

namespace vcl_fltk {

namespace {

// _NET_FRAME_EXTENTS of a shown window as the widths of the left, top,
// right and bottom sides; zeros when the window manager gives none.
TRect FrameOf(Fl_Window& W) {
    TRect F;
    if (fl_display == nullptr || !W.shown()) return F;
    const Atom Extents = CachedAtom("_NET_FRAME_EXTENTS");
    Atom Type = None;
    int Format = 0;
    unsigned long Count = 0;
    unsigned long After = 0;
    unsigned char* Data = nullptr;
    if (XGetWindowProperty(fl_display, fl_xid(&W), Extents, 0, 4, False, XA_CARDINAL, &Type,
                           &Format, &Count, &After, &Data) == Success &&
        Data != nullptr) {
        if (Format == 32 && Count == 4) {
            const auto* V = reinterpret_cast<const long*>(Data);  // left, right, top, bottom
            F = {static_cast<int>(V[0]), static_cast<int>(V[2]), static_cast<int>(V[1]),
                 static_cast<int>(V[3])};
        }
        XFree(Data);
    }
    return F;
}

// _MOTIF_WM_HINTS: which title-bar buttons and frame functions the window
// manager offers.
void SetMotifHints(Fl_Window& W, const TWindowStyle& S) {
    // Bits of the functions (resize, move, minimise, maximise, close) and,
    // shifted, of the decorations (frame, resize handles, title, menu, ...).
    long Functions = 4 | (S.Sizeable ? 2 : 0) | (S.SystemMenu ? 32 : 0) | (S.Minimize ? 8 : 0) |
                     (S.Maximize ? 16 : 0);
    long Decorations = 2 | 8 | (S.Sizeable ? 4 : 0) | (S.SystemMenu ? 16 : 0) |
                       (S.Minimize ? 32 : 0) | (S.Maximize ? 64 : 0);
    const long Hints[5] = {1 | 2, Functions, Decorations, 0, 0};  // flags: both given
    const Atom Motif = CachedAtom("_MOTIF_WM_HINTS");
    XChangeProperty(fl_display, fl_xid(&W), Motif, Motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Hints), 5);
}

class TWindowPeer : public Fl_Double_Window, public TNativeWindow {
  public:
    explicit TWindowPeer(TNativeWindow::TEvents& Events)
        : Fl_Double_Window(320, 240), Events_(Events) {
        end();
        resizable(nullptr);
        callback(CloseCallback, this);
    }

    void SetBounds(int Left, int Top, int Width, int Height) override {
        resize(Left, Top, Width, Height);
    }
    void SetFocus() override { take_focus(); }
    bool Focused() const override { return Fl::focus() == this; }
    void SetChildren(const std::vector<TNativeControl*>& Children) override {
        SetGroupChildren(*this, Children);
    }

    void SetCaption(const std::string& Caption) override {
        Caption_ = Caption;
        copy_label(Caption_.c_str());
        iconlabel(label());
        SetUtf8Names(this, Caption_);
    }
    void SetCanvas(const TCanvas* Canvas) override {
        Canvas_ = Canvas;
        redraw();
    }

    void Show(const TWindowStyle& Style) override {
        OpenDisplay();
        if (shown()) {
            show();  // raises it
            return;
        }
        xclass(ProgramName().c_str());
        if (Style.Sizeable) {
            size_range(1, 1);
        } else {
            size_range(w(), h(), w(), h());
        }
        if (Style.DesktopCenter) {
            int X = 0;
            int Y = 0;
            int W = 0;
            int H = 0;
            Fl::screen_work_area(X, Y, W, H, 0);
            position(X + (W - w()) / 2, Y + (H - h()) / 2);
        }
        // The place is the program's, not the window manager's.
        force_position(1);
        show();
        SetUtf8Names(this, Caption_);
        SetMotifHints(*this, Style);
    }
    void Hide() override { hide(); }
    bool Shown() const override { return const_cast<TWindowPeer*>(this)->shown() != 0; }
    TRect Frame() const override { return FrameOf(*const_cast<TWindowPeer*>(this)); }
    void Invalidate(const TRect& /*Area*/) override { redraw(); }

    void draw() override {
        // The canvas has the client area's size: the layer resizes it first.
        if ((damage() & ~FL_DAMAGE_CHILD) != 0 && Canvas_ != nullptr) {
            const int W = std::min(Canvas_->Width(), w());
            const int H = std::min(Canvas_->Height(), h());
            if (Canvas_->HasPicture()) {
                DrawBitmap(Canvas_->Bitmap(), 0, 0, W, H);
            } else {
                fl_color(ToFl(Canvas_->Fill()));
                fl_rectf(0, 0, W, H);
            }
        }
        draw_children();
    }

    int handle(int Event) override {
        // The toolkit's groups tab through their own children, but a group
        // that is the only one in its window never wraps round to its
        // first child: the layer takes Tab over once they give up.
        if (Event == FL_KEYBOARD && Fl::event_key() == FL_Tab &&
            (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) == 0 &&
            Events_.TabPressed(Fl::event_state(FL_SHIFT) == 0)) {
            return 1;
        }
        return Fl_Double_Window::handle(Event);
    }

    void resize(int X, int Y, int W, int H) override {
        const bool Sized = W != w() || H != h();
        const bool Moved = X != x() || Y != y();
        Fl_Double_Window::resize(X, Y, W, H);
        if (Moved) Events_.Moved(X, Y);
        if (Sized) Events_.Resized(W, H);
    }

  private:
    // The close box (and the system menu's Close); the toolkit's default
    // would also close the window on Escape.
    static void CloseCallback(Fl_Widget* /*W*/, void* Data) {
        if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
        static_cast<TWindowPeer*>(Data)->Events_.CloseRequested();
    }

    TNativeWindow::TEvents& Events_;
    const TCanvas* Canvas_ = nullptr;
    std::string Caption_;
};

}  // namespace

std::unique_ptr<TNativeWindow> TFltkWidgetSet::NewWindow(TNativeWindow::TEvents& Events) {
    return std::unique_ptr<TNativeWindow>(MakeWidget<TWindowPeer>(Events));
}

}  // namespace vcl_fltk
