/*
 * Draws lines and filled rectangles into a bitmap held in device pixels. Callers give unscaled
 * coordinates; a drawing call scales them, paints, and then goes through Drawn, which asks for a
 * repaint and tells OnChange. The bitmap is made only when something is drawn or the bitmap is
 * asked for; until then the canvas is just a size and a fill colour.
 */
#include "vcl/Graphics.h"

#include <algorithm>
#include <stdexcept>

#include "raster/Draw.h"

namespace {

raster::Rgb Rgb(TColor C) {
    return {GetRValue(C), GetGValue(C), GetBValue(C)};
}

// V + D within [0, Limit], for any 64-bit V and a small D.
int Clamp(std::int64_t V, std::int64_t D, int Limit) {
    // The inner clamp to 2^62 either way keeps the addition from overflowing before the outer one
    // narrows the result to an int.
    constexpr std::int64_t Far = std::int64_t{1} << 62;
    return static_cast<int>(std::clamp<std::int64_t>(std::clamp(V, -Far, Far) + D, 0, Limit));
}

}  // namespace

TCanvas::TCanvas(int Width, int Height, TColor Fill, TRepaint Repaint, TScale Scale)
    : Pen(&Pen_),
      Brush(&Brush_),
      Repaint_(std::move(Repaint)),
      Width_(Width),
      Height_(Height),
      Fill_(Fill),
      Scale_(Scale) {
    if (Width < 0 || Height < 0) throw std::invalid_argument("TCanvas: negative size");
}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(std::int64_t X, std::int64_t Y) {
    PenPos_ = {X, Y};
    if (OnChange)
        OnChange(
            {TCanvasOperationKind::MoveTo, PenPos_, PenPos_, Pen->Color, Pen->Width, Brush->Color},
            TRect{});
}

void TCanvas::LineTo(std::int64_t X, std::int64_t Y) {
    const TCanvasOperation Op{
        TCanvasOperationKind::LineTo, PenPos_, {X, Y}, Pen->Color, Pen->Width, Brush->Color};
    const raster::Point From = Device(Op.From);
    const raster::Point To = Device(Op.To);
    raster::draw_line(Picture(), From, To, Rgb(Pen->Color), Scale_.PenWidth(Pen->Width));
    // The pen moves before Drawn, so OnChange finds PenPos_ at the end point while Op still holds
    // the start.
    PenPos_ = {X, Y};
    Drawn(Op, From, To);
}

void TCanvas::Rectangle(std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2) {
    const TCanvasOperation Op{
        TCanvasOperationKind::Rectangle, {X1, Y1}, {X2, Y2}, Pen->Color, Pen->Width, Brush->Color};
    const raster::Point A = Device(Op.From);
    const raster::Point B = Device(Op.To);
    raster::draw_rectangle(Picture(), A, B, Rgb(Pen->Color), Scale_.PenWidth(Pen->Width),
                           Rgb(Brush->Color));
    Drawn(Op, A, B);
}

void TCanvas::Drawn(const TCanvasOperation& Op, raster::Point A, raster::Point B) {
    // A pen of width w reaches w/2 past the points it is stamped on.
    const std::int64_t Reach = Scale_.PenWidth(Op.PenWidth) / 2 + 1;
    // On a large enough canvas, a line from (10, 10) to (20, 10) with a device pen width of 3 has
    // Reach 2 and gives left 8, top 8, right 23, bottom 13; right and bottom are exclusive.
    const TRect Changed{Clamp(std::min(A.x, B.x), -Reach, Width_),
                        Clamp(std::min(A.y, B.y), -Reach, Height_),
                        Clamp(std::max(A.x, B.x), Reach + 1, Width_),
                        Clamp(std::max(A.y, B.y), Reach + 1, Height_)};
    if (Repaint_ && Changed.Width() > 0 && Changed.Height() > 0) Repaint_(Changed);
    if (OnChange) OnChange(Op, Changed);
}

// X and Y are device pixels here, unlike in the drawing calls.
TColor TCanvas::Pixels(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= Width_ || Y >= Height_) return clNone;
    if (!Bitmap_) return Fill_;
    const raster::Rgb P = Bitmap_->pixel(X, Y);
    return RGB(P.r, P.g, P.b);
}

const raster::Bitmap& TCanvas::Bitmap() const {
    return Picture();
}

raster::Bitmap& TCanvas::Picture() const {
    if (!Bitmap_) Bitmap_.emplace(Width_, Height_, Rgb(Fill_));
    return *Bitmap_;
}

void TCanvas::SetScale(TScale Scale) {
    if (Scale == Scale_) return;
    const std::int64_t Old = Scale_.PixelsPerInch;
    const std::int64_t New = Scale.PixelsPerInch;
    // Sizes and source pixels round half up, as TScale does.
    const auto Resize = [&](int V) {
        // From 96 to 144 pixels per inch, 101 becomes 29184 / 192 = 152, which is 151.5 rounded
        // up.
        return static_cast<int>((std::int64_t{2} * V * New + Old) / (2 * Old));
    };
    const int W = Resize(Width_);
    const int H = Resize(Height_);
    if (Bitmap_) {
        raster::Bitmap Scaled(W, H, Rgb(Fill_));
        const auto Source = [&](int V, int Limit) {
            // Takes the old pixel under the centre of the new one. Scaling a width of 1 from 192
            // to 96 computes index 1, hence the limit to the last pixel.
            return std::min(static_cast<int>(((std::int64_t{2} * V + 1) * Old) / (2 * New)),
                            Limit - 1);
        };
        for (int Y = 0; Y < H; ++Y) {
            for (int X = 0; X < W; ++X)
                Scaled.set_pixel(X, Y, Bitmap_->pixel(Source(X, Width_), Source(Y, Height_)));
        }
        Bitmap_ = std::move(Scaled);
    }
    Scale_ = Scale;
    Width_ = W;
    Height_ = H;
    if (Repaint_) Repaint_({0, 0, Width_, Height_});
}

// Keeps the part from (0, 0) that both sizes share and gives new area the colour Fill; what
// shrinking cuts off is lost.
void TCanvas::SetSize(int Width, int Height, TColor Fill) {
    if (Bitmap_ && (Width != Width_ || Height != Height_)) {
        raster::Bitmap Resized(Width, Height, Rgb(Fill));
        for (int Y = 0; Y < std::min(Height, Height_); ++Y) {
            for (int X = 0; X < std::min(Width, Width_); ++X)
                Resized.set_pixel(X, Y, Bitmap_->pixel(X, Y));
        }
        Bitmap_ = std::move(Resized);
    }
    Width_ = Width;
    Height_ = Height;
    if (!Bitmap_) Fill_ = Fill;
    if (Repaint_) Repaint_({0, 0, Width_, Height_});
}
