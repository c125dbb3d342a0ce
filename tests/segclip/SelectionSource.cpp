// A selection owner and drag source for the transfer tests, as slow or as
// odd as a test asks:
//   selection_source paste SELECTION FILE [OPTIONS]
//   selection_source drop WINDOW X Y FILE [OPTIONS]
// paste owns SELECTION (CLIPBOARD or PRIMARY) with FILE's bytes until another
// client takes it; drop drags FILE onto WINDOW at (X, Y) of the screen by
// the XDND protocol and ends once the target answers with XdndFinished.
// OPTIONS:
//   --type ATOM        the one target offered (UTF8_STRING by default);
//                      requests for any other are refused
//   --reply-type ATOM  the type of the property written (the target's)
//   --incr BYTES       sends the text in pieces of BYTES (INCR)
//   --every SECONDS    waits that long before each piece
//   --stall-after N    sends N pieces, then nothing more
// It reports each step on a line of standard output: "owner", "request",
// "piece N", "sent", "stalled", "requestor gone", "status ACCEPTED",
// "finished ACCEPTED"; a drop with no answer in 20 s ends with status 3.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace {

Display* D = nullptr;
Window Self = None;
std::string Text;
Atom Offered = None;
Atom ReplyType = None;
std::size_t Piece = 0;  // 0: all at once
double Every = 0;
long StallAfter = -1;

Atom Intern(const char* Name) {
    return XInternAtom(D, Name, False);
}

void Say(const std::string& Line) {
    std::printf("%s\n", Line.c_str());
    std::fflush(stdout);
}

// The next event within Seconds; false after that without one.
bool Next(XEvent& E, double Seconds) {
    const auto End = std::chrono::steady_clock::now() + std::chrono::duration<double>(Seconds);
    while (XPending(D) == 0) {
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
            End - std::chrono::steady_clock::now());
        if (Left.count() <= 0) return false;
        pollfd Fd{ConnectionNumber(D), POLLIN, 0};
        poll(&Fd, 1, static_cast<int>(Left.count()) + 1);
    }
    XNextEvent(D, &E);
    return true;
}

void Notify(const XSelectionRequestEvent& R, Atom Property) {
    XEvent N{};
    N.xselection.type = SelectionNotify;
    N.xselection.requestor = R.requestor;
    N.xselection.selection = R.selection;
    N.xselection.target = R.target;
    N.xselection.property = Property;
    N.xselection.time = R.time;
    XSendEvent(D, R.requestor, False, 0, &N);
    XFlush(D);
}

void Put(Window W, Atom Property, Atom Type, const char* Bytes, std::size_t Size) {
    XChangeProperty(D, W, Property, Type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(Bytes), static_cast<int>(Size));
    XFlush(D);
}

// An XdndFinished's "accepted", once one came; -1 before.
long Finished = -1;

bool IsFinished(const XEvent& E) {
    if (E.type != ClientMessage || E.xclient.message_type != Intern("XdndFinished")) return false;
    Finished = E.xclient.data.l[1] & 1;
    return true;
}

// Waits until the requestor deletes Property; false if it went away or
// finished the drop first.
bool Deleted(Window W, Atom Property) {
    XEvent E;
    for (;;) {
        if (!Next(E, 3600) || IsFinished(E)) return false;
        if (E.type == DestroyNotify && E.xdestroywindow.window == W) return false;
        if (E.type == PropertyNotify && E.xproperty.window == W && E.xproperty.atom == Property &&
            E.xproperty.state == PropertyDelete)
            return true;
    }
}

// Serves one request. Returns when it is sent, or the requestor has gone,
// or (stalled) never.
void Serve(const XSelectionRequestEvent& R) {
    Say("request");
    const Atom Targets = Intern("TARGETS");
    const Atom Property = R.property != None ? R.property : R.target;
    if (R.target == Targets) {
        const Atom List[] = {Targets, Offered};
        XChangeProperty(D, R.requestor, Property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(List), 2);
        Notify(R, Property);
        return;
    }
    if (R.target != Offered) {
        Notify(R, None);
        return;
    }
    const Atom Type = ReplyType != None ? ReplyType : R.target;
    if (Piece == 0) {
        Put(R.requestor, Property, Type, Text.data(), Text.size());
        Notify(R, Property);
        Say("sent");
        return;
    }
    XSelectInput(D, R.requestor, PropertyChangeMask | StructureNotifyMask);
    const long Size = static_cast<long>(Text.size());
    XChangeProperty(D, R.requestor, Property, Intern("INCR"), 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&Size), 1);
    Notify(R, Property);
    long Sent = 0;
    for (std::size_t At = 0;; At += Piece) {
        if (!Deleted(R.requestor, Property)) {
            if (Finished < 0) Say("requestor gone");
            return;
        }
        if (StallAfter >= 0 && Sent == StallAfter) {
            Say("stalled");
            XEvent E;
            while (Next(E, 3600) && !IsFinished(E)) {
                if (E.type == DestroyNotify && E.xdestroywindow.window == R.requestor) {
                    Say("requestor gone");
                    return;
                }
            }
            return;
        }
        if (Every > 0) {
            std::this_thread::sleep_for(std::chrono::duration<double>(Every));
            XEvent E;
            XSync(D, False);
            if (XCheckTypedWindowEvent(D, R.requestor, DestroyNotify, &E) != 0) {
                Say("requestor gone");
                return;
            }
        }
        const std::size_t Size = At < Text.size() ? std::min(Piece, Text.size() - At) : 0;
        Put(R.requestor, Property, Type, Text.data() + std::min(At, Text.size()), Size);
        if (Size == 0) break;
        Say("piece " + std::to_string(++Sent));
    }
    XSelectInput(D, R.requestor, NoEventMask);
    Say("sent");
}

void SendClient(Window To, Atom Type, long L0, long L1, long L2, long L3, long L4) {
    XEvent E{};
    E.xclient.type = ClientMessage;
    E.xclient.window = To;
    E.xclient.message_type = Type;
    E.xclient.format = 32;
    const long L[] = {L0, L1, L2, L3, L4};
    for (int I = 0; I < 5; ++I)
        E.xclient.data.l[I] = L[I];
    XSendEvent(D, To, False, 0, &E);
    XFlush(D);
}

int Paste(const char* SelectionName) {
    const Atom Selection = Intern(SelectionName);
    XSetSelectionOwner(D, Selection, Self, CurrentTime);
    if (XGetSelectionOwner(D, Selection) != Self) return 1;
    Say("owner");
    XEvent E;
    while (Next(E, 3600)) {
        if (E.type == SelectionClear) return 0;
        if (E.type == SelectionRequest) Serve(E.xselectionrequest);
    }
    return 0;
}

int Drop(Window Target, int X, int Y) {
    const Atom Selection = Intern("XdndSelection");
    XSetSelectionOwner(D, Selection, Self, CurrentTime);
    SendClient(Target, Intern("XdndEnter"), static_cast<long>(Self), 5L << 24,
               static_cast<long>(Offered), 0, 0);
    SendClient(Target, Intern("XdndPosition"), static_cast<long>(Self), 0,
               (static_cast<long>(X) << 16) | Y, CurrentTime,
               static_cast<long>(Intern("XdndActionCopy")));
    const Atom StatusAtom = Intern("XdndStatus");
    XEvent E;
    while (Finished < 0 && Next(E, 60)) {
        if (E.type == SelectionRequest) {
            Serve(E.xselectionrequest);
        } else if (IsFinished(E)) {
            break;
        } else if (E.type == ClientMessage && E.xclient.message_type == StatusAtom) {
            const bool Accepted = (E.xclient.data.l[1] & 1) != 0;
            Say(std::string("status ") + (Accepted ? "1" : "0"));
            SendClient(Target, Intern("XdndDrop"), static_cast<long>(Self), 0, CurrentTime, 0, 0);
        }
    }
    if (Finished < 0) {
        Say("no XdndFinished");
        return 3;
    }
    Say("finished " + std::to_string(Finished));
    return 0;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: selection_source paste SELECTION FILE [OPTIONS]\n"
                 "       selection_source drop WINDOW X Y FILE [OPTIONS]\n");
    return 2;
}

}  // namespace

int main(int Argc, char** Argv) {
    if (Argc < 4) return Usage();
    const std::string Mode = Argv[1];
    const int FileArg = Mode == "drop" ? 5 : 3;
    if ((Mode != "paste" && Mode != "drop") || Argc <= FileArg) return Usage();
    D = XOpenDisplay(nullptr);
    if (D == nullptr) return 1;
    // A requestor may go at any time; writing to it then is no error here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    std::ifstream In(Argv[FileArg], std::ios::binary);
    Text.assign(std::istreambuf_iterator<char>(In), {});
    Offered = Intern("UTF8_STRING");
    for (int I = FileArg + 1; I + 1 < Argc; I += 2) {
        const std::string Option = Argv[I];
        const char* Value = Argv[I + 1];
        if (Option == "--type") {
            Offered = Intern(Value);
        } else if (Option == "--reply-type") {
            ReplyType = Intern(Value);
        } else if (Option == "--incr") {
            Piece = std::strtoul(Value, nullptr, 10);
        } else if (Option == "--every") {
            Every = std::strtod(Value, nullptr);
        } else if (Option == "--stall-after") {
            StallAfter = std::strtol(Value, nullptr, 10);
        } else {
            return Usage();
        }
    }
    Self = XCreateSimpleWindow(D, DefaultRootWindow(D), 0, 0, 1, 1, 0, 0, 0);
    if (Mode == "paste") return Paste(Argv[2]);
    return Drop(std::strtoul(Argv[2], nullptr, 0), std::atoi(Argv[3]), std::atoi(Argv[4]));
}
