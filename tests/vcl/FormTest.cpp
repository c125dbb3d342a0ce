#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestForm.h"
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

TEST_F(FormTest, BuildsTheControlsTheDescriptionGives) {
    EXPECT_EQ(Form->Caption, "Проба");
    EXPECT_EQ(Form->ClientRect.Get(), (TRect{0, 0, 400, 200}));
    EXPECT_EQ(Form->Color, clMaroon);
    EXPECT_EQ(Form->BorderStyle, bsSingle);
    EXPECT_EQ(Form->Position, poDesktopCenter);
    EXPECT_TRUE(Form->BorderIcons.Contains(biMinimize));
    EXPECT_FALSE(Form->BorderIcons.Contains(biMaximize));

    EXPECT_EQ(Form->Panel1->Parent, Form);
    EXPECT_EQ(Form->EdA->Parent, Form->Panel1);
    EXPECT_EQ(Form->EdA->Owner(), Form);
    EXPECT_EQ(Form->Panel1->Left, 240);
    EXPECT_EQ(Form->EdB->Top, 32);
    EXPECT_EQ(Form->BitBtn1->Left, -8);
    EXPECT_EQ(Form->Button1->Width, 140);
    EXPECT_EQ(Form->EdD->Height, 21);
    EXPECT_EQ(Form->Label1->Caption, "X =");
    EXPECT_EQ(Form->EdA->Text, "8");
    EXPECT_EQ(Form->Button1->Caption, "Отсечь");
    EXPECT_EQ(Form->BitBtn1->Kind, bkClose);
    EXPECT_EQ(Form->Image1->Parent, Form);
    EXPECT_EQ(Application->MainForm(), Form);
}

TEST_F(FormTest, TabOrderFollowsTheGivenNumbersNotTheOrderOfTheDescription) {
    const TWinControl* Panel = Form->Panel1;
    const std::vector<TControl*> Expected = {Form->Label1, Form->Button1, Form->EdB,    Form->EdC,
                                             Form->EdD,    Form->EdA,     Form->BitBtn1};
    ASSERT_EQ(Panel->ControlCount(), static_cast<int>(Expected.size()));
    for (int I = 0; I < Panel->ControlCount(); ++I)
        EXPECT_EQ(Panel->Controls(I), Expected[I]) << I;
    EXPECT_EQ(Form->Label1->TabOrder, -1);
    EXPECT_EQ(Form->Button1->TabOrder, 0);
    EXPECT_EQ(Form->EdA->TabOrder, 4);
    EXPECT_EQ(Form->BitBtn1->TabOrder, 5);

    // Setting a number at run time moves the control there and renumbers.
    Form->EdA->TabOrder = 0;
    EXPECT_EQ(Form->EdA->TabOrder, 0);
    EXPECT_EQ(Form->Button1->TabOrder, 1);
    EXPECT_EQ(Form->BitBtn1->TabOrder, 5);
    EXPECT_EQ(Panel->Controls(1), Form->EdA);
}

TEST_F(FormTest, OnCreateRunsOnceAfterTheControlsAreBuiltAndOnResizeWaitsForShow) {
    EXPECT_EQ(Form->Creates, 1);
    EXPECT_EQ(Form->TextAtCreate, "8");
    EXPECT_EQ(Form->Resizes, 0);
}

TEST_F(FormTest, CanvasIsTheClientAreaInTheFormsColourWithThatBrush) {
    TCanvas* C = Form->Canvas;
    ASSERT_EQ(C->Width(), 400);
    ASSERT_EQ(C->Height(), 200);
    int Other = 0;
    for (int Y = 0; Y < C->Height(); ++Y) {
        for (int X = 0; X < C->Width(); ++X)
            Other += C->Pixels(X, Y) != clMaroon;
    }
    EXPECT_EQ(Other, 0);
    EXPECT_EQ(C->Brush->Color, clMaroon);
    EXPECT_EQ(C->Pen->Color, clBlack);
    EXPECT_EQ(C->Pen->Width, 1);
}

TEST_F(FormTest, ClickRunsTheHandlerAndAnErrorGoesToTheApplication) {
    Form->Canvas->StartRecording();
    Form->EdA->Text = "a@b";
    Testing::Click(*Form->Button1);
    EXPECT_EQ(Form->Clicks, 1);
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0], "'a@b' is not a valid integer value");
    EXPECT_EQ(ErrorSenders[0], Form->Button1);
    // The handler stopped after its frame; what it drew stays.
    const std::vector<TCanvasOperation> Drawn = {
        {TCanvasOperationKind::Rectangle, {10, 10}, {50, 40}, clGreen, 1, clMaroon}};
    EXPECT_EQ(Form->Canvas->Operations(), Drawn);
    EXPECT_EQ(Form->Canvas->Pixels(10, 10), clGreen);
    EXPECT_EQ(Form->Canvas->Pixels(10, 60), clMaroon);

    Form->EdA->Text = "  -0x1F";
    Testing::Click(*Form->Button1);
    EXPECT_EQ(Form->Clicks, 2);
    EXPECT_EQ(Form->Parsed, -31);
    EXPECT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Form->Canvas->Pixels(10, 60), clAqua);

    // Called directly, Click lets the error through.
    Form->EdA->Text = "";
    EXPECT_THROW(Form->Button1->Click(), EConvertError);
    EXPECT_EQ(Errors.size(), 1u);
}

TEST_F(FormTest, CloseButtonClosesTheFormInsteadOfFiringOnClick) {
    Testing::Click(*Form->BitBtn1);
    EXPECT_EQ(Form->BitBtnClicks, 0);
    EXPECT_FALSE(Form->Visible);

    Form->BitBtn1->Kind = bkCustom;
    Testing::Click(*Form->BitBtn1);
    EXPECT_EQ(Form->BitBtnClicks, 1);
}

TEST_F(FormTest, EditsHoldAnyText) {
    for (const std::string& Text : {std::string("Кирус-Бек @-> &x %s%n"), std::string(600, 'W'),
                                    std::string("a\0b", 3), std::string()}) {
        Form->EdB->Text = Text;
        EXPECT_EQ(Form->EdB->Text.Get(), Text);
    }
}

TEST_F(FormTest, ImageCanvasIsMadeWhiteAtFirstUseAndKept) {
    TImage* Image = Form->Image1;
    EXPECT_FALSE(Image->HasCanvas());
    TCanvas* C = Image->Canvas;
    EXPECT_TRUE(Image->HasCanvas());
    EXPECT_EQ(C->Width(), 20);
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
    Form->Canvas->Rectangle(0, 0, 400, 200);
    Form->ClientWidth = 500;
    Form->ClientHeight = 220;
    TCanvas* C = Form->Canvas;
    ASSERT_EQ(C->Width(), 500);
    ASSERT_EQ(C->Height(), 220);
    EXPECT_EQ(C->Pixels(0, 0), clGreen);
    EXPECT_EQ(C->Pixels(399, 199), clGreen);
    EXPECT_EQ(C->Pixels(200, 100), clMaroon);
    EXPECT_EQ(C->Pixels(400, 0), clMaroon);
    EXPECT_EQ(C->Pixels(0, 200), clMaroon);
    EXPECT_EQ(C->Pixels(499, 219), clMaroon);
    // The controls keep their place and size.
    EXPECT_EQ(Form->Panel1->Left, 240);
    EXPECT_EQ(Form->Panel1->Width, 150);
    EXPECT_EQ(Form->EdA->Top, 8);
    // Not yet shown: OnResize waits for Show.
    EXPECT_EQ(Form->Resizes, 0);
}

TEST_F(FormTest, DeletingAParentDeletesItsControls) {
    const int Before = Form->ComponentCount();
    delete Form->Panel1;
    // The panel and its seven controls.
    EXPECT_EQ(Form->ComponentCount(), Before - 8);
    EXPECT_EQ(Form->ControlCount(), 1);
}

// Descriptions that give a control a property it does not have.
class TBadForm : public TForm {
  public:
    explicit TBadForm(TComponent* Owner) : TForm(Owner) {}
    TButton* Button1 = nullptr;
    TEdit* Edit1 = nullptr;
    TLabel* Label1 = nullptr;
};

TEST(FormDescription, PropertyTheControlLacksIsAnError) {
    const struct {
        const char* Name;
        TFormDescription<TBadForm> Description;
    } Cases[] = {
        {"Text on a button", {.Controls = {{.Control = Field<&TBadForm::Button1>, .Text = "x"}}}},
        {"Caption on an edit",
         {.Controls = {{.Control = Field<&TBadForm::Edit1>, .Caption = "x"}}}},
        {"Kind on a button",
         {.Controls = {{.Control = Field<&TBadForm::Button1>, .Kind = bkClose}}}},
        {"TabOrder on a label",
         {.Controls = {{.Control = Field<&TBadForm::Label1>, .TabOrder = 1}}}},
        {"Children of an edit",
         {.Controls = {{.Control = Field<&TBadForm::Edit1>,
                        .Children = {{.Control = Field<&TBadForm::Label1>}}}}}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        const int Forms = Application->ComponentCount();
        TBadForm* Form = nullptr;
        EXPECT_THROW(Application->CreateForm(C.Description, Form), Exception);
        EXPECT_EQ(Form, nullptr);
        EXPECT_EQ(Application->ComponentCount(), Forms);
    }
}

}  // namespace
