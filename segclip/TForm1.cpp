#include "TForm1.h"

#include "core/ClipSegment.h"
#include "core/Extended.h"

TForm1* Form1 = nullptr;

std::int32_t X1 = 0;
std::int32_t Y1 = 0;
std::int32_t X2 = 0;
std::int32_t Y2 = 0;
EdgeArray<IntPoint> Normals;
EdgeArray<IntPoint> EdgePoints;

namespace {

// World to client pixels: 50 a unit, origin at (30, 210), y up. In 64 bits,
// so that no 32-bit coordinate wraps around.
TPoint Pixel(IntPoint P) {
    return {30 + 50 * std::int64_t{P.x}, 210 - 50 * std::int64_t{P.y}};
}

// The pixel of P(t) = P1 + (P2 − P1)·t, truncated toward zero. The difference
// is exact; the rest is extended precision, so that the double t decides
// which side of a whole pixel a point falls on.
TPoint PixelAt(double t) {
    const Extended Dx{std::int64_t{X2} - X1};
    const Extended Dy{std::int64_t{Y2} - Y1};
    const Extended Scale{50};
    const Extended T{t};
    return {30 + Trunc(Scale * (Extended{X1} + Dx * T)),
            210 - Trunc(Scale * (Extended{Y1} + Dy * T))};
}

}  // namespace

void TForm1::FormCreate(TObject* /*Sender*/) {
    Normals = ClipWindow<IntPoint>.Normals;
    EdgePoints = ClipWindow<IntPoint>.EdgePoints;
}

void TForm1::FormResize(TObject* /*Sender*/) {
    DrawWindow();
}

void TForm1::DrawWindow() {
    Canvas->Pen->Color = clGreen;
    Canvas->Pen->Width = 1;
    const TPoint Low = Pixel(EdgePoints[0]);
    const TPoint High = Pixel(EdgePoints[2]);
    Canvas->Rectangle(Low.X, Low.Y, High.X, High.Y);
}

void TForm1::Button1Click(TObject* /*Sender*/) {
    Canvas->Pen->Color = clBtnFace;
    Canvas->Rectangle(ClientRect);
    DrawWindow();

    X1 = StrToInt(EdX1->Text);
    Y1 = StrToInt(EdY1->Text);
    X2 = StrToInt(EdX2->Text);
    Y2 = StrToInt(EdY2->Text);

    const TClipResult Clip = ClipSegment({X1, Y1}, {X2, Y2}, Normals, EdgePoints);
    if (!Clip.accepted) return;

    const TPoint Start = Pixel({X1, Y1});
    const TPoint Enter = PixelAt(Clip.tE);
    const TPoint Leave = PixelAt(Clip.tL);
    const TPoint End = Pixel({X2, Y2});
    Canvas->Pen->Color = clAqua;
    Canvas->Pen->Width = 1;
    Canvas->MoveTo(Start.X, Start.Y);
    Canvas->LineTo(Enter.X, Enter.Y);
    Canvas->Pen->Color = clBlack;
    Canvas->Pen->Width = 3;
    Canvas->LineTo(Leave.X, Leave.Y);
    Canvas->Pen->Color = clAqua;
    Canvas->Pen->Width = 1;
    Canvas->LineTo(End.X, End.Y);
}
