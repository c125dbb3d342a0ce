// varclip's form without a display: what the description builds, and what a
// click of BitBtn1 draws on Image1, read back from the canvas.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Form1Description.h"
#include "TForm1.h"
#include "raster/Bitmap.h"
#include "raster/Draw.h"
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

// The button above the image, both left-aligned 8 pixels in, the image
// wholly inside the client area; the form in the button face's colour where
// the image is not. The empty image before a click is seen on screen
// (window.sh).
TEST_F(VarclipForm, TheButtonSitsAboveTheImageOnAButtonFaceForm) {
    const TForm1& F = *Form1;
    EXPECT_EQ(F.Caption, "Вариант 23");
    EXPECT_EQ(F.BitBtn1->Caption, "Отсечь");
    EXPECT_EQ(F.BitBtn1->Kind, bkCustom);
    EXPECT_EQ(F.TabStops(), (std::vector<TControl*>{F.BitBtn1}));
    EXPECT_EQ(F.BorderStyle, bsSizeable);
    EXPECT_EQ(F.Position, poDesigned);
    EXPECT_EQ(TRect({F.Left, F.Top, F.Left + F.Width, F.Top + F.Height}),
              TRect({192, 124, 192 + 563, 124 + 339}));

    EXPECT_EQ(F.BitBtn1->Left, F.Image1->Left);
    EXPECT_EQ(F.BitBtn1->Left, 8);
    EXPECT_LE(F.BitBtn1->Top + F.BitBtn1->Height, F.Image1->Top);
    EXPECT_LE(F.Image1->Left + F.Image1->Width, F.ClientWidth);
    EXPECT_LE(F.Image1->Top + F.Image1->Height, F.ClientHeight);
    EXPECT_EQ(F.Canvas->Pixels(2, 2), RGB(240, 240, 240));
}

TEST_F(VarclipForm, ClickMakesTheImageBitmapAtTheControlsSize) {
    ClickClip();
    EXPECT_EQ(Canvas().Width(), 529);
    EXPECT_EQ(Canvas().Height(), 249);
}

// The calls of one click, in order: the window (4, 8)-(9, -9) is clipped to
// tE = 4/17, tL = 8/17, whose points A ≈ (5.1765, 4) and B ≈ (6.3529, 0) map
// to (307.06, 40) and (354.12, 200).
TEST_F(VarclipForm, ClickDrawsFrameSegmentAndVisiblePartInOrder) {
    using enum TCanvasOperationKind;
    Testing::TCanvasRecorder Recorder(Canvas());
    ClickClip();
    const std::vector<TCanvasOperation> Expected{
        {Rectangle, {100, 200}, {420, 40}, Red, 3, White},
        {MoveTo, {260, -120}, {260, -120}, Green, 3, White},
        {LineTo, {260, -120}, {460, 560}, Green, 3, White},
        {MoveTo, {307, 40}, {307, 40}, Black, 3, White},
        {LineTo, {307, 40}, {354, 200}, Black, 3, White},
    };
    const std::vector<TCanvasOperation>& Actual = Recorder.Operations();
    ASSERT_EQ(Actual.size(), Expected.size());
    for (std::size_t I = 0; I < Expected.size(); ++I) {
        SCOPED_TRACE(I);
        EXPECT_EQ(Actual[I], Expected[I]);
    }
}

// The picture a click must leave, drawn straight from the described
// coordinates with the rasterizer's primitives on a white bitmap of the
// image's size: the red frame (100, 200)-(420, 40), the green segment
// (260, -120)-(460, 560) and the black visible part (307, 40)-(354, 200),
// each with a pen 3 pixels wide.
raster::Bitmap DescribedPicture() {
    const raster::Rgb Paper{255, 255, 255};
    raster::Bitmap B(529, 249, Paper);
    raster::draw_rectangle(B, {100, 200}, {420, 40}, {255, 0, 0}, 3, Paper);
    raster::draw_line(B, {260, -120}, {460, 560}, {0, 255, 0}, 3);
    raster::draw_line(B, {307, 40}, {354, 200}, {0, 0, 0}, 3);
    return B;
}

TEST_F(VarclipForm, ClickDrawsExactlyTheDescribedPicture) {
    ClickClip();
    const TCanvas& C = Canvas();
    const raster::Bitmap Expected = DescribedPicture();
    ASSERT_EQ(C.Width(), Expected.width());
    ASSERT_EQ(C.Height(), Expected.height());
    int Wrong = 0;
    for (int Y = 0; Y < Expected.height(); ++Y) {
        for (int X = 0; X < Expected.width(); ++X) {
            const raster::Rgb P = Expected.pixel(X, Y);
            const TColor Want = RGB(P.r, P.g, P.b);
            if (C.Pixels(X, Y) != Want && ++Wrong <= 10)
                ADD_FAILURE() << C.Pixels(X, Y) << " at (" << X << ", " << Y << "), not " << Want;
        }
    }
    EXPECT_EQ(Wrong, 0);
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
    Testing::TCanvasRecorder Recorder(Canvas());
    ClickClip();
    EXPECT_TRUE(PixelsOf(Canvas()) == First) << "the second click changed the picture";
    const std::vector<TCanvasOperation> FirstCalls = Recorder.Operations();

    P1 = {-1, -1};
    P2 = {0.5, 0.5};
    Normals.fill({0, 0});
    EdgePoints.fill({1, 1});
    Recorder.Clear();
    ClickClip();
    EXPECT_EQ(Recorder.Operations(), FirstCalls);
    EXPECT_TRUE(PixelsOf(Canvas()) == First) << "a click after the data changed drew otherwise";
}

}  // namespace
