#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "vcl/Buttons.h"
#include "vcl/Classes.h"
#include "vcl/Controls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/FormDescription.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

// Forms and the application object.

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
class TForm : public TCustomForm, private TNativeWindow::TEvents {
  public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // UTF-8; the window title and icon title.
    TProperty<TForm, std::string> Caption{this, &TForm::GetCaption, &TForm::SetCaption};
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

    // OnCreate: fired once by Application->CreateForm after the controls
    // are built. OnResize: fired when the form is first shown (before it
    // appears) and then after every change of its client size.
    TNotifyEvent OnCreate;
    TNotifyEvent OnResize;

    TCanvas* const Canvas;

    // Shows the form (needs a display; see TApplication::Run) and gives the
    // focus to the first control in tab order.
    void Show();
    void Close() override;

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;

  private:
    std::string GetCaption() const { return Caption_; }
    void SetCaption(const std::string& Value);
    int GetClientWidth() const { return ClientWidth_; }
    void SetClientWidth(const int& Value);
    int GetClientHeight() const { return ClientHeight_; }
    void SetClientHeight(const int& Value);
    TRect GetClientRect() const { return {0, 0, ClientWidth_, ClientHeight_}; }
    TColor GetColor() const { return Color_; }
    void SetColor(const TColor& Value);
    bool GetVisible() const { return Peer_.Shown(); }

    void CloseRequested() override { Close(); }
    void Resized(int W, int H) override;
    void Moved(int X, int Y) override;
    bool TabPressed(bool Forward) override;

    TNativeWindow& Peer_;
    std::string Caption_;
    TColor Color_ = clBtnFace;
    int ClientWidth_ = 0;
    int ClientHeight_ = 0;
    bool Sized_ = false;  // the first OnResize has been fired
    std::unique_ptr<TCanvas> Canvas_;
};

// Builds D's controls on Form, sets its properties and binds its handlers;
// Class is the form's class, which every member D names must belong to.
void BuildForm(TForm& Form, const TFormDescription& D, const std::type_info& Class);

// The application: owns the forms, runs the event loop, and is the default
// display of errors that leave event handlers.
class TApplication : public TComponent {
  public:
    TApplication();
    ~TApplication() override;

    // Sets the platform up: fonts, colours. Needs no display. Idempotent;
    // the first form does it itself if it was not called.
    void Initialize();

    // Creates a TF (constructor TF(TComponent* Owner)) owned by the
    // application, stores it in Reference, builds its controls from D, then
    // fires OnCreate. The first form created is the main form. Needs no
    // display. A description that names a member of another form class
    // throws Exception (Reference is then nullptr and no form is kept).
    template <class TF>
    void CreateForm(const TFormDescription& D, TF*& Reference);

    // Shows the main form (opening the display, or reporting on stderr why
    // it cannot and exiting with status 1) and dispatches events until it
    // is closed or Terminate() is called; then returns. No command line is
    // read.
    void Run();
    // Ends Run() once the current event is handled; the forms stay open.
    void Terminate();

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

  protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

  private:
    TForm* MainForm_ = nullptr;
    bool Terminated_ = false;
};

// Application->... reaches the one application object, made on first use.
struct TApplicationRef {
    TApplication* operator->() const;
    operator TApplication*() const { return operator->(); }  // NOLINT(google-explicit-constructor)
};
inline constexpr TApplicationRef Application{};

template <class TF>
void TApplication::CreateForm(const TFormDescription& D, TF*& Reference) {
    static_assert(std::is_base_of_v<TForm, TF>, "CreateForm makes forms");
    Initialize();
    TF* F = new TF(this);
    Reference = F;
    try {
        BuildForm(*F, D, typeid(TF));
    } catch (...) {
        Reference = nullptr;
        delete F;
        throw;
    }
    if (MainForm_ == nullptr) MainForm_ = F;
    if (F->OnCreate) DispatchEvent(F, [F] { F->OnCreate(F); });
}
