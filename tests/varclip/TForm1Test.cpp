// varclip's form without a display: what the description builds, and what a
// click of BitBtn1 draws on Image1, read back from the canvas.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Form1Description.h"
#include "TForm1.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace {

constexpr TColor Red = RGB(255, 0, 0);
constexpr TColor Green = RGB(0, 255, 0);
constexpr TColor Black = RGB(0, 0, 0);
constexpr TColor White = RGB(255, 255, 255);

class VarclipForm : public ::testing::Test {
  protected:
    void SetUp() override {
        Application->OnException = [](TObject*, const Exception& E) {
            ADD_FAILURE() << "exception left a handler: " << E.Message;
        };
        Application->CreateForm(Form1Description, Form1);
        ASSERT_NE(Form1, nullptr);
    }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
        Application->OnException = nullptr;
    }

    static TCanvas& Canvas() { return *Form1->Image1->Canvas; }
    static void ClickClip() { Testing::Click(*Form1->BitBtn1); }
};

TEST_F(VarclipForm, IsBuiltAsDescribedWithAnEmptyImage) {
    const TForm1& F = *Form1;
    EXPECT_EQ(F.Caption.Get(), "Вариант 23");
    EXPECT_EQ(F.Color.Get(), clBtnFace);
    EXPECT_EQ(F.BorderStyle, bsSizeable);
    EXPECT_EQ(F.Position, poDesigned);
    EXPECT_EQ(TRect({F.Left, F.Top, F.Left + F.Width, F.Top + F.Height}),
              TRect({192, 124, 192 + 563, 124 + 339}));

    ASSERT_NE(F.Image1, nullptr);
    ASSERT_NE(F.BitBtn1, nullptr);
    EXPECT_EQ(F.Image1->Parent.Get(), &F);
    EXPECT_EQ(F.BitBtn1->Parent.Get(), &F);
    const auto Bounds = [](const TControl& C) {
        return TRect{C.Left, C.Top, C.Left + C.Width, C.Top + C.Height};
    };
    EXPECT_EQ(Bounds(*F.Image1), TRect({8, 40, 8 + 529, 40 + 249}));
    EXPECT_EQ(Bounds(*F.BitBtn1), TRect({8, 8, 8 + 113, 8 + 25}));
    EXPECT_EQ(F.BitBtn1->Caption.Get(), "Отсечь");
    EXPECT_EQ(F.BitBtn1->Kind, bkCustom);
    EXPECT_EQ(F.BitBtn1->TabOrder.Get(), 0);
    EXPECT_TRUE(static_cast<bool>(F.BitBtn1->OnClick));
    // No picture until the first click makes the bitmap.
    EXPECT_FALSE(F.Image1->HasCanvas());
}

TEST_F(VarclipForm, ClickMakesTheImageBitmapAtTheControlsSize) {
    ClickClip();
    ASSERT_TRUE(Form1->Image1->HasCanvas());
    EXPECT_EQ(Canvas().Width(), 529);
    EXPECT_EQ(Canvas().Height(), 249);
}

// The calls of one click, in order: the window (4, 8)-(9, -9) is clipped to
// tE = 4/17, tL = 8/17, whose points A ≈ (5.1765, 4) and B ≈ (6.3529, 0) map
// to (307.06, 40) and (354.12, 200).
TEST_F(VarclipForm, ClickDrawsFrameSegmentAndVisiblePartInOrder) {
    using enum TCanvasOperationKind;
    Canvas().StartRecording();
    ClickClip();
    const std::vector<TCanvasOperation> Expected{
        {Rectangle, {100, 200}, {420, 40}, Red, 3, White},
        {MoveTo, {260, -120}, {260, -120}, Green, 3, White},
        {LineTo, {260, -120}, {460, 560}, Green, 3, White},
        {MoveTo, {307, 40}, {307, 40}, Black, 3, White},
        {LineTo, {307, 40}, {354, 200}, Black, 3, White},
    };
    const std::vector<TCanvasOperation>& Actual = Canvas().Operations();
    ASSERT_EQ(Actual.size(), Expected.size());
    for (std::size_t I = 0; I < Expected.size(); ++I) {
        SCOPED_TRACE(I);
        EXPECT_EQ(Actual[I], Expected[I]);
    }
}

// The ideal shapes of the picture, in pixel coordinates.
struct TSegment {
    double X0, Y0, X1, Y1;
};
constexpr TSegment GreenSegment{260, -120, 460, 560};
constexpr TSegment BlackSegment{307, 40, 354, 200};
constexpr TSegment FrameSides[] = {
    {100, 40, 419, 40}, {419, 40, 419, 199}, {419, 199, 100, 199}, {100, 199, 100, 40}};

double Distance(const TSegment& S, double X, double Y) {
    const double DX = S.X1 - S.X0;
    const double DY = S.Y1 - S.Y0;
    const double T =
        std::clamp(((X - S.X0) * DX + (Y - S.Y0) * DY) / (DX * DX + DY * DY), 0.0, 1.0);
    return std::hypot(X - (S.X0 + T * DX), Y - (S.Y0 + T * DY));
}

// The pixel of row Y nearest the segment's line; a pen of width 3 covers it.
int ColumnAt(const TSegment& S, int Y) {
    return static_cast<int>(std::lround(S.X0 + (Y - S.Y0) * (S.X1 - S.X0) / (S.Y1 - S.Y0)));
}

TEST_F(VarclipForm, ClickDrawsEachShapeInItsColour) {
    ClickClip();
    const TCanvas& C = Canvas();
    struct TCase {
        const char* Name;
        int X, Y;
        TColor Colour;
    };
    const TCase Cases[] = {
        {"frame, left side", 100, 120, Red},
        {"frame, right side", 419, 120, Red},
        {"frame, top side", 200, 40, Red},
        {"frame, bottom side", 200, 199, Red},
        {"frame, top-left corner", 100, 40, Red},
        {"frame, bottom-right corner", 419, 199, Red},
        {"inside, left of the segment", 150, 100, White},
        {"inside, right of the segment", 400, 180, White},
        {"inside, by the top-right corner", 410, 50, White},
        {"outside, top-left", 20, 20, White},
        {"outside, bottom-right", 520, 240, White},
        {"visible part, upper end over the frame", 307, 40, Black},
        {"visible part, middle", 331, 120, Black},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        EXPECT_EQ(C.Pixels(K.X, K.Y), K.Colour) << "at (" << K.X << ", " << K.Y << ')';
    }
    // Green beyond the window up to the bitmap's top and bottom rows, black
    // all the way across it.
    for (int Y = 0; Y < C.Height(); ++Y) {
        SCOPED_TRACE(Y);
        if (Y <= 36 || Y >= 203) {
            EXPECT_EQ(C.Pixels(ColumnAt(GreenSegment, Y), Y), Green);
        }
        if (Y >= 42 && Y <= 197) {
            EXPECT_EQ(C.Pixels(ColumnAt(BlackSegment, Y), Y), Black);
        }
    }
}

TEST_F(VarclipForm, ClickDrawsNothingAwayFromItsShapes) {
    ClickClip();
    const TCanvas& C = Canvas();
    // A pen of width 3 reaches at most 1.5 pixels from the ideal shape.
    constexpr double Reach = 2.0;
    int Misplaced = 0;
    for (int Y = 0; Y < C.Height(); ++Y) {
        for (int X = 0; X < C.Width(); ++X) {
            const TColor P = C.Pixels(X, Y);
            bool Placed = true;
            if (P == Red) {
                Placed = std::ranges::any_of(
                    FrameSides, [&](const TSegment& S) { return Distance(S, X, Y) <= Reach; });
            } else if (P == Green) {
                Placed = Distance(GreenSegment, X, Y) <= Reach;
            } else if (P == Black) {
                Placed = Distance(BlackSegment, X, Y) <= Reach;
            } else {
                Placed = P == White;
            }
            if (!Placed && ++Misplaced <= 10)
                ADD_FAILURE() << P << " at (" << X << ", " << Y << ')';
        }
    }
    EXPECT_EQ(Misplaced, 0);
}

std::vector<std::uint8_t> PixelsOf(const TCanvas& C) {
    const raster::Bitmap& B = C.Bitmap();
    return {B.data(), B.data() + static_cast<std::size_t>(B.width()) * B.height() * 3};
}

// The segment and the window are set by each click, not once: a click after
// they were changed draws the same picture with the same calls.
TEST_F(VarclipForm, SecondClickLeavesEveryPixelTheSame) {
    ClickClip();
    const std::vector<std::uint8_t> First = PixelsOf(Canvas());
    Canvas().StartRecording();
    ClickClip();
    EXPECT_TRUE(PixelsOf(Canvas()) == First) << "the second click changed the picture";
    const std::vector<TCanvasOperation> FirstCalls = Canvas().Operations();

    P1 = {-1, -1};
    P2 = {0.5, 0.5};
    Normals.fill({0, 0});
    EdgePoints.fill({1, 1});
    Canvas().ClearOperations();
    ClickClip();
    EXPECT_EQ(Canvas().Operations(), FirstCalls);
    EXPECT_TRUE(PixelsOf(Canvas()) == First) << "a click after the data changed drew otherwise";
}

}  // namespace
