// Pastes into the backend's edit from the system's clipboard: the limit
// Linux has, counted in bytes of UTF-8 as there, one undoable step, and
// quick up to the limit.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "HandlePeer.h"
#include "TestForms.h"
#include "WideText.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"
#include "vcl/WidgetSet.h"

namespace {

void SetClipboard(const std::wstring& Text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::size_t Bytes = (Text.size() + 1) * sizeof(wchar_t);
    HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, Bytes);
    ASSERT_NE(Block, nullptr);
    std::memcpy(GlobalLock(Block), Text.c_str(), Bytes);
    GlobalUnlock(Block);
    ASSERT_NE(SetClipboardData(CF_UNICODETEXT, Block), nullptr);
    CloseClipboard();
}

struct TPasteCase {
    const char* Name;
    std::wstring Clipboard;
    bool Taken;  // else refused, the field as it was
};

// The processor time this thread has used, in seconds: unlike the time on
// the clock, the same on a machine busy with other tests.
double ThreadSeconds() {
    FILETIME Created, Ended, Kernel, User;
    GetThreadTimes(GetCurrentThread(), &Created, &Ended, &Kernel, &User);
    const auto Ticks = [](FILETIME T) {
        return (static_cast<unsigned long long>(T.dwHighDateTime) << 32) | T.dwLowDateTime;
    };
    return static_cast<double>(Ticks(Kernel) + Ticks(User)) * 100e-9;
}

void PrintTo(const TPasteCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class Win32Paste : public testing::TestWithParam<TPasteCase> {};

TEST_P(Win32Paste, TakesAPasteUpToTheLimitInOneStepAndRefusesALargerOne) {
    const TPasteCase& C = GetParam();
    TTestForm* Form = nullptr;
    Application->CreateForm(TestFormDescription, Form);
    Form->Show();
    ASSERT_TRUE(Testing::PumpUntil([Form] { return Testing::WindowId(*Form) != 0; }, 10));
    HWND Edit = dynamic_cast<const vcl_win32::THandlePeer&>(Form->Edit1->Handle()).Handle();
    SetClipboard(C.Clipboard);
    Form->Edit1->SetFocus();  // all its text selected
    const double Before = ThreadSeconds();
    SendMessageW(Edit, WM_PASTE, 0, 0);
    RedrawWindow(Edit, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_LT(ThreadSeconds() - Before, 2.0) << "the paste and its repaint, in seconds";

    EXPECT_EQ(std::string(Form->Edit1->Text),
              C.Taken ? vcl_win32::Narrow(C.Clipboard) : std::string("abc"));
    if (C.Taken) {
        SendMessageW(Edit, EM_UNDO, 0, 0);
        EXPECT_EQ(std::string(Form->Edit1->Text), "abc") << "one undo takes the paste back";
    }
    delete Form;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Win32Paste,
    testing::Values(TPasteCase{"LettersUpToTheLimit", std::wstring(EditPasteLimit, L'a'), true},
                    TPasteCase{"LettersOneOverTheLimit", std::wstring(EditPasteLimit + 1, L'a'),
                               false},
                    // Wine's edit lays out a run of digits in time that grows with
                    // its square.
                    TPasteCase{"DigitsUpToTheLimit", std::wstring(EditPasteLimit, L'7'), true},
                    // 3 bytes of UTF-8 each: over the limit with a third as many.
                    // 2^14 = 3 · 5461 + 1.
                    TPasteCase{"EuroSignsOneByteOverTheLimit",
                               std::wstring(EditPasteLimit / 3, L'\u20AC') + L"ab", false},
                    TPasteCase{"EuroSignsUpToTheLimit",
                               std::wstring(EditPasteLimit / 3, L'\u20AC') + L"a", true}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
