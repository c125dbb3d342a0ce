// Soak of segclip's clip button, driven inside the process on a real display:
// clicks alternate between valid fields and a field that is not an integer,
// whose error box is dismissed each time. Fails when resident memory grows by
// more than 1 MiB between the 100th and the last click, when a click brings
// up no box or one too many, when a box says something else, or when any
// window but the main form is left open.
//   segclip_soak [CLICKS]   (10000 by default; needs DISPLAY)
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Form1Description.h"
#include "MappedWindows.h"
#include "ResidentKiB.h"
#include "TForm1.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace {

constexpr long GrowthLimitKiB = 1024;
constexpr int Baseline = 100;

struct TSegment {
    const char* X1;
    const char* Y1;
    const char* X2;
    const char* Y2;
};
// Accepted, clipped, rejected and degenerate segments.
constexpr std::array<TSegment, 5> Segments{{
    {"8", "0", "8", "4"},
    {"-3", "2", "12", "1"},
    {"1", "1", "5", "3"},
    {"-5", "-5", "-1", "-1"},
    {"2147483647", "-2147483648", "3", "3"},
}};
constexpr std::array<const char*, 5> BadTexts{"abc", "", "1.5", "2147483648", "1e3"};

class TSoak {
  public:
    explicit TSoak(int Clicks) : Clicks_(Clicks) {}

    int Run() {
        Testing::SetMessageBoxHook([this](const Testing::TMessageBox& Box) { OnBox(Box); });
        Testing::Post([this] {
            while (Done_ < Clicks_)
                Step();
            Finish();
        });
        Application->Run();
        Testing::SetMessageBoxHook(nullptr);
        return Report();
    }

  private:
    void Step() {
        const int K = Done_;
        const TSegment& S = Segments[(K / 2) % Segments.size()];
        Form1->EdX1->Text = S.X1;
        Form1->EdY1->Text = S.Y1;
        Form1->EdX2->Text = S.X2;
        Form1->EdY2->Text = S.Y2;
        const bool Bad = K % 2 == 1;
        if (Bad) {
            const std::array<TEdit*, 4> Fields{Form1->EdX1, Form1->EdY1, Form1->EdX2, Form1->EdY2};
            BadText_ = BadTexts[(K / 2) % BadTexts.size()];
            Fields[(K / 2) % Fields.size()]->Text = BadText_;
        }
        const int BoxesBefore = Boxes_;
        Testing::Click(*Form1->Button1);
        const int Shown = Boxes_ - BoxesBefore;
        if (Shown != (Bad ? 1 : 0)) Fail(K, "error boxes shown: " + std::to_string(Shown));

        ++Done_;
        if (Done_ == Baseline) BaselineKiB_ = ResidentKiB(getpid());
        if (Done_ % 1000 == 0) {
            std::printf("%6d clicks: %ld KiB\n", Done_, ResidentKiB(getpid()));
            std::fflush(stdout);
        }
        // One turn of the loop, so that the form repaints between clicks.
        bool Turned = false;
        Testing::PumpUntil([&] { return std::exchange(Turned, true); }, 1.0);
    }

    void OnBox(const Testing::TMessageBox& Box) {
        ++Boxes_;
        std::string Text;
        for (const std::string& Line : Box.Lines)
            Text += (Text.empty() ? "" : " ") + Line;
        const std::string Expected = "'" + BadText_ + "' is not a valid integer value.";
        if (Text != Expected) Fail(Done_, "box says \"" + Text + "\", not \"" + Expected + "\"");
        Testing::Dismiss(Box);
    }

    void Finish() {
        EndKiB_ = ResidentKiB(getpid());
        // The soak has a display of its own, so every window on it is ours.
        const unsigned long Main = Testing::WindowId(*Form1);
        std::optional<std::vector<unsigned long>> Open;
        const bool OnlyMain = Testing::PumpUntil(
            [&] {
                Open = MappedWindows();
                return Open && Open->size() == 1 && Open->front() == Main;
            },
            5.0);
        if (!Open) {
            Fail(Done_, "cannot open the display to count windows");
        } else if (!OnlyMain) {
            Fail(Done_, std::to_string(Open->size()) + " windows open, not the main form alone");
        }
        // Closing the main form ends Application->Run().
        Form1->Close();
    }

    void Fail(int Click, const std::string& What) {
        if (++Failures_ <= 10) std::printf("FAIL at click %d: %s\n", Click + 1, What.c_str());
    }

    int Report() const {
        const long Growth = EndKiB_ - BaselineKiB_;
        std::printf("%d clicks, %d error boxes dismissed\n", Done_, Boxes_);
        std::printf(
            "resident memory after %d clicks %ld KiB, after %d %ld KiB: %+ld KiB (limit +%ld)\n",
            Baseline, BaselineKiB_, Done_, EndKiB_, Growth, GrowthLimitKiB);
        bool Ok = Failures_ == 0 && Done_ == Clicks_;
        if (Done_ >= Baseline && (BaselineKiB_ < 0 || Growth > GrowthLimitKiB)) Ok = false;
        std::printf("%s\n", Ok ? "soak passed" : "soak FAILED");
        return Ok ? 0 : 1;
    }

    int Clicks_;
    int Done_ = 0;
    int Boxes_ = 0;
    int Failures_ = 0;
    std::string BadText_;
    long BaselineKiB_ = -1;
    long EndKiB_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
    const int Clicks = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (Clicks < 1) {
        std::fputs("usage: segclip_soak [CLICKS]\n", stderr);
        return 2;
    }
    try {
        Application->Initialize();
        Application->CreateForm(Form1Description, Form1);
        return TSoak(Clicks).Run();
    } catch (const std::exception& E) {
        std::fprintf(stderr, "segclip_soak: %s\n", E.what());
        return 1;
    }
}
