#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "raster/Bitmap.h"
#include "raster/Rgb.h"
#include "vcl/Graphics.h"
#include "vcl/Testing.h"

namespace {

using Op = TCanvasOperationKind;

// Every pixel of the canvas: Set(x, y) ? Ink : Paper.
void ExpectPixels(const TCanvas& C, const std::function<bool(int, int)>& Set, TColor Ink,
                  TColor Paper) {
    for (int Y = 0; Y < C.Height(); ++Y) {
        for (int X = 0; X < C.Width(); ++X) {
            EXPECT_EQ(C.Pixels(X, Y), Set(X, Y) ? Ink : Paper) << "at (" << X << ", " << Y << ")";
        }
    }
}

// The ink a pen of each named colour leaves, read as the bitmap's own red,
// green and blue: the values the class library documents (the button face
// as its system colour is on a default Windows desktop, light grey).
TEST(NamedColours, DrawTheLibrarysRGB) {
    struct {
        const char* Name;
        TColor Colour;
        raster::Rgb Ink;
    } const Cases[] = {
        {"clMaroon", clMaroon, {128, 0, 0}},
        {"clGreen", clGreen, {0, 128, 0}},
        {"clAqua", clAqua, {0, 255, 255}},
        {"clBlack", clBlack, {0, 0, 0}},
        {"clRed", clRed, {255, 0, 0}},
        {"clWhite", clWhite, {255, 255, 255}},
        {"clWindowText", clWindowText, {0, 0, 0}},
        {"clBtnFace", clBtnFace, {240, 240, 240}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        // On paper of none of these colours, so that no ink passes for it.
        TCanvas Canvas(3, 1, RGB(10, 20, 30));
        Canvas.Pen->Color = C.Colour;
        Canvas.MoveTo(1, 0);
        Canvas.LineTo(2, 0);
        const raster::Rgb P = Canvas.Bitmap().pixel(1, 0);
        EXPECT_EQ(int{P.r}, int{C.Ink.r});
        EXPECT_EQ(int{P.g}, int{C.Ink.g});
        EXPECT_EQ(int{P.b}, int{C.Ink.b});
    }
}

TEST(Canvas, LinesStartWhereThePenIsAndLeaveItAtTheirEnd) {
    TCanvas C(8, 6, clWhite);
    C.Pen->Color = clBlack;
    C.MoveTo(1, 1);
    C.LineTo(4, 1);
    C.LineTo(4, 4);
    // Each line leaves out its last pixel; the second starts on it.
    ExpectPixels(
        C,
        [](int X, int Y) { return (Y == 1 && X >= 1 && X <= 3) || (X == 4 && Y >= 1 && Y <= 3); },
        clBlack, clWhite);
}

TEST(Canvas, RectangleFillsWithTheBrushInsideThePenOutlineAndKeepsThePenPosition) {
    TCanvas C(8, 7, clWhite);
    C.Pen->Color = clRed;
    C.Brush->Color = clAqua;
    C.MoveTo(2, 3);
    C.Rectangle(6, 5, 1, 1);  // corners in either order
    for (int Y = 0; Y < C.Height(); ++Y) {
        for (int X = 0; X < C.Width(); ++X) {
            SCOPED_TRACE(testing::Message() << "at (" << X << ", " << Y << ")");
            const bool Inside = X >= 1 && X < 6 && Y >= 1 && Y < 5;
            const bool Edge = Inside && (X == 1 || X == 5 || Y == 1 || Y == 4);
            EXPECT_EQ(C.Pixels(X, Y), Edge ? clRed : Inside ? clAqua : clWhite);
        }
    }
    // The next line starts where MoveTo left the pen: (2, 3) down to (2, 5).
    C.Pen->Color = clBlack;
    C.LineTo(2, 6);
    for (int Y = 0; Y < C.Height(); ++Y)
        EXPECT_EQ(C.Pixels(2, Y), Y >= 3 && Y <= 5 ? clBlack
                                  : Y == 1         ? clRed
                                  : Y == 2         ? clAqua
                                                   : clWhite)
            << "at (2, " << Y << ")";
}

TEST(Canvas, PixelsOutsideAreNone) {
    TCanvas C(3, 2, clWhite);
    EXPECT_EQ(C.Pixels(-1, 0), clNone);
    EXPECT_EQ(C.Pixels(3, 0), clNone);
    EXPECT_EQ(C.Pixels(0, 2), clNone);
    EXPECT_EQ(C.Pixels(2, 1), clWhite);
}

// A canvas nobody draws on (varclip's form) must not cost a bitmap, yet read
// and show as its fill; the first drawing call makes the bitmap.
TEST(Canvas, TakesNoBitmapUntilTheFirstDrawing) {
    TCanvas C(3, 2, clMaroon);
    C.MoveTo(1, 1);
    EXPECT_FALSE(C.HasPicture());
    ExpectPixels(
        C, [](int, int) { return false; }, clBlack, clMaroon);
    C.Pen->Color = clAqua;
    C.LineTo(2, 1);
    EXPECT_TRUE(C.HasPicture());
    ExpectPixels(
        C, [](int X, int Y) { return X == 1 && Y == 1; }, clAqua, clMaroon);
}

TEST(Canvas, ReportsEachCallWithThePenAndBrushInForce) {
    TCanvas C(10, 10, clWhite);
    C.MoveTo(0, 0);  // before recording: not seen
    std::vector<TCanvasOperation> Operations;
    {
        Testing::TCanvasRecorder Recorder(C);
        C.Pen->Color = clGreen;
        C.Brush->Color = clMaroon;
        C.Rectangle(1, 2, 8, 9);
        C.Pen->Color = clAqua;
        C.MoveTo(-100000000000, 5);
        C.LineTo(3, 4);
        C.Pen->Color = clBlack;
        C.Pen->Width = 3;
        C.LineTo(100000000000, -7);
        C.LineTo(6, 6);  // colour and width carry over
        C.MoveTo(2, 2);
        Operations = Recorder.Operations();
    }
    C.LineTo(0, 0);  // after: not seen

    const std::vector<TCanvasOperation> Expected = {
        {Op::Rectangle, {1, 2}, {8, 9}, clGreen, 1, clMaroon},
        {Op::MoveTo, {-100000000000, 5}, {-100000000000, 5}, clAqua, 1, clMaroon},
        {Op::LineTo, {-100000000000, 5}, {3, 4}, clAqua, 1, clMaroon},
        {Op::LineTo, {3, 4}, {100000000000, -7}, clBlack, 3, clMaroon},
        {Op::LineTo, {100000000000, -7}, {6, 6}, clBlack, 3, clMaroon},
        {Op::MoveTo, {2, 2}, {2, 2}, clBlack, 3, clMaroon},
    };
    EXPECT_EQ(Operations, Expected);
    EXPECT_FALSE(C.OnChange);
}

// Whoever shows the canvas repaints only what its owner is told changed:
// every pixel a call sets must lie inside that rectangle.
TEST(Canvas, TellsItsOwnerARectangleHoldingEveryPixelACallChanged) {
    struct TCase {
        const char* Name;
        std::function<void(TCanvas&)> Draw;
    };
    const TCase Cases[] = {
        {"thin line",
         [](TCanvas& C) {
             C.MoveTo(2, 3);
             C.LineTo(9, 5);
         }},
        {"wide line, backwards",
         [](TCanvas& C) {
             C.Pen->Width = 5;
             C.MoveTo(10, 9);
             C.LineTo(3, 2);
         }},
        {"line from far away",
         [](TCanvas& C) {
             C.MoveTo(-4000000000000, 6);
             C.LineTo(7, 6);
         }},
        {"rectangle, wide pen",
         [](TCanvas& C) {
             C.Pen->Width = 4;
             C.Rectangle(9, 8, 3, 2);
         }},
        {"rectangle beyond every edge", [](TCanvas& C) { C.Rectangle(-50, -60, 70, 80); }},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        std::vector<TRect> Told;
        TCanvas C(14, 12, clWhite, [&Told](const TRect& R) { Told.push_back(R); });
        C.Pen->Color = clBlack;
        C.Brush->Color = clAqua;
        K.Draw(C);
        ASSERT_EQ(Told.size(), 1u);
        const TRect R = Told[0];
        EXPECT_GE(R.Left, 0);
        EXPECT_GE(R.Top, 0);
        EXPECT_LE(R.Right, C.Width());
        EXPECT_LE(R.Bottom, C.Height());
        for (int Y = 0; Y < C.Height(); ++Y) {
            for (int X = 0; X < C.Width(); ++X) {
                if (C.Pixels(X, Y) == clWhite) continue;
                EXPECT_TRUE(X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom)
                    << "(" << X << ", " << Y << ") outside " << R;
            }
        }
    }
}

}  // namespace
