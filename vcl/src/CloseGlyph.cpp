/*
 * Draws the close glyph at a given scale as coloured horizontal runs, and places glyph and caption
 * within a button. CloseGlyphRuns scales the TCloseGlyph shapes, paints them in turn onto a TGrid,
 * where later shapes cover earlier ones, then reads the grid back row by row. FillPolygon hands
 * its spans to FillBox, which clips them to the grid. BitButtonFace works apart from the grid and
 * takes only the glyph's scaled size and gap.
 */
#include "vcl/CloseGlyph.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

// The glyph's square of pixels, clNone where nothing is drawn.
class TGrid {
  public:
    explicit TGrid(int Size)
        : Size_(Size),
          Pixels_(static_cast<std::size_t>(Size) * static_cast<std::size_t>(Size), clNone) {}
    int Size() const { return Size_; }
    // Stored row by row with no range check, so X and Y must be in [0, Size); FillBox clips before
    // calling.
    TColor& At(int X, int Y) {
        return Pixels_[static_cast<std::size_t>(Y) * static_cast<std::size_t>(Size_) +
                       static_cast<std::size_t>(X)];
    }

  private:
    int Size_;
    std::vector<TColor> Pixels_;
};

// Division truncates toward zero, which is already the ceiling for a negative N, so only a
// positive remainder adds one: 7 / 2 gives 4, -7 / 2 gives -3.
std::int64_t CeilDiv(std::int64_t N, std::int64_t D) {  // D > 0
    return N / D + ((N % D) > 0 ? 1 : 0);
}

void FillBox(TGrid& Grid, const TRect& Box, TColor Color) {
    for (int Y = std::max(Box.Top, 0); Y < std::min(Box.Bottom, Grid.Size()); ++Y) {
        for (int X = std::max(Box.Left, 0); X < std::min(Box.Right, Grid.Size()); ++X)
            Grid.At(X, Y) = Color;
    }
}

// The pixels whose centres are inside Points: on each row, between the
// crossings of the row's centre line, half-open so that shared edges are
// filled once. Exact: the crossings are compared as fractions.
void FillPolygon(TGrid& Grid, std::span<const TPoint> Points, TColor Color) {
    for (int Y = 0; Y < Grid.Size(); ++Y) {
        const std::int64_t Centre2 = 2 * std::int64_t{Y} + 1;  // twice the centre's y
        std::vector<std::int64_t> Starts;  // the first pixel at or right of each crossing
        for (std::size_t I = 0; I < Points.size(); ++I) {
            TPoint A = Points[I];
            TPoint B = Points[(I + 1) % Points.size()];
            if (A.Y == B.Y) continue;
            if (A.Y > B.Y) std::swap(A, B);
            // Centre2 is odd and the doubled corner coordinates are even, so a row's centre never
            // falls on a corner and a closed outline gives an even number of crossings.
            if (Centre2 < 2 * A.Y || Centre2 >= 2 * B.Y) continue;
            // The crossing is at x = M / 2D; pixel X's centre is at or right
            // of it when (2X + 1) · D ≥ M.
            const std::int64_t D = B.Y - A.Y;
            const std::int64_t M = 2 * A.X * D + (Centre2 - 2 * A.Y) * (B.X - A.X);
            // For an edge from (0, 0) to (3, 2) on row 0, D is 2 and M is 3: the crossing is at
            // 0.75, and CeilDiv(1, 4) gives pixel 1, since pixel 0's centre at 0.5 lies left of
            // it.
            Starts.push_back(CeilDiv(M - D, 2 * D));
        }
        std::sort(Starts.begin(), Starts.end());
        for (std::size_t I = 0; I + 1 < Starts.size(); I += 2) {
            FillBox(Grid, {static_cast<int>(Starts[I]), Y, static_cast<int>(Starts[I + 1]), Y + 1},
                    Color);
        }
    }
}

}  // namespace

std::vector<TGlyphRun> CloseGlyphRuns(TScale S, bool Enabled) {
    using G = TCloseGlyph;
    const int Size = S.Apply(G::Size);
    const auto P = [S](std::int64_t V) { return S.Apply(V); };
    const auto Scaled = [&P](const TRect& R) {
        return TRect{static_cast<int>(P(R.Left)), static_cast<int>(P(R.Top)),
                     static_cast<int>(P(R.Right)), static_cast<int>(P(R.Bottom))};
    };
    const auto Colour = [Enabled](TColor C) { return Enabled ? C : G::DisabledColor; };
    const int Line = S.PenWidth(1);
    TGrid Grid(Size);

    const TRect O = Scaled(G::Outline);
    FillBox(Grid, {O.Left, O.Top, O.Right, O.Top + Line}, Colour(G::FrameColor));
    FillBox(Grid, {O.Left, O.Bottom - Line, O.Right, O.Bottom}, Colour(G::FrameColor));
    FillBox(Grid, {O.Left, O.Top, O.Left + Line, O.Bottom}, Colour(G::FrameColor));
    FillBox(Grid, {O.Right - Line, O.Top, O.Right, O.Bottom}, Colour(G::FrameColor));
    std::array<TPoint, 4> Door{};
    std::transform(G::Door.begin(), G::Door.end(), Door.begin(), [&P](TPoint Q) {
        return TPoint{P(Q.X), P(Q.Y)};
    });
    FillPolygon(Grid, Door, Colour(G::DoorColor));
    const TRect K = Scaled(G::Knob);
    FillBox(Grid, {K.Left, K.Top, K.Left + Line, K.Top + Line}, Colour(G::FrameColor));
    FillBox(Grid, Scaled(G::Shaft), Colour(G::ArrowColor));
    std::array<TPoint, 3> Head{};
    std::transform(G::Head.begin(), G::Head.end(), Head.begin(), [&P](TPoint Q) {
        return TPoint{P(Q.X), P(Q.Y)};
    });
    FillPolygon(Grid, Head, Colour(G::ArrowColor));

    std::vector<TGlyphRun> Runs;
    for (int Y = 0; Y < Size; ++Y) {
        for (int X = 0; X < Size;) {
            const TColor C = Grid.At(X, Y);
            int End = X + 1;
            // When disabled, every shape has the same colour, so touching shapes merge into one
            // run.
            while (End < Size && Grid.At(End, Y) == C)
                ++End;
            if (C != clNone) Runs.push_back({X, Y, End - X, C});
            X = End;
        }
    }
    return Runs;
}

TBitButtonFace BitButtonFace(const TRect& Button, TScale S, int CaptionWidth, bool Glyph,
                             bool Down) {
    const int Size = Glyph ? S.Apply(TCloseGlyph::Size) : 0;
    const int Gap = Glyph ? S.Apply(TCloseGlyph::Gap) : 0;
    const int Total = Size + Gap + CaptionWidth;
    // Content moves by a pixel while the button is held down.
    const int Shift = Down ? 1 : 0;
    // With a button width of 75, a Total of 60 starts the content 7 pixels in, or 8 when held
    // down; a Total of 80 starts it 2 pixels left of the button.
    const int Left = Button.Left + (Button.Width() - Total) / 2 + Shift;
    const int GlyphTop = Button.Top + (Button.Height() - Size) / 2 + Shift;
    TBitButtonFace Face;
    if (Glyph) Face.Glyph = {Left, GlyphTop, Left + Size, GlyphTop + Size};
    const int CaptionLeft = Left + Size + Gap;
    Face.Caption = {CaptionLeft, Button.Top + Shift, CaptionLeft + CaptionWidth,
                    Button.Bottom + Shift};
    return Face;
}
