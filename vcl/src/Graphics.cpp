#include "vcl/Graphics.h"

#include <algorithm>
#include <stdexcept>

#include "raster/Draw.h"

namespace {

raster::Rgb Rgb(TColor C) {
    return {GetRValue(C), GetGValue(C), GetBValue(C)};
}

}  // namespace

std::ostream& operator<<(std::ostream& Out, TColor C) {
    if (C == clNone) return Out << "clNone";
    return Out << "RGB(" << int{GetRValue(C)} << ", " << int{GetGValue(C)} << ", "
               << int{GetBValue(C)} << ')';
}

std::ostream& operator<<(std::ostream& Out, const TCanvasOperation& Op) {
    switch (Op.Kind) {
        case TCanvasOperationKind::MoveTo:
            Out << "MoveTo" << Op.To;
            break;
        case TCanvasOperationKind::LineTo:
            Out << "LineTo" << Op.From << "->" << Op.To;
            break;
        case TCanvasOperationKind::Rectangle:
            Out << "Rectangle" << Op.From << "-" << Op.To;
            break;
    }
    return Out << " pen " << Op.PenColor << " width " << Op.PenWidth << " brush " << Op.BrushColor;
}

TCanvas::TCanvas(int Width, int Height, TColor Fill)
    : Pen(&Pen_), Brush(&Brush_), Width_(Width), Height_(Height), Fill_(Fill) {
    if (Width < 0 || Height < 0) throw std::invalid_argument("TCanvas: negative size");
}

TCanvas::~TCanvas() = default;

void TCanvas::MoveTo(std::int64_t X, std::int64_t Y) {
    if (Recording_) {
        Operations_.push_back(
            {TCanvasOperationKind::MoveTo, {X, Y}, {X, Y}, Pen->Color, Pen->Width, Brush->Color});
    }
    PenPos_ = {X, Y};
}

void TCanvas::LineTo(std::int64_t X, std::int64_t Y) {
    if (Recording_) {
        Operations_.push_back(
            {TCanvasOperationKind::LineTo, PenPos_, {X, Y}, Pen->Color, Pen->Width, Brush->Color});
    }
    raster::draw_line(Picture(), {PenPos_.X, PenPos_.Y}, {X, Y}, Rgb(Pen->Color), Pen->Width);
    PenPos_ = {X, Y};
    Changed();
}

void TCanvas::Rectangle(std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2) {
    if (Recording_) {
        Operations_.push_back({TCanvasOperationKind::Rectangle,
                               {X1, Y1},
                               {X2, Y2},
                               Pen->Color,
                               Pen->Width,
                               Brush->Color});
    }
    raster::draw_rectangle(Picture(), {X1, Y1}, {X2, Y2}, Rgb(Pen->Color), Pen->Width,
                           Rgb(Brush->Color));
    Changed();
}

TPoint TCanvas::GetPenPos() const {
    return PenPos_;
}

void TCanvas::SetPenPos(const TPoint& P) {
    MoveTo(P.X, P.Y);
}

TColor TCanvas::Pixels(int X, int Y) const {
    if (X < 0 || Y < 0 || X >= Width_ || Y >= Height_) return clNone;
    if (!Bitmap_) return Fill_;
    const raster::Rgb P = Bitmap_->pixel(X, Y);
    return RGB(P.r, P.g, P.b);
}

int TCanvas::Width() const {
    return Width_;
}

int TCanvas::Height() const {
    return Height_;
}

const raster::Bitmap& TCanvas::Bitmap() const {
    return Picture();
}

raster::Bitmap& TCanvas::Picture() const {
    if (!Bitmap_) Bitmap_.emplace(Width_, Height_, Rgb(Fill_));
    return *Bitmap_;
}

void TCanvas::StartRecording() {
    Recording_ = true;
}

void TCanvas::StopRecording() {
    Recording_ = false;
}

void TCanvas::ClearOperations() {
    Operations_.clear();
}

const std::vector<TCanvasOperation>& TCanvas::Operations() const {
    return Operations_;
}

void TCanvas::SetSize(int Width, int Height, TColor Fill) {
    if (Width == Width_ && Height == Height_) return;
    if (!Bitmap_ && Fill == Fill_) {
        Width_ = Width;
        Height_ = Height;
        Changed();
        return;
    }
    const raster::Bitmap& Old = Picture();
    raster::Bitmap Resized(Width, Height, Rgb(Fill));
    const int W = std::min(Width, Width_);
    const int H = std::min(Height, Height_);
    for (int Y = 0; Y < H; ++Y) {
        for (int X = 0; X < W; ++X)
            Resized.set_pixel(X, Y, Old.pixel(X, Y));
    }
    Bitmap_ = std::move(Resized);
    Width_ = Width;
    Height_ = Height;
    Changed();
}

void TCanvas::Reset(int Width, int Height, TColor Fill) {
    Bitmap_.reset();
    Width_ = Width;
    Height_ = Height;
    Fill_ = Fill;
    Changed();
}

void TCanvas::Changed() {
    if (Repaint_) Repaint_();
}
