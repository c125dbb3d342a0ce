#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SpareKeys.h"
#include "TestForms.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

// Typing into an edit of the test form with keys from the X server, as a
// keyboard sends them: plain keys, dead keys and compose sequences go through
// the input method. The test gives itself a UTF-8 locale, a compose table of
// its own (before anything opens the display) and keys for the keysyms it
// types.
namespace {

class X11TypingTest : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // In the test's own scratch folder (TMPDIR, from own-display.sh).
        ComposeFile = testing::TempDir() + "x11_typing.Compose";
        std::ofstream(ComposeFile) << "<dead_acute> <e> : \"é\"\n"
                                      "<dead_diaeresis> <u> : \"ü\"\n"
                                      "<Multi_key> <o> <e> : \"œ\"\n"
                                      "<Multi_key> <minus> <minus> <minus> : \"—\"\n";
        setenv("XCOMPOSEFILE", ComposeFile.c_str(), 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        Keys = std::make_unique<TSpareKeys>(std::vector<std::string>{
            "dead_acute", "dead_diaeresis", "Multi_key", "Cyrillic_zhe", "Cyrillic_o"});
        ASSERT_TRUE(Keys->AllBound());
    }
    static void TearDownTestSuite() {
        Keys.reset();
        std::remove(ComposeFile.c_str());
    }

    void SetUp() override {
        Application->CreateForm(TestFormDescription, Form);
        Form->Show();
        ASSERT_TRUE(Testing::PumpUntil([this] { return Testing::WindowId(*Form) != 0; }, 10));
        Window = std::to_string(Testing::WindowId(*Form));
    }
    void TearDown() override { delete Form; }

    // Runs xdotool with Args while the loop runs; true when it succeeded.
    static bool Xdotool(std::vector<std::string> Args) {
        Args.insert(Args.begin(), "xdotool");
        std::vector<char*> Argv;
        Argv.reserve(Args.size() + 1);
        for (std::string& A : Args)
            Argv.push_back(A.data());
        Argv.push_back(nullptr);
        pid_t Pid = 0;
        if (posix_spawnp(&Pid, "xdotool", nullptr, nullptr, Argv.data(), environ) != 0)
            return false;
        int ExitStatus = -1;
        Testing::PumpUntil([&] { return waitpid(Pid, &ExitStatus, WNOHANG) == Pid; }, 20);
        return WIFEXITED(ExitStatus) && WEXITSTATUS(ExitStatus) == 0;
    }

    // Types the keys (X keysym names) into Edit, which starts empty, and
    // waits for its text to be Expected.
    void TypeInto(TEdit* Edit, const std::vector<std::string>& Keys, const std::string& Expected) {
        Edit->Text = "";
        // Keys apart in time, as a keyboard sends them: the toolkit takes a
        // release and a press of one key at the same millisecond for
        // auto-repeat, and hands that press on past the input method, so
        // "- - -" typed by xdotool with no delay sometimes came out as "--".
        std::vector<std::string> Args = {"windowfocus", "--sync", Window, "key", "--delay", "12"};
        Args.insert(Args.end(), Keys.begin(), Keys.end());
        ASSERT_TRUE(Xdotool(Args));
        Testing::PumpUntil([&] { return Edit->Text == Expected; }, 10);
        EXPECT_EQ(Edit->Text, Expected);
    }

    static inline std::string ComposeFile;
    static inline std::unique_ptr<TSpareKeys> Keys;
    TTestForm* Form = nullptr;
    std::string Window;
};

TEST_F(X11TypingTest, DeadKeysAndComposeSequencesMakeTheirCharacters) {
    const struct {
        std::vector<std::string> Keys;
        std::string Text;
    } Cases[] = {
        {{"a", "b", "c"}, "abc"},
        {{"dead_acute", "e"}, "é"},
        {{"c", "a", "f", "dead_acute", "e"}, "café"},
        {{"dead_diaeresis", "u", "dead_acute", "e"}, "üé"},
        {{"Multi_key", "o", "e"}, "œ"},
        {{"Multi_key", "minus", "minus", "minus", "x"}, "—x"},
        {{"Cyrillic_zhe", "Cyrillic_o"}, "жо"},
    };
    Form->Edit1->SetFocus();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        TypeInto(Form->Edit1, C.Keys, C.Text);
    }
}

TEST_F(X11TypingTest, KeysComposeInAFieldReachedWithTabFromAButton) {
    // The focus starts on Button1, so the first key the form gets (Tab)
    // comes before any edit has had the focus.
    ASSERT_EQ(Testing::FocusedControl(), Form->Button1);
    ASSERT_TRUE(Xdotool({"windowfocus", "--sync", Window, "key", "Tab"}));
    ASSERT_TRUE(
        Testing::PumpUntil([this] { return Testing::FocusedControl() == Form->Edit3; }, 10));
    TypeInto(Form->Edit3, {"dead_acute", "e", "Multi_key", "o", "e"}, "éœ");
}

}  // namespace
