#pragma once

#include <gtest/gtest.h>

#include <cstdint>

// <windows.h> as the backend has it, without the macros that would rewrite
// the layer's colour functions.
#include "System.h"
#include "TestForms.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

// The layer's test form shown at 100 %, and its window.
class TShownTestForm : public testing::Test {
  protected:
    void SetUp() override {
        Application->CreateForm(TestFormDescription, Form);
        Form->Show();
        ASSERT_TRUE(Testing::PumpUntil([this] { return Testing::WindowId(*Form) != 0; }, 10));
        // The window's handle travels as its id.
        Window = reinterpret_cast<HWND>(  // NOLINT(performance-no-int-to-ptr)
            static_cast<std::uintptr_t>(Testing::WindowId(*Form)));
        ASSERT_EQ(Form->Scale(), TScale{96});
    }
    void TearDown() override { delete Form; }

    TTestForm* Form = nullptr;
    HWND Window = nullptr;
};
