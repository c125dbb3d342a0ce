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

// segclip's form, shown once for each suite.
template <class TCase>
class ShownForm : public testing::TestWithParam<TCase> {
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

using ErrorBox = ShownForm<TBoxCase>;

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

// Texts a hostile user pastes: the box stays within the work area, ends
// with the message's own words, and the field keeps its whole text. 200,000
// bytes of 0x80 made one line too long for the X server (an abort); a million
// digits filled the screen and cut the message's end off.
struct THostileCase {
    const char* Name;
    std::string Text;
    bool Shortened;
};

void PrintTo(const THostileCase& C, std::ostream* Out) {
    *Out << C.Name;
}

std::string Repeated(const std::string& Text, int Times) {
    std::string Out;
    for (int I = 0; I < Times; ++I)
        Out += Text;
    return Out;
}

// Bidirectional controls, zero-width and combining marks, and surrogates
// written in UTF-8 (invalid there: each byte becomes U+FFFD).
const std::string Rlo = "\xE2\x80\xAE";  // U+202E RIGHT-TO-LEFT OVERRIDE
const std::string Lro = "\xE2\x80\xAD";
const std::string Rle = "\xE2\x80\xAB";
const std::string Lre = "\xE2\x80\xAA";
const std::string Pdf = "\xE2\x80\xAC";  // U+202C POP DIRECTIONAL FORMATTING
const std::string Zwsp = "\xE2\x80\x8B";
const std::string Zwnj = "\xE2\x80\x8C";
const std::string Zwj = "\xE2\x80\x8D";
const std::string Wj = "\xE2\x81\xA0";
const std::string Acute = "\xCC\x81";  // U+0301 COMBINING ACUTE ACCENT
const std::string HighSurrogate = "\xED\xA0\x80";
const std::string LowSurrogate = "\xED\xBF\xBF";

using HostileText = ShownForm<THostileCase>;

TEST_P(HostileText, FitsTheWorkAreaEndsTheMessageAndStaysInTheField) {
    const THostileCase& C = GetParam();
    TForm1& F = *Form1;
    const TRect Area = Testing::WorkArea();
    F.EdX1->Text = C.Text;
    std::vector<std::string> Lines;
    TRect Bounds;
    std::string Lost;
    Testing::SetMessageBoxHook([&](const Testing::TMessageBox& Box) {
        Lines = Box.Lines;
        Bounds = Box.Bounds;
        Lost = Box.Lost;
        Testing::PressKey(Box, Testing::TKey::Return);
    });
    Testing::Click(*F.Button1);
    EXPECT_EQ(std::string(F.EdX1->Text), C.Text);
    F.EdX1->Text = "8";
    ASSERT_FALSE(Lines.empty());
    EXPECT_GE(Bounds.Left, Area.Left);
    EXPECT_GE(Bounds.Top, Area.Top);
    EXPECT_LE(Bounds.Right, Area.Right);
    EXPECT_LE(Bounds.Bottom, Area.Bottom);
    EXPECT_EQ(Lost, "") << "every line drawn whole inside the box";
    EXPECT_EQ(Lines.front().substr(0, 1), "'");
    // Lines broken at a blank lose it; the message's own words may be
    // broken among lines.
    const std::string End = "is not a valid integer value.";
    std::string Shown;
    std::string Words;
    for (const std::string& L : Lines) {
        Shown += L;
        Words += (Words.empty() ? "" : " ") + L;
    }
    ASSERT_GE(Words.size(), End.size());
    EXPECT_EQ(Words.substr(Words.size() - End.size()), End);
    EXPECT_EQ(Shown.find("\xE2\x80\xA6") != std::string::npos, C.Shortened);  // …
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileText,
    testing::Values(
        THostileCase{"InvalidUtf8Of3000Bytes", std::string(3000, '\x80'), false},
        THostileCase{"InvalidUtf8Of200000Bytes", std::string(200000, '\x80'), true},
        THostileCase{"AMillionDigits", std::string(1000000, '7'), true},
        THostileCase{"TwentyThousandDigits", std::string(20000, '7'), true},
        THostileCase{"AWordOf20000Letters", std::string(20000, 'W'), true},
        THostileCase{"TwentyThousandLinesBrokenByACarriageReturnAlone", Repeated("1\r", 20000),
                     true},
        // Drawn otherwise than measured one character at a time.
        THostileCase{"AnOverrideAndItsEnd", Rlo + "123" + Pdf, false},
        THostileCase{"BidiControls",
                     Repeated(Rlo + "321" + Rle + "4" + Lre + "5" + Lro + "6" + Pdf, 100), false},
        THostileCase{"ManyBidiControls",
                     Repeated(Rlo + "321" + Rle + "4" + Lre + "5" + Lro + "6" + Pdf, 5000), true},
        THostileCase{"ZeroWidthMarks", Repeated("1" + Zwsp + Zwnj + Zwj + Wj, 300), false},
        THostileCase{"CombiningMarks", Repeated("e" + Acute + Acute + Acute, 300), false},
        THostileCase{"LoneSurrogates", Repeated(HighSurrogate + "1" + LowSurrogate, 300), false},
        THostileCase{"Tabs", Repeated("1\t\t", 300), false},
        THostileCase{"AFewTabs", "1\t2\t3", false}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
