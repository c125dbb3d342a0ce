/*
 * Times nothing itself: it sets up a picture in memory shared with the X server and puts it into a
 * window on demand. Each put ends with a round trip, so a caller's clock covers the server's work
 * too.
 */
#include "ShmPut.h"

#include <FL/x.H>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>

struct TShmPut::TState {
    XShmSegmentInfo Segment{};
    GC Gc = nullptr;
};

void SyncDisplay() {
    XSync(fl_display, False);
}

TShmPut::TShmPut(unsigned long Window, int W, int H) : Window_(Window), W_(W), H_(H) {
    // Image_ stays null here, which makes Ready false and leaves the destructor nothing to detach.
    if (XShmQueryExtension(fl_display) == 0) return;
    State_ = new TState;
    XShmSegmentInfo& S = State_->Segment;
    XImage* Image = XShmCreateImage(fl_display, fl_visual->visual, fl_visual->depth, ZPixmap,
                                    nullptr, &S, W, H);
    const std::size_t Size = static_cast<std::size_t>(Image->bytes_per_line) * H;
    S.shmid = shmget(IPC_PRIVATE, Size, IPC_CREAT | 0600);
    S.shmaddr = Image->data = static_cast<char*>(shmat(S.shmid, nullptr, 0));
    S.readOnly = False;
    XShmAttach(fl_display, &S);
    // The server must have attached by id before the segment is marked for removal; once marked,
    // it vanishes when both sides have let go, even after a crash.
    XSync(fl_display, False);
    shmctl(S.shmid, IPC_RMID, nullptr);
    std::fill(Image->data, Image->data + Size, 0x40);
    State_->Gc = XCreateGC(fl_display, Window_, 0, nullptr);
    Image_ = Image;
}

TShmPut::~TShmPut() {
    if (Image_ != nullptr) {
        XShmDetach(fl_display, &State_->Segment);
        XFreeGC(fl_display, State_->Gc);
        XSync(fl_display, False);
        shmdt(State_->Segment.shmaddr);
    }
    delete State_;
}

void TShmPut::Put() {
    // False asks for no completion event; the XSync does the waiting.
    XShmPutImage(fl_display, Window_, State_->Gc, static_cast<XImage*>(Image_), 0, 0, 0, 0,
                 static_cast<unsigned>(W_), static_cast<unsigned>(H_), False);
    XSync(fl_display, False);
}
