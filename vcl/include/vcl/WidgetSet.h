#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/FrameSides.h"
#include "vcl/Graphics.h"

// The seam between the class layer and a platform. Each control owns its
// state and events and keeps a native peer of a kind below, which makes the
// platform's element, updates it when told, and reports what the user did
// to the events it was made with. A backend (a folder under vcl/) defines
// all of them and WidgetSet(); a program picks its backend when linked.
// Device pixels; a child's bounds are relative to its parent's client area, a
// window's are its client area's on the screen. Text is UTF-8, shown
// literally but for '&' in a button's caption, which marks its access key
// ("&&": a plain '&'). Reports come from the loop, except where said.

enum class TButtonGlyph {
    NoGlyph,  // not "None": X11 defines that name
    Close,    // a close glyph left of the caption, centred together with it
};

// Any element. A kind ignores what it has no use for.
class TNativeControl {
  public:
    virtual ~TNativeControl() = default;
    virtual void SetBounds(int Left, int Top, int Width, int Height) = 0;
    // A window's title, a label's or button's caption, an edit's text.
    virtual void SetText(const std::string& /*Text*/) {}
    // Edits and buttons; an edit that takes the focus selects all its text.
    virtual void SetFocus() {}
    virtual bool Focused() const { return false; }
    // Windows and panels: exactly these children, in draw order (later on
    // top), which is also the order Tab visits them in: a backend with a
    // navigation of its own (the dialog-message routine) follows it. One
    // left out is taken out.
    virtual void SetChildren(const std::vector<TNativeControl*>& /*Children*/) {}
    // Windows and images show the canvas (the control's, which sets nullptr
    // before the peer goes): its bitmap, or its fill while it has no
    // picture, at the top-left under the children; nothing without one.
    virtual void SetCanvas(const TCanvas* /*Canvas*/) {}
    // The canvas changed within Area.
    virtual void Invalidate(const TRect& /*Area*/) {}
    // Bit buttons.
    virtual void SetGlyph(TButtonGlyph /*Glyph*/) {}
};

// The largest paste an edit takes, in bytes of UTF-8, on every platform: a
// coordinate field has no use for more, and Wine's edit (whichever kind)
// lays out a run of digits in time that grows with its square: 16 KiB of
// them, shown, in under half a second, ten times as many in twenty. A
// larger paste is refused as a whole, with a beep.
inline constexpr std::size_t EditPasteLimit = std::size_t{16} << 10;

// The kinds of child element. A panel is raised, bevelled, in the button
// face colour, and clips its children. An edit is one line: it edits its
// text fully (selection, clipboard), validates nothing, ignores Enter. A
// button is pushed by the mouse, or Space or Enter while focused; a bit
// button draws its own face and glyph. A label is a line of text, top-left
// in its box, on its parent's background. An image shows its canvas.
enum class TControlKind { Panel, Edit, Button, BitButton, Label, Image };

// What the user does to a child element; either may be empty.
struct TControlEvents {
    std::function<void()> Clicked{};  // a button's click
    // The user changed an edit's text (typing, pasting, cutting, undoing).
    std::function<void(const std::string& Text)> TextChanged{};
};

// How a window looks and sits; read when it is shown.
struct TWindowStyle {
    bool Sizeable = true;        // the user may resize (and maximise) it
    bool SystemMenu = true;      // a title-bar menu and a close box
    bool Minimize = true;        // a minimise box
    bool Maximize = true;        // a maximise box
    bool DesktopCenter = false;  // centred in the screen's work area, else where SetBounds put it
};

// A top-level window: its canvas under the children, its text the title.
class TNativeWindow : public TNativeControl {
  public:
    class TEvents {
      public:
        // The close box or the system menu's Close; Escape is not one.
        virtual void CloseRequested() = 0;
        // The client area moved or changed size (also inside SetBounds, Show).
        virtual void Moved(int Left, int Top) = 0;
        virtual void Resized(int Width, int Height) = 0;
        // Scale() changed (the window went to a screen of another density):
        // the layer gives every bound anew.
        virtual void ScaleChanged() = 0;
        // Tab (Shift+Tab: not Forward) that no child used; true if handled.
        virtual bool TabPressed(bool Forward) = 0;

      protected:
        ~TEvents() = default;
    };

    // How many device pixels the window's controls and canvas get for one
    // of the layer's (its bounds and every child's are given scaled), as the
    // desktop wants it for the screen the window is on.
    virtual TScale Scale() const = 0;
    // Shows (or raises) it; without a display, says why and exits with 1.
    virtual void Show(const TWindowStyle& Style) = 0;
    virtual void Hide() = 0;
    // From Show until Hide; a minimised window is still shown.
    virtual bool Shown() const = 0;
    // The window manager's frame; all 0 before it frames the window.
    virtual TFrameSides Frame() const = 0;
    // The frame the window manager will put round the window once it is
    // shown with Style, asked before it is; all 0 when no manager says.
    virtual TFrameSides ExpectedFrame(const TWindowStyle& Style) = 0;
};

// A backend's factory of peers, its error box and its event loop. Peers
// are new, without parent or size; Events outlive them.
class TWidgetSet {
  public:
    // The program's file name without directories or extension.
    virtual std::string ProgramName() = 0;
    virtual std::unique_ptr<TNativeWindow> NewWindow(TNativeWindow::TEvents& Events) = 0;
    virtual std::unique_ptr<TNativeControl> NewControl(TControlKind Kind,
                                                       TControlEvents Events) = 0;

    // The error box: modal, the error icon, Text, and a focused OK button;
    // Return, Space, Escape and the close box dismiss it too. Centred in the
    // work area and within it, Text wrapped (cut short with "…" if need
    // be). Returns once dismissed.
    virtual void ShowError(const std::string& Title, const std::string& Text) = 0;

    // Opens the display (as Show does) and dispatches events while
    // Running() holds, asked again after each.
    virtual void Run(const std::function<bool()>& Running) = 0;
    // Makes Run ask again soon, even with no event; from any handler.
    virtual void Wake() = 0;

  protected:
    ~TWidgetSet() = default;
};

// The linked backend's widget set, made (the toolkit set up) on first use.
TWidgetSet& WidgetSet();
