// What the description builds, and the handlers other than the clip command.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form1Fixture.h"
#include "TForm1.h"
#include "core/ClipSegment.h"
#include "core/TClipResult.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace {

using Form1Test = Form1Fixture;

using Testing::ClientPlace;

TEST_F(Form1Test, TheFormIsAFixedMaroonWindowCentredOnTheDesktop) {
    EXPECT_EQ(Form1->Caption, "Кирус-Бек");
    // The drawing area is the client area, maroon where nothing is drawn.
    const TCanvas& C = *Form1->Canvas;
    EXPECT_EQ(C.Width(), 631);
    EXPECT_EQ(C.Height(), 255);
    EXPECT_EQ(C.Pixels(0, 0), RGB(128, 0, 0));
    EXPECT_EQ(C.Pixels(630, 254), RGB(128, 0, 0));
    EXPECT_EQ(Form1->BorderStyle, bsSingle);
    EXPECT_FALSE(Form1->BorderIcons.Contains(biMaximize));
    EXPECT_EQ(Form1->Position, poDesktopCenter);
    EXPECT_EQ(Application->MainForm(), Form1);
}

// The panel lies right of the picture (the window frame ends at x = 430),
// the fields stand beside their labels, top to bottom P1 then P2, and Tab
// runs through them in the order the description gives.
TEST_F(Form1Test, ThePanelHoldsTheFieldsBesideTheirLabelsRightOfThePicture) {
    const TForm1& F = *Form1;
    ASSERT_EQ(F.ControlCount(), 1);
    const TRect Panel = ClientPlace(*F.Panel1);
    EXPECT_GT(Panel.Left, 430);
    EXPECT_LE(Panel.Right, 631);

    const struct {
        const char* Name;
        const TLabel* Label;
        const TEdit* Field;
        const char* Caption;
        const char* Text;
        int Lower;  // how far the label sits below its field's top
    } Rows[] = {
        {"P1.x", F.Label3, F.EdX1, "X =", "8", 0},
        {"P1.y", F.Label4, F.EdY1, "Y = ", "0", 0},
        {"P2.x", F.Label6, F.EdX2, "X =", "8", 0},
        {"P2.y", F.Label7, F.EdY2, "Y = ", "4", 8},
    };
    int Above = Panel.Top;
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        const TRect L = ClientPlace(*R.Label);
        const TRect E = ClientPlace(*R.Field);
        EXPECT_EQ(R.Label->Caption, R.Caption);
        EXPECT_EQ(R.Field->Text, R.Text);
        EXPECT_EQ(L.Top, E.Top + R.Lower);
        EXPECT_LE(L.Right, E.Left) << "the label stands left of its field";
        EXPECT_GE(E.Top, Above) << "each field below the one before";
        EXPECT_GE(L.Left, Panel.Left);
        EXPECT_LE(E.Right, Panel.Right);
        Above = E.Top + 21;
    }

    EXPECT_EQ(F.Button1->Caption, "Отсечь отрезок");
    EXPECT_EQ(F.BitBtn1->Caption, "Выход");
    EXPECT_EQ(F.BitBtn1->Kind, bkClose);
    // The exit button starts 8 pixels left of the panel: its left end hidden.
    EXPECT_EQ(ClientPlace(*F.BitBtn1).Left, Panel.Left - 8);
    EXPECT_GE(ClientPlace(*F.Button1).Top, Above) << "the clip button below the fields";
    EXPECT_EQ(F.TabStops(),
              (std::vector<TControl*>{F.Button1, F.EdY1, F.EdX2, F.EdY2, F.EdX1, F.BitBtn1}));
}

// The table is for clipping: through it the clipper gives the window's
// results, here those of segments at and around the rectangle
// 0 ≤ x ≤ 8, 0 ≤ y ≤ 4. An empty table accepts every segment whole.
TEST_F(Form1Test, FormCreateFillsTheEdgeTableTheClipperClipsTo) {
    delete Form1;
    Form1 = nullptr;
    Normals = {};
    EdgePoints = {};
    Application->CreateForm(Form1Description, Form1);
    ASSERT_NE(Form1, nullptr);

    const struct {
        IntPoint P1, P2;
        TClipResult Result;
    } Cases[] = {
        {{8, 0}, {8, 4}, {true, 0, 1}},        {{1, 1}, {7, 3}, {true, 0, 1}},
        {{-1, 1}, {9, 3}, {true, 0.1, 0.9}},   {{-3, -3}, {11, 11}, {true, 3.0 / 14, 0.5}},
        {{-1, 3}, {3, 7}, {true, 0.25, 0.25}}, {{-2, 3}, {2, 7}, {false, 0, 1}},
        {{-2, 5}, {10, 5}, {false, 0, 1}},     {{10, 2}, {12, 2}, {false, 0, 1}},
        {{2, 2}, {2, 2}, {true, 0, 1}},        {{9, 9}, {9, 9}, {false, 0, 1}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(testing::Message() << "(" << C.P1.x << ", " << C.P1.y << ")-(" << C.P2.x
                                        << ", " << C.P2.y << ")");
        const TClipResult R = ClipSegment(C.P1, C.P2, Normals, EdgePoints);
        EXPECT_EQ(R.accepted, C.Result.accepted);
        if (R.accepted && C.Result.accepted) {
            EXPECT_EQ(R.tE, C.Result.tE);
            EXPECT_EQ(R.tL, C.Result.tL);
        }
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
