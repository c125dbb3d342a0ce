#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "TestForms.h"
#include "raster/Bitmap.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

// The controls' text as drawn on screen at the scale the registration
// forces (CLIPDEMO_SCALE). Their font is 11 pixels high at 96 dpi, so a
// capital H, as tall as a sans-serif font's capitals (0.65 to 0.75 of its
// height in the fonts the system may pick: MS Sans Serif, Liberation Sans,
// DejaVu Sans, Noto Sans), spans 7 to 9 rows at 100 % and 14 to 17 at 200 %.
namespace {

void SetText(TControl& Control, const std::string& Text) {
    if (auto* Edit = dynamic_cast<TEdit*>(&Control)) Edit->Text = Text;
    if (auto* Label = dynamic_cast<TLabel*>(&Control)) Label->Caption = Text;
    if (auto* Button = dynamic_cast<TButton*>(&Control)) Button->Caption = Text;
}

// The rows from the first to the last where the two pictures differ by
// more than a faint anti-aliased edge; 0 if none.
int InkedRows(const raster::Bitmap& Without, const raster::Bitmap& With) {
    int First = -1;
    int Last = -1;
    for (int Y = 0; Y < With.height(); ++Y) {
        for (int X = 0; X < With.width(); ++X) {
            const raster::Rgb A = Without.pixel(X, Y);
            const raster::Rgb B = With.pixel(X, Y);
            const int Change = std::abs(A.r - B.r) + std::abs(A.g - B.g) + std::abs(A.b - B.b);
            if (Change > 64) {
                if (First < 0) First = Y;
                Last = Y;
            }
        }
    }
    return First < 0 ? 0 : Last - First + 1;
}

TEST(ScaledControls, TextIsDrawnAtTheFontsHeightTimesTheScale) {
    const char* Forced = std::getenv("CLIPDEMO_SCALE");
    ASSERT_NE(Forced, nullptr) << "the registration forces a scale";
    const double Scale = std::stod(Forced);

    TTestForm* Form = nullptr;
    Application->CreateForm(TestFormDescription, Form);
    ASSERT_NE(Form, nullptr);
    ASSERT_EQ(Form->Scale(), TScale{static_cast<int>(std::lround(96 * Scale))});
    // Its glyph would move with the caption.
    Form->BitBtn1->Kind = bkCustom;
    Form->Show();
    ASSERT_TRUE(Testing::PumpUntil([Form] { return Testing::WindowId(*Form) != 0; }, 10));

    const int Least = static_cast<int>(std::floor(0.65 * 11 * Scale));
    const int Most = static_cast<int>(std::ceil(0.75 * 11 * Scale));
    const struct {
        const char* Name;
        TControl* Control;
    } Controls[] = {{"Label1", Form->Label1},
                    {"Edit1", Form->Edit1},
                    {"Button1, in a panel", Form->Button1},
                    {"Edit2, inside two panels", Form->Edit2},
                    {"BitBtn1, in a panel", Form->BitBtn1}};
    for (const auto& C : Controls) {
        SCOPED_TRACE(C.Name);
        // The focus elsewhere: a focused button's focus frame hugs its
        // text, a focused edit's caret follows it.
        if (dynamic_cast<TEdit*>(C.Control) != nullptr) {
            Form->Button1->SetFocus();
        } else {
            Form->Edit1->SetFocus();
        }
        SetText(*C.Control, "");
        const raster::Bitmap Without = Testing::ControlPixels(*C.Control);
        SetText(*C.Control, "H");
        const raster::Bitmap With = Testing::ControlPixels(*C.Control);
        ASSERT_EQ(With.height(), Without.height());
        const int Rows = InkedRows(Without, With);
        EXPECT_GE(Rows, Least);
        EXPECT_LE(Rows, Most);
    }
    delete Form;
}

}  // namespace
