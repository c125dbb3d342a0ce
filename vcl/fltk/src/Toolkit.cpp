#include "Toolkit.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "DesktopScale.h"
#include "Display.h"
#include "Program.h"
#include "vcl/Graphics.h"

namespace vcl_fltk {

namespace {

void DrawLiteral(const Fl_Label* L, int X, int Y, int W, int H, Fl_Align Align) {
    fl_font(L->font, L->size);
    fl_color(static_cast<Fl_Color>(L->color));
    fl_draw(L->value, X, Y, W, H, Align, L->image, 0);
}

void MeasureLiteral(const Fl_Label* L, int& W, int& H) {
    fl_font(L->font, L->size);
    fl_measure(L->value, W, H, 0);
}

[[noreturn]] void Fatal(const char* Format, ...) {
    char Message[1024];
    va_list Args;
    va_start(Args, Format);
    std::vsnprintf(Message, sizeof Message, Format, Args);
    va_end(Args);
    const char* Program = ProgramName().c_str();
    if (std::strncmp(Message, "Can't open display", 18) == 0) {
        const char* Display = std::getenv("DISPLAY");
        std::fprintf(stderr, "%s: cannot open display %s\n", Program,
                     Display != nullptr ? Display : "");
    } else {
        std::fprintf(stderr, "%s: %s\n", Program, Message);
    }
    std::exit(EXIT_FAILURE);
}

// The toolkit reads its options from preference files, and writes them
// back (creating ~/.fltk; as root, /etc/fltk), the first time any option
// is asked or set. The programs keep no settings: the options are the
// toolkit's defaults (buttons take the focus and Tab), marked as read.
// They are private members, which an explicit instantiation may name.
unsigned char* OptionsRead();
unsigned char* Options();
template <unsigned char* Read, unsigned char (*Values)[Fl::OPTION_LAST]>
struct TOptionsAccess {
    friend unsigned char* OptionsRead() { return Read; }
    friend unsigned char* Options() { return *Values; }
};
template struct TOptionsAccess<&Fl::options_read_, &Fl::options_>;

void SkipPreferences() {
    unsigned char* Values = Options();
    Values[Fl::OPTION_ARROW_FOCUS] = 0;
    Values[Fl::OPTION_VISIBLE_FOCUS] = 1;
    Values[Fl::OPTION_DND_TEXT] = 1;
    Values[Fl::OPTION_SHOW_TOOLTIPS] = 1;
    Values[Fl::OPTION_FNFC_USES_GTK] = 1;
    *OptionsRead() = 1;
}

}  // namespace

void EnsureToolkit() {
    static const bool Done = [] {
        // Sizes are pixels: the platform's 8-point font at 96 dpi, scaled
        // below once the rest is set up.
        // Arial's metrics fit layouts made for the platform's font; DejaVu,
        // the fallback, is about a fifth wider.
        Fl::set_font(FL_HELVETICA, " Liberation Sans,DejaVu Sans");
        Fl::set_font(FL_HELVETICA_BOLD, "BLiberation Sans,DejaVu Sans");
        const TColor Face = clBtnFace;
        Fl::background(GetRValue(Face), GetGValue(Face), GetBValue(Face));
        Fl::set_labeltype(LiteralLabel, DrawLiteral, MeasureLiteral);
        Fl::fatal = Fatal;
        SkipPreferences();
        FL_NORMAL_SIZE = DesktopScale().Apply(FontSize);
        return true;
    }();
    (void)Done;
}

void OpenDisplay() {
    EnsureToolkit();
    if (TryOpenDisplay()) return;
    const char* Name = std::getenv("DISPLAY");
    if (Name == nullptr || *Name == '\0') {
        std::fprintf(stderr, "%s: cannot open display: DISPLAY is not set\n",
                     ProgramName().c_str());
        std::exit(EXIT_FAILURE);
    }
    Fl::fatal("Can't open display: %s", XDisplayName(nullptr));
}

}  // namespace vcl_fltk
