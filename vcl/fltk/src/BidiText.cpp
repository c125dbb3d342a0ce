/*
 * Turns a line from the order it is stored in into the order its characters are drawn from left to
 * right. VisualLine decodes the UTF-8, lets FriBidi reorder the code points, drops the bidi
 * controls and encodes the rest again. Invalid UTF-8, a line with no right-to-left character or
 * control, and a failure in FriBidi each give the input back unchanged.
 */
#include "BidiText.h"

#include <fribidi/fribidi.h>

#include <cstdint>
#include <vector>

namespace vcl_fltk {

namespace {

bool IsBidiControl(char32_t C) {
    return C == 0x200E || C == 0x200F || (C >= 0x202A && C <= 0x202E) ||
           (C >= 0x2066 && C <= 0x2069) || C == 0x061C;
}

// Ranges cover whole blocks: a needless hit costs only a pass through FriBidi, while a miss would
// leave the line in stored order.
bool IsRightToLeftOrControl(char32_t C) {
    return (C >= 0x0590 && C <= 0x08FF) || (C >= 0xFB1D && C <= 0xFDFF) ||
           (C >= 0xFE70 && C <= 0xFEFF) || (C >= 0x10800 && C <= 0x10FFF) ||
           (C >= 0x1E800 && C <= 0x1EFFF) || IsBidiControl(C);
}

// The code points of valid UTF-8, or nothing when S is not.
bool Decode(std::string_view S, std::vector<FriBidiChar>& Out) {
    for (std::size_t I = 0; I < S.size();) {
        const auto Lead = static_cast<std::uint8_t>(S[I]);
        std::size_t Length = 1;
        char32_t C = Lead;
        char32_t Least = 0;
        if (Lead >= 0xF0 && Lead <= 0xF4) {
            Length = 4, C = Lead & 0x07U, Least = 0x10000;
        } else if (Lead >= 0xE0 && Lead < 0xF0) {
            Length = 3, C = Lead & 0x0FU, Least = 0x800;
        } else if (Lead >= 0xC2 && Lead < 0xE0) {
            Length = 2, C = Lead & 0x1FU, Least = 0x80;
        } else if (Lead >= 0x80) {
            return false;
        }
        if (I + Length > S.size()) return false;
        for (std::size_t K = 1; K < Length; ++K) {
            const auto B = static_cast<std::uint8_t>(S[I + K]);
            if ((B & 0xC0U) != 0x80) return false;
            // Six bits from each further byte: E2 82 AC gives 0x2, 0x82, then 0x20AC.
            C = (C << 6) | (B & 0x3FU);
        }
        // E0 80 80 decodes to 0, below its Least of 0x800: an overlong form, refused as surrogates
        // are.
        if (C < Least || C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF)) return false;
        Out.push_back(C);
        I += Length;
    }
    return true;
}

}  // namespace

std::string VisualLine(std::string_view Logical) {
    std::vector<FriBidiChar> Chars;
    Chars.reserve(Logical.size());
    if (!Decode(Logical, Chars)) return std::string(Logical);
    bool RightToLeft = false;
    for (const FriBidiChar C : Chars)
        RightToLeft = RightToLeft || IsRightToLeftOrControl(C);
    if (!RightToLeft) return std::string(Logical);
    std::vector<FriBidiChar> Visual(Chars.size() + 1);
    // Left to right even for a line that starts with Hebrew, so separate runs follow one another
    // from the left.
    FriBidiParType Base = FRIBIDI_PAR_LTR;
    const auto Length = static_cast<FriBidiStrIndex>(Chars.size());
    if (fribidi_log2vis(Chars.data(), Length, &Base, Visual.data(), nullptr, nullptr, nullptr) == 0)
        return std::string(Logical);
    // The controls have done their work, and have no glyph.
    std::vector<FriBidiChar> Shown;
    Shown.reserve(Chars.size());
    for (FriBidiStrIndex I = 0; I < Length; ++I)
        if (!IsBidiControl(Visual[I])) Shown.push_back(Visual[I]);
    // At most 4 bytes a code point, and one for the terminator FriBidi writes, which the resize
    // cuts off.
    std::string Out(Shown.size() * 4 + 1, '\0');
    const FriBidiStrIndex Bytes =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, Shown.data(),
                                   static_cast<FriBidiStrIndex>(Shown.size()), Out.data());
    Out.resize(static_cast<std::size_t>(Bytes));
    return Out;
}

}  // namespace vcl_fltk
