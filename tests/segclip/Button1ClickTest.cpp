// A click of Button1 without a display: the canvas operations it issues, in
// order with their pens, and a few pixels they leave, read from the form's
// canvas. Pixels follow the layer's rules: a line leaves out its last pixel,
// a 3-pixel pen is a 3×3 square centred on the line, a 1-pixel outline lies
// just inside the box its corners span.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Form1Fixture.h"
#include "TForm1.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace {

using Kind = TCanvasOperationKind;

const TCanvasOperation Clear{Kind::Rectangle, {0, 0}, {631, 255}, clBtnFace, 1, clMaroon};
const TCanvasOperation Frame{Kind::Rectangle, {30, 210}, {430, 10}, clGreen, 1, clMaroon};

// The four steps that draw an accepted segment P1 → E → L → P2.
std::vector<TCanvasOperation> Segment(TPoint P1, TPoint E, TPoint L, TPoint P2) {
    return {
        {Kind::MoveTo, P1, P1, clAqua, 1, clMaroon},
        {Kind::LineTo, P1, E, clAqua, 1, clMaroon},
        {Kind::LineTo, E, L, clBlack, 3, clMaroon},
        {Kind::LineTo, L, P2, clAqua, 1, clMaroon},
    };
}

struct TPixel {
    int X;
    int Y;
    TColor Color;
};

struct TClickCase {
    const char* Name;
    std::array<const char*, 4> Fields;  // EdX1, EdY1, EdX2, EdY2
    std::array<std::int32_t, 4> Read;
    bool Accepted;
    std::array<TPoint, 4> Pixels;  // P1, P(tE), P(tL), P2 when accepted
    std::vector<TPixel> Key;
};

void PrintTo(const TClickCase& C, std::ostream* Out) {
    *Out << C.Name;
}

const std::vector<TClickCase> Cases = {
    {"InitialFieldsRightSide",
     {"8", "0", "8", "4"},
     {8, 0, 8, 4},
     true,
     {{{430, 210}, {430, 210}, {430, 10}, {430, 10}}},
     // The thick line covers x 429–431 from y 10 to 211, over the frame.
     {{429, 100, clBlack},
      {431, 100, clBlack},
      {432, 100, clMaroon},
      {430, 10, clBlack},
      {430, 9, clMaroon},
      {430, 211, clBlack},
      {430, 212, clMaroon}}},
    {"CrossingLeftAndRight",
     {"-1", "1", "9", "3"},
     {-1, 1, 9, 3},
     true,
     {{{-20, 160}, {30, 150}, {430, 70}, {480, 60}}},
     {{0, 156, clAqua},
      {230, 110, clBlack},
      {230, 109, clBlack},
      {230, 112, clMaroon},
      {450, 66, clAqua}}},
    {"ThroughTheCornerAndOutAtTheTop",
     {"-3", "-3", "11", "11"},
     {-3, -3, 11, 11},
     true,
     {{{-120, 360}, {30, 210}, {230, 10}, {580, -340}}},
     {{10, 230, clAqua}, {130, 110, clBlack}, {130, 113, clMaroon}, {235, 5, clAqua}}},
    {"VerticalLeavesJustBelowTheTop",
     {"4", "-3", "4", "7"},
     {4, -3, 4, 7},
     true,
     // 50·(−3 + 10·0.7) is just under 200: the black piece ends at y 11, so
     // the frame's top row beside it stays green.
     {{{230, 360}, {230, 210}, {230, 11}, {230, -140}}},
     {{230, 212, clAqua},
      {229, 211, clBlack},
      {229, 11, clBlack},
      {229, 10, clGreen},
      {231, 10, clGreen},
      {230, 11, clAqua},
      {230, 5, clAqua}}},
    {"HorizontalOutBeyondTheClientArea",
     {"4", "2", "20", "2"},
     {4, 2, 20, 2},
     true,
     {{{230, 110}, {230, 110}, {430, 110}, {1030, 110}}},
     {{228, 110, clMaroon},
      {229, 110, clBlack},
      {430, 109, clBlack},
      {430, 110, clAqua},
      {431, 109, clMaroon},
      {630, 110, clAqua}}},
    {"HugeCoordinatesDoNotWrapAround",
     {"-2000000000", "1", "2000000000", "3"},
     {-2000000000, 1, 2000000000, 3},
     true,
     {{{-99999999970, 160}, {30, 110}, {430, 110}, {100000000030, 60}}},
     {{0, 110, clAqua},
      {10, 110, clAqua},
      {230, 111, clBlack},
      {230, 112, clMaroon},
      {500, 110, clAqua},
      {500, 109, clMaroon}}},
    {"RejectedRightOfTheWindow",
     {"10", "2", "12", "2"},
     {10, 2, 12, 2},
     false,
     {},
     {{530, 110, clMaroon}, {580, 110, clMaroon}}},
    {"RejectedParallelAboveTheTop", {"-2", "5", "10", "5"}, {-2, 5, 10, 5}, false, {}, {}},
    {"HexadecimalAndBlanksAreIntegersToo",
     {" $8", "+0", "0x8", "  4"},
     {8, 0, 8, 4},
     true,
     {{{430, 210}, {430, 210}, {430, 10}, {430, 10}}},
     {{430, 100, clBlack}}},
};

// What every click leaves where no segment passes: the button-face outline
// of the cleared area, the green frame, maroon inside and out.
const std::vector<TPixel> Background = {
    {0, 0, clBtnFace},  {630, 254, clBtnFace}, {1, 1, clMaroon},    {40, 209, clGreen},
    {100, 10, clGreen}, {300, 200, clMaroon},  {100, 211, clMaroon}};

class Button1Click : public Form1Fixture, public testing::WithParamInterface<TClickCase> {
  protected:
    static void Fill(const std::array<const char*, 4>& Texts) {
        Form1->EdX1->Text = Texts[0];
        Form1->EdY1->Text = Texts[1];
        Form1->EdX2->Text = Texts[2];
        Form1->EdY2->Text = Texts[3];
    }
    // A click after something else was drawn, so that clearing shows; the
    // calls the click made.
    static std::vector<TCanvasOperation> ClickOverScribbles() {
        TCanvas& Canvas = *Form1->Canvas;
        Canvas.Pen->Color = clAqua;
        Canvas.MoveTo(0, 130);
        Canvas.LineTo(631, 130);
        Canvas.Pen->Color = clBlack;
        Canvas.MoveTo(300, 0);
        Canvas.LineTo(300, 255);
        Canvas.Pen->Color = clAqua;
        Testing::TCanvasRecorder Recorder(Canvas);
        Testing::Click(*Form1->Button1);
        return Recorder.Operations();
    }
};

TEST_P(Button1Click, DrawsTheClippedSegment) {
    const TClickCase& C = GetParam();
    Fill(C.Fields);
    const std::vector<TCanvasOperation> Drawn = ClickOverScribbles();
    TCanvas& Canvas = *Form1->Canvas;

    std::vector<TCanvasOperation> Expected = {Clear, Frame};
    if (C.Accepted) {
        const auto [P1, E, L, P2] = C.Pixels;
        for (const TCanvasOperation& Op : Segment(P1, E, L, P2))
            Expected.push_back(Op);
    }
    EXPECT_EQ(Drawn, Expected);
    EXPECT_TRUE(Errors.empty());
    EXPECT_EQ((std::array{X1, Y1, X2, Y2}), C.Read);
    // Left for the next click: aqua after a segment, green after a frame alone.
    EXPECT_EQ(Canvas.Pen->Color, C.Accepted ? clAqua : clGreen);
    EXPECT_EQ(Canvas.Pen->Width, 1);

    for (const TPixel& P : Background) {
        EXPECT_EQ(Canvas.Pixels(P.X, P.Y), P.Color) << "background (" << P.X << ", " << P.Y << ")";
    }
    for (const TPixel& P : C.Key) {
        EXPECT_EQ(Canvas.Pixels(P.X, P.Y), P.Color) << "(" << P.X << ", " << P.Y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Button1Click, testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

struct TBadCase {
    const char* Name;
    int Field;  // 0..3: EdX1, EdY1, EdX2, EdY2
    const char* Text;
    const char* Message;
};

void PrintTo(const TBadCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class Button1ClickBadField : public Form1Fixture, public testing::WithParamInterface<TBadCase> {};

TEST_P(Button1ClickBadField, StopsAfterTheFrameWithTheConversionError) {
    const TBadCase& C = GetParam();
    TForm1& F = *Form1;
    const std::array<TEdit*, 4> Fields = {F.EdX1, F.EdY1, F.EdX2, F.EdY2};
    // A segment that would be drawn if the command went on.
    for (TEdit* Ed : Fields)
        Ed->Text = "2";
    F.EdX2->Text = "6";
    Fields[C.Field]->Text = C.Text;
    Testing::TCanvasRecorder Recorder(*F.Canvas);
    Testing::Click(*F.Button1);

    EXPECT_EQ(Recorder.Operations(), (std::vector{Clear, Frame}));
    EXPECT_EQ(Errors, std::vector<std::string>{C.Message});
    EXPECT_EQ(ConvertErrors, 1);
    EXPECT_EQ(F.Canvas->Pixels(230, 110), clMaroon);
    EXPECT_EQ(F.Canvas->Pixels(100, 10), clGreen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Button1ClickBadField,
    testing::Values(TBadCase{"LettersInX1", 0, "abc", "'abc' is not a valid integer value"},
                    TBadCase{"EmptyY1", 1, "", "'' is not a valid integer value"},
                    TBadCase{"FractionInX2", 2, "1.5", "'1.5' is not a valid integer value"},
                    TBadCase{"TrailingBlankInY2", 3, "12 ", "'12 ' is not a valid integer value"},
                    TBadCase{"OutOfRangeInY2", 3, "2147483648",
                             "'2147483648' is not a valid integer value"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

using Button1ClickFields = Form1Fixture;

TEST_F(Button1ClickFields, AreReadInTheOrderX1Y1X2Y2) {
    TForm1& F = *Form1;
    F.EdX1->Text = "p1";
    F.EdY1->Text = "q1";
    F.EdX2->Text = "p2";
    F.EdY2->Text = "q2";
    const std::vector<std::pair<TEdit*, const char*>> Mends = {
        {F.EdX1, "1"}, {F.EdY1, "1"}, {F.EdX2, "7"}, {F.EdY2, "3"}};
    for (const auto& [Ed, Good] : Mends) {
        Testing::Click(*F.Button1);
        Ed->Text = Good;
    }
    Testing::Click(*F.Button1);
    EXPECT_EQ(Errors,
              (std::vector<std::string>{
                  "'p1' is not a valid integer value", "'q1' is not a valid integer value",
                  "'p2' is not a valid integer value", "'q2' is not a valid integer value"}));
    EXPECT_EQ((std::array{X1, Y1, X2, Y2}), (std::array{1, 1, 7, 3}));
}

TEST_F(Button1ClickFields, TheClickAfterAnErrorReadsAllFourAgain) {
    TForm1& F = *Form1;
    F.EdY1->Text = "abc";
    Testing::Click(*F.Button1);
    ASSERT_EQ(Errors.size(), 1U);

    F.EdX1->Text = "-1";
    F.EdY1->Text = "1";
    F.EdX2->Text = "9";
    F.EdY2->Text = "3";
    Testing::TCanvasRecorder Recorder(*F.Canvas);
    Testing::Click(*F.Button1);
    std::vector<TCanvasOperation> Expected = {Clear, Frame};
    for (const TCanvasOperation& Op : Segment({-20, 160}, {30, 150}, {430, 70}, {480, 60})) {
        Expected.push_back(Op);
    }
    EXPECT_EQ(Recorder.Operations(), Expected);
    EXPECT_EQ(Errors.size(), 1U);
}

}  // namespace
