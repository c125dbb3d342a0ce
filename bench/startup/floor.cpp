// The toolkit's floor for the start-up benchmark: the windows of segclip and
// varclip built with bare FLTK, the same widgets at the same places, with the
// same fonts and window class, and nothing of our own layer.
//   startup_floor segclip|varclip
#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/x.H>

#include <cstdio>
#include <cstring>

namespace {

// Escape does not close the window; the close box does.
void CloseCallback(Fl_Widget* w, void*) {
    // FLTK sends both Escape and the close box to the window's callback; only the key arrives as a
    // shortcut event. Hiding the last window makes Fl::run return.
    if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
    w->hide();
}

// Has to run before any widget is made, because widgets copy the normal size when constructed.
void SetUpToolkit() {
    fl_open_display();
    FL_NORMAL_SIZE = 11;
    // The first character of an FLTK font name is its style, a space for plain and B for bold; the
    // face name follows it.
    Fl::set_font(FL_HELVETICA, " Liberation Sans,DejaVu Sans");
    Fl::set_font(FL_HELVETICA_BOLD, "BLiberation Sans,DejaVu Sans");
}

int RunSegclip() {
    // A new window or group becomes the current one, and widgets made before its end() become its
    // children, deleted along with it.
    Fl_Double_Window win(631, 255, "Кирус-Бек");
    win.color(fl_rgb_color(128, 0, 0));
    win.callback(CloseCallback);
    auto* panel = new Fl_Group(455, 4, 169, 253);
    panel->box(FL_UP_BOX);
    // FLTK places children relative to the window, not to the group, so the panel's offset is
    // added by hand: a label at 8 lands at x = 455 + 8 = 463.
    const int px = panel->x();
    const int py = panel->y();
    const struct {
        int y, w;
        const char* label;
    } labels[] = {{8, 16, "X ="}, {32, 19, "Y = "}, {56, 16, "X ="}, {88, 19, "Y = "}};
    for (const auto& l : labels) {
        // Without the inside flag the text would be drawn to the left of its box.
        auto* box = new Fl_Box(px + 8, py + l.y, l.w, 13, l.label);
        box->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    }
    const struct {
        int y;
        const char* text;
    } fields[] = {{8, "8"}, {32, "0"}, {56, "8"}, {80, "4"}};
    for (const auto& f : fields) {
        auto* in = new Fl_Input(px + 32, py + f.y, 65, 21);
        in->value(f.text);
    }
    new Fl_Button(px + 0, py + 112, 155, 25, "Отсечь отрезок");
    auto* exit = new Fl_Button(px - 8, py + 224, 155, 25, "Выход");
    exit->callback([](Fl_Widget* b, void*) { b->window()->hide(); });
    panel->end();
    win.end();
    // Equal minimum and maximum keep the window from being resized.
    win.size_range(631, 255, 631, 255);
    int X = 0;
    int Y = 0;
    int W = 0;
    int H = 0;
    Fl::screen_work_area(X, Y, W, H);
    // Centred in the work area: one 1920 wide starting at 0 gives x = (1920 - 631) / 2 = 644.
    win.position(X + (W - win.w()) / 2, Y + (H - win.h()) / 2);
    // Set before show(), as the class goes to the X server when the window is created.
    win.xclass("segclip");
    win.show();
    return Fl::run();
}

int RunVarclip() {
    Fl_Double_Window win(192, 124, 563, 339, "Вариант 23");
    win.callback(CloseCallback);
    auto* image = new Fl_Box(8, 40, 529, 249);
    image->box(FL_NO_BOX);
    new Fl_Button(8, 8, 113, 25, "Отсечь");
    win.end();
    // Only a minimum is given, so this window can grow freely.
    win.size_range(129, 48);
    win.xclass("varclip");
    win.show();
    return Fl::run();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "segclip") == 0) {
        SetUpToolkit();
        return RunSegclip();
    }
    if (argc == 2 && std::strcmp(argv[1], "varclip") == 0) {
        SetUpToolkit();
        return RunVarclip();
    }
    std::fputs("usage: startup_floor segclip|varclip\n", stderr);
    return 2;
}
