#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "vcl/Buttons.h"
#include "vcl/Classes.h"
#include "vcl/Controls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/FormDescription.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

// Forms and the application object.

// A top-level window. Its client area shows the form's Canvas, a retained
// bitmap of the client size (at first all Color, with Color as its brush)
// under the controls, so what handlers draw survives any repaint; area the
// client gains is filled with Color. Left, Top, Width and Height are the
// window's outer edges on the screen: the client area plus the frame the
// window manager puts round it (none without a manager). A form placed by
// its position (poDesigned) or described by its outer size asks the manager
// for its frame before it is shown, so that the frame has that place and
// size from the start; where no manager says, the client area takes them.
// Escape does not close a form; its close box does. Sizes and places are
// pixels at 96 dpi, as everywhere in the layer; the window's scale (its
// peer's) multiplies them on the screen, and the Canvas is a bitmap of the
// scaled client size drawing at that scale.
class TForm : public TCustomForm, private TNativeWindow::TEvents {
  public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // UTF-8; the window title and icon title.
    TProperty<TControl, std::string> Caption{this, &TForm::GetText, &TForm::SetText};
    TProperty<TForm, int> ClientWidth{this, &TForm::GetClientWidth, &TForm::SetClientWidth};
    TProperty<TForm, int> ClientHeight{this, &TForm::GetClientHeight, &TForm::SetClientHeight};
    // (0, 0, ClientWidth, ClientHeight).
    TReadOnly<TForm, TRect> ClientRect{this, &TForm::GetClientRect};
    // The background. Setting it changes the canvas brush too; the picture
    // already drawn stays.
    TProperty<TForm, TColor> Color{this, &TForm::GetColor, &TForm::SetColor};
    // From Show until Close; a minimised form is still visible.
    TReadOnly<TForm, bool> Visible{this, &TForm::GetVisible};

    // Read when the form is shown.
    TFormBorderStyle BorderStyle = bsSizeable;
    TBorderIcons BorderIcons{biSystemMenu, biMinimize, biMaximize};
    TPosition Position = poDesigned;

    // OnCreate: once, by Application->CreateForm, after the controls are
    // built. OnResize: when first shown (before it appears), then after
    // every change of the client size.
    TNotifyEvent OnCreate;
    TNotifyEvent OnResize;

    TCanvas* const Canvas;

    // Shows the form (see TApplication::Run) with the focus on the first
    // control in tab order.
    void Show();
    void Close() override;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    TScale Scale() const override { return Peer_.Scale(); }

  private:
    int GetClientWidth() const { return ClientWidth_; }
    void SetClientWidth(const int& Value);
    int GetClientHeight() const { return ClientHeight_; }
    void SetClientHeight(const int& Value);
    TRect GetClientRect() const { return {0, 0, ClientWidth_, ClientHeight_}; }
    TColor GetColor() const { return Color_; }
    void SetColor(const TColor& Value);
    bool GetVisible() const { return Peer_.Shown(); }

    void CloseRequested() override { Close(); }
    void Moved(int X, int Y) override;
    void Resized(int W, int H) override;
    void ScaleChanged() override;
    bool TabPressed(bool Forward) override;

    TNativeWindow& Peer_;
    TColor Color_ = clBtnFace;
    int ClientWidth_ = 0;
    int ClientHeight_ = 0;
    // The client size on the screen, in device pixels.
    int ClientWidthPx_ = 0;
    int ClientHeightPx_ = 0;
    bool Sized_ = false;         // the first OnResize has been fired
    bool OuterSize_ = false;     // the description gave the outer size
    TFrameSides ExpectedFrame_;  // the frame asked for before showing
    std::unique_ptr<TCanvas> Canvas_;

    // The window where Left and Top put it, its client area W × H device
    // pixels.
    void PlaceClient(int W, int H);
    // The frame as it stands: the one asked for until the window is shown.
    TFrameSides FrameNow() const { return Peer_.Shown() ? Peer_.Frame() : ExpectedFrame_; }

    template <class TF>
    friend void BuildForm(TF& Form, const TFormDescription<TF>& D);
};

namespace vcl_detail {

template <class TF>
TNotifyEvent Bind(TF& Form, THandler<TF> Handler) {
    if (Handler == nullptr) return nullptr;
    return [&Form, Handler](TObject* Sender) { (Form.*Handler)(Sender); };
}

template <class TF>
void BuildControls(TF& Form, TWinControl& Parent, const TControlList<TF>& List) {
    std::vector<std::pair<TControl*, int>> Given;
    for (const auto& Item : List) {
        std::visit(
            [&]<class TC>(const TDescription<TC, TF>& D) {
                auto* C = new TC(&Form);
                Form.*D.Control.Member = C;
                C->Parent = &Parent;
                C->SetBounds(D.Left, D.Top, D.Width, D.Height);
                if constexpr (requires { D.Caption; }) C->Caption = D.Caption;
                if constexpr (requires { D.Text; }) C->Text = D.Text;
                if constexpr (requires { D.Kind; }) C->Kind = D.Kind;
                if constexpr (requires { D.OnClick; }) C->OnClick = Bind(Form, D.OnClick);
                if constexpr (requires { D.Children; }) BuildControls(Form, *C, D.Children);
                if constexpr (requires { D.TabOrder; }) {
                    if (D.TabOrder) Given.emplace_back(C, *D.TabOrder);
                }
            },
            Item);
    }
    std::stable_sort(Given.begin(), Given.end(),
                     [](const auto& A, const auto& B) { return A.second < B.second; });
    for (std::size_t I = 0; I < Given.size(); ++I)
        Given[I].first->TabOrder = static_cast<int>(I);
}

}  // namespace vcl_detail

// CreateForm's work: Form as D describes it.
template <class TF>
void BuildForm(TF& Form, const TFormDescription<TF>& D) {
    Form.Caption = D.Caption;
    Form.Color = D.Color;
    Form.BorderStyle = D.BorderStyle;
    Form.BorderIcons = D.BorderIcons;
    Form.Position = D.Position;
    const int W = D.ClientWidth > 0 ? D.ClientWidth : D.Width > 0 ? D.Width : Form.ClientWidth;
    const int H = D.ClientHeight > 0 ? D.ClientHeight : D.Height > 0 ? D.Height : Form.ClientHeight;
    // Not yet framed: the outer size is the client size.
    Form.SetBounds(D.Left, D.Top, W, H);
    Form.OuterSize_ = D.ClientWidth <= 0 && D.Width > 0 && D.ClientHeight <= 0 && D.Height > 0;
    vcl_detail::BuildControls(Form, Form, D.Controls);
    Form.OnCreate = vcl_detail::Bind(Form, D.OnCreate);
    Form.OnResize = vcl_detail::Bind(Form, D.OnResize);
}

// The application: owns the forms, runs the event loop, shows the errors
// that leave event handlers.
class TApplication : public TComponent {
  public:
    TApplication();
    ~TApplication() override;

    // Sets the platform up (fonts, colours); needs no display. The first
    // form does it if it was not called.
    void Initialize();

    // Makes a TF owned by the application, stores it in Reference, builds it
    // from D, fires OnCreate; the first form is the main form. Needs no
    // display.
    template <class TF>
    void CreateForm(const TFormDescription<TF>& D, TF*& Reference);

    // Shows the main form (without a display: says why on stderr, exits
    // with status 1) and dispatches events until it is closed or
    // Terminate() is called. Reads no command line.
    void Run();
    // Ends Run() once the current event is handled; the forms stay open.
    void Terminate();

    TForm* MainForm() const { return static_cast<TForm*>(MainForm_); }

    // The program's file name, e.g. "segclip": the title of message boxes.
    std::string Title;

    // Called in place of ShowException when set.
    std::function<void(TObject* Sender, const Exception& E)> OnException;

    // The sink of every exception that leaves an event handler; call only
    // inside a catch block. Gives the exception to OnException or
    // ShowException; others than Exception as an Exception with what() (or
    // "Unknown exception").
    void HandleException(TObject* Sender);

    // The error box, titled Title: E.Message and a full stop (unless it has
    // one), shown literally. Needs a display.
    void ShowException(const Exception& E);

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    // As a component: Notification sees it once it is no longer a form.
    TComponent* MainForm_ = nullptr;
    bool Terminated_ = false;
};

// Application->... reaches the one application object, made on first use.
struct TApplicationRef {
    TApplication* operator->() const;
    operator TApplication*() const { return operator->(); }  // NOLINT(google-explicit-constructor)
};
inline constexpr TApplicationRef Application{};

template <class TF>
void TApplication::CreateForm(const TFormDescription<TF>& D, TF*& Reference) {
    static_assert(std::is_base_of_v<TForm, TF>, "CreateForm makes forms");
    Initialize();
    TF* F = new TF(this);
    Reference = F;
    BuildForm(*F, D);
    if (MainForm_ == nullptr) MainForm_ = F;
    if (F->OnCreate) DispatchEvent(F, [F] { F->OnCreate(F); });
}
