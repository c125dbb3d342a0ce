#include "InputMethod.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>
#include <X11/Xresource.h>

// The programs are linked with --wrap=XOpenIM: every call of XOpenIM in
// them, the toolkit's included, comes to ToolkitOpenIM, which opens none.
// Even a failing XOpenIM first loads the X locale (most of a millisecond),
// and the toolkit tries one as it opens the display. Ours calls the real one.
extern "C" XIM ToolkitOpenIM(Display* /*D*/, XrmDatabase /*Db*/, char* /*Name*/,
                             char* /*Class*/) __asm__("__wrap_XOpenIM");
extern "C" XIM ToolkitOpenIM(Display* /*D*/, XrmDatabase /*Db*/, char* /*Name*/, char* /*Class*/) {
    return nullptr;
}
extern "C" XIM RealOpenIM(Display* D, XrmDatabase Db, char* Name,
                          char* Class) __asm__("__real_XOpenIM");

namespace vcl_fltk {

namespace {

XIM Method = nullptr;
XIC Context = nullptr;
bool Tried = false;
::Window FocusWindow = 0;

void SetFocusWindow(Fl_Window* Window) {
    if (Context == nullptr || Window == nullptr || !Window->shown()) return;
    if (fl_xid(Window) != FocusWindow) {
        FocusWindow = fl_xid(Window);
        XSetICValues(Context, XNFocusWindow, FocusWindow, nullptr);
    }
    XSetICFocus(Context);
}

bool SupportsRootStyle(XIM M) {
    XIMStyles* Styles = nullptr;
    if (XGetIMValues(M, XNQueryInputStyle, &Styles, nullptr) != nullptr || Styles == nullptr)
        return false;
    bool Found = false;
    for (unsigned short I = 0; I < Styles->count_styles; ++I)
        Found = Found || Styles->supported_styles[I] == (XIMPreeditNothing | XIMStatusNothing);
    XFree(Styles);
    return Found;
}

// The text the input method makes of the key press being dispatched.
void LookUp() {
    // The toolkit's own text for keypad keys stands: it follows Num Lock.
    if (Fl::e_keysym >= FL_KP && Fl::e_keysym <= FL_KP_Last) return;
    static char Text[256];
    XKeyPressedEvent Key = fl_xevent->xkey;
    Key.type = KeyPress;
    KeySym Sym = NoSymbol;
    Status Result = XLookupNone;
    const int Length = Xutf8LookupString(Context, &Key, Text, sizeof Text - 1, &Sym, &Result);
    if (Result != XLookupChars && Result != XLookupBoth && Result != XLookupKeySym &&
        Result != XLookupNone) {
        return;  // too long for the buffer: the toolkit's text stands
    }
    const int N = Result == XLookupChars || Result == XLookupBoth ? Length : 0;
    Text[N] = '\0';
    Fl::e_text = Text;
    Fl::e_length = N;
}

}  // namespace

void OpenInputMethod(Fl_Window* Window) {
    if (Tried || fl_display == nullptr) return;
    Tried = true;
    // The user's modifiers (XMODIFIERS) choose the input server.
    XSetLocaleModifiers("");
    Method = RealOpenIM(fl_display, nullptr, nullptr, nullptr);
    if (Method != nullptr && SupportsRootStyle(Method)) {
        // The context outlives every window whose keys it takes: its
        // client is a window of its own, never shown.
        const ::Window Client =
            XCreateSimpleWindow(fl_display, RootWindow(fl_display, fl_screen), 0, 0, 1, 1, 0, 0, 0);
        Context = XCreateIC(Method, XNInputStyle, XIMPreeditNothing | XIMStatusNothing,
                            XNClientWindow, Client, nullptr);
    }
    SetFocusWindow(Window);
}

int FilterThroughInputMethod(void* Event, void* /*Data*/) {
    auto* E = static_cast<XEvent*>(Event);
    if (E->type == KeyPress) OpenInputMethod(fl_find(E->xkey.window));
    // The toolkit filters events only through an input method of its own.
    return Context != nullptr && XFilterEvent(E, 0) != 0 ? 1 : 0;
}

int DispatchThroughInputMethod(int Event, Fl_Window* Window) {
    // fl_xevent is the X event only while the toolkit dispatches one; keys
    // handed in without one (by tests) leave it null. A key release stands
    // for the press of a repeating key that follows it.
    if (Event == FL_KEYBOARD && Context != nullptr && fl_xevent != nullptr &&
        (fl_xevent->type == KeyPress || fl_xevent->type == KeyRelease)) {
        LookUp();
    }
    if (Event == FL_FOCUS) SetFocusWindow(Window);
    if (Event == FL_UNFOCUS && Context != nullptr) XUnsetICFocus(Context);
    return Fl::handle_(Event, Window);
}

}  // namespace vcl_fltk
