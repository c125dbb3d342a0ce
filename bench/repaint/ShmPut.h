#pragma once

// The X side of the repaint benchmark, kept apart: Xlib's macros (Button1)
// clash with the forms' names.

// Waits until the X server has done every request sent so far.
void SyncDisplay();

// A W × H picture in shared memory, put into a window whole.
class TShmPut {
  public:
    TShmPut(unsigned long Window, int W, int H);
    ~TShmPut();
    TShmPut(const TShmPut&) = delete;
    TShmPut& operator=(const TShmPut&) = delete;

    // False when the server has no MIT-SHM.
    bool Ready() const { return Image_ != nullptr; }
    // One put, until the server has done it.
    void Put();

  private:
    struct TState;
    unsigned long Window_;
    int W_;
    int H_;
    void* Image_ = nullptr;
    TState* State_ = nullptr;
};
