#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "TestForms.h"
#include "raster/Bitmap.h"
#include "vcl/Forms.h"
#include "vcl/Testing.h"

// The height of a control's text as drawn on screen. The controls' font is
// 11 pixels high at 96 dpi; a capital H is as tall as a sans-serif font's
// capitals, 0.65 to 0.75 of its height in the fonts the system may pick
// (MS Sans Serif, Liberation Sans, DejaVu Sans, Noto Sans): 7 to 9 rows at
// 100 %, 14 to 17 at 200 %.

struct TRowRange {
    int Least;
    int Most;
};

inline TRowRange CapitalRowsAt(double Scale) {
    return {static_cast<int>(std::floor(0.65 * 11 * Scale)),
            static_cast<int>(std::ceil(0.75 * 11 * Scale))};
}

inline void SetText(TControl& Control, const std::string& Text) {
    if (auto* Edit = dynamic_cast<TEdit*>(&Control)) Edit->Text = Text;
    if (auto* Label = dynamic_cast<TLabel*>(&Control)) Label->Caption = Text;
    if (auto* Button = dynamic_cast<TButton*>(&Control)) Button->Caption = Text;
}

// The rows from the first to the last where the two pictures differ by
// more than a faint anti-aliased edge; 0 if none.
inline int ChangedRows(const raster::Bitmap& Without, const raster::Bitmap& With) {
    int First = -1;
    int Last = -1;
    for (int Y = 0; Y < std::min(With.height(), Without.height()); ++Y) {
        for (int X = 0; X < std::min(With.width(), Without.width()); ++X) {
            const raster::Rgb A = Without.pixel(X, Y);
            const raster::Rgb B = With.pixel(X, Y);
            const int Change = std::abs(A.r - B.r) + std::abs(A.g - B.g) + std::abs(A.b - B.b);
            if (Change > 64) {
                if (First < 0) First = Y;
                Last = Y;
            }
        }
    }
    return First < 0 ? 0 : Last - First + 1;
}

// The rows a capital H spans as the text of Control, one of the shown
// test form's: the control without text, then with the H, the one change
// between them. The focus is put elsewhere first, as a focused button's
// focus frame hugs its text and a focused edit's caret follows it. The
// control's text is left empty.
inline int CapitalRows(TTestForm& Form, TControl& Control) {
    if (dynamic_cast<TEdit*>(&Control) != nullptr) {
        Form.Button1->SetFocus();
    } else {
        Form.Edit1->SetFocus();
    }
    SetText(Control, "");
    const raster::Bitmap Without = Testing::ControlPixels(Control);
    SetText(Control, "H");
    const raster::Bitmap With = Testing::ControlPixels(Control);
    SetText(Control, "");
    return ChangedRows(Without, With);
}
