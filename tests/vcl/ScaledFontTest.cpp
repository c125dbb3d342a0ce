#include <gtest/gtest.h>

#include "TestForms.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

// Run at 200 % (CLIPDEMO_SCALE=2, from the test's registration): the
// controls' text, 11 pixels high at 96 dpi, comes out 22 pixels high.
namespace {

TEST(ScaledControls, TextIsTwentyTwoPixelsHighAtTwoHundredPercent) {
    TTestForm* Form = nullptr;
    Application->CreateForm(TestFormDescription, Form);
    ASSERT_NE(Form, nullptr);
    ASSERT_EQ(Form->Scale(), TScale{192});
    for (const TNamedControl& C : TextControls(*Form)) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Testing::FontHeight(*C.Control), 22);
    }
    delete Form;
}

}  // namespace
