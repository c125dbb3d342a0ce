#include "vcl/Forms.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Input.H>
#include <FL/fl_draw.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <typeinfo>
#include <vector>

#include "Toolkit.h"
#include "vcl/Dialogs.h"

namespace {

using vcl_detail::TControlLink;

// The controls that take the focus, in tab order: depth first, into each
// panel where it stands.
void TabStops(const TWinControl& Parent, std::vector<TControl*>& Stops) {
    for (int I = 0; I < Parent.ControlCount(); ++I) {
        TControl* C = Parent.Controls(I);
        Fl_Widget* W = TWidgetAccess::Widget(*C);
        if (W->visible() == 0 || W->active() == 0) continue;
        if (C->CanFocus()) Stops.push_back(C);
        if (const auto* Inner = dynamic_cast<const TWinControl*>(C)) TabStops(*Inner, Stops);
    }
}

class TFormWindow : public Fl_Double_Window, public TControlLink {
  public:
    explicit TFormWindow(TForm* F) : Fl_Double_Window(320, 240), TControlLink(F), Form_(F) {
        end();
        resizable(nullptr);
        callback(CloseCallback, F);
    }

    void ForcePosition() { force_position(1); }

    void draw() override {
        if ((damage() & ~FL_DAMAGE_CHILD) != 0) {
            const TCanvas& C = *Form_->Canvas;
            const int W = std::min(C.Width(), w());
            const int H = std::min(C.Height(), h());
            if (C.HasPicture()) {
                vcl_detail::DrawBitmap(C.Bitmap(), 0, 0, W, H);
            } else {
                fl_color(vcl_detail::ToFl(C.Fill()));
                fl_rectf(0, 0, W, H);
            }
            // Outside the bitmap only until the resize reaches the canvas.
            fl_color(vcl_detail::ToFl(Form_->Color));
            if (W < w()) fl_rectf(W, 0, w() - W, h());
            if (H < h()) fl_rectf(0, H, W, h() - H);
        }
        draw_children();
    }

    int handle(int Event) override {
        // The toolkit's groups tab through their own children, but a group
        // that is the only one in its window never wraps round to its
        // first child: the window takes Tab over once they give up.
        if (Event == FL_KEYBOARD && Fl::event_key() == FL_Tab &&
            (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) == 0 &&
            Tab(Fl::event_state(FL_SHIFT) == 0)) {
            return 1;
        }
        return Fl_Double_Window::handle(Event);
    }

    void resize(int X, int Y, int W, int H) override {
        const bool Sized = W != w() || H != h();
        const bool Moved = X != x() || Y != y();
        Fl_Double_Window::resize(X, Y, W, H);
        if (Moved) TWidgetAccess::Moved(*Form_, X, Y);
        if (Sized) TWidgetAccess::Resized(*Form_, W, H);
    }

  private:
    bool Tab(bool Forward) {
        std::vector<TControl*> Stops;
        TabStops(*Form_, Stops);
        if (Stops.empty()) return false;
        const TControl* Current = vcl_detail::ControlOf(Fl::focus());
        const auto Found = std::find(Stops.begin(), Stops.end(), Current);
        const auto N = static_cast<std::ptrdiff_t>(Stops.size());
        std::ptrdiff_t I = Found == Stops.end() ? (Forward ? -1 : 0) : Found - Stops.begin();
        I = ((Forward ? I + 1 : I - 1) % N + N) % N;
        // An edit selects all of its text, as Tab into it always does.
        TWidgetAccess::Widget(*Stops[static_cast<std::size_t>(I)])->take_focus();
        return true;
    }

    // The close box (and the system menu's Close) closes the form; the
    // toolkit's default would also close it on Escape.
    static void CloseCallback(Fl_Widget* /*W*/, void* Data) {
        if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
        static_cast<TForm*>(Data)->Close();
    }

    TForm* Form_;
};

TFormWindow* WindowOf(const TForm& F) {
    return static_cast<TFormWindow*>(TWidgetAccess::Widget(F));
}

// _NET_FRAME_EXTENTS (left, right, top, bottom) of a shown window; zeros
// when the window manager gives none.
struct TFrame {
    long Left = 0, Right = 0, Top = 0, Bottom = 0;
};

TFrame FrameOf(Fl_Window* W) {
    TFrame F;
    if (fl_display == nullptr || !W->shown()) return F;
    const Atom Extents = vcl_detail::CachedAtom("_NET_FRAME_EXTENTS");
    Atom Type = None;
    int Format = 0;
    unsigned long Count = 0;
    unsigned long After = 0;
    unsigned char* Data = nullptr;
    if (XGetWindowProperty(fl_display, fl_xid(W), Extents, 0, 4, False, XA_CARDINAL, &Type, &Format,
                           &Count, &After, &Data) == Success &&
        Data != nullptr) {
        if (Format == 32 && Count == 4) {
            const auto* V = reinterpret_cast<const long*>(Data);
            F = {V[0], V[1], V[2], V[3]};
        }
        XFree(Data);
    }
    return F;
}

// _MOTIF_WM_HINTS: which title-bar buttons and frame functions the window
// manager offers.
void SetMotifHints(Fl_Window* W, TFormBorderStyle Style, TBorderIcons Icons) {
    enum : long {
        FuncResize = 2,
        FuncMove = 4,
        FuncMinimize = 8,
        FuncMaximize = 16,
        FuncClose = 32,
        DecorBorder = 2,
        DecorResize = 4,
        DecorTitle = 8,
        DecorMenu = 16,
        DecorMinimize = 32,
        DecorMaximize = 64,
    };
    const bool Sizeable = Style == bsSizeable;
    const bool Menu = Icons.Contains(biSystemMenu);
    long Functions = FuncMove;
    long Decorations = DecorBorder | DecorTitle;
    if (Sizeable) {
        Functions |= FuncResize;
        Decorations |= DecorResize;
    }
    if (Menu) {
        Functions |= FuncClose;
        Decorations |= DecorMenu;
        if (Icons.Contains(biMinimize)) {
            Functions |= FuncMinimize;
            Decorations |= DecorMinimize;
        }
        if (Sizeable && Icons.Contains(biMaximize)) {
            Functions |= FuncMaximize;
            Decorations |= DecorMaximize;
        }
    }
    const long Hints[5] = {1 | 2, Functions, Decorations, 0, 0};  // flags: functions, decorations
    const Atom Motif = vcl_detail::CachedAtom("_MOTIF_WM_HINTS");
    XChangeProperty(fl_display, fl_xid(W), Motif, Motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Hints), 5);
}

// Installed by Terminate(): an idle callback keeps the loop from sleeping.
void KeepAwake(void* /*unused*/) {}

}  // namespace

struct TForm::TState {
    bool Sized = false;  // the first OnResize has been fired
    TFrame Frame;
};

TForm::TForm(TComponent* AOwner)
    : TWinControl(AOwner, vcl_detail::MakeWidget<TFormWindow>(this)),
      Canvas(new TCanvas(320, 240, clBtnFace)),
      Canvas_(Canvas),
      State_(std::make_unique<TState>()) {
    Canvas->Brush->Color = Color_;
    Canvas->Repaint_ = [this] { Widget()->redraw(); };
    WindowOf(*this)->color(vcl_detail::ToFl(Color_));
}

TForm::~TForm() {
    if (Application->MainForm_ == this) Application->MainForm_ = nullptr;
    Canvas->Repaint_ = nullptr;
}

void TForm::SetCaption(const std::string& Value) {
    Caption_ = Value;
    TFormWindow* W = WindowOf(*this);
    W->copy_label(Caption_.c_str());
    W->iconlabel(W->label());
    vcl_detail::SetUtf8Names(W, Caption_);
}

int TForm::GetClientWidth() const {
    return WindowOf(*this)->w();
}

void TForm::SetClientWidth(const int& Value) {
    TFormWindow* W = WindowOf(*this);
    W->size(std::max(Value, 0), W->h());
}

int TForm::GetClientHeight() const {
    return WindowOf(*this)->h();
}

void TForm::SetClientHeight(const int& Value) {
    TFormWindow* W = WindowOf(*this);
    W->size(W->w(), std::max(Value, 0));
}

TRect TForm::GetClientRect() const {
    return {0, 0, GetClientWidth(), GetClientHeight()};
}

void TForm::SetColor(const TColor& Value) {
    Color_ = Value;
    Canvas->Brush->Color = Value;
    WindowOf(*this)->color(vcl_detail::ToFl(Value));
    Widget()->redraw();
}

bool TForm::GetVisible() const {
    // Shown, that is: an iconified form (unmapped by the window manager)
    // is still visible, as on the platform.
    return WindowOf(*this)->shown() != 0;
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    const TFrame& F = State_->Frame;
    Left_ = ALeft;
    Top_ = ATop;
    WindowOf(*this)->resize(ALeft, ATop, std::max(AWidth - static_cast<int>(F.Left + F.Right), 0),
                            std::max(AHeight - static_cast<int>(F.Top + F.Bottom), 0));
    Width_ = std::max(AWidth, 0);
    Height_ = std::max(AHeight, 0);
}

void TForm::PlaceWidget() {
    // A form is placed on the screen by SetBounds and Show, not by a parent.
}

void TForm::Resized(int W, int H) {
    State_->Frame = FrameOf(WindowOf(*this));
    const TFrame& F = State_->Frame;
    Width_ = W + static_cast<int>(F.Left + F.Right);
    Height_ = H + static_cast<int>(F.Top + F.Bottom);
    Canvas_->SetSize(W, H, Color_);
    if (State_->Sized && OnResize) TFormLoader::Invoke(this, [this] { OnResize(this); });
}

void TForm::ResetCanvas(int W, int H) {
    *Canvas_->Pen = TPen{};
    Canvas_->Brush->Color = Color_;
    Canvas_->Reset(W, H, Color_);
}

void TForm::Show() {
    vcl_detail::OpenDisplay();
    TFormWindow* W = WindowOf(*this);
    if (W->shown()) {
        W->show();  // raises it
        return;
    }
    W->xclass(vcl_detail::ProgramName().c_str());
    if (BorderStyle == bsSingle) {
        W->size_range(W->w(), W->h(), W->w(), W->h());
    } else {
        W->size_range(1, 1);
    }
    switch (Position) {
        case poDesigned:
            W->position(Left_, Top_);
            W->ForcePosition();
            break;
        case poDefault:
            break;
        case poDesktopCenter:
        case poScreenCenter: {
            int X = 0;
            int Y = 0;
            int SW = 0;
            int SH = 0;
            if (Position == poDesktopCenter) {
                Fl::screen_work_area(X, Y, SW, SH, 0);
            } else {
                Fl::screen_xywh(X, Y, SW, SH, 0);
            }
            W->position(X + (SW - W->w()) / 2, Y + (SH - W->h()) / 2);
            W->ForcePosition();
            break;
        }
    }
    if (!State_->Sized) {
        State_->Sized = true;
        if (OnResize) TFormLoader::Invoke(this, [this] { OnResize(this); });
    }
    W->show();
    vcl_detail::SetUtf8Names(W, Caption_);
    SetMotifHints(W, BorderStyle, BorderIcons);
    std::vector<TControl*> Stops;
    TabStops(*this, Stops);
    if (!Stops.empty()) Stops.front()->SetFocus();
}

void TForm::Close() {
    WindowOf(*this)->hide();
}

void TWidgetAccess::Resized(TForm& F, int W, int H) {
    F.Resized(W, H);
}

void TWidgetAccess::Moved(TForm& F, int X, int Y) {
    F.Left_ = X;
    F.Top_ = Y;
}

// ---------------------------------------------------------------------------

TApplication::TApplication() : TComponent(nullptr), Title(vcl_detail::ProgramName()) {}

TApplication::~TApplication() = default;

void TApplication::Initialize() {
    vcl_detail::EnsureToolkit();
}

void TApplication::Run() {
    Initialize();
    if (MainForm_ == nullptr) return;
    vcl_detail::OpenDisplay();
    MainForm_->Show();
    while (!Terminated_ && MainForm_ != nullptr && MainForm_->Visible)
        Fl::wait(1e20);
    Fl::remove_idle(KeepAwake);
}

void TApplication::Terminate() {
    Terminated_ = true;
    // Called from a timer, the loop's wait would go on to sleep until the
    // next event; an idle callback keeps it from sleeping until Run() has
    // seen the flag.
    Fl::add_idle(KeepAwake);
}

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
    if (Text.empty() || Text.back() != '.') Text += '.';
    ShowErrorBox(Title, Text);
}

TApplication* TApplicationRef::operator->() const {
    // Never destroyed: the forms and their windows stay until the process
    // ends, so nothing of the toolkit is torn down during exit.
    static TApplication* const Instance = new TApplication();
    return Instance;
}

// ---------------------------------------------------------------------------

void TFormLoader::NotApplicable(const char* Property, const TControl& C) {
    int Result = 0;
    char* Name = abi::__cxa_demangle(typeid(C).name(), nullptr, nullptr, &Result);
    const std::string Kind = Name != nullptr ? Name : typeid(C).name();
    std::free(Name);
    throw Exception(std::string("a form description gives ") + Property +
                    " to a control that has none (" + Kind + ")");
}

void TFormLoader::FixupTabOrder(
    TWinControl& Parent, const std::vector<std::pair<TControl*, std::optional<int>>>& Orders) {
    // Those given a place, by place (the order given among equals); then
    // every other control in the tab order as it stands.
    std::vector<std::pair<TControl*, int>> Given;
    for (const auto& [C, Order] : Orders) {
        if (Order && C->InTabOrder()) Given.emplace_back(C, *Order);
    }
    std::stable_sort(Given.begin(), Given.end(),
                     [](const auto& A, const auto& B) { return A.second < B.second; });
    std::vector<TControl*> Rest;
    for (TControl* C : Parent.Controls_) {
        if (C->InTabOrder() &&
            std::none_of(Given.begin(), Given.end(), [C](const auto& G) { return G.first == C; })) {
            Rest.push_back(C);
        }
    }
    std::stable_sort(Rest.begin(), Rest.end(), [](const TControl* A, const TControl* B) {
        return A->TabOrder_ < B->TabOrder_;
    });
    int Next = 0;
    for (const auto& G : Given)
        G.first->TabOrder_ = Next++;
    for (TControl* C : Rest)
        C->TabOrder_ = Next++;
    Parent.Reorder();
}

void TFormLoader::ApplyForm(TForm& F, const std::string& Caption, int Left, int Top, int Width,
                            int Height, int ClientWidth, int ClientHeight, TColor Color,
                            TFormBorderStyle BorderStyle, TBorderIcons BorderIcons,
                            TPosition Position) {
    F.Caption = Caption;
    F.Color = Color;
    F.BorderStyle = BorderStyle;
    F.BorderIcons = BorderIcons;
    F.Position = Position;
    const int W = ClientWidth > 0 ? ClientWidth : Width > 0 ? Width : F.ClientWidth;
    const int H = ClientHeight > 0 ? ClientHeight : Height > 0 ? Height : F.ClientHeight;
    // A fresh canvas first, so that the resize finds it at its size and has
    // no picture to carry over.
    F.ResetCanvas(W, H);
    WindowOf(F)->resize(Left, Top, W, H);
}

void TFormLoader::Adopt(TApplication& A, TForm* F) {
    if (A.MainForm_ == nullptr) A.MainForm_ = F;
}

void TFormLoader::Invoke(TObject* Sender, const std::function<void()>& Handler) {
    try {
        Handler();
    } catch (...) {
        Application->HandleException(Sender);
    }
}
