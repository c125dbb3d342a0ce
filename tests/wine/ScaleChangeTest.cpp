// <windows.h> as the backend has it, without the macros that would rewrite
// the layer's colour functions.
#include <gtest/gtest.h>

#include <cstdint>

#include "DrawnText.h"
#include "System.h"
#include "TestForms.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

// A shown form told by the system that it went to a screen of twice the
// density: WM_DPICHANGED, which Wine, with one density for every screen,
// never sends itself.
namespace {

TEST(Win32ScaleChange, TheFormTakesTheNewScaleAtThePlaceTheSystemSuggests) {
    TTestForm* Form = nullptr;
    Application->CreateForm(TestFormDescription, Form);
    // Its glyph would move with the caption.
    Form->BitBtn1->Kind = bkCustom;
    Form->Show();
    ASSERT_TRUE(Testing::PumpUntil([Form] { return Testing::WindowId(*Form) != 0; }, 10));
    // The window's handle travels as its id.
    const auto Window = reinterpret_cast<HWND>(  // NOLINT(performance-no-int-to-ptr)
        static_cast<std::uintptr_t>(Testing::WindowId(*Form)));
    ASSERT_EQ(Form->Scale(), TScale{96});
    const TRowRange Before = CapitalRowsAt(1);
    const int Rows = CapitalRows(*Form, *Form->Button1);
    ASSERT_GE(Rows, Before.Least);
    ASSERT_LE(Rows, Before.Most);

    RECT Suggested{340, 260, 340 + 620, 260 + 450};
    SendMessageW(Window, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&Suggested));

    EXPECT_EQ(Form->Scale(), TScale{192});
    EXPECT_EQ(Form->Canvas->Scale(), TScale{192});
    RECT Outer;
    GetWindowRect(Window, &Outer);
    EXPECT_EQ(Outer.left, 340);
    EXPECT_EQ(Outer.top, 260);
    // The text drawn anew at twice the height.
    const TRowRange After = CapitalRowsAt(2);
    for (const TNamedControl& C : TextControls(*Form)) {
        SCOPED_TRACE(C.Name);
        const int Rows = CapitalRows(*Form, *C.Control);
        EXPECT_GE(Rows, After.Least);
        EXPECT_LE(Rows, After.Most);
    }
    delete Form;
}

}  // namespace
