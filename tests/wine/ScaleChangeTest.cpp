#include <gtest/gtest.h>

#include "ShownTestForm.h"

// A shown form told by the system that it went to a screen of twice the
// density: WM_DPICHANGED, which Wine, with one density for every screen,
// never sends itself.
namespace {

using Win32ScaleChange = TShownTestForm;

TEST_F(Win32ScaleChange, TheFormTakesTheNewScaleAtThePlaceTheSystemSuggests) {
    ASSERT_EQ(Testing::FontHeight(*Form->Button1), 11);

    RECT Suggested{340, 260, 340 + 620, 260 + 450};
    SendMessageW(Window, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&Suggested));

    EXPECT_EQ(Form->Scale(), TScale{192});
    EXPECT_EQ(Form->Canvas->Scale(), TScale{192});
    RECT Outer;
    GetWindowRect(Window, &Outer);
    EXPECT_EQ(Outer.left, 340);
    EXPECT_EQ(Outer.top, 260);
    for (const TNamedControl& C : TextControls(*Form)) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(Testing::FontHeight(*C.Control), 22);
    }
}

}  // namespace
