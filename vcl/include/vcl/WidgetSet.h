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
// user did through the events interface it was made with. A backend (one
// folder under vcl/) implements every interface here and defines
// WidgetSet(); a program picks its backend when it is linked.
//
// Coordinates are pixels. A child's bounds are relative to its parent's
// client area; a window's bounds are those of its client area on the screen.
// Text is UTF-8 and shown literally: no character is special, except that
// '&' in a button's caption marks its access key ("&&" is a plain '&').
// Every call comes from the one GUI thread. A peer reports nothing from
// inside a call the layer made to it, except where said.

// Any element placed in a parent.
class TNativeControl {
  public:
    TNativeControl() = default;
    TNativeControl(const TNativeControl&) = delete;
    TNativeControl& operator=(const TNativeControl&) = delete;
    virtual ~TNativeControl() = default;

    virtual void SetBounds(int Left, int Top, int Width, int Height) = 0;
    // Keyboard focus, for the kinds that take it (edits, buttons); an edit
    // that takes it selects its whole text, as Tab into it does.
    virtual void SetFocus() = 0;
    virtual bool Focused() const = 0;
};

// An element that holds others.
class TNativeContainer : public TNativeControl {
  public:
    // Exactly these children, in this order: the order they are drawn in
    // (later ones on top) and, for those that take the focus, the order Tab
    // visits them in. The layer decides it; a backend that has its own
    // keyboard navigation (the dialog-message routine, say) follows it.
    // A child left out is taken out of this container.
    virtual void SetChildren(const std::vector<TNativeControl*>& Children) = 0;
};

// A raised, bevelled panel in the button-face colour; cuts its children off
// at its edges.
class TNativePanel : public TNativeContainer {};

enum class TWindowPlacement {
    Designed,       // the client area where SetBounds put it
    DesktopCenter,  // centred in the work area of the screen
};

// How a window looks and sits; read when it is shown.
struct TWindowStyle {
    bool Sizeable = true;    // the user may resize (and maximise) it
    bool SystemMenu = true;  // a title-bar menu and a close box
    bool Minimize = true;    // a minimise box (needs SystemMenu)
    bool Maximize = true;    // a maximise box (needs SystemMenu and Sizeable)
    TWindowPlacement Placement = TWindowPlacement::Designed;
};

// A top-level window. Its client area shows its canvas: the retained
// bitmap, or the canvas's fill while it has no picture; the children are
// drawn on top. Where the client area is larger than the canvas, or while
// there is no canvas, it shows the window's colour.
class TNativeWindow : public TNativeContainer {
  public:
    class TEvents {
      public:
        // The close box or the system menu's Close; Escape is not one.
        virtual void CloseRequested() = 0;
        // The client area is now Width × Height (also while hidden, when
        // SetBounds changed it); reported from inside SetBounds too.
        virtual void Resized(int Width, int Height) = 0;
        // The client area's top-left corner is now at (Left, Top).
        virtual void Moved(int Left, int Top) = 0;
        // Tab (or Shift+Tab: Forward false) that no child used; true when
        // the layer moved the focus.
        virtual bool TabPressed(bool Forward) = 0;

      protected:
        ~TEvents() = default;
    };

    virtual void SetCaption(const std::string& Caption) = 0;
    virtual void SetColor(TColor Color) = 0;
    // Canvas: kept by the window's control, nullptr before the peer goes.
    virtual void SetCanvas(const TCanvas* Canvas) = 0;
    // Shows the window (raises it if shown), placed and framed as Style
    // says. Opens the display first: without one the program reports why
    // and exits with status 1.
    virtual void Show(const TWindowStyle& Style) = 0;
    virtual void Hide() = 0;
    // From Show until Hide; a minimised window is still shown.
    virtual bool Shown() const = 0;
    // The frame the window manager puts round the client area, as the
    // widths of its left, top, right and bottom sides: Left, Top, Right and
    // Bottom of the result. All 0 before the window is framed.
    virtual TRect Frame() const = 0;
    // The canvas changed within Area (canvas coordinates): show it anew.
    virtual void Invalidate(const TRect& Area) = 0;
};

// A one-line edit field. It edits its text fully (selection, clipboard)
// and validates nothing; Enter does nothing in it.
class TNativeEdit : public TNativeControl {
  public:
    class TEvents {
      public:
        // The user changed the text (typing, pasting, cutting, undoing).
        virtual void TextChanged(const std::string& Text) = 0;

      protected:
        ~TEvents() = default;
    };

    // Reports no TextChanged.
    virtual void SetText(const std::string& Text) = 0;
};

enum class TButtonGlyph {
    NoGlyph,  // the caption alone (not "None": X11 defines that name)
    Close,    // the close glyph left of the caption, centred together
};

// A push button. Space or Enter while it has the focus clicks it, as the
// mouse does. A bit button (NewBitButton) draws its face itself, with the
// glyph and caption centred together; a plain one ignores SetGlyph.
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

// A picture: shows the canvas's bitmap at its top-left corner; shows
// nothing (its parent's background) while it has no canvas.
class TNativeImage : public TNativeControl {
  public:
    // Canvas: kept by the image's control, nullptr before the peer goes.
    virtual void SetCanvas(const TCanvas* Canvas) = 0;
    virtual void Invalidate(const TRect& Area) = 0;
};

// The error box: modal, with the error icon, Text and an OK button that has
// the focus; Return, Space, Escape and the close box dismiss it too. It
// opens centred and fits in the work area, its text wrapped to fit (a text
// too long even for that is cut short with "…"). Returns once dismissed.
class TNativeMessageBox {
  public:
    virtual void ShowError(const std::string& Title, const std::string& Text) = 0;

  protected:
    ~TNativeMessageBox() = default;
};

// The event loop.
class TNativeEventLoop {
  public:
    // Opens the display (as TNativeWindow::Show) and dispatches events
    // while Running() holds; Running is asked again after each event.
    virtual void Run(const std::function<bool()>& Running) = 0;
    // Makes Run ask Running() again soon, even when no event comes; safe
    // from any handler, a timer's too.
    virtual void Wake() = 0;

  protected:
    ~TNativeEventLoop() = default;
};

// A backend: makes the peers. Each New* returns a peer with no parent,
// placed at (0, 0) with no size; Events must outlive the peer.
class TWidgetSet {
  public:
    // The program's file name without directories or extension: the
    // application's title.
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

// The backend's one widget set, made on first use (which sets the toolkit
// up: fonts, colours). Defined by the backend the program links.
TWidgetSet& WidgetSet();
