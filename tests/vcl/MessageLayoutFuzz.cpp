// libFuzzer target for the message box's layout. The first byte gives the
// width limit (0-63 units), the second the lines (1-16) and the longest line
// in characters (1-64); the rest is the text, any bytes. Each character is
// 0 to 3 units wide, by its code point, zero-width ones included. Every
// line must be valid UTF-8, no wider than the limit unless it is a single
// character, within the character bound, and within the lines; and the lines
// must be the shown text, whole or shortened, with nothing lost between them
// but, at each break (after the last line too), a blank where the line was
// broken and the newline that ends a paragraph.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vcl/MessageLayout.h"
#include "vcl/Utf8.h"

namespace {

[[noreturn]] void Fail(const char* What, std::string_view Line) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", What, static_cast<int>(Line.size()), Line.data());
    std::abort();
}

std::size_t Characters(std::string_view S) {
    std::size_t N = 0;
    for (const char C : S)
        N += (static_cast<unsigned char>(C) & 0xC0) != 0x80;
    return N;
}

// Whether every character of S is well-formed, as ValidUtf8 would leave it,
// without the copy it makes.
bool IsValidUtf8(std::string_view S) {
    while (!S.empty()) {
        const TUtf8Char C = Utf8CharAt(S);
        if (!C.Valid) return false;
        S.remove_prefix(C.Length);
    }
    return true;
}

// A character's code point modulo 4 is the low two bits of its last byte,
// whatever came before: a continuation byte shifts the code by six bits. So
// the width adds those bits of each byte that the next does not continue,
// with no test per byte beyond the loop's: this runs for every prefix the
// layout tries.
int Width(std::string_view S) {
    if (S.empty()) return 0;
    const auto Bits = [&](std::size_t I) { return static_cast<unsigned char>(S[I]) & 3u; };
    // 1 unless the byte is a continuation byte, 10xxxxxx.
    const auto Ends = [&](std::size_t I) {
        const unsigned B = static_cast<unsigned char>(S[I]);
        return ((~B >> 7) | (B >> 6)) & 1u;
    };
    unsigned W = Bits(S.size() - 1);
    for (std::size_t I = 0; I + 1 < S.size(); ++I)
        W += Bits(I) * Ends(I + 1);
    return static_cast<int>(W);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    if (Size < 2) return 0;
    const TLayoutLimits Limits{Data[0] % 64, std::size_t{1} + Data[1] % 16,
                               std::size_t{1} + (Data[1] / 16) * std::size_t{4}};
    const std::string_view Text(reinterpret_cast<const char*>(Data + 2), Size - 2);
    const TMessageLayout L = LayoutMessage(Text, Limits, Width);

    if (L.Lines.empty() || L.Lines.size() > Limits.MaxLines) Fail("line count", "");
    for (const std::string& Line : L.Lines) {
        if (!IsValidUtf8(Line)) Fail("invalid UTF-8 in a line", Line);
        if (Width(Line) > Limits.MaxWidth && Characters(Line) > 1) Fail("too wide", Line);
        if (Characters(Line) > Limits.MaxLineChars) Fail("too many characters", Line);
    }

    const std::string Valid = ValidUtf8(Text);
    std::string Shortened;
    std::string_view Rest = Valid;
    if (L.Shortened) {
        if (L.KeptHead + L.KeptTail > Valid.size()) Fail("kept more than there is", "");
        if (WrapText(Valid, Limits, Width).Complete) Fail("shortened a text that fits", "");
        Shortened.reserve(L.KeptHead + Ellipsis.size() + L.KeptTail);
        Shortened.append(Valid, 0, L.KeptHead).append(Ellipsis);
        Shortened.append(Valid, Valid.size() - L.KeptTail);
        Rest = Shortened;
    }
    for (const std::string& Line : L.Lines) {
        if (Rest.substr(0, Line.size()) != Line) Fail("a line that is not the text's", Line);
        Rest.remove_prefix(Line.size());
        if (!Rest.empty() && Rest[0] == ' ') Rest.remove_prefix(1);
        if (!Rest.empty() && Rest[0] == '\n') Rest.remove_prefix(1);
    }
    if (!Rest.empty()) Fail("text lost after the last line", Rest);
    return 0;
}
