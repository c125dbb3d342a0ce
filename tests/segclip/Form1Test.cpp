// What the description builds, and the handlers other than the clip command.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form1Fixture.h"
#include "TForm1.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace {

using Form1Test = Form1Fixture;

TRect Bounds(const TControl& C) {
    return {C.Left, C.Top, C.Left + C.Width, C.Top + C.Height};
}

TEST_F(Form1Test, TheFormIsAFixedMaroonWindowCentredOnTheDesktop) {
    EXPECT_EQ(Form1->Caption, "Кирус-Бек");
    EXPECT_EQ(Form1->ClientRect, (TRect{0, 0, 631, 255}));
    EXPECT_EQ(Form1->Color, clMaroon);
    EXPECT_EQ(Form1->BorderStyle, bsSingle);
    EXPECT_TRUE(Form1->BorderIcons.Contains(biSystemMenu));
    EXPECT_TRUE(Form1->BorderIcons.Contains(biMinimize));
    EXPECT_FALSE(Form1->BorderIcons.Contains(biMaximize));
    EXPECT_EQ(Form1->Position, poDesktopCenter);
    EXPECT_EQ(Application->MainForm(), Form1);

    ASSERT_EQ(Form1->ControlCount(), 1);
    EXPECT_EQ(Form1->Controls(0), Form1->Panel1);
    EXPECT_EQ(Bounds(*Form1->Panel1), (TRect{455, 4, 455 + 169, 4 + 253}));
}

TEST_F(Form1Test, ThePanelHoldsTheControlsInTabOrder) {
    struct TExpected {
        const char* Name;
        TControl* Control;
        TRect Bounds;
        std::string Label;  // caption or text
        int TabOrder;
    };
    const TForm1& F = *Form1;
    const std::vector<TExpected> Table = {
        {"Label3", F.Label3, {8, 8, 24, 21}, "X =", -1},
        {"Label4", F.Label4, {8, 32, 27, 45}, "Y = ", -1},
        {"Label6", F.Label6, {8, 56, 24, 69}, "X =", -1},
        {"Label7", F.Label7, {8, 88, 27, 101}, "Y = ", -1},
        {"Button1", F.Button1, {0, 112, 155, 137}, "Отсечь отрезок", 0},
        {"EdY1", F.EdY1, {32, 32, 97, 53}, "0", 1},
        {"EdX2", F.EdX2, {32, 56, 97, 77}, "8", 2},
        {"EdY2", F.EdY2, {32, 80, 97, 101}, "4", 3},
        {"EdX1", F.EdX1, {32, 8, 97, 29}, "8", 4},
        {"BitBtn1", F.BitBtn1, {-8, 224, 147, 249}, "Выход", 5},
    };
    const TPanel& Panel = *F.Panel1;
    ASSERT_EQ(Panel.ControlCount(), static_cast<int>(Table.size()));
    for (std::size_t I = 0; I < Table.size(); ++I) {
        const TExpected& E = Table[I];
        SCOPED_TRACE(E.Name);
        ASSERT_NE(E.Control, nullptr);
        // Labels first, then the rest in the order Tab visits them.
        EXPECT_EQ(Panel.Controls(static_cast<int>(I)), E.Control);
        EXPECT_EQ(Bounds(*E.Control), E.Bounds);
        EXPECT_EQ(E.Control->TabOrder, E.TabOrder);
        std::string Label;
        if (const auto* L = dynamic_cast<const TLabel*>(E.Control)) Label = L->Caption;
        if (const auto* Ed = dynamic_cast<const TEdit*>(E.Control)) Label = Ed->Text;
        if (const auto* B = dynamic_cast<const TButton*>(E.Control)) Label = B->Caption;
        EXPECT_EQ(Label, E.Label);
    }
    EXPECT_EQ(F.BitBtn1->Kind, bkClose);
    EXPECT_TRUE(F.Button1->OnClick);
    EXPECT_FALSE(F.BitBtn1->OnClick);
}

TEST_F(Form1Test, FormCreateFillsTheEdgeTable) {
    const std::vector<std::pair<IntPoint, IntPoint>> Edges = {
        {{1, 0}, {0, 0}}, {{0, 1}, {0, 0}}, {{-1, 0}, {8, 4}}, {{0, -1}, {8, 4}}};
    for (std::size_t I = 0; I < Edges.size(); ++I) {
        SCOPED_TRACE(I);
        EXPECT_EQ(Normals[I].x, Edges[I].first.x);
        EXPECT_EQ(Normals[I].y, Edges[I].first.y);
        EXPECT_EQ(EdgePoints[I].x, Edges[I].second.x);
        EXPECT_EQ(EdgePoints[I].y, Edges[I].second.y);
    }
}

TEST_F(Form1Test, FormResizeDrawsTheFrameAndNothingElse) {
    TCanvas& Canvas = *Form1->Canvas;
    Canvas.Pen->Color = clBlack;
    Canvas.Pen->Width = 3;
    Testing::TCanvasRecorder Recorder(Canvas);
    ASSERT_TRUE(Form1->OnResize);
    Form1->OnResize(Form1);
    const std::vector<TCanvasOperation> Expected = {
        {TCanvasOperationKind::Rectangle, {30, 210}, {430, 10}, clGreen, 1, clMaroon}};
    EXPECT_EQ(Recorder.Operations(), Expected);
    EXPECT_EQ(Canvas.Pixels(30, 100), clGreen);
    EXPECT_EQ(Canvas.Pixels(429, 100), clGreen);
    EXPECT_EQ(Canvas.Pixels(200, 10), clGreen);
    EXPECT_EQ(Canvas.Pixels(200, 209), clGreen);
    EXPECT_EQ(Canvas.Pixels(200, 210), clMaroon);
    EXPECT_TRUE(Errors.empty());
}

}  // namespace
