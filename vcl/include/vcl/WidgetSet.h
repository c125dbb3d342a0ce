#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Graphics.h"

// The seam between the class layer and a platform. Each control owns its
// state and its events and keeps a native peer of the kind below; the peer
// makes the platform's element, updates it when told, and reports what the
// user did to the events interface it was made with. A backend (a folder
// under vcl/) implements every interface here and defines WidgetSet(); a
// program picks its backend when it is linked.
//
// Coordinates are pixels; a child's bounds are relative to its parent's
// client area, a window's are those of its client area on the screen. Text
// is UTF-8, shown literally, except that '&' in a button's caption marks its
// access key ("&&" is a plain '&'). A peer reports nothing from inside a
// call the layer made to it, except where said.

// Any element placed in a parent.
class TNativeControl {
  public:
    virtual ~TNativeControl() = default;
    virtual void SetBounds(int Left, int Top, int Width, int Height) = 0;
    // For the kinds that take the keyboard focus (edits, buttons); an edit
    // that takes it selects its whole text, as Tab into it does.
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
};

class TNativeContainer : public TNativeControl {
  public:
    // Exactly these children, in this order: the order they are drawn in
    // (later ones on top) and Tab visits those that take the focus in. The
    // layer decides it; a backend with a keyboard navigation of its own
    // (the dialog-message routine) follows it. One left out is taken out.
    virtual void SetChildren(const std::vector<TNativeControl*>& Children) = 0;
};

// A raised, bevelled panel in the button-face colour; cuts its children off
// at its edges.
class TNativePanel : public TNativeContainer {};

// How a window looks and sits; read when it is shown.
struct TWindowStyle {
    bool Sizeable = true;        // the user may resize (and maximise) it
    bool SystemMenu = true;      // a title-bar menu and a close box
    bool Minimize = true;        // a minimise box
    bool Maximize = true;        // a maximise box
    bool DesktopCenter = false;  // centred in the screen's work area, else where SetBounds put it
};

// A top-level window. Its client area shows its canvas (the retained bitmap,
// or the fill while the canvas has no picture) under the children.
class TNativeWindow : public TNativeContainer {
  public:
    class TEvents {
      public:
        // The close box or the system menu's Close; Escape is not one.
        virtual void CloseRequested() = 0;
        // The client area's place or size changed (from inside SetBounds
        // and Show too).
        virtual void Moved(int Left, int Top) = 0;
        virtual void Resized(int Width, int Height) = 0;
        // Tab, or Shift+Tab (Forward false), that no child used: true when
        // the layer moved the focus.
        virtual bool TabPressed(bool Forward) = 0;

      protected:
        ~TEvents() = default;
    };

    virtual void SetCaption(const std::string& Caption) = 0;
    // Canvas: kept by the window's control; nullptr before the peer goes.
    virtual void SetCanvas(const TCanvas* Canvas) = 0;
    // The canvas changed within Area: show it anew.
    virtual void Invalidate(const TRect& Area) = 0;
    // Shows the window, or raises it if shown. Opens the display first:
    // without one the program reports why and exits with status 1.
    virtual void Show(const TWindowStyle& Style) = 0;
    virtual void Hide() = 0;
    // From Show until Hide; a minimised window is still shown.
    virtual bool Shown() const = 0;
    // The widths of the frame's left, top, right and bottom sides that the
    // window manager puts round the client area; all 0 before it does.
    virtual TRect Frame() const = 0;
};

// A one-line edit field: edits its text fully (selection, clipboard),
// validates nothing, ignores Enter.
class TNativeEdit : public TNativeControl {
  public:
    class TEvents {
      public:
        // The user changed the text (typing, pasting, cutting, undoing).
        virtual void TextChanged(const std::string& Text) = 0;

      protected:
        ~TEvents() = default;
    };
    virtual void SetText(const std::string& Text) = 0;
};

enum class TButtonGlyph {
    NoGlyph,  // not "None": X11 defines that name
    Close,    // a close glyph left of the caption, centred together with it
};

// A push button: the mouse, or Space or Enter while it has the focus, clicks
// it. A bit button (NewBitButton) draws its own face, with a glyph; a plain
// one ignores SetGlyph.
class TNativeButton : public TNativeControl {
  public:
    class TEvents {
      public:
        virtual void Clicked() = 0;

      protected:
        ~TEvents() = default;
    };
    virtual void SetCaption(const std::string& Caption) = 0;
    virtual void SetGlyph(TButtonGlyph Glyph) = 0;
};

// A line of text, top-left in its box, on its parent's background.
class TNativeLabel : public TNativeControl {
  public:
    virtual void SetCaption(const std::string& Caption) = 0;
};

// Shows its canvas's bitmap at its top-left corner; nothing (its parent's
// background) while it has none.
class TNativeImage : public TNativeControl {
  public:
    virtual void SetCanvas(const TCanvas* Canvas) = 0;
    virtual void Invalidate(const TRect& Area) = 0;
};

// The error box: modal, the error icon, Text, and an OK button that has the
// focus; Return, Space, Escape and the close box dismiss it too. Centred,
// within the work area, the text wrapped to fit (cut short with "…" if even
// that is too little). Returns once dismissed.
class TNativeMessageBox {
  public:
    virtual void ShowError(const std::string& Title, const std::string& Text) = 0;

  protected:
    ~TNativeMessageBox() = default;
};

class TNativeEventLoop {
  public:
    // Opens the display (as TNativeWindow::Show does) and dispatches events
    // while Running() holds, asking it again after each.
    virtual void Run(const std::function<bool()>& Running) = 0;
    // Makes Run ask Running() again soon, even if no event comes; from any
    // handler, a timer's too.
    virtual void Wake() = 0;

  protected:
    ~TNativeEventLoop() = default;
};

// A backend's factory of peers. A new peer has no parent and no size; its
// Events must outlive it.
class TWidgetSet {
  public:
    // The program's file name without directories or extension.
    virtual std::string ProgramName() = 0;
    virtual std::unique_ptr<TNativeWindow> NewWindow(TNativeWindow::TEvents& Events) = 0;
    virtual std::unique_ptr<TNativePanel> NewPanel() = 0;
    virtual std::unique_ptr<TNativeEdit> NewEdit(TNativeEdit::TEvents& Events) = 0;
    virtual std::unique_ptr<TNativeButton> NewButton(TNativeButton::TEvents& Events) = 0;
    virtual std::unique_ptr<TNativeButton> NewBitButton(TNativeButton::TEvents& Events) = 0;
    virtual std::unique_ptr<TNativeLabel> NewLabel() = 0;
    virtual std::unique_ptr<TNativeImage> NewImage() = 0;
    virtual TNativeMessageBox& Dialogs() = 0;
    virtual TNativeEventLoop& Loop() = 0;

  protected:
    ~TWidgetSet() = default;
};

// The backend's widget set, made (and the toolkit set up: fonts, colours) on
// first use. Defined by the backend the program links.
TWidgetSet& WidgetSet();
