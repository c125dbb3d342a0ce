#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "Atoms.h"
#include "CanvasPixmap.h"
#include "ChildPeer.h"
#include "Colours.h"
#include "DesktopScale.h"
#include "FrameExtents.h"
#include "MonitorArea.h"
#include "Program.h"
#include "ScreenChanges.h"
#include "Toolkit.h"
#include "WidgetSet.h"
#include "WindowTitle.h"
#include "vcl/Centring.h"

namespace vcl_fltk {

namespace {

// The frame of a shown window; zeros when the window manager gives none.
TFrameSides FrameOf(Fl_Window& W) {
    if (fl_display == nullptr || !W.shown()) return {};
    return FrameExtentsOf(fl_xid(&W));
}

// _MOTIF_WM_HINTS: which title-bar buttons and frame functions the window
// manager offers.
void SetMotifHints(Window Xid, const TWindowStyle& S) {
    // Bits of the functions (resize, move, minimise, maximise, close) and,
    // shifted, of the decorations (frame, resize handles, title, menu, ...).
    long Functions = 4 | (S.Sizeable ? 2 : 0) | (S.SystemMenu ? 32 : 0) | (S.Minimize ? 8 : 0) |
                     (S.Maximize ? 16 : 0);
    long Decorations = 2 | 8 | (S.Sizeable ? 4 : 0) | (S.SystemMenu ? 16 : 0) |
                       (S.Minimize ? 32 : 0) | (S.Maximize ? 64 : 0);
    const long Hints[5] = {1 | 2, Functions, Decorations, 0, 0};  // flags: both given
    const Atom Motif = CachedAtom("_MOTIF_WM_HINTS");
    XChangeProperty(fl_display, Xid, Motif, Motif, 32, PropModeReplace,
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
    void SetChildren(const std::vector<TNativeControl*>& Children) override {
        SetGroupChildren(*this, Children);
    }

    TScale Scale() const override { return DesktopScale(); }
    void SetText(const std::string& Caption) override {
        Caption_ = Caption;
        copy_label(Caption_.c_str());
        iconlabel(label());
        SetUtf8Names(this, Caption_);
    }
    void SetCanvas(const TCanvas* Canvas) override {
        Canvas_ = Canvas;
        if (Canvas_ != nullptr) Pixmap_.Invalidate({0, 0, Canvas_->Width(), Canvas_->Height()});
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
        TRect Area;
        if (!Style.DesktopCenter) {
            Area = MonitorWorkArea(this);
        } else {
            int X = 0;
            int Y = 0;
            int W = 0;
            int H = 0;
            Fl::screen_work_area(X, Y, W, H, 0);
            Area = {X, Y, X + W, Y + H};
            // The frame is centred, not the client area within it.
            const TFrameSides F = ExpectedFrame(Style);
            const TRect Placed = CentredIn(Area, w() + F.Width(), h() + F.Height());
            position(Placed.Left + F.Left, Placed.Top + F.Top);
        }
        if (w() > Area.Width() || h() > Area.Height()) {
            std::fprintf(
                stderr, "%s: %s\n", ProgramName().c_str(),
                WindowTooLarge(DesktopScale(), w(), h(), Area.Width(), Area.Height()).c_str());
        }
        // The place is the program's, not the window manager's.
        force_position(1);
        show();
        SetUtf8Names(this, Caption_);
        SetMotifHints(fl_xid(this), Style);
        // The map request goes now; what the picture does not need follows it.
        XFlush(fl_display);
        WatchScreenChanges();
    }
    void Hide() override { hide(); }
    bool Shown() const override { return const_cast<TWindowPeer*>(this)->shown() != 0; }
    TFrameSides Frame() const override { return FrameOf(*const_cast<TWindowPeer*>(this)); }
    TFrameSides ExpectedFrame(const TWindowStyle& Style) override {
        OpenDisplay();
        // The frame depends on what the window lets the user do: the
        // probe gets the window's hints.
        const auto Decorate = [this, &Style](unsigned long Xid) {
            SetMotifHints(Xid, Style);
            if (!Style.Sizeable) {
                XSizeHints Fixed{};
                Fixed.flags = PMinSize | PMaxSize;
                Fixed.min_width = Fixed.max_width = w();
                Fixed.min_height = Fixed.max_height = h();
                XSetWMNormalHints(fl_display, Xid, &Fixed);
            }
        };
        return PredictFrameExtents(Decorate).value_or(TFrameSides{});
    }
    void Invalidate(const TRect& Area) override {
        // Only the changed part goes to the server, and only it is redrawn.
        Pixmap_.Invalidate(Area);
        damage(FL_DAMAGE_USER1, Area.Left, Area.Top, Area.Width(), Area.Height());
    }

    // Double-buffered in a pixmap of our own rather than the toolkit's way:
    // with the double-buffer extension the toolkit redraws every widget on
    // each expose, where a copy of the pixmap does: for segclip's window
    // about 8 to 14 times the cost of one shared-memory put of its picture,
    // against about 1.
    void flush() override {
        if (!BackFailed_ && (Back_ == 0 || BackW_ != w() || BackH_ != h())) {
            if (Back_ != 0) fl_delete_offscreen(Back_);
            BackW_ = w();
            BackH_ = h();
            Back_ = NewPixmap(BackW_, BackH_);
            BackFailed_ = Back_ == 0;
            damage(FL_DAMAGE_ALL);
        }
        if (Back_ == 0) {
            Fl_Double_Window::flush();
            return;
        }
        make_current();
        if ((damage() & ~FL_DAMAGE_EXPOSE) != 0) {
            fl_begin_offscreen(Back_);
            draw();
            fl_end_offscreen();
        }
        fl_copy_offscreen(0, 0, w(), h(), Back_, 0, 0);
    }

    void draw() override {
        // The canvas has the client area's size: the layer resizes it first.
        if ((damage() & ~FL_DAMAGE_CHILD) != 0 && Canvas_ != nullptr) {
            const int W = std::min(Canvas_->Width(), w());
            const int H = std::min(Canvas_->Height(), h());
            if (Canvas_->HasPicture()) {
                Pixmap_.Draw(*Canvas_, 0, 0, W, H);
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
    TCanvasPixmap Pixmap_;
    Fl_Offscreen Back_ = 0;
    int BackW_ = 0;
    int BackH_ = 0;
    bool BackFailed_ = false;
    std::string Caption_;
};

}  // namespace

std::unique_ptr<TNativeWindow> TFltkWidgetSet::NewWindow(TNativeWindow::TEvents& Events) {
    return std::unique_ptr<TNativeWindow>(MakeWidget<TWindowPeer>(Events));
}

}  // namespace vcl_fltk
