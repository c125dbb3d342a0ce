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

// The form's window: its handle travels as its id.
HWND WindowOf(const TForm& Form) {
    return reinterpret_cast<HWND>(  // NOLINT(performance-no-int-to-ptr)
        static_cast<std::uintptr_t>(Testing::WindowId(Form)));
}

RECT ClientOf(const TForm& Form) {
    RECT Client{};
    GetClientRect(WindowOf(Form), &Client);
    return Client;
}

TEST(Win32FramedForm, PlacedByPositionWithAClientSizeTheFramesCornerIsThePosition) {
    TTestForm* Form = nullptr;
    Application->CreateForm(TestFormDescription, Form);
    Form->Show();
    ASSERT_TRUE(Testing::PumpUntil([Form] { return Testing::WindowId(*Form) != 0; }, 10));
    HWND Window = WindowOf(*Form);
    ASSERT_EQ(Form->Scale(), TScale{96});
    RECT Outer;
    GetWindowRect(Window, &Outer);
    const RECT Client = ClientOf(*Form);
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

// A hidden window is only placed when it shows: the layer must still hear
// each new size at once, and the window must show at the last one, the
// first time and again after it was hidden.
TEST(Win32FramedForm, SizedWhileHiddenTheLayerKnowsAtOnceAndTheWindowShowsAtTheLastSize) {
    TTestForm* Form = nullptr;
    Application->CreateForm(TestFormDescription, Form);
    Form->ClientWidth = 320;
    Form->ClientHeight = 150;
    EXPECT_EQ(Form->ClientWidth, 320);
    EXPECT_EQ(Form->ClientHeight, 150);
    Form->Show();
    ASSERT_TRUE(Testing::PumpUntil([Form] { return Testing::WindowId(*Form) != 0; }, 10));
    EXPECT_EQ(ClientOf(*Form).right, 320);
    EXPECT_EQ(ClientOf(*Form).bottom, 150);

    Form->Close();
    Form->ClientWidth = 360;
    EXPECT_EQ(Form->ClientWidth, 360);
    Form->Show();
    EXPECT_EQ(ClientOf(*Form).right, 360);
    EXPECT_EQ(ClientOf(*Form).bottom, 150);
    EXPECT_EQ(Form->Left, 100);
    EXPECT_EQ(Form->Top, 80);
    delete Form;
}

}  // namespace
