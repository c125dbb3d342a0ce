#include "Paste.h"

// The toolkit's current Xft font and the window that owns its selections
// are exported, but declared only for those who ask for its internals.
#define FL_INTERNALS 1
#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/fl_utf8.h>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "EventWait.h"
#include "Toolkit.h"

namespace vcl_fltk {

namespace {

// Seconds an owner may take for each step of a transfer: a busy machine
// has been seen to take three.
constexpr double StepTimeout = 5.0;

// The unmapped window that receives the selections the fields ask for, and
// those given up, whose owners may still write to them.
Window CurrentRequestor = None;
std::vector<Window> Abandoned;

Window Requestor() {
    if (CurrentRequestor == None) {
        CurrentRequestor = XCreateSimpleWindow(fl_display, RootWindow(fl_display, fl_screen), -10,
                                               -10, 1, 1, 0, 0, 0);
        XSelectInput(fl_display, CurrentRequestor, PropertyChangeMask);
    }
    return CurrentRequestor;
}

// After a transfer left unfinished: an owner may go on sending to the
// window (some take any deletion on it for the next piece), so the next
// transfer gets a window of its own.
void AbandonRequestor() {
    if (CurrentRequestor == None) return;
    XDestroyWindow(fl_display, CurrentRequestor);
    Abandoned.push_back(CurrentRequestor);
    CurrentRequestor = None;
}

Atom Property() {
    return CachedAtom("VCL_PASTE");
}

struct TWanted {
    int Type;
    Window Target;
};

// Xlib's predicate type fixes the parameters.
Bool Matches(Display* /*D*/, XEvent* E, XPointer Arg) {  // NOLINT(readability-non-const-parameter)
    const auto* W = reinterpret_cast<const TWanted*>(Arg);
    if (E->type != W->Type || E->xany.window != W->Target) return False;
    if (E->type == PropertyNotify) {
        return static_cast<Bool>(E->xproperty.atom == Property() &&
                                 E->xproperty.state == PropertyNewValue);
    }
    return True;
}

// Takes the next event of Type for the requestor from the queue, the other
// events staying there for the loop; false after Seconds without one.
bool WaitFor(int Type, XEvent& Event, double Seconds) {
    TWanted Wanted{Type, Requestor()};
    return TakeEvent(Event, Matches, reinterpret_cast<XPointer>(&Wanted), Seconds);
}

// The requestor's property as it stands: its type, format and size in bytes.
struct TProperty {
    Atom Type = None;
    int Format = 0;
    unsigned long Bytes = 0;
};

TProperty Peek() {
    TProperty P;
    unsigned long Count = 0;
    unsigned char* Data = nullptr;
    if (XGetWindowProperty(fl_display, Requestor(), Property(), 0, 0, False, AnyPropertyType,
                           &P.Type, &P.Format, &Count, &P.Bytes, &Data) != Success) {
        P.Type = None;
    }
    if (Data != nullptr) XFree(Data);
    return P;
}

// Appends the whole property to Out and deletes it.
bool Take(std::string& Out) {
    Atom Type = None;
    int Format = 0;
    unsigned long Count = 0;
    unsigned long After = 0;
    unsigned char* Data = nullptr;
    if (XGetWindowProperty(fl_display, Requestor(), Property(), 0, LONG_MAX / 4, True,
                           AnyPropertyType, &Type, &Format, &Count, &After, &Data) != Success) {
        return false;
    }
    const bool Text = Format == 8;
    if (Text && Data != nullptr) Out.append(reinterpret_cast<const char*>(Data), Count);
    if (Data != nullptr) XFree(Data);
    return Text || Count == 0;
}

enum class TOutcome { Text, Empty, Refused };

struct TReceived {
    TOutcome Outcome = TOutcome::Empty;
    std::string Text;
};

// The incremental transfer: the owner puts the text in pieces, each after
// the requestor has deleted the last; an empty piece ends it.
TReceived ReceiveIncrementally() {
    TReceived R;
    // The owner's writing of the INCR property itself was one notice; the
    // pieces come only after this deletion.
    XEvent Event;
    while (WaitFor(PropertyNotify, Event, 0)) {
    }
    XDeleteProperty(fl_display, Requestor(), Property());
    XFlush(fl_display);
    for (;;) {
        if (!WaitFor(PropertyNotify, Event, StepTimeout)) return {TOutcome::Refused, {}};
        const TProperty P = Peek();
        if (P.Type == None) continue;  // a notice from before, the piece already taken
        const std::size_t Before = R.Text.size();
        if (P.Bytes > PasteLimit - Before || !Take(R.Text)) return {TOutcome::Refused, {}};
        XFlush(fl_display);
        if (R.Text.size() == Before) break;
    }
    R.Outcome = R.Text.empty() ? TOutcome::Empty : TOutcome::Text;
    return R;
}

std::string Latin1ToUtf8(const std::string& S) {
    std::string Out;
    for (const char C : S) {
        const auto B = static_cast<unsigned char>(C);
        if (B < 0x80) {
            Out += C;
        } else {
            Out += static_cast<char>(0xC0 | (B >> 6));
            Out += static_cast<char>(0x80 | (B & 0x3F));
        }
    }
    return Out;
}

TReceived Receive(Atom Selection) {
    // Whatever is still queued for the requestor belongs to a transfer given up.
    XEvent Stale;
    while (WaitFor(SelectionNotify, Stale, 0) || WaitFor(PropertyNotify, Stale, 0)) {
    }
    for (const Atom Target : {CachedAtom("UTF8_STRING"), Atom{XA_STRING}}) {
        XDeleteProperty(fl_display, Requestor(), Property());
        XConvertSelection(fl_display, Selection, Target, Property(), Requestor(), fl_event_time);
        XEvent Event;
        if (!WaitFor(SelectionNotify, Event, StepTimeout)) return {TOutcome::Refused, {}};
        if (Event.xselection.property == None) continue;  // not in this form
        const TProperty P = Peek();
        TReceived R;
        if (P.Type == CachedAtom("INCR")) {
            R = ReceiveIncrementally();
        } else if (P.Bytes > PasteLimit) {
            XDeleteProperty(fl_display, Requestor(), Property());
            return {TOutcome::Refused, {}};
        } else if (!Take(R.Text)) {
            return {TOutcome::Refused, {}};
        } else {
            R.Outcome = R.Text.empty() ? TOutcome::Empty : TOutcome::Text;
        }
        if (Target == XA_STRING) R.Text = Latin1ToUtf8(R.Text);
        return R;
    }
    return {};
}

void Refuse() {
    fl_beep(FL_BEEP_ERROR);
}

int Guard(void* E, void* /*Data*/) {
    const auto* Event = static_cast<const XEvent*>(E);
    if (Event->type != SelectionNotify && Event->type != PropertyNotify) return 0;
    const Window W = Event->xany.window;
    if (W == CurrentRequestor ||
        std::find(Abandoned.begin(), Abandoned.end(), W) != Abandoned.end())
        return 1;
    if (Event->type != SelectionNotify || Event->xselection.property == None) return 0;
    Atom Type = None;
    int Format = 0;
    unsigned long Count = 0;
    unsigned long After = 0;
    unsigned char* Data = nullptr;
    XGetWindowProperty(fl_display, Event->xselection.requestor, Event->xselection.property, 0, 0,
                       False, AnyPropertyType, &Type, &Format, &Count, &After, &Data);
    if (Data != nullptr) XFree(Data);
    if (Type != CachedAtom("INCR")) return 0;
    XDeleteProperty(fl_display, Event->xselection.requestor, Event->xselection.property);
    Refuse();
    return 1;
}

}  // namespace

void InsertPasted(Fl_Input& Input, const char* Text, int Length) {
    if (Length <= 0 || Text == nullptr) return;
    if (static_cast<std::size_t>(Length) > PasteLimit) {
        Refuse();
        return;
    }
    // The toolkit inserts whole characters as their lead bytes claim them,
    // up to six bytes long: a text that ends inside such a claim would take
    // bytes from beyond its end. Blanks stand in for those and go again at
    // once, in the same undo step.
    const std::size_t Size = static_cast<std::size_t>(Length);
    std::size_t Claimed = 0;
    while (Claimed < Size)
        Claimed += static_cast<std::size_t>(std::max(fl_utf8len(Text[Claimed]), 1));
    if (Claimed == Size) {
        Input.replace(Input.position(), Input.mark(), Text, Length);
        return;
    }
    std::string Padded(Text, Size);
    Padded.resize(Claimed, ' ');
    Input.replace(Input.position(), Input.mark(), Padded.data(), Length);
    const int End = Input.position();
    Input.replace(End - static_cast<int>(Claimed - Size), End, nullptr, 0);
}

void PasteInto(Fl_Input& Input, bool Clipboard) {
    const Atom Selection = Clipboard ? CachedAtom("CLIPBOARD") : Atom{XA_PRIMARY};
    const Window Owner = XGetSelectionOwner(fl_display, Selection);
    if (Owner == None) return;
    // The toolkit hands over its own copies without the server.
    if (Owner == fl_message_window) {
        Fl::paste(Input, Clipboard ? 1 : 0);
        return;
    }
    const TReceived R = Receive(Selection);
    if (R.Outcome == TOutcome::Refused) AbandonRequestor();
    switch (R.Outcome) {
        case TOutcome::Text:
            InsertPasted(Input, R.Text.data(), static_cast<int>(R.Text.size()));
            break;
        case TOutcome::Empty:
            break;
        case TOutcome::Refused:
            Refuse();
            break;
    }
}

void GuardSelections() {
    Requestor();
    Fl::add_system_handler(Guard, nullptr);
}

}  // namespace vcl_fltk
