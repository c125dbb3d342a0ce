#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestForms.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

// Forms built from descriptions with no display at all: the handlers run,
// the canvases draw, errors are caught.
namespace {

class FormTest : public testing::Test {
  protected:
    void SetUp() override {
        Application->OnException = [this](TObject* Sender, const Exception& E) {
            Errors.push_back(E.Message);
            ErrorSenders.push_back(Sender);
        };
        Application->CreateForm(TestFormDescription, Form);
        ASSERT_NE(Form, nullptr);
    }
    void TearDown() override {
        delete Form;
        Application->OnException = nullptr;
    }

    TTestForm* Form = nullptr;
    std::vector<std::string> Errors;
    std::vector<TObject*> ErrorSenders;
};

TRect Bounds(const TControl& C) {
    return {C.Left, C.Top, C.Left + C.Width, C.Top + C.Height};
}

TEST_F(FormTest, BuildsTheControlsEachInPlaceWithinItsParents) {
    EXPECT_EQ(Form->Caption, "Проба @ & %s");
    EXPECT_EQ(Form->ClientRect, (TRect{0, 0, 300, 200}));
    EXPECT_EQ(Bounds(*Form), (TRect{100, 80, 400, 280}));
    EXPECT_EQ(Form->Color, clMaroon);
    EXPECT_EQ(Form->BorderStyle, bsSingle);
    EXPECT_EQ(Form->Position, poDesigned);
    EXPECT_TRUE(Form->BorderIcons.Contains(biMinimize));
    EXPECT_FALSE(Form->BorderIcons.Contains(biMaximize));
    EXPECT_EQ(Application->MainForm(), Form);

    // Where each shows in the client area: a child's place adds up its
    // parents' (Outer at (130, 8), Inner at (8, 40) within it).
    struct TExpected {
        const char* Name;
        TControl* Control;
        TWinControl* Parent;
        TRect Place;
    };
    const TExpected Table[] = {
        {"Label1", Form->Label1, Form, {8, 110, 48, 123}},
        {"Edit1", Form->Edit1, Form, {8, 126, 98, 147}},
        {"Image1", Form->Image1, Form, {8, 170, 28, 180}},
        {"Outer", Form->Outer, Form, {130, 8, 292, 192}},
        {"Button1", Form->Button1, Form->Outer, {138, 16, 228, 41}},
        {"Inner", Form->Inner, Form->Outer, {138, 48, 284, 108}},
        {"Edit2", Form->Edit2, Form->Inner, {146, 56, 206, 77}},
        {"Edit3", Form->Edit3, Form->Inner, {146, 80, 206, 101}},
        {"BitBtn1", Form->BitBtn1, Form->Outer, {122, 158, 242, 183}},
    };
    for (const TExpected& E : Table) {
        SCOPED_TRACE(E.Name);
        ASSERT_NE(E.Control, nullptr);
        EXPECT_EQ(E.Control->Parent, E.Parent);
        EXPECT_EQ(E.Control->Owner(), Form);
        EXPECT_EQ(Testing::ClientPlace(*E.Control), E.Place);
    }
    EXPECT_EQ(Form->Label1->Caption, "Поле:");
    EXPECT_EQ(Form->Edit1->Text, "abc");
    EXPECT_EQ(Form->Edit3->Text, "2");
    EXPECT_EQ(Form->Button1->Caption, "Проверить");
    EXPECT_EQ(Form->BitBtn1->Kind, bkClose);
}

// Per parent: the controls outside the tab order first, as given, then the
// others by the numbers given (ties in the order given, gaps closed), then
// those given none.
TEST_F(FormTest, TabOrderSortsTheGivenNumbersPerParent) {
    const struct {
        const char* Name;
        const TWinControl* Parent;
        std::vector<TControl*> Controls;
    } Cases[] = {
        {"form", Form, {Form->Label1, Form->Image1, Form->Outer, Form->Edit1}},
        {"outer panel, a tie", Form->Outer, {Form->Button1, Form->Inner, Form->BitBtn1}},
        {"inner panel, one given none", Form->Inner, {Form->Edit3, Form->Edit2}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        ASSERT_EQ(C.Parent->ControlCount(), static_cast<int>(C.Controls.size()));
        int Next = 0;
        for (int I = 0; I < C.Parent->ControlCount(); ++I) {
            TControl* Control = C.Parent->Controls(I);
            EXPECT_EQ(Control, C.Controls[static_cast<std::size_t>(I)]) << I;
            EXPECT_EQ(Control->TabOrder, Control->InTabOrder() ? Next++ : -1) << I;
        }
    }
    EXPECT_EQ(Form->TabStops(), (std::vector<TControl*>{Form->Button1, Form->Edit3, Form->Edit2,
                                                        Form->BitBtn1, Form->Edit1}));
}

TEST_F(FormTest, SettingTabOrderMovesTheControlThereAndTheOthersAlong) {
    const auto OuterOrder = [this] {
        std::vector<TControl*> Order;
        Order.reserve(Form->Outer->ControlCount());
        for (int I = 0; I < Form->Outer->ControlCount(); ++I)
            Order.push_back(Form->Outer->Controls(I));
        return Order;
    };
    Form->BitBtn1->TabOrder = 0;
    EXPECT_EQ(OuterOrder(), (std::vector<TControl*>{Form->BitBtn1, Form->Button1, Form->Inner}));
    EXPECT_EQ(Form->Button1->TabOrder, 1);
    Form->BitBtn1->TabOrder = 99;  // clamped to the last place
    EXPECT_EQ(OuterOrder(), (std::vector<TControl*>{Form->Button1, Form->Inner, Form->BitBtn1}));
    EXPECT_EQ(Form->BitBtn1->TabOrder, 2);
    Form->Inner->TabOrder = -4;  // clamped to the first
    EXPECT_EQ(OuterOrder(), (std::vector<TControl*>{Form->Inner, Form->Button1, Form->BitBtn1}));
    // Outside the tab order nothing moves.
    Form->Label1->TabOrder = 3;
    EXPECT_EQ(Form->Label1->TabOrder, -1);
    EXPECT_EQ(Form->Controls(0), Form->Label1);
    // A new parent puts the control at the end of its tab order.
    Form->Edit1->Parent = Form->Inner;
    EXPECT_EQ(Form->Edit1->TabOrder, 2);
    EXPECT_EQ(Form->Outer->TabOrder, 0);
    EXPECT_EQ(Form->TabStops(), (std::vector<TControl*>{Form->Edit3, Form->Edit2, Form->Edit1,
                                                        Form->Button1, Form->BitBtn1}));
}

TEST_F(FormTest, OnCreateRunsOnceAfterTheControlsAreBuiltAndOnResizeWaitsForShow) {
    EXPECT_EQ(Form->Creates, 1);
    EXPECT_EQ(Form->TextAtCreate, "abc");
    EXPECT_EQ(Form->Resizes, 0);
}

TEST_F(FormTest, CanvasIsTheClientAreaInTheFormsColourWithThatBrush) {
    const TCanvas& C = *Form->Canvas;
    ASSERT_EQ(C.Width(), 300);
    ASSERT_EQ(C.Height(), 200);
    // OnCreate's frame, a 3-pixel pen centred on the outline of
    // [20, 120) × [20, 100); the rest is the form's colour.
    int Wrong = 0;
    for (int Y = 0; Y < C.Height(); ++Y) {
        for (int X = 0; X < C.Width(); ++X) {
            const bool Outer = X >= 19 && X <= 120 && Y >= 19 && Y <= 100;
            const bool Hole = X >= 22 && X <= 117 && Y >= 22 && Y <= 97;
            Wrong += C.Pixels(X, Y) != (Outer && !Hole ? clGreen : clMaroon);
        }
    }
    EXPECT_EQ(Wrong, 0);
    EXPECT_EQ(C.Brush->Color, clMaroon);
    EXPECT_EQ(C.Pen->Color, clGreen);
    EXPECT_EQ(C.Pen->Width, 1);
}

TEST_F(FormTest, ClickRunsTheHandlerAndAnErrorGoesToTheApplication) {
    Testing::TCanvasRecorder Recorder(*Form->Canvas);
    Form->Edit1->Text = "a@b";
    Testing::Click(*Form->Button1);
    EXPECT_EQ(Form->Clicks, 1);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0], "'a@b' is not a valid integer value");
    EXPECT_EQ(ErrorSenders[0], Form->Button1);
    // The handler stopped after its box; what it drew stays.
    const std::vector<TCanvasOperation> Drawn = {
        {TCanvasOperationKind::Rectangle, {30, 30}, {60, 50}, clGreen, 1, clMaroon}};
    EXPECT_EQ(Recorder.Operations(), Drawn);
    EXPECT_EQ(Form->Canvas->Pixels(30, 30), clGreen);
    EXPECT_EQ(Form->Canvas->Pixels(30, 70), clMaroon);

    Form->Edit1->Text = "  -0x1F";
    Testing::Click(*Form->Button1);
    EXPECT_EQ(Form->Clicks, 2);
    EXPECT_EQ(Form->Parsed, -31);
    EXPECT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Form->Canvas->Pixels(30, 70), clAqua);

    // Called directly, Click lets the error through.
    Form->Edit1->Text = "";
    EXPECT_THROW(Form->Button1->Click(), EConvertError);
    EXPECT_EQ(Errors.size(), 1u);
}

// Whether it closes the form is seen on a shown form (X11FormTest).
TEST_F(FormTest, CloseButtonFiresOnClickOnlyAsACustomButton) {
    Testing::Click(*Form->BitBtn1);
    EXPECT_EQ(Form->BitBtnClicks, 0);

    Form->BitBtn1->Kind = bkCustom;
    Testing::Click(*Form->BitBtn1);
    EXPECT_EQ(Form->BitBtnClicks, 1);
}

TEST_F(FormTest, EditsHoldAnyText) {
    for (const std::string& Text : {std::string("Кирус-Бек @-> &x %s%n"), std::string(600, 'W'),
                                    std::string("a\0b", 3), std::string()}) {
        Form->Edit2->Text = Text;
        EXPECT_EQ(Form->Edit2->Text, Text);
    }
}

TEST_F(FormTest, ImageCanvasIsMadeWhiteAtFirstUseAndKept) {
    TImage* Image = Form->Image1;
    // Made at first use, so at the size the control has then.
    Image->Width = 24;
    TCanvas* C = Image->Canvas;
    EXPECT_EQ(C->Width(), 24);
    EXPECT_EQ(C->Height(), 10);
    EXPECT_EQ(C->Brush->Color, clWhite);
    for (int Y = 0; Y < C->Height(); ++Y) {
        for (int X = 0; X < C->Width(); ++X)
            EXPECT_EQ(C->Pixels(X, Y), clWhite);
    }
    Image->Canvas->Pen->Color = RGB(255, 0, 0);
    Image->Canvas->MoveTo(0, 0);
    Image->Canvas->LineTo(5, 0);
    EXPECT_EQ(static_cast<TCanvas*>(Image->Canvas), C);
    EXPECT_EQ(C->Pixels(4, 0), clRed);
}

TEST_F(FormTest, GrowingTheClientAreaKeepsThePictureAndFillsTheRestWithTheColour) {
    Form->Canvas->Pen->Color = clGreen;
    Form->Canvas->Rectangle(0, 0, 300, 200);
    Form->ClientWidth = 400;
    Form->ClientHeight = 220;
    const TCanvas& C = *Form->Canvas;
    ASSERT_EQ(C.Width(), 400);
    ASSERT_EQ(C.Height(), 220);
    EXPECT_EQ(C.Pixels(0, 0), clGreen);
    EXPECT_EQ(C.Pixels(299, 199), clGreen);
    EXPECT_EQ(C.Pixels(200, 150), clMaroon);
    EXPECT_EQ(C.Pixels(300, 0), clMaroon);
    EXPECT_EQ(C.Pixels(0, 200), clMaroon);
    EXPECT_EQ(C.Pixels(399, 219), clMaroon);
    // The controls keep their place and size.
    EXPECT_EQ(Bounds(*Form->Outer), (TRect{130, 8, 292, 192}));
    EXPECT_EQ(Form->Edit3->Top, 32);
    // Not yet shown: OnResize waits for Show.
    EXPECT_EQ(Form->Resizes, 0);
}

// The panel takes its button, the inner panel with two edits and the close
// button with it, and each leaves the form's lists: Tab visits only Edit1,
// and the form, deleted at the end, deletes none of them again (which the
// sanitizer build would report).
TEST_F(FormTest, DeletingAParentDeletesItsControls) {
    delete Form->Outer;
    EXPECT_EQ(Form->ControlCount(), 3);
    EXPECT_EQ(Form->TabStops(), (std::vector<TControl*>{Form->Edit1}));
}

}  // namespace
