/*
 * Reads the widths of a window's frame from a property the window manager sets, and can get them
 * before the real window exists. The prediction checks the root window's list of supported hints,
 * sends a request on behalf of a never-mapped probe window, waits for the property to change on
 * it, then reads it as for a shown window.
 */
#include "FrameExtents.h"

#include <FL/x.H>
#include <X11/Xatom.h>

#include "Atoms.h"
#include "EventWait.h"
#include "WindowProperty.h"

namespace vcl_fltk {

namespace {

// Whether the running window manager says it supports the hint Name.
bool ManagerSupports(const char* Name) {
    const Atom Wanted = CachedAtom(Name);
    const auto Supported = TWindowProperty::Read(RootWindow(fl_display, fl_screen),
                                                 CachedAtom("_NET_SUPPORTED"), 4096, XA_ATOM);
    bool Found = false;
    if (Supported) {
        for (const long A : Supported->Longs())
            Found = Found || static_cast<Atom>(A) == Wanted;
    }
    return Found;
}

// Arg points to the caller's window id, which must stay alive until the wait ends.
Bool ExtentsSet(Display* /*D*/, XEvent* E,
                XPointer Arg) {  // NOLINT(readability-non-const-parameter)
    return static_cast<Bool>(E->type == PropertyNotify &&
                             E->xproperty.window == *reinterpret_cast<const Window*>(Arg) &&
                             E->xproperty.atom == CachedAtom("_NET_FRAME_EXTENTS"));
}

}  // namespace

TFrameSides FrameExtentsOf(unsigned long Window) {
    TFrameSides F;
    if (fl_display == nullptr || Window == 0) return F;
    const auto Extents =
        TWindowProperty::Read(Window, CachedAtom("_NET_FRAME_EXTENTS"), 4, XA_CARDINAL);
    if (Extents && Extents->Longs().size() == 4) {
        // Ordered left, right, top, bottom.
        const std::span<const long> V = Extents->Longs();
        const auto Side = [V](std::size_t I) { return static_cast<int>(V[I]); };
        // The values 1, 2, 24, 3 give Left 1, Top 24, Right 2, Bottom 3.
        F = {.Left = Side(0), .Top = Side(2), .Right = Side(1), .Bottom = Side(3)};
    }
    return F;
}

std::optional<TFrameSides> PredictFrameExtents(
    const std::function<void(unsigned long Window)>& Decorate) {
    if (!ManagerSupports("_NET_REQUEST_FRAME_EXTENTS")) return std::nullopt;
    const Window Root = RootWindow(fl_display, fl_screen);
    Window Probe = XCreateSimpleWindow(fl_display, Root, 0, 0, 1, 1, 0, 0, 0);
    // Selected before the request goes out, or the notice that answers it could be missed.
    XSelectInput(fl_display, Probe, PropertyChangeMask);
    Decorate(Probe);
    XEvent Request{};
    Request.xclient.type = ClientMessage;
    Request.xclient.window = Probe;
    Request.xclient.message_type = CachedAtom("_NET_REQUEST_FRAME_EXTENTS");
    Request.xclient.format = 32;
    // With these masks the root window passes the message on to the window manager.
    XSendEvent(fl_display, Root, False, SubstructureRedirectMask | SubstructureNotifyMask,
               &Request);
    XFlush(fl_display);
    XEvent Event;
    std::optional<TFrameSides> Frame;
    // On a timeout Frame stays empty, and the probe is still destroyed below.
    if (TakeEvent(Event, ExtentsSet, reinterpret_cast<XPointer>(&Probe), 1.0))
        Frame = FrameExtentsOf(Probe);
    XDestroyWindow(fl_display, Probe);
    return Frame;
}

}  // namespace vcl_fltk
