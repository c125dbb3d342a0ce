#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "DrawnText.h"
#include "TestForms.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

// The controls' text as drawn on screen at the scale the registration
// forces (CLIPDEMO_SCALE).
namespace {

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

    const TRowRange Expected = CapitalRowsAt(Scale);
    for (const TNamedControl& C : TextControls(*Form)) {
        SCOPED_TRACE(C.Name);
        const int Rows = CapitalRows(*Form, *C.Control);
        EXPECT_GE(Rows, Expected.Least);
        EXPECT_LE(Rows, Expected.Most);
    }
    delete Form;
}

}  // namespace
