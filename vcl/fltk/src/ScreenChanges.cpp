#include "ScreenChanges.h"

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <cstring>

extern "C" void* RealDlopen(const char* File, int Mode) __asm__("__real_dlopen");
extern "C" void* ToolkitDlopen(const char* File, int Mode) __asm__("__wrap_dlopen");
extern "C" void* ToolkitDlopen(const char* File, int Mode) {
    if (File != nullptr && std::strncmp(File, "libXrandr.so", 12) == 0) return nullptr;
    return RealDlopen(File, Mode);
}
extern "C" Bool ToolkitXFixesQueryExtension(Display* /*D*/, int* /*Event*/,
                                            int* /*Error*/) __asm__("__wrap_XFixesQueryExtension");
extern "C" Bool ToolkitXFixesQueryExtension(Display* /*D*/, int* /*Event*/, int* /*Error*/) {
    return False;
}

namespace vcl_fltk {

namespace {

// RRScreenChangeNotify, the first of RandR's events; RRScreenChangeNotifyMask.
constexpr int ScreenChangeNotify = 0;
constexpr int ScreenChangeNotifyMask = 1;

using QueryExtension = Bool (*)(Display*, int*, int*);
using SelectInput = void (*)(Display*, Window, int);
using UpdateConfiguration = int (*)(XEvent*);

int EventBase = 0;
UpdateConfiguration Update = nullptr;

int OnScreenChange(void* Event, void* /*Data*/) {
    auto* E = static_cast<XEvent*>(Event);
    if (E->type != EventBase + ScreenChangeNotify) return 0;
    Update(E);
    Fl::call_screen_init();
    Fl::handle(FL_SCREEN_CONFIGURATION_CHANGED, nullptr);
    return 1;
}

}  // namespace

void WatchScreenChanges() {
    static bool Done = false;
    if (Done || fl_display == nullptr) return;
    Done = true;
    void* Library = RealDlopen("libXrandr.so.2", RTLD_LAZY);
    if (Library == nullptr) return;
    auto Query = reinterpret_cast<QueryExtension>(dlsym(Library, "XRRQueryExtension"));
    auto Select = reinterpret_cast<SelectInput>(dlsym(Library, "XRRSelectInput"));
    Update = reinterpret_cast<UpdateConfiguration>(dlsym(Library, "XRRUpdateConfiguration"));
    int ErrorBase = 0;
    if (Query == nullptr || Select == nullptr || Update == nullptr ||
        !Query(fl_display, &EventBase, &ErrorBase))
        return;
    Select(fl_display, RootWindow(fl_display, fl_screen), ScreenChangeNotifyMask);
    Fl::add_system_handler(OnScreenChange, nullptr);
}

}  // namespace vcl_fltk
