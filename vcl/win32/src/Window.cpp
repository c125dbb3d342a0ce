#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "CanvasPaint.h"
#include "ChildPeer.h"
#include "Colours.h"
#include "DesktopScale.h"
#include "HandlePeer.h"
#include "MessageTarget.h"
#include "Program.h"
#include "WideText.h"
#include "WidgetSet.h"
#include "WindowClasses.h"
#include "vcl/Centring.h"

namespace vcl_win32 {

namespace {

// Until Show gives the form its style.
constexpr DWORD DefaultStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD FormExStyle = WS_EX_CONTROLPARENT | WS_EX_APPWINDOW;

DWORD StyleOf(const TWindowStyle& S) {
    DWORD Style = WS_CAPTION | WS_CLIPCHILDREN;
    if (S.SystemMenu) Style |= WS_SYSMENU;
    if (S.Minimize) Style |= WS_MINIMIZEBOX;
    if (S.Maximize) Style |= WS_MAXIMIZEBOX;
    if (S.Sizeable) Style |= WS_THICKFRAME;
    return Style;
}

// The frame of an outer rectangle that the system made round an empty
// client area at (0, 0).
TFrameSides SidesOf(const RECT& Outer) {
    return {.Left = -Outer.left, .Top = -Outer.top, .Right = Outer.right, .Bottom = Outer.bottom};
}

class TWindowPeer : public TNativeWindow, public THandlePeer, public TMessageTarget {
  public:
    explicit TWindowPeer(TNativeWindow::TEvents& Events) : Events_(Events) {
        Handle_ = CreateOwn(FormClass, DefaultStyle, FormExStyle, nullptr);
        Attach(Handle_, this);
        Dpi_ = DpiOf(Handle_);
    }
    ~TWindowPeer() override {
        ReleaseChildren(Handle_);
        DestroyWindow(Handle_);
    }

    // The client area's place and size; the frame goes round it. While
    // the window goes to a screen of another density, the system's place
    // for it stands and only the size is the layer's. A hidden window is
    // only told, and placed when shown: Wine takes some 2.5 ms to move one
    // that is not on screen, and the layer sizes a form more than once as
    // it is built.
    void SetBounds(int Left, int Top, int Width, int Height) override {
        if (!Shown()) {
            Pending_ = RECT{Left, Top, Left + Width, Top + Height};
            MovedTo({Left, Top});
            ResizedTo({Width, Height});
            return;
        }
        RECT R = OuterRect({Left, Top, Left + Width, Top + Height}, Style(), FormExStyle, Dpi_);
        if (Suggested_ != nullptr)
            OffsetRect(&R, Suggested_->left - R.left, Suggested_->top - R.top);
        SetWindowPos(Handle_, nullptr, R.left, R.top, R.right - R.left, R.bottom - R.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // Made when it is shown, where the layer has put them by then.
    void SetChildren(const std::vector<TNativeControl*>& Children) override {
        Children_ = Children;
        SetWindowChildren(Handle_, Children, Shown());
    }

    TScale Scale() const override { return ScaleAt(Dpi_); }
    void SetText(const std::string& Caption) override {
        SetWindowTextW(Handle_, Widen(Caption).c_str());
    }
    void SetCanvas(const TCanvas* Canvas) override {
        Canvas_ = Canvas;
        InvalidateRect(Handle_, nullptr, FALSE);
    }
    void Invalidate(const TRect& Area) override { InvalidateArea(Handle_, Area); }

    void Show(const TWindowStyle& S) override {
        if (Shown()) {
            SetForegroundWindow(Handle_);
            return;
        }
        SetWindowChildren(Handle_, Children_, true);
        PlaceChildren(Handle_);
        // The client area keeps its place and size in the new frame.
        RECT R;
        if (Pending_) {
            R = *Pending_;
            Pending_.reset();
        } else {
            GetClientRect(Handle_, &R);
            MapWindowPoints(Handle_, nullptr, reinterpret_cast<POINT*>(&R), 2);
        }
        SetWindowLongPtrW(Handle_, GWL_STYLE, static_cast<LONG_PTR>(StyleOf(S)));
        R = OuterRect(R, Style(), FormExStyle, Dpi_);
        const int W = R.right - R.left;
        const int H = R.bottom - R.top;
        int X = R.left;
        int Y = R.top;
        RECT Work;
        if (S.DesktopCenter) {
            SystemParametersInfoW(SPI_GETWORKAREA, 0, &Work, 0);
            // Frame and all, as the system centres its own windows.
            const TRect Placed =
                CentredIn({static_cast<int>(Work.left), static_cast<int>(Work.top),
                           static_cast<int>(Work.right), static_cast<int>(Work.bottom)},
                          W, H);
            X = Placed.Left;
            Y = Placed.Top;
        } else {
            MONITORINFO Info{};
            Info.cbSize = sizeof Info;
            GetMonitorInfoW(MonitorFromRect(&R, MONITOR_DEFAULTTONEAREST), &Info);
            Work = Info.rcWork;
        }
        if (W > Work.right - Work.left || H > Work.bottom - Work.top) {
            Complain(WindowTooLarge(Scale(), W, H, Work.right - Work.left, Work.bottom - Work.top));
        }
        // Activated by ShowWindow, once mapped: activating a hidden window
        // brings up its input context first, which keeps the map waiting.
        SetWindowPos(Handle_, nullptr, X, Y, W, H,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        ShowWindow(Handle_, SW_SHOW);
        SetForegroundWindow(Handle_);
        UpdateWindow(Handle_);
    }
    void Hide() override {
        ShowWindow(Handle_, SW_HIDE);
        // The loop asks again whether to go on.
        PostMessageW(Parking(), WM_NULL, 0, 0);
    }
    bool Shown() const override { return IsWindowVisible(Handle_) != FALSE; }
    TFrameSides Frame() const override {
        if (!Shown()) return {};
        return SidesOf(OuterRect({0, 0, 0, 0}, Style(), FormExStyle, Dpi_));
    }

    TFrameSides ExpectedFrame(const TWindowStyle& S) override {
        return SidesOf(OuterRect({0, 0, 0, 0}, StyleOf(S), FormExStyle, Dpi_));
    }

    bool Message(UINT Message, WPARAM W, LPARAM L, LRESULT& Result) override {
        Result = 0;
        switch (Message) {
            case WM_CLOSE:
                // The close box, Alt+F4, the system menu's Close: the form decides.
                Events_.CloseRequested();
                return true;
            // Reported when they change, not whenever the system says them
            // again (a new frame, a window shown).
            case WM_MOVE:
                MovedTo({static_cast<short>(LOWORD(L)), static_cast<short>(HIWORD(L))});
                return true;
            case WM_SIZE:
                if (W != SIZE_MINIMIZED) ResizedTo({LOWORD(L), HIWORD(L)});
                return true;
            case WM_DPICHANGED: {
                // The window went to a screen of another density: the
                // layer sizes it anew, where the system suggests.
                const UINT Dpi = HIWORD(W);
                if (Dpi == 0 || Dpi == Dpi_) return true;
                const bool Same = ScaleAt(Dpi) == Scale();
                Dpi_ = Dpi;
                if (Same) return true;
                const RECT Suggested = *reinterpret_cast<const RECT*>(L);
                Suggested_ = &Suggested;
                struct TRestore {
                    const RECT*& Place;
                    ~TRestore() { Place = nullptr; }
                } Restore{Suggested_};
                Events_.ScaleChanged();
                return true;
            }
            case WM_ERASEBKGND:
                Result = 1;
                return true;
            case WM_PAINT: {
                PAINTSTRUCT Paint;
                HDC DC = BeginPaint(Handle_, &Paint);
                FillRect(DC, &Paint.rcPaint, FaceBrush());
                if (Canvas_ != nullptr) PaintCanvas(DC, Paint.rcPaint, *Canvas_);
                EndPaint(Handle_, &Paint);
                return true;
            }
            case WM_ACTIVATE:
                // The focus goes back to the control that had it, not to the
                // form, when the form is active again.
                if (LOWORD(W) == WA_INACTIVE) {
                    HWND F = GetFocus();
                    if (F != nullptr && IsChild(Handle_, F)) Focus_ = F;
                    return true;
                }
                if (Focus_ != nullptr && IsWindow(Focus_) && IsChild(Handle_, Focus_)) {
                    ::SetFocus(Focus_);
                    return true;
                }
                return false;
            default:
                return false;
        }
    }

  private:
    void MovedTo(POINT P) {
        if (P.x == Place_.x && P.y == Place_.y) return;
        Place_ = P;
        Events_.Moved(P.x, P.y);
    }
    void ResizedTo(SIZE S) {
        if (S.cx == Size_.cx && S.cy == Size_.cy) return;
        Size_ = S;
        Events_.Resized(S.cx, S.cy);
    }
    DWORD Style() const { return static_cast<DWORD>(GetWindowLongPtrW(Handle_, GWL_STYLE)); }

    TNativeWindow::TEvents& Events_;
    UINT Dpi_ = USER_DEFAULT_SCREEN_DPI;
    // Where the system puts the window while it changes scale.
    const RECT* Suggested_ = nullptr;
    // Where SetBounds put the client area while the window was hidden.
    std::optional<RECT> Pending_;
    const TCanvas* Canvas_ = nullptr;
    std::vector<TNativeControl*> Children_;
    HWND Focus_ = nullptr;
    POINT Place_{-1, -1};
    SIZE Size_{-1, -1};
};

}  // namespace

TScale ScaleOf(HWND Window) {
    if (const auto* Form = dynamic_cast<const TWindowPeer*>(TargetOf(GetAncestor(Window, GA_ROOT))))
        return Form->Scale();
    return ScaleAt(SystemDpi());
}

std::unique_ptr<TNativeWindow> TWin32WidgetSet::NewWindow(TNativeWindow::TEvents& Events) {
    return std::make_unique<TWindowPeer>(Events);
}

}  // namespace vcl_win32
