// The error box of a bad field, on a display: the text it shows, and the
// window going on once it is dismissed. Run on the fixture's Xvfb.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Form1Description.h"
#include "TForm1.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace {

struct TBoxCase {
    const char* Name;
    const char* Text;  // in EdX2
    const char* Shown;
};

void PrintTo(const TBoxCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class ErrorBox : public testing::TestWithParam<TBoxCase> {
  protected:
    static void SetUpTestSuite() {
        Application->CreateForm(Form1Description, Form1);
        ASSERT_NE(Form1, nullptr);
        Form1->Show();
        ASSERT_TRUE(Testing::PumpUntil([]() -> bool { return Form1->Visible; }, 10));
    }
    static void TearDownTestSuite() {
        delete Form1;
        Form1 = nullptr;
    }
    void TearDown() override { Testing::SetMessageBoxHook(nullptr); }
};

TEST_P(ErrorBox, ShowsTheMessageWithAFullStopAndTheWindowGoesOn) {
    const TBoxCase& C = GetParam();
    TForm1& F = *Form1;
    F.EdX1->Text = "-1";
    F.EdY1->Text = "1";
    F.EdX2->Text = C.Text;
    F.EdY2->Text = "3";

    std::vector<std::vector<std::string>> Boxes;
    Testing::SetMessageBoxHook([&Boxes](const Testing::TMessageBox& Box) {
        Boxes.push_back(Box.Lines);
        Testing::PressKey(Box, Testing::TKey::Return);
    });
    Testing::Click(*F.Button1);
    ASSERT_EQ(Boxes.size(), 1U);
    EXPECT_EQ(Boxes[0], std::vector<std::string>{C.Shown});
    EXPECT_TRUE(F.Visible);
    EXPECT_EQ(F.Canvas->Pixels(100, 10), clGreen);
    EXPECT_EQ(F.Canvas->Pixels(230, 110), clMaroon);

    // The next click reads every field again.
    F.EdX2->Text = "9";
    Testing::Click(*F.Button1);
    EXPECT_EQ(Boxes.size(), 1U);
    EXPECT_EQ(F.Canvas->Pixels(230, 110), clBlack);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorBox,
    testing::Values(TBoxCase{"Letters", "abc", "'abc' is not a valid integer value."},
                    TBoxCase{"Empty", "", "'' is not a valid integer value."},
                    TBoxCase{"Fraction", "1.5", "'1.5' is not a valid integer value."},
                    TBoxCase{"TrailingBlank", "12 ", "'12 ' is not a valid integer value."}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
