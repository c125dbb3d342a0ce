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
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Atoms.h"
#include "WindowProperty.h"

// The widget the toolkit hands a drop's text to: it exports it but declares
// it nowhere.
extern Fl_Widget* fl_selection_requestor;

namespace vcl_fltk {

namespace {

// Seconds an owner may take for each step of a transfer (a busy machine has
// been seen to take three), and for the whole of it.
constexpr double StepTimeout = 5.0;
constexpr double TotalTimeout = 10.0;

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
    XFlush(fl_display);
    Abandoned.push_back(CurrentRequestor);
    CurrentRequestor = None;
}

Atom Property() {
    return CachedAtom("VCL_PASTE");
}

// The requestor's property as it stands: its type and size in bytes.
struct TProperty {
    Atom Type = None;
    unsigned long Bytes = 0;
};

TProperty Peek() {
    const auto P = TWindowProperty::Read(Requestor(), Property(), 0);
    if (!P) return {};
    return {P->Type(), P->BytesLeft()};
}

// Appends the whole of W's Prop to Out and deletes it; sets Type to its
// type.
bool TakeProperty(Window W, Atom Prop, std::string& Out, Atom& Type) {
    const auto P = TWindowProperty::Read(W, Prop, LONG_MAX / 4, AnyPropertyType, true);
    if (!P) return false;
    Type = P->Type();
    Out.append(P->Bytes());
    return P->Format() == 8 || P->Items() == 0;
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

void Refuse() {
    fl_beep(FL_BEEP_ERROR);
}

// The paste under way. It runs in the loop, a step at each event for the
// requestor, so that the window repaints and closes meanwhile.
struct TTransfer {
    std::unique_ptr<Fl_Widget_Tracker> Field;
    Atom Selection = None;
    std::size_t Target = 0;  // into Targets
    bool Incremental = false;
    std::string Text;
    Atom Type = None;  // of the text's property (or of its pieces)
};
std::optional<TTransfer> Current;

constexpr const char* Targets[] = {"UTF8_STRING", "STRING"};

void OnTimeout(void* /*Data*/);
void OnStepTimeout(void* /*Data*/);

void EndTransfer() {
    Fl::remove_timeout(OnTimeout);
    Fl::remove_timeout(OnStepTimeout);
    Current.reset();
}

// Gives the transfer up, the field as it was.
void AbandonTransfer() {
    EndTransfer();
    AbandonRequestor();
    Refuse();
}

void OnTimeout(void* /*Data*/) {
    if (Current) AbandonTransfer();
}
void OnStepTimeout(void* Data) {
    OnTimeout(Data);
}

// The owner has taken a step: it has StepTimeout for the next.
void StepDone() {
    Fl::remove_timeout(OnStepTimeout);
    Fl::add_timeout(StepTimeout, OnStepTimeout);
}

void Request() {
    const Atom Target = CachedAtom(Targets[Current->Target]);
    XDeleteProperty(fl_display, Requestor(), Property());
    XConvertSelection(fl_display, Current->Selection, Target, Property(), Requestor(),
                      fl_event_time);
    XFlush(fl_display);
}

void FinishTransfer() {
    TTransfer T = std::move(*Current);
    EndTransfer();
    // By what the owner sent, whatever was asked for.
    if (T.Type == XA_STRING) T.Text = Latin1ToUtf8(T.Text);
    auto* Input = T.Field->exists() ? dynamic_cast<Fl_Input*>(T.Field->widget()) : nullptr;
    if (Input != nullptr && !T.Text.empty())
        InsertPasted(*Input, T.Text.data(), static_cast<int>(T.Text.size()));
}

// The owner's answer to the request.
void OnSelectionNotify(const XSelectionEvent& Event) {
    if (Event.property == None) {
        // Not in this form: the next, or nothing to paste.
        if (++Current->Target == std::size(Targets)) {
            EndTransfer();
            return;
        }
        Request();
        return;
    }
    const TProperty P = Peek();
    if (P.Type == CachedAtom("INCR")) {
        // The pieces come after this deletion, each after the last is taken.
        Current->Incremental = true;
        XDeleteProperty(fl_display, Requestor(), Property());
        XFlush(fl_display);
        StepDone();
        return;
    }
    if (P.Bytes > EditPasteLimit ||
        !TakeProperty(Requestor(), Property(), Current->Text, Current->Type))
        AbandonTransfer();
    else
        FinishTransfer();
}

// A piece of an incremental transfer; an empty one ends it.
void OnPiece() {
    const TProperty P = Peek();
    if (P.Type == None) return;  // a notice from before, the piece already taken
    const std::size_t Before = Current->Text.size();
    if (P.Bytes > EditPasteLimit - Before ||
        !TakeProperty(Requestor(), Property(), Current->Text, Current->Type)) {
        AbandonTransfer();
        return;
    }
    XFlush(fl_display);
    if (Current->Text.size() == Before)
        FinishTransfer();
    else
        StepDone();
}

// An event for the current requestor.
void OnRequestorEvent(const XEvent& Event) {
    if (!Current) return;
    if (Event.type == SelectionNotify && !Current->Incremental) {
        OnSelectionNotify(Event.xselection);
    } else if (Event.type == PropertyNotify && Current->Incremental &&
               Event.xproperty.atom == Property() && Event.xproperty.state == PropertyNewValue) {
        OnPiece();
    }
}

// The source of the drop under way, from its XdndDrop.
Window DropSource = None;

void SendDropFinished(Window Target, bool Accepted) {
    if (DropSource == None) return;
    XEvent E{};
    E.xclient.type = ClientMessage;
    E.xclient.window = DropSource;
    E.xclient.message_type = CachedAtom("XdndFinished");
    E.xclient.format = 32;
    E.xclient.data.l[0] = static_cast<long>(Target);
    E.xclient.data.l[1] = Accepted ? 1 : 0;
    E.xclient.data.l[2] = static_cast<long>(Accepted ? CachedAtom("XdndActionCopy") : None);
    XSendEvent(fl_display, DropSource, False, NoEventMask, &E);
    XFlush(fl_display);
    DropSource = None;
}

// The toolkit takes a drop's text in its own way, not as a paste: it turns
// CR LF into LF, inserts a STRING (Latin-1) as it stands, and answers a drop
// it does not take whole with no XdndFinished, leaving the source waiting.
// So the text of a drop (the toolkit asks for it into XA_SECONDARY) is taken
// here: as a paste's is, into the widget the toolkit chose, and answered.
void ReceiveDrop(const XSelectionEvent& Event) {
    std::string Text;
    Atom Type = None;
    if (Event.property != None) {
        const auto P = TWindowProperty::Read(Event.requestor, Event.property, 0);
        const bool Whole =
            !P || (P->Type() != CachedAtom("INCR") && P->BytesLeft() <= EditPasteLimit);
        if (Whole && TakeProperty(Event.requestor, Event.property, Text, Type)) {
            if (Type == XA_STRING) Text = Latin1ToUtf8(Text);
        } else {
            XDeleteProperty(fl_display, Event.requestor, Event.property);
            Refuse();
            SendDropFinished(Event.requestor, false);
            return;
        }
    }
    int Taken = 0;
    if (fl_selection_requestor != nullptr && !Text.empty()) {
        Fl::e_text = Text.data();
        Fl::e_length = static_cast<int>(Text.size());
        Taken = fl_selection_requestor->handle(FL_PASTE);
    }
    SendDropFinished(Event.requestor, Taken != 0);
}

int Guard(void* E, void* /*Data*/) {
    const auto* Event = static_cast<const XEvent*>(E);
    if (Event->type == ClientMessage && Event->xclient.message_type == CachedAtom("XdndDrop")) {
        DropSource = static_cast<Window>(Event->xclient.data.l[0]);
        return 0;
    }
    if (Event->type != SelectionNotify && Event->type != PropertyNotify) return 0;
    const Window W = Event->xany.window;
    if (W != None && W == CurrentRequestor) {
        OnRequestorEvent(*Event);
        return 1;
    }
    if (std::find(Abandoned.begin(), Abandoned.end(), W) != Abandoned.end()) return 1;
    if (Event->type != SelectionNotify) return 0;
    if (Event->xselection.property == XA_SECONDARY) {
        ReceiveDrop(Event->xselection);
        return 1;
    }
    if (Event->xselection.property == None) return 0;
    const auto P =
        TWindowProperty::Read(Event->xselection.requestor, Event->xselection.property, 0);
    if (!P || P->Type() != CachedAtom("INCR")) return 0;
    XDeleteProperty(fl_display, Event->xselection.requestor, Event->xselection.property);
    Refuse();
    return 1;
}

}  // namespace

void InsertPasted(Fl_Input& Input, const char* Text, int Length) {
    if (Length <= 0 || Text == nullptr) return;
    if (static_cast<std::size_t>(Length) > EditPasteLimit) {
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
    // A paste asked for anew replaces one still under way.
    if (Current) {
        EndTransfer();
        AbandonRequestor();
    }
    Current.emplace();
    Current->Field = std::make_unique<Fl_Widget_Tracker>(&Input);
    Current->Selection = Selection;
    Request();
    Fl::add_timeout(TotalTimeout, OnTimeout);
    StepDone();
}

void GuardSelections() {
    Requestor();
    Fl::add_system_handler(Guard, nullptr);
}

}  // namespace vcl_fltk
