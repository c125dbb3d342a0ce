#include "TForm1.h"

#include "core/ClipSegment.h"
#include "core/Extended.h"

TForm1* Form1 = nullptr;

RealPoint P1;
RealPoint P2;
EdgeArray<RealPoint> Normals;
EdgeArray<RealPoint> EdgePoints;

namespace {

// World to image pixels: 40 pixels a unit, origin at (100, 200), y up.
// Evaluated in extended precision and rounded half to even once, at the end.
TPoint Pixel(RealPoint P) {
    const Extended Scale{40};
    return {Round(Extended{100} + Scale * Extended{P.x}),
            Round(Extended{200} - Scale * Extended{P.y})};
}

// P1 + (P2 − P1)·t in extended precision, kept as doubles.
RealPoint PointAt(double t) {
    const Extended T{t};
    return {static_cast<double>(Extended{P1.x} + (Extended{P2.x} - Extended{P1.x}) * T),
            static_cast<double>(Extended{P1.y} + (Extended{P2.y} - Extended{P1.y}) * T)};
}

void MoveTo(TCanvas* Canvas, RealPoint P) {
    const TPoint At = Pixel(P);
    Canvas->MoveTo(At.X, At.Y);
}

void LineTo(TCanvas* Canvas, RealPoint P) {
    const TPoint To = Pixel(P);
    Canvas->LineTo(To.X, To.Y);
}

}  // namespace

void TForm1::BitBtn1Click(TObject* /*Sender*/) {
    P1 = {4, 8};
    P2 = {9, -9};
    Normals = ClipWindow<RealPoint>.Normals;
    EdgePoints = ClipWindow<RealPoint>.EdgePoints;

    Image1->Canvas->Pen->Color = RGB(255, 0, 0);
    Image1->Canvas->Pen->Width = 3;
    const TPoint Low = Pixel(EdgePoints[0]);
    const TPoint High = Pixel(EdgePoints[2]);
    Image1->Canvas->Rectangle(Low.X, Low.Y, High.X, High.Y);

    Image1->Canvas->Pen->Color = RGB(0, 255, 0);
    MoveTo(Image1->Canvas, P1);
    LineTo(Image1->Canvas, P2);

    const TClipResult Clip = ClipSegment(P1, P2, Normals, EdgePoints);
    if (!Clip.accepted) return;
    Image1->Canvas->Pen->Color = RGB(0, 0, 0);
    MoveTo(Image1->Canvas, PointAt(Clip.tE));
    LineTo(Image1->Canvas, PointAt(Clip.tL));
}
