#include "ScaledBoxes.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <string>

#include "DesktopScale.h"

namespace vcl_fltk {

namespace {

// The toolkit's rings for each box, outermost first, four greys a ring
// (bottom, right, top, left) as fl_frame2 takes them.
constexpr const char* Rings[] = {"AAWWMMTT", "WWMMPPAA", "HHWW", "WWHH"};
constexpr Fl_Boxtype Plain[] = {FL_UP_BOX, FL_DOWN_BOX, FL_THIN_UP_BOX, FL_THIN_DOWN_BOX};
// The first even free type: fl_down() sets the lowest bit.
constexpr int First = (FL_FREE_BOXTYPE + 1) & ~1;

template <int I>
void DrawBox(int X, int Y, int W, int H, Fl_Color C) {
    const int Bevel = DesktopScale().PenWidth(1);
    std::string Scaled;
    for (const char* R = Rings[I]; *R != '\0'; R += 4)
        for (int K = 0; K < Bevel; ++K)
            Scaled.append(R, 4);
    fl_frame2(Scaled.c_str(), X, Y, W, H);
    const int D = static_cast<int>(Scaled.size() / 4);
    fl_color(Fl::draw_box_active() != 0 ? C : fl_inactive(C));
    fl_rectf(X + D, Y + D, W - 2 * D, H - 2 * D);
}

constexpr Fl_Box_Draw_F* Draw[] = {DrawBox<0>, DrawBox<1>, DrawBox<2>, DrawBox<3>};

}  // namespace

Fl_Boxtype ScaledBox(Fl_Boxtype Box) {
    if (DesktopScale() == TScale{}) return Box;
    static const bool Registered = [] {
        const int Bevel = DesktopScale().PenWidth(1);
        for (int I = 0; I < 4; ++I) {
            const int D = Bevel * static_cast<int>(std::char_traits<char>::length(Rings[I]) / 4);
            Fl::set_boxtype(static_cast<Fl_Boxtype>(First + I), Draw[I], D, D, 2 * D, 2 * D);
        }
        return true;
    }();
    (void)Registered;
    for (int I = 0; I < 4; ++I)
        if (Plain[I] == Box) return static_cast<Fl_Boxtype>(First + I);
    return Box;
}

}  // namespace vcl_fltk
