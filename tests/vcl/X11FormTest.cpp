#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestForms.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

// The test form on a real display, driven from inside the process the way
// the event loop delivers input.
namespace {

using Testing::TKey;

class X11FormTest : public testing::Test {
  protected:
    void SetUp() override {
        Application->CreateForm(TestFormDescription, Form);
        ASSERT_EQ(Application->MainForm(), Form);
        Form->Show();
        ASSERT_TRUE(Testing::PumpUntil([this] { return Testing::WindowId(*Form) != 0; }, 10));
    }
    void TearDown() override {
        Testing::SetMessageBoxHook(nullptr);
        delete Form;
    }

    // Each box the hook saw before it pressed Key in it.
    void DismissBoxesWith(TKey Key) {
        Testing::SetMessageBoxHook([this, Key](const Testing::TMessageBox& Box) {
            Seen.push_back(Box);
            Testing::PressKey(Box, Key);
        });
    }

    TTestForm* Form = nullptr;
    std::vector<Testing::TMessageBox> Seen;
};

TEST_F(X11FormTest, OnResizeFiresOnceWhenShownThenOnEveryResize) {
    EXPECT_EQ(Form->Resizes, 1);
    EXPECT_EQ(Form->Creates, 1);
    Form->ClientWidth = 420;
    EXPECT_EQ(Form->Resizes, 2);
    Form->ClientWidth = 420;
    EXPECT_EQ(Form->Resizes, 2);
}

TEST_F(X11FormTest, DesignedPlaceIsTheClientAreasAndDesktopCentreTheWorkAreasMiddle) {
    EXPECT_EQ(Form->Left, 100);
    EXPECT_EQ(Form->Top, 80);

    TFormDescription<TTestForm> Centred = TestFormDescription;
    Centred.Position = poDesktopCenter;
    TTestForm* Other = nullptr;
    Application->CreateForm(Centred, Other);
    Other->Show();
    const TRect Area = Testing::WorkArea();
    EXPECT_EQ(Other->Left, Area.Left + (Area.Width() - 300) / 2);
    EXPECT_EQ(Other->Top, Area.Top + (Area.Height() - 200) / 2);
    delete Other;
}

TEST_F(X11FormTest, FocusStartsOnTheFirstControlInTabOrderAndTabFollowsTabOrder) {
    EXPECT_EQ(Testing::FocusedControl(), Form->Button1);
    const std::vector<TControl*> Cycle = {Form->Edit3, Form->Edit2, Form->BitBtn1, Form->Edit1,
                                          Form->Button1};
    for (TControl* Next : Cycle) {
        Testing::PressKey(*Form, TKey::Tab);
        EXPECT_EQ(Testing::FocusedControl(), Next);
    }
    Testing::PressKey(*Form, TKey::BackTab);
    EXPECT_EQ(Testing::FocusedControl(), Form->Edit1);
    Testing::PressKey(*Form, TKey::BackTab);
    EXPECT_EQ(Testing::FocusedControl(), Form->BitBtn1);
}

TEST_F(X11FormTest, TabIntoAnEditSelectsItsTextAndEnterThereDoesNothing) {
    Testing::PressKey(*Form, TKey::Tab);
    ASSERT_EQ(Testing::FocusedControl(), Form->Edit3);
    Testing::TypeText(*Form, "-12ж");
    EXPECT_EQ(Form->Edit3->Text, "-12ж");
    Testing::PressKey(*Form, TKey::Return);
    EXPECT_EQ(Testing::FocusedControl(), Form->Edit3);
    EXPECT_EQ(Form->Edit3->Text, "-12ж");
    EXPECT_EQ(Form->Clicks, 0);
}

// Given the focus by the program rather than by Tab, a field selects all
// its text too, so what is typed next replaces it: whatever the caret's
// place before, and when the program set the text itself.
TEST_F(X11FormTest, AFieldTheProgramFocusesSelectsAllItsText) {
    // Each case gives its field the focus from the program.
    const struct {
        const char* Name;
        TEdit* TTestForm::*Field;
        std::function<void()> Focus;
        std::string Typed;
    } Cases[] = {
        {"as built", &TTestForm::Edit1, [this] { Form->Edit1->SetFocus(); }, "7"},
        {"typed into, then left", &TTestForm::Edit1,
         [this] {
             Form->Edit1->SetFocus();
             Testing::TypeText(*Form, "4");
             Testing::TypeText(*Form, "56");
             ASSERT_EQ(Form->Edit1->Text, "456");
             Form->Button1->SetFocus();
             Form->Edit1->SetFocus();
         },
         "8"},
        {"text set by the program", &TTestForm::Edit2,
         [this] {
             Form->Edit2->Text = "  -0x1F";
             Form->Edit2->SetFocus();
         },
         "9"},
        {"the first field when the form is shown", &TTestForm::Edit3,
         [this] {
             Form->Close();
             Form->Inner->TabOrder = 0;  // Edit3 first in tab order
             Form->Show();
             ASSERT_TRUE(Testing::PumpUntil([this] { return Testing::WindowId(*Form) != 0; }, 10));
         },
         "5"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TEdit* Field = Form->*C.Field;
        C.Focus();
        ASSERT_EQ(Testing::FocusedControl(), Field);
        Testing::TypeText(*Form, C.Typed);
        EXPECT_EQ(Field->Text, C.Typed);
    }
}

TEST_F(X11FormTest, SpaceAndEnterClickTheFocusedButton) {
    Form->Edit1->Text = "5";
    ASSERT_EQ(Testing::FocusedControl(), Form->Button1);
    Testing::PressKey(*Form, TKey::Space);
    EXPECT_EQ(Form->Clicks, 1);
    Testing::PressKey(*Form, TKey::Return);
    EXPECT_EQ(Form->Clicks, 2);
}

TEST_F(X11FormTest, EscapeDoesNotCloseTheForm) {
    Testing::PressKey(*Form, TKey::Escape);
    Testing::PressKey(*Form, TKey::Tab);
    Testing::PressKey(*Form, TKey::Escape);
    EXPECT_TRUE(Form->Visible);
}

TEST_F(X11FormTest, CloseButtonClosesTheForm) {
    ASSERT_TRUE(Form->Visible);
    Testing::Click(*Form->BitBtn1);
    EXPECT_FALSE(Form->Visible);
    EXPECT_EQ(Form->BitBtnClicks, 0);
}

TEST_F(X11FormTest, ErrorInAHandlerShowsTheErrorBoxAndEachKeyDismissesIt) {
    for (const TKey Key : {TKey::Return, TKey::Space, TKey::Escape}) {
        SCOPED_TRACE(static_cast<int>(Key));
        Seen.clear();
        DismissBoxesWith(Key);
        Testing::PressKey(*Form, TKey::Space);  // clicks Button1; returns once the box is gone
        ASSERT_EQ(Seen.size(), 1u);
        EXPECT_EQ(Seen[0].Title, Application->Title);
        EXPECT_EQ(Seen[0].Lines, std::vector<std::string>{"'abc' is not a valid integer value."});
        // The hook is only called once the box's OK button has the focus.
        EXPECT_TRUE(Form->Visible);
        EXPECT_EQ(Testing::FocusedControl(), Form->Button1);
    }
    EXPECT_EQ(Application->Title, "vcl_x11_tests");
    EXPECT_EQ(Form->Clicks, 3);
}

TEST_F(X11FormTest, ErrorBoxCloseBoxDismissesIt) {
    int Boxes = 0;
    Testing::SetMessageBoxHook([&Boxes](const Testing::TMessageBox& Box) {
        ++Boxes;
        Testing::SendCloseRequest(Box);
    });
    Form->Edit1->Text = "";
    Testing::Click(*Form->Button1);  // returns once the box is gone
    EXPECT_EQ(Boxes, 1);
    EXPECT_TRUE(Form->Visible);
}

TEST_F(X11FormTest, ErrorBoxShowsLongLiteralTextWrappedWithinTheScreen) {
    const std::string Text = "'@->' a@b %s%n &x &&y @@ " + std::string(600, 'W');
    Form->Edit1->Text = Text;
    DismissBoxesWith(TKey::Return);
    Testing::Click(*Form->Button1);
    ASSERT_EQ(Seen.size(), 1u);

    const TRect Area = Testing::WorkArea();
    const TRect& Box = Seen[0].Bounds;
    const TRect& Ok = Seen[0].OkBounds;
    EXPECT_GE(Box.Left, Area.Left);
    EXPECT_LE(Box.Right, Area.Right);
    EXPECT_GE(Ok.Top, Area.Top);
    EXPECT_LE(Ok.Bottom, Area.Bottom);
    EXPECT_GT(Seen[0].Lines.size(), 1u);
    // Every character as typed, in order; only the spaces at the breaks go.
    std::string Shown;
    for (const std::string& L : Seen[0].Lines)
        Shown += L;
    std::string Expected = "'" + Text + "' is not a valid integer value.";
    std::erase(Shown, ' ');
    std::erase(Expected, ' ');
    EXPECT_EQ(Shown, Expected);
}

TEST_F(X11FormTest, ShowExceptionEndsTheMessageWithOneFullStop) {
    DismissBoxesWith(TKey::Return);
    Application->ShowException(Exception("no stop"));
    Application->ShowException(Exception("a stop."));
    ASSERT_EQ(Seen.size(), 2u);
    EXPECT_EQ(Seen[0].Lines, std::vector<std::string>{"no stop."});
    EXPECT_EQ(Seen[1].Lines, std::vector<std::string>{"a stop."});
}

// The guard ends Run() by Terminate(), not by closing the form: were
// closing broken, the test fails after 10 s instead of hanging.
TEST_F(X11FormTest, CloseBoxEndsRun) {
    auto Finished = std::make_shared<bool>(false);
    auto TimedOut = std::make_shared<bool>(false);
    Testing::Post([this] { Testing::SendCloseRequest(*Form); });
    Testing::Post(
        [Finished, TimedOut] {
            if (*Finished) return;
            *TimedOut = true;
            Application->Terminate();
        },
        10);
    Application->Run();
    *Finished = true;
    EXPECT_FALSE(*TimedOut);
    EXPECT_FALSE(Form->Visible);
}

// A timer's callback runs at the start of the loop's wait, which used to
// sleep on afterwards until the next event: here, the guard 20 s later.
TEST_F(X11FormTest, TerminateFromATimerEndsRunAtOnceAndLeavesTheFormOpen) {
    auto Finished = std::make_shared<bool>(false);
    TTestForm* F = Form;
    Testing::Post([] { Application->Terminate(); }, 0.2);
    Testing::Post(
        [Finished, F] {
            if (!*Finished) F->Close();
        },
        20);
    const auto Start = std::chrono::steady_clock::now();
    Application->Run();
    *Finished = true;
    EXPECT_LT(std::chrono::steady_clock::now() - Start, std::chrono::seconds(10));
    EXPECT_TRUE(Form->Visible);
}

}  // namespace
