#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>

#include "raster/Bitmap.h"
#include "raster/Point.h"
#include "vcl/Classes.h"
#include "vcl/Scale.h"

// Colours, pens, brushes and the canvas every drawing goes through.

// An opaque colour, 0x00BBGGRR.
enum class TColor : std::uint32_t {};

constexpr TColor RGB(std::uint8_t R, std::uint8_t G, std::uint8_t B) {
    return static_cast<TColor>(R | (G << 8) | (B << 16));
}
constexpr std::uint8_t GetRValue(TColor C) {
    return static_cast<std::uint32_t>(C) & 0xFF;
}
constexpr std::uint8_t GetGValue(TColor C) {
    return (static_cast<std::uint32_t>(C) >> 8) & 0xFF;
}
constexpr std::uint8_t GetBValue(TColor C) {
    return (static_cast<std::uint32_t>(C) >> 16) & 0xFF;
}

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clMaroon = RGB(128, 0, 0);
inline constexpr TColor clGreen = RGB(0, 128, 0);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clAqua = RGB(0, 255, 255);
inline constexpr TColor clWhite = RGB(255, 255, 255);
// System colours, resolved once for the whole layer: the button face is also
// the face of every control, so a form in clBtnFace matches its buttons.
inline constexpr TColor clBtnFace = RGB(240, 240, 240);
inline constexpr TColor clWindowText = clBlack;
// Not a colour: what Pixels answers outside the surface.
inline constexpr TColor clNone = static_cast<TColor>(0x1FFFFFFF);

// "RGB(r, g, b)" or "clNone". Inline, as the next one, so that a program
// that prints nothing links no stream code.
inline std::ostream& operator<<(std::ostream& Out, TColor C) {
    if (C == clNone) return Out << "clNone";
    return Out << "RGB(" << int{GetRValue(C)} << ", " << int{GetGValue(C)} << ", "
               << int{GetBValue(C)} << ')';
}

class TPen {
  public:
    TColor Color = clBlack;
    int Width = 1;  // pixels; below 1 draws as 1
};

class TBrush {
  public:
    TColor Color = clWhite;
};

// One drawing call as the canvas reports it to OnChange: the call, its
// coordinates, and the pen and brush in force at that call. For tests only
// (Testing::TCanvasRecorder); the programs never look.
enum class TCanvasOperationKind { MoveTo, LineTo, Rectangle };

struct TCanvasOperation {
    TCanvasOperationKind Kind = TCanvasOperationKind::MoveTo;
    TPoint From;  // MoveTo: the point; LineTo: the pen position before; Rectangle: X1, Y1
    TPoint To;    // MoveTo: the point; LineTo: the end point; Rectangle: X2, Y2
    TColor PenColor = clBlack;
    int PenWidth = 1;  // as set on the pen, before any clamping
    TColor BrushColor = clWhite;

    friend bool operator==(const TCanvasOperation&, const TCanvasOperation&) = default;
};

inline std::ostream& operator<<(std::ostream& Out, const TCanvasOperation& Op) {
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

// A canvas draws into a retained RGB bitmap owned by the canvas; whoever
// shows the canvas (a form, an image) shows that bitmap on every repaint.
// Pixel rules are the rasterizer's (raster/Draw.h): a line leaves out its
// last pixel, a wide pen is centred on the line, a one-pixel outline lies
// inside the box its corners span; coordinates are 64-bit and anything off
// the bitmap is cut off at no cost (a line with a point beyond ±2^60 throws
// std::out_of_range and draws nothing). Pen and brush persist between calls.
// At a scale s, the bitmap is in device pixels: a point (x, y) of a drawing
// call lands on (x·s, y·s) rounded as TScale does, a pen of width w draws
// max(1, round(w·s)) pixels wide, and the ±2^60 limit holds for the scaled
// point; everything else here (sizes, Pixels, changed areas) is the bitmap's.
// The bitmap is allocated at the first drawing call (or the first Bitmap()):
// until then the canvas is all its fill, and costs no memory.
class TCanvas : public TObject {
  public:
    // What may have changed, in bitmap coordinates (empty for none).
    using TRepaint = std::function<void(const TRect& Changed)>;

    // A canvas of Width × Height pixels (each ≥ 0), filled with Fill.
    // Repaint: the owner's, called after every change of the bitmap.
    TCanvas(int Width, int Height, TColor Fill, TRepaint Repaint = nullptr, TScale Scale = {});
    ~TCanvas() override;

    TPen* const Pen;
    TBrush* const Brush;

    // Sets the pen position; draws nothing.
    void MoveTo(std::int64_t X, std::int64_t Y);
    // A line with the pen from the pen position to (X, Y), which becomes the
    // pen position.
    void LineTo(std::int64_t X, std::int64_t Y);
    // The box spanned by two opposite corners, in any order: inside filled
    // with the brush, outline drawn with the pen. The pen position is kept.
    void Rectangle(std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2);
    void Rectangle(const TRect& R) { Rectangle(R.Left, R.Top, R.Right, R.Bottom); }

    // Fired after each MoveTo, LineTo and Rectangle with the call and the
    // part of the bitmap it may have changed. For tests only: the recorder
    // of vcl/Testing.h sets it; the owner is told through Repaint.
    std::function<void(const TCanvasOperation& Op, const TRect& Changed)> OnChange;

    // The pixel at (X, Y); clNone outside the bitmap.
    TColor Pixels(int X, int Y) const;
    int Width() const { return Width_; }
    int Height() const { return Height_; }
    const raster::Bitmap& Bitmap() const;
    // False while nothing has been drawn: whoever shows the canvas may paint
    // Fill() in place of the bitmap.
    bool HasPicture() const { return Bitmap_.has_value(); }
    TColor Fill() const { return Fill_; }
    TScale Scale() const { return Scale_; }

    // For the owner, whose client area changed: keeps the picture at the
    // top-left, cuts what no longer fits, and fills new area with Fill;
    // with nothing drawn yet the canvas is all Fill.
    void SetSize(int Width, int Height, TColor Fill);
    // For the owner, whose window's scale changed: later calls draw at
    // Scale, and the picture so far is kept, shown at the new scale (each
    // pixel repeated or dropped, nearest first) in a bitmap of the size
    // multiplied by new / old, rounded as TScale rounds.
    void SetScale(TScale Scale);

  private:
    raster::Bitmap& Picture() const;
    raster::Point Device(TPoint P) const { return {Scale_.Apply(P.X), Scale_.Apply(P.Y)}; }
    // After a drawing call whose ink lies within the box of device points A
    // and B (unclipped, the pen's width left to add).
    void Drawn(const TCanvasOperation& Op, raster::Point A, raster::Point B);

    TRepaint Repaint_;
    TPen Pen_;
    TBrush Brush_;
    int Width_;
    int Height_;
    TColor Fill_;
    TScale Scale_;
    mutable std::optional<raster::Bitmap> Bitmap_;
    TPoint PenPos_;
};
