#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "vcl/Buttons.h"
#include "vcl/Classes.h"
#include "vcl/Controls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

// Forms, the application object, and form descriptions.

enum TFormBorderStyle {
    bsSizeable,  // the user may resize and maximise the form
    bsSingle,    // fixed size: no resizing, no maximising
};

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize };

// A set of title-bar buttons. Without biSystemMenu there is none (and no
// close box); biMaximize counts only on a bsSizeable form.
class TBorderIcons {
  public:
    constexpr TBorderIcons(std::initializer_list<TBorderIcon> Icons) {
        for (TBorderIcon I : Icons)
            Bits_ |= 1u << I;
    }
    constexpr bool Contains(TBorderIcon I) const { return (Bits_ >> I) & 1u; }

  private:
    unsigned Bits_ = 0;
};

enum TPosition {
    poDesigned,       // Left, Top: the screen position of the client area, kept
    poDefault,        // the window manager places the form
    poDesktopCenter,  // centred in the desktop's work area
    poScreenCenter,   // centred on the screen
};

// A top-level window. Its client area shows the form's Canvas: a retained
// bitmap of the client size, at first all Color, with Color as its brush;
// the controls are drawn on top of it, so what handlers draw survives any
// repaint. When the client area grows the new part is filled with Color.
//
// Left and Top (TControl) are the screen position of the client area; Width
// and Height are the outer size, the client size plus the frame the window
// manager reports once it has framed the window (nothing before, or without
// a window manager). Prefer ClientWidth and ClientHeight.
//
// Escape does not close a form; its close box does (Close).
class TForm : public TWinControl {
    std::string GetCaption() const { return Caption_; }
    void SetCaption(const std::string& Value);
    int GetClientWidth() const;
    void SetClientWidth(const int& Value);
    int GetClientHeight() const;
    void SetClientHeight(const int& Value);
    TRect GetClientRect() const;
    TColor GetColor() const { return Color_; }
    void SetColor(const TColor& Value);
    bool GetVisible() const;

  public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // UTF-8; the window title and icon title.
    TProperty<TForm, std::string, &TForm::GetCaption, &TForm::SetCaption> Caption{this};
    TProperty<TForm, int, &TForm::GetClientWidth, &TForm::SetClientWidth> ClientWidth{this};
    TProperty<TForm, int, &TForm::GetClientHeight, &TForm::SetClientHeight> ClientHeight{this};
    // (0, 0, ClientWidth, ClientHeight).
    TProperty<TForm, TRect, &TForm::GetClientRect, nullptr> ClientRect{this};
    // The background. Setting it changes the canvas brush too; the picture
    // already drawn stays.
    TProperty<TForm, TColor, &TForm::GetColor, &TForm::SetColor> Color{this};
    // From Show until Close; a minimised form is still visible.
    TProperty<TForm, bool, &TForm::GetVisible, nullptr> Visible{this};

    // Read when the form is shown.
    TFormBorderStyle BorderStyle = bsSizeable;
    TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition Position = poDesigned;

    // OnCreate: fired once by Application->CreateForm after the controls
    // are built. OnResize: fired when the form is first shown (before it
    // appears) and then after every change of its client size.
    TNotifyEvent OnCreate;
    TNotifyEvent OnResize;

    TCanvas* const Canvas;

    // Shows the form (needs a display; see TApplication::Run) and gives the
    // focus to the first control in tab order.
    void Show();
    // Hides the form; closing the main form ends Application->Run().
    void Close();

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    TPoint ClientOrigin() const override { return {}; }

  protected:
    void PlaceWidget() override;

  private:
    friend struct TFormLoader;
    friend struct TWidgetAccess;
    struct TState;

    // The window's client size is now W × H.
    void Resized(int W, int H);
    // The canvas as a new form has it: W × H in Color, a fresh pen.
    void ResetCanvas(int W, int H);

    std::string Caption_;
    TColor Color_ = clBtnFace;
    std::unique_ptr<TCanvas> Canvas_;
    std::unique_ptr<TState> State_;
};

template <class TF>
struct TControlDescription;

// The controls a description holds, in the order given.
template <class TF>
struct TControlList {
    TControlList() noexcept = default;
    TControlList(std::initializer_list<TControlDescription<TF>> Items) : Items(Items) {}

    bool empty() const { return Items.empty(); }
    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    std::vector<TControlDescription<TF>> Items;
};

// How a form description makes one of its controls: Field<&TForm1::EdX1>
// creates a control of the member's type (TEdit for `TEdit* EdX1`), owned
// by the form and parented where the description puts it, and stores it in
// the member.
template <class TF>
struct TControlFactory {
    TControl* (*Create)(TF& Form, TWinControl& Parent, const TControlDescription<TF>& D) = nullptr;
};

// One control of a form description and the controls it holds. Only the
// properties the control has may be given (Caption: labels and buttons;
// Text: edits; Kind: bitmap buttons; Children: panels); any other is an
// error that CreateForm reports by throwing Exception. TabOrder: see
// TControl::TabOrder; controls without one follow those with one, in the
// order given.
template <class TF>
struct TControlDescription {
    TControlFactory<TF> Control{};
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    std::optional<std::string> Caption{};
    std::optional<std::string> Text{};
    std::optional<TBitBtnKind> Kind{};
    std::optional<int> TabOrder{};
    void (TF::*OnClick)(TObject* Sender) = nullptr;
    TControlList<TF> Children{};
};

// A form as data: what Application->CreateForm builds. Sizes are pixels; a
// size of 0 is not given. ClientWidth/ClientHeight win over Width/Height.
template <class TF>
struct TFormDescription {
    std::string Caption{};
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int ClientWidth = 0;
    int ClientHeight = 0;
    TColor Color = clBtnFace;
    TFormBorderStyle BorderStyle = bsSizeable;
    TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition Position = poDesigned;
    void (TF::*OnCreate)(TObject* Sender) = nullptr;
    void (TF::*OnResize)(TObject* Sender) = nullptr;
    TControlList<TF> Controls{};
};

// The application: owns the forms, runs the event loop, and is the default
// display of errors that leave event handlers.
class TApplication : public TComponent {
  public:
    TApplication();
    ~TApplication() override;

    // Sets up the toolkit: fonts, colours, the fatal-error report. Needs no
    // display. Idempotent; forms do it themselves if it was not called.
    void Initialize();

    // Creates a TF (constructor TF(TComponent* Owner)) owned by the
    // application, stores it in Reference, builds its controls from D, then
    // fires OnCreate. The first form created is the main form. Needs no
    // display. A description that gives a control a property it lacks
    // throws Exception (Reference is then nullptr and no form is kept).
    template <class TF>
    void CreateForm(const TFormDescription<TF>& D, TF*& Reference);

    // Opens the display (on failure: "<program>: cannot open display <name>"
    // or "<program>: cannot open display: DISPLAY is not set" on stderr,
    // exit status 1), shows the main form and dispatches events until it is
    // closed or Terminate() is called; then returns. No command line is read.
    void Run();
    // Ends Run() once the current event is handled; the forms stay open.
    void Terminate();
    bool Terminated() const { return Terminated_; }

    TForm* MainForm() const { return MainForm_; }

    // The program's file name without directories, e.g. "segclip"; the
    // title of message boxes.
    std::string Title;

    // Called in place of ShowException when set (tests use it to see
    // errors without a display).
    std::function<void(TObject* Sender, const Exception& E)> OnException;

    // Call only from inside a catch block: gives the exception being
    // handled to OnException or ShowException. Other exceptions than
    // Exception arrive as an Exception with what() (or "Unknown exception").
    // This is what happens to every exception that leaves an event handler.
    void HandleException(TObject* Sender);

    // The error box: a modal message box titled Title, with the error icon,
    // E.Message followed by a full stop (unless it already ends with one),
    // shown literally, and an OK button. Needs a display.
    void ShowException(const Exception& E);

  private:
    friend struct TFormLoader;
    friend class TForm;

    TForm* MainForm_ = nullptr;
    bool Terminated_ = false;
};

// Application->... reaches the one application object, made on first use.
struct TApplicationRef {
    TApplication* operator->() const;
    operator TApplication*() const { return operator->(); }  // NOLINT(google-explicit-constructor)
};
inline constexpr TApplicationRef Application{};

// ---------------------------------------------------------------------------
// How descriptions are built; the layer's own.

struct TFormLoader {
    template <class>
    struct TField;
    template <class TF, class TC>
    struct TField<TC * TF::*> {
        using Form = TF;
        using Control = TC;
    };

    [[noreturn]] static void NotApplicable(const char* Property, const TControl& C);
    // Requested tab orders of one parent's children, applied at once.
    static void FixupTabOrder(TWinControl& Parent,
                              const std::vector<std::pair<TControl*, std::optional<int>>>& Orders);
    static void ApplyForm(TForm& F, const std::string& Caption, int Left, int Top, int Width,
                          int Height, int ClientWidth, int ClientHeight, TColor Color,
                          TFormBorderStyle BorderStyle, TBorderIcons BorderIcons,
                          TPosition Position);
    static void Adopt(TApplication& A, TForm* F);
    // Runs Handler; an exception leaving it goes to Application->HandleException.
    static void Invoke(TObject* Sender, const std::function<void()>& Handler);

    // A form's member function as an event handler.
    template <class TF>
    static TNotifyEvent Bind(TF* Form, void (TF::*Handler)(TObject* Sender)) {
        return [Form, Handler](TObject* Sender) { (Form->*Handler)(Sender); };
    }

    template <class TF>
    static void BuildChildren(TF& Form, TWinControl& Parent, const TControlList<TF>& Children) {
        std::vector<std::pair<TControl*, std::optional<int>>> Orders;
        for (const TControlDescription<TF>& D : Children) {
            if (D.Control.Create == nullptr) throw Exception("control description without Control");
            Orders.emplace_back(D.Control.Create(Form, Parent, D), D.TabOrder);
        }
        FixupTabOrder(Parent, Orders);
    }

    template <auto Member>
    static TControl* CreateField(
        typename TField<decltype(Member)>::Form& Form, TWinControl& Parent,
        const TControlDescription<typename TField<decltype(Member)>::Form>& D) {
        using TC = typename TField<decltype(Member)>::Control;
        static_assert(std::is_base_of_v<TControl, TC>,
                      "Field<> needs a member pointing to a control");
        TC* C = new TC(&Form);
        Form.*Member = C;
        C->Parent = &Parent;
        C->SetBounds(D.Left, D.Top, D.Width, D.Height);
        if (D.Caption) {
            if constexpr (requires { C->Caption = *D.Caption; }) {
                C->Caption = *D.Caption;
            } else {
                NotApplicable("Caption", *C);
            }
        }
        if (D.Text) {
            if constexpr (requires { C->Text = *D.Text; }) {
                C->Text = *D.Text;
            } else {
                NotApplicable("Text", *C);
            }
        }
        if (D.Kind) {
            if constexpr (requires { C->Kind = *D.Kind; }) {
                C->Kind = *D.Kind;
            } else {
                NotApplicable("Kind", *C);
            }
        }
        if (D.TabOrder && !C->InTabOrder()) NotApplicable("TabOrder", *C);
        if (D.OnClick) C->OnClick = Bind(&Form, D.OnClick);
        if (!D.Children.empty()) {
            if constexpr (std::is_base_of_v<TWinControl, TC>) {
                BuildChildren(Form, *C, D.Children);
            } else {
                NotApplicable("Children", *C);
            }
        }
        return C;
    }
};

template <auto Member>
inline constexpr TControlFactory<typename TFormLoader::TField<decltype(Member)>::Form> Field{
    &TFormLoader::CreateField<Member>};

template <class TF>
void TApplication::CreateForm(const TFormDescription<TF>& D, TF*& Reference) {
    static_assert(std::is_base_of_v<TForm, TF>, "CreateForm makes forms");
    static_assert(std::is_constructible_v<TF, TComponent*>,
                  "a form class needs a constructor TF(TComponent* Owner)");
    Initialize();
    TF* F = new TF(this);
    Reference = F;
    try {
        TFormLoader::ApplyForm(*F, D.Caption, D.Left, D.Top, D.Width, D.Height, D.ClientWidth,
                               D.ClientHeight, D.Color, D.BorderStyle, D.BorderIcons, D.Position);
        TFormLoader::BuildChildren(*F, *F, D.Controls);
    } catch (...) {
        Reference = nullptr;
        delete F;
        throw;
    }
    if (D.OnCreate) F->OnCreate = TFormLoader::Bind(F, D.OnCreate);
    if (D.OnResize) F->OnResize = TFormLoader::Bind(F, D.OnResize);
    TFormLoader::Adopt(*this, F);
    if (F->OnCreate) TFormLoader::Invoke(F, [F] { F->OnCreate(F); });
}
