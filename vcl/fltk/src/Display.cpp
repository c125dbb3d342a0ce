// Opening the display, cut down to what the first picture needs: the atoms
// in one round trip, the input method left for later.
#include "Display.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "FontFallback.h"
#include "InputMethod.h"
#include "Paste.h"
#include "Program.h"

namespace vcl_fltk {

namespace {

// Every atom the toolkit and this backend intern on the way to the first
// window. Xlib keeps the answers, so their later one-by-one lookups cost no
// round trip each.
const char* const AtomNames[] = {"WM_DELETE_WINDOW",
                                 "WM_PROTOCOLS",
                                 "WM_LOCALE_NAME",
                                 "_MOTIF_WM_HINTS",
                                 "TARGETS",
                                 "CLIPBOARD",
                                 "TIMESTAMP",
                                 "PRIMARY_TIMESTAMP",
                                 "CLIPBOARD_TIMESTAMP",
                                 "XdndAware",
                                 "XdndSelection",
                                 "XdndEnter",
                                 "XdndTypeList",
                                 "XdndPosition",
                                 "XdndLeave",
                                 "XdndDrop",
                                 "XdndStatus",
                                 "XdndActionCopy",
                                 "XdndFinished",
                                 "text/uri-list",
                                 "text/plain;charset=UTF-8",
                                 "text/plain;charset=utf-8",
                                 "text/plain",
                                 "TEXT",
                                 "COMPOUND_TEXT",
                                 "UTF8_STRING",
                                 "image/bmp",
                                 "image/png",
                                 "INCR",
                                 "_NET_WM_NAME",
                                 "_NET_WM_ICON_NAME",
                                 "_NET_SUPPORTING_WM_CHECK",
                                 "_NET_WM_STATE",
                                 "_NET_WM_STATE_FULLSCREEN",
                                 "_NET_WM_FULLSCREEN_MONITORS",
                                 "_NET_WORKAREA",
                                 "_NET_WM_ICON",
                                 "_NET_ACTIVE_WINDOW",
                                 "_NET_WM_PID",
                                 "_NET_FRAME_EXTENTS",
                                 "_NET_SUPPORTED",
                                 "_NET_REQUEST_FRAME_EXTENTS"};

void InternAtoms(Display* D) {
    constexpr int Count = static_cast<int>(std::size(AtomNames));
    char* Names[Count];
    Atom Atoms[Count];
    for (int I = 0; I < Count; ++I)
        Names[I] = const_cast<char*>(AtomNames[I]);  // Xlib only reads them
    XInternAtoms(D, Names, Count, False, Atoms);
}

// As the toolkit's own handler: a failed request is a warning.
int OnError(Display* D, XErrorEvent* E) {
    char Request[128];
    char Number[32];
    std::snprintf(Number, sizeof Number, "%d", E->request_code);
    XGetErrorDatabaseText(D, "XRequest", Number, Number, Request, sizeof Request);
    char Text[128];
    XGetErrorText(D, E->error_code, Text, sizeof Text);
    Fl::warning("%s: %s 0x%lx", Request, Text, E->resourceid);
    return 0;
}

void IgnoreWarning(const char* /*Format*/, ...) {}

// Nothing that would need the display can be done: no exit handlers run.
int Lost(Display* D) {
    std::fprintf(stderr, "%s: lost the connection to the display %s\n", ProgramName().c_str(),
                 DisplayString(D));
    _exit(EXIT_FAILURE);
}

}  // namespace

bool TryOpenDisplay() {
    if (fl_display != nullptr) return true;
    const char* Name = std::getenv("DISPLAY");
    if (Name == nullptr || *Name == '\0') return false;
    std::setlocale(LC_CTYPE, "");
    XSetErrorHandler(OnError);
    Display* D = XOpenDisplay(nullptr);
    if (D == nullptr) return false;
    InternAtoms(D);
    // The toolkit warns that it found no input method: it is not meant to.
    void (*Warning)(const char*, ...) = Fl::warning;
    Fl::warning = IgnoreWarning;
    fl_open_display(D);
    Fl::warning = Warning;
    Fl::add_system_handler(FilterThroughInputMethod, nullptr);
    Fl::event_dispatch(DispatchThroughInputMethod);
    XSetIOErrorHandler(Lost);
    GuardSelections();
    UseFallbackFonts();
    return true;
}

}  // namespace vcl_fltk
