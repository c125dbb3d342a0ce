/*
 * Composes two messages about the display scale: one refuses a forced scale and quotes it, the
 * other reports a window larger than the work area.
 */
#include "vcl/Scale.h"

#include <cstdio>

std::string ForcedScaleRefusal(std::string_view Name, std::string_view Text) {
    // Counts bytes of Text, not characters or escapes.
    constexpr std::size_t Kept = 40;
    std::string Quoted;
    std::size_t N = 0;
    for (const char C : Text) {
        const auto B = static_cast<unsigned char>(C);
        // Cut between characters, never inside one.
        if (++N > Kept && (B & 0xC0) != 0x80) {
            Quoted += "\xE2\x80\xA6";  // …
            break;
        }
        if (B < 0x20 || B == 0x7F || C == '"' || C == '\\') {
            char Escaped[8];
            // A tab becomes \x09; escaping the quote and backslash too keeps the end of the quoted
            // text unambiguous.
            std::snprintf(Escaped, sizeof Escaped, "\\x%02X", B);
            Quoted += Escaped;
        } else {
            Quoted += C;
        }
    }
    return std::string(Name) + "=\"" + Quoted +
           "\" is not a scale from 0.5 to 8; the desktop's scale is used";
}

std::string WindowTooLarge(TScale S, int W, int H, int AreaW, int AreaH) {
    // Rounds to the nearest percent: 1.5 times Base gives 301 * Base / (2 * Base), or 150.
    const int Percent = (S.PixelsPerInch * 200 + TScale::Base) / (2 * TScale::Base);
    char Line[160];
    std::snprintf(Line, sizeof Line,
                  "at %d %% the window is %d x %d pixels, larger than the work area's %d x %d",
                  Percent, W, H, AreaW, AreaH);
    return Line;
}
