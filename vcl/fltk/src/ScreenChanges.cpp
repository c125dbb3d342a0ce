/*
 * Answers two library calls in the toolkit's place, then follows RandR itself. WatchScreenChanges
 * asks the server for the extension and stores its event base. By that base OnScreenChange picks
 * its events out of those the toolkit receives.
 */
#include "ScreenChanges.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstring>

extern "C" void* RealDlopen(const char* File, int Mode) __asm__("__real_dlopen");
extern "C" void* ToolkitDlopen(const char* File, int Mode) __asm__("__wrap_dlopen");
extern "C" void* ToolkitDlopen(const char* File, int Mode) {
    // Compares only the prefix, so libXrandr.so.2 matches too.
    if (File != nullptr && std::strncmp(File, "libXrandr.so", 12) == 0) return nullptr;
    if (File != nullptr && std::strncmp(File, "libXcursor.so", 13) == 0)
        return RealDlopen(nullptr, Mode);
    return RealDlopen(File, Mode);
}
extern "C" Bool ToolkitXFixesQueryExtension(Display* /*D*/, int* /*Event*/,
                                            int* /*Error*/) __asm__("__wrap_XFixesQueryExtension");
extern "C" Bool ToolkitXFixesQueryExtension(Display* /*D*/, int* /*Event*/, int* /*Error*/) {
    return False;
}

namespace vcl_fltk {

namespace {

int EventBase = 0;

int OnScreenChange(void* Event, void* /*Data*/) {
    auto* E = static_cast<XEvent*>(Event);
    // Returning 0 leaves other events to the toolkit.
    if (E->type != EventBase + RRScreenChangeNotify) return 0;
    // Xlib's cached screen size is renewed first, so that handlers of the change read the new one.
    XRRUpdateConfiguration(E);
    Fl::call_screen_init();
    Fl::handle(FL_SCREEN_CONFIGURATION_CHANGED, nullptr);
    return 1;
}

}  // namespace

void WatchScreenChanges() {
    static bool Done = false;
    // Without a display Done stays false, so a later call can still succeed.
    if (Done || fl_display == nullptr) return;
    Done = true;
    int ErrorBase = 0;
    if (!XRRQueryExtension(fl_display, &EventBase, &ErrorBase)) return;
    XRRSelectInput(fl_display, RootWindow(fl_display, fl_screen), RRScreenChangeNotifyMask);
    Fl::add_system_handler(OnScreenChange, nullptr);
}

}  // namespace vcl_fltk
