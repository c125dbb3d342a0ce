#include <gtest/gtest.h>

#include <cstdint>

// <windows.h> as the backend has it, without the macros that would rewrite
// the layer's colour functions.
#include "System.h"
#include "TestForms.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

// The layer's test form, placed by position (100, 80) with a client area of
// 300 × 200, in the system's frame, which is known before the window shows.
namespace {

TEST(Win32FramedForm, PlacedByPositionWithAClientSizeTheFramesCornerIsThePosition) {
    TTestForm* Form = nullptr;
    Application->CreateForm(TestFormDescription, Form);
    Form->Show();
    ASSERT_TRUE(Testing::PumpUntil([Form] { return Testing::WindowId(*Form) != 0; }, 10));
    // The window's handle travels as its id.
    const auto Window = reinterpret_cast<HWND>(  // NOLINT(performance-no-int-to-ptr)
        static_cast<std::uintptr_t>(Testing::WindowId(*Form)));
    ASSERT_EQ(Form->Scale(), TScale{96});
    RECT Outer;
    GetWindowRect(Window, &Outer);
    RECT Client;
    GetClientRect(Window, &Client);
    POINT ClientCorner{0, 0};
    ClientToScreen(Window, &ClientCorner);

    EXPECT_EQ(Outer.left, 100);
    EXPECT_EQ(Outer.top, 80);
    EXPECT_EQ(Client.right, 300);
    EXPECT_EQ(Client.bottom, 200);
    // A frame on every side but the caption's, which is taller.
    EXPECT_GT(ClientCorner.x, Outer.left);
    EXPECT_GT(ClientCorner.y - Outer.top, Outer.bottom - ClientCorner.y - 200);
    // The layer says the same.
    EXPECT_EQ(Form->Left, 100);
    EXPECT_EQ(Form->Top, 80);
    EXPECT_EQ(Form->Width, static_cast<int>(Outer.right - Outer.left));
    EXPECT_EQ(Form->Height, static_cast<int>(Outer.bottom - Outer.top));
    EXPECT_EQ(Form->ClientWidth, 300);
    EXPECT_EQ(Form->ClientHeight, 200);
    delete Form;
}

}  // namespace
