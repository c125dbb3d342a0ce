#include "Colours.h"

namespace vcl_win32 {

COLORREF ToColorRef(TColor C) {
    return static_cast<COLORREF>(GetRValue(C) | (GetGValue(C) << 8) | (GetBValue(C) << 16));
}

HBRUSH FaceBrush() {
    // The layer's button face, not the system's: a form in clBtnFace matches
    // its panels and labels on every desktop.
    static HBRUSH Brush = CreateSolidBrush(ToColorRef(clBtnFace));
    return Brush;
}

}  // namespace vcl_win32
