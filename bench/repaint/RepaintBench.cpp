// What a full repaint of segclip's client area costs (an expose of all of
// it, until the server has done it), beside one MIT-SHM put of a picture of
// the same size into the same window: the least a repaint can cost when the
// picture lives in the client. Two forms are on screen, one whose canvas the
// server keeps in a pixmap and one that sends it whole (as where the server
// gives no pixmap); the three take turns in each round.
//   repaint_bench [ROUNDS]
// prints the medians of the per-round ratios.
#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <vector>

#include "Form1Description.h"
#include "ShmPut.h"
#include "TForm1.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

namespace {

using Clock = std::chrono::steady_clock;

Fl_Window& WindowOf(TForm& Form) {
    return dynamic_cast<Fl_Window&>(Form.Handle());
}

// The median time of Reps runs of Action, in milliseconds.
double TimeMs(const std::function<void()>& Action, int Reps) {
    std::vector<double> T;
    for (int I = 0; I < Reps; ++I) {
        const auto Start = Clock::now();
        Action();
        T.push_back(std::chrono::duration<double, std::milli>(Clock::now() - Start).count());
    }
    std::sort(T.begin(), T.end());
    return T[T.size() / 2];
}

double Median(std::vector<double> V) {
    std::sort(V.begin(), V.end());
    return V[V.size() / 2];
}

void Repaint(Fl_Window& W) {
    W.damage(FL_DAMAGE_EXPOSE, 0, 0, W.w(), W.h());
    Fl::flush();
    SyncDisplay();
}

// The measurement; main reports what escapes it.
int Measure(int argc, char** argv) {
    const int Rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    Application->Initialize();
    // Shown and drawn once: canvas and window then hold their pixmaps.
    const auto ShowDrawn = [](TForm1*& Form) {
        Application->CreateForm(Form1Description, Form);
        Form->Show();
        Testing::PumpUntil([Form] { return Testing::WindowId(*Form) != 0; }, 10);
        Testing::Click(*Form->Button1);
        Testing::PumpUntil([] { return false; }, 0.3);
    };
    TForm1* Kept = nullptr;
    ShowDrawn(Kept);
    // The second form gets no pixmaps: its picture goes whole each time.
    setenv("CLIPDEMO_NO_PIXMAPS", "1", 1);
    TForm1* Sent = nullptr;
    ShowDrawn(Sent);
    unsetenv("CLIPDEMO_NO_PIXMAPS");
    Sent->Left = 0;
    Sent->Top = 0;
    Testing::PumpUntil([] { return false; }, 0.3);

    Fl_Window& KeptWindow = WindowOf(*Kept);
    Fl_Window& SentWindow = WindowOf(*Sent);
    const int W = KeptWindow.w();
    const int H = KeptWindow.h();
    TShmPut Shm(Testing::WindowId(*Kept), W, H);
    if (!Shm.Ready()) {
        std::fputs("repaint_bench: the X server has no MIT-SHM\n", stderr);
        return 2;
    }
    const auto ShmPut = [&] { Shm.Put(); };

    std::vector<double> PutMs;
    std::vector<double> KeptRatios;
    std::vector<double> SentRatios;
    constexpr int Reps = 15;
    for (int R = 0; R < Rounds; ++R) {
        const double Put = TimeMs(ShmPut, Reps);
        const double KeptMs = TimeMs([&] { Repaint(KeptWindow); }, Reps);
        const double SentMs = TimeMs([&] { Repaint(SentWindow); }, Reps);
        PutMs.push_back(Put);
        KeptRatios.push_back(KeptMs / Put);
        SentRatios.push_back(SentMs / Put);
    }
    std::printf("repaint of segclip's client area (%d x %d), %d rounds, against one SHM put:\n", W,
                H, Rounds);
    std::printf("  one SHM put                %.3f ms\n", Median(PutMs));
    std::printf("  canvas in a server pixmap  %.2fx (target <= 2x)\n", Median(KeptRatios));
    std::printf("  canvas sent whole          %.2fx (where the server gives no pixmap)\n",
                Median(SentRatios));
    return Median(KeptRatios) <= 2 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Measure(argc, argv);
    } catch (const std::exception& E) {
        std::fprintf(stderr, "repaint_bench: %s\n", E.what());
        return 1;
    }
}
