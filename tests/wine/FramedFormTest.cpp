#include <gtest/gtest.h>

#include "ShownTestForm.h"

// The layer's test form, placed by position (100, 80) with a client area of
// 300 × 200, in the system's frame, which is known before the window shows.
namespace {

using Win32FramedForm = TShownTestForm;

TEST_F(Win32FramedForm, PlacedByPositionWithAClientSizeTheFramesCornerIsThePosition) {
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
}

}  // namespace
