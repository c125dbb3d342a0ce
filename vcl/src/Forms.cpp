/*
 * Manages top-level windows and the application's event loop. A form keeps its bounds in unscaled
 * units and turns them into device pixels for its native window, Peer_; Moved and Resized convert
 * back. Form bounds include the frame but the peer gets the client area, so the frame is taken off
 * or added at each crossing. The application shows the main form, loops until told to stop or the
 * form is gone or no longer visible, and reports exceptions.
 */
#include "vcl/Forms.h"

#include <algorithm>
#include <exception>
#include <vector>

// The canvas constructor stores the repaint callback without calling it, so the callback may use
// Peer_, which stands later in this list.
TForm::TForm(TComponent* AOwner)
    : TCustomForm(AOwner, WidgetSet().NewWindow(*this)),
      Canvas(new TCanvas(
          320, 240, clBtnFace, [this](const TRect& R) { Peer_.Invalidate(R); },
          static_cast<TNativeWindow&>(Handle()).Scale())),
      Peer_(static_cast<TNativeWindow&>(Handle())),
      Canvas_(Canvas) {
    Canvas->Brush->Color = Color_;
    Peer_.SetCanvas(Canvas);
    SetBounds(0, 0, 320, 240);
}

TForm::~TForm() {
    Peer_.SetCanvas(nullptr);
}

// W and H are the client size in pixels. The outer corner stays at Left_, Top_; the peer is placed
// by its client corner, hence the added frame.
void TForm::PlaceClient(int W, int H) {
    const TFrameSides F = FrameNow();
    const TScale S = Scale();
    Peer_.SetBounds(S.Apply(Left_) + F.Left, S.Apply(Top_) + F.Top, W, H);
}

void TForm::SetClientWidth(const int& Value) {
    PlaceClient(Scale().Apply(std::max(Value, 0)), ClientHeightPx_);
}

void TForm::SetClientHeight(const int& Value) {
    PlaceClient(ClientWidthPx_, Scale().Apply(std::max(Value, 0)));
}

// Once something is drawn, SetSize at an unchanged size keeps the bitmap, so the new colour shows
// only in later fills and in area gained by growing.
void TForm::SetColor(const TColor& Value) {
    Color_ = Value;
    Canvas->Brush->Color = Value;
    // With nothing drawn yet, the canvas turns all the new colour.
    Canvas_->SetSize(ClientWidthPx_, ClientHeightPx_, Value);
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    // The frame is the window manager's, in device pixels.
    const TFrameSides Frame = FrameNow();
    const TScale S = Scale();
    // With Frame.Width() 8 and Frame.Height() 34, bounds of 320 by 240 at scale 1 ask for a client
    // area of 312 by 206.
    Peer_.SetBounds(S.Apply(ALeft) + Frame.Left, S.Apply(ATop) + Frame.Top,
                    std::max(S.Apply(AWidth) - Frame.Width(), 0),
                    std::max(S.Apply(AHeight) - Frame.Height(), 0));
    Left_ = ALeft;
    Top_ = ATop;
    Width_ = std::max(AWidth, 0);
    Height_ = std::max(AHeight, 0);
}

void TForm::Moved(int X, int Y) {
    const TFrameSides Frame = FrameNow();
    const TScale S = Scale();
    Left_ = S.Unapply(X - Frame.Left);
    Top_ = S.Unapply(Y - Frame.Top);
}

void TForm::Resized(int W, int H) {
    const TFrameSides Frame = FrameNow();
    const TScale S = Scale();
    ClientWidthPx_ = W;
    ClientHeightPx_ = H;
    ClientWidth_ = S.Unapply(W);
    ClientHeight_ = S.Unapply(H);
    Width_ = S.Unapply(W + Frame.Width());
    Height_ = S.Unapply(H + Frame.Height());
    Canvas_->SetSize(W, H, Color_);
    // Comes last, so a handler reads the new sizes. Sized_ is false until the first Show, which
    // sends the first event itself.
    if (Sized_ && OnResize) DispatchEvent(this, [this] { OnResize(this); });
}

void TForm::ScaleChanged() {
    const TScale S = Scale();
    Canvas_->SetScale(S);
    // The unscaled client size is what stays the same, so the window's pixel size follows the
    // scale.
    PlaceClient(S.Apply(ClientWidth_), S.Apply(ClientHeight_));
    for (TControl* C : Controls_)
        C->ApplyScale();
}

bool TForm::TabPressed(bool Forward) {
    const std::vector<TControl*> Stops = TabStops();
    if (Stops.empty()) return false;
    const auto Found =
        std::find_if(Stops.begin(), Stops.end(), [](TControl* C) { return C->Handle().Focused(); });
    const auto N = static_cast<std::ptrdiff_t>(Stops.size());
    // With three stops and none focused, forward goes from -1 to 0, the first; backward goes from
    // 0 to -1, which the double modulo turns into 2, the last.
    std::ptrdiff_t I = Found == Stops.end() ? (Forward ? -1 : 0) : Found - Stops.begin();
    I = ((Forward ? I + 1 : I - 1) % N + N) % N;
    Stops[static_cast<std::size_t>(I)]->SetFocus();
    return true;
}

void TForm::Show() {
    if (Peer_.Shown()) {
        Peer_.Show({});  // raises it
        return;
    }
    if (!Sized_) {
        // Set before the event, so a resize made by the handler raises its own event.
        Sized_ = true;
        if (OnResize) DispatchEvent(this, [this] { OnResize(this); });
    }
    const bool Menu = BorderIcons.Contains(biSystemMenu);
    const bool Sizeable = BorderStyle == bsSizeable;
    const TWindowStyle Style{.Sizeable = Sizeable,
                             .SystemMenu = Menu,
                             .Minimize = Menu && BorderIcons.Contains(biMinimize),
                             .Maximize = Menu && Sizeable && BorderIcons.Contains(biMaximize),
                             .DesktopCenter = Position == poDesktopCenter};
    // Placed or sized by its outer edges: the frame first, so that the
    // window need not move or change size once shown.
    if (Position == poDesigned || OuterSize_) {
        ExpectedFrame_ = Peer_.ExpectedFrame(Style);
        const TFrameSides& F = ExpectedFrame_;
        if (OuterSize_) {
            SetBounds(Left_, Top_, Width_, Height_);
        } else {
            SetBounds(Left_, Top_, ClientWidth_ + F.Width(), ClientHeight_ + F.Height());
        }
    }
    Peer_.Show(Style);
    const std::vector<TControl*> Stops = TabStops();
    if (!Stops.empty()) Stops.front()->SetFocus();
}

void TForm::Close() {
    Peer_.Hide();
}

// ---------------------------------------------------------------------------

TApplication::TApplication() : TComponent(nullptr), Title(WidgetSet().ProgramName()) {
    SetExceptionSink([](TObject* Sender) { Application->HandleException(Sender); });
}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    WidgetSet();
}

void TApplication::Notification(TComponent* AComponent, TOperation Operation) {
    // Run's loop tests MainForm_ for null, so removing the main form ends the loop instead of
    // leaving a dangling pointer.
    if (Operation == opRemove && AComponent == MainForm_) MainForm_ = nullptr;
}

void TApplication::Run() {
    Initialize();
    if (MainForm_ == nullptr) return;
    MainForm()->Show();
    WidgetSet().Run([this] { return !Terminated_ && MainForm_ != nullptr && MainForm()->Visible; });
}

void TApplication::Terminate() {
    Terminated_ = true;
    // The flag is already set here, so the woken loop finds it when it tests its condition.
    WidgetSet().Wake();
}

// Call this only from within a catch block: the rethrow sorts the current exception by type, and
// with none in flight it would end the process. Whatever is not an Exception is wrapped in one.
void TApplication::HandleException(TObject* Sender) {
    const auto Report = [this, Sender](const Exception& E) {
        if (OnException) {
            OnException(Sender, E);
        } else {
            ShowException(E);
        }
    };
    try {
        throw;
    } catch (const Exception& E) {
        Report(E);
    } catch (const std::exception& E) {
        Report(Exception(E.what()));
    } catch (...) {
        Report(Exception("Unknown exception"));
    }
}

void TApplication::ShowException(const Exception& E) {
    std::string Text = E.Message;
    // "Bad value" is shown as "Bad value." and an empty message as a lone full stop.
    if (Text.empty() || Text.back() != '.') Text += '.';
    WidgetSet().ShowError(Title, Text);
}

TApplication* TApplicationRef::operator->() const {
    // Never destroyed: the forms and their windows stay until the process
    // ends, so nothing of the platform is torn down during exit.
    static TApplication* const Instance = new TApplication();
    return Instance;
}
