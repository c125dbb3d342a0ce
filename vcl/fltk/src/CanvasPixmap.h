#pragma once

#include <FL/x.H>

#include "vcl/Graphics.h"

namespace vcl_fltk {

// A pixmap of W × H pixels at the windows' depth; 0 when the server refuses
// it, or when the environment sets CLIPDEMO_NO_PIXMAPS (as tests of the
// paths without do). Two round trips.
Fl_Offscreen NewPixmap(int W, int H);

// A canvas's copy in the X server: a pixmap that takes only what a drawing
// changed, so that a repaint is a copy inside the server and not a transfer
// of the whole picture (647 KB for segclip's window, about 50 ms over a
// remote connection). Where the server gives no pixmap (or the environment
// sets CLIPDEMO_NO_PIXMAPS), the picture goes over each time as before.
class TCanvasPixmap {
  public:
    TCanvasPixmap() = default;
    TCanvasPixmap(const TCanvasPixmap&) = delete;
    TCanvasPixmap& operator=(const TCanvasPixmap&) = delete;
    ~TCanvasPixmap();

    // The canvas changed within Area (canvas coordinates).
    void Invalidate(const TRect& Area);
    // Shows the top-left W × H pixels of the canvas's picture at (X, Y) of
    // the current window, within its clip.
    void Draw(const TCanvas& Canvas, int X, int Y, int W, int H);

  private:
    bool Allocate(int Width, int Height);

    Fl_Offscreen Pixmap_ = 0;
    int Width_ = 0;
    int Height_ = 0;
    bool Failed_ = false;
    TRect Pending_;  // changed since the last upload
};

}  // namespace vcl_fltk
