#include "CanvasPixmap.h"

#include <FL/Fl_Device.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace vcl_fltk {

namespace {

bool AllocationFailed = false;

int NoteFailure(Display* /*D*/, XErrorEvent* /*E*/) {
    AllocationFailed = true;
    return 0;
}

}  // namespace

Fl_Offscreen NewPixmap(int Width, int Height) {
    if (Width <= 0 || Height <= 0 || std::getenv("CLIPDEMO_NO_PIXMAPS") != nullptr) return 0;
    // Errors of earlier requests go to the handler they belong to.
    XSync(fl_display, False);
    AllocationFailed = false;
    const auto Previous = XSetErrorHandler(NoteFailure);
    Fl_Offscreen P = fl_create_offscreen(Width, Height);
    XSync(fl_display, False);
    XSetErrorHandler(Previous);
    if (!AllocationFailed) return P;
    return 0;
}

namespace {

// Draws Area of the bitmap with its top-left at (X, Y) of the current
// drawable, in strips: the toolkit converts an image through a buffer as
// large as what it is given, which for a whole form would be most of a
// megabyte.
void DrawStrips(const raster::Bitmap& B, const TRect& Area, int X, int Y) {
    constexpr int Strip = 8;
    const int Stride = B.width() * 3;
    for (int Top = Area.Top; Top < Area.Bottom; Top += Strip) {
        const std::uint8_t* Row = B.data() + static_cast<std::size_t>(Top) * Stride +
                                  static_cast<std::size_t>(Area.Left) * 3;
        fl_draw_image(Row, X, Y + Top - Area.Top, Area.Width(), std::min(Strip, Area.Bottom - Top),
                      3, Stride);
    }
}

}  // namespace

TCanvasPixmap::~TCanvasPixmap() {
    if (Pixmap_ != 0 && fl_display != nullptr) fl_delete_offscreen(Pixmap_);
}

void TCanvasPixmap::Invalidate(const TRect& Area) {
    if (Area.Width() <= 0 || Area.Height() <= 0) return;
    if (Pending_.Width() <= 0 || Pending_.Height() <= 0) {
        Pending_ = Area;
        return;
    }
    Pending_ = {std::min(Pending_.Left, Area.Left), std::min(Pending_.Top, Area.Top),
                std::max(Pending_.Right, Area.Right), std::max(Pending_.Bottom, Area.Bottom)};
}

bool TCanvasPixmap::Allocate(int Width, int Height) {
    if (Pixmap_ != 0) fl_delete_offscreen(Pixmap_);
    Pixmap_ = 0;
    Width_ = Width;
    Height_ = Height;
    if (Width <= 0 || Height <= 0) return false;
    Pixmap_ = NewPixmap(Width, Height);
    Failed_ = Pixmap_ == 0;
    return !Failed_;
}

void TCanvasPixmap::Draw(const TCanvas& Canvas, int X, int Y, int W, int H) {
    const raster::Bitmap& B = Canvas.Bitmap();
    if (!Failed_ && (Pixmap_ == 0 || Width_ != B.width() || Height_ != B.height())) {
        if (Allocate(B.width(), B.height())) Pending_ = {0, 0, Width_, Height_};
    }
    if (Pixmap_ == 0) {
        DrawStrips(B, {0, 0, std::min(W, B.width()), std::min(H, B.height())}, X, Y);
        return;
    }
    const TRect Changed = {std::max(Pending_.Left, 0), std::max(Pending_.Top, 0),
                           std::min(Pending_.Right, Width_), std::min(Pending_.Bottom, Height_)};
    Pending_ = {};
    if (Changed.Width() > 0 && Changed.Height() > 0) {
        fl_begin_offscreen(Pixmap_);
        DrawStrips(B, Changed, Changed.Left, Changed.Top);
        fl_end_offscreen();
    }
    fl_copy_offscreen(X, Y, std::min(W, Width_), std::min(H, Height_), Pixmap_, 0, 0);
}

}  // namespace vcl_fltk
