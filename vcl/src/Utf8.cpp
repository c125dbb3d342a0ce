/*
 * Decodes the one UTF-8 character at the start of a string into its length, code point and a
 * validity flag. Malformed input gives length 1 and U+FFFD, so a caller advancing by the length
 * retries at the next byte.
 */
#include "vcl/Utf8.h"

#include <cstdint>

TUtf8Char Utf8CharAt(std::string_view S) {
    const auto Byte = [&S](std::size_t I) { return static_cast<std::uint8_t>(S[I]); };
    // Reads the first byte unchecked, so S must not be empty.
    const std::uint8_t Lead = Byte(0);
    if (Lead < 0x80) return {1, Lead, true};
    constexpr TUtf8Char Invalid{1, 0xFFFD, false};
    std::size_t N = 0;
    std::uint8_t Low = 0x80;  // the range of the second byte
    std::uint8_t High = 0xBF;
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        N = 2;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        N = 3;
        if (Lead == 0xE0) Low = 0xA0;   // no overlong forms
        if (Lead == 0xED) High = 0x9F;  // no surrogates
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        N = 4;
        if (Lead == 0xF0) Low = 0x90;
        if (Lead == 0xF4) High = 0x8F;  // nothing past U+10FFFF
    } else {
        return Invalid;
    }
    if (S.size() < N || Byte(1) < Low || Byte(1) > High) return Invalid;
    // E2 82 AC: N is 3, the mask 0x0F, and C goes 2, 0x82, 0x20AC.
    char32_t C = Lead & (0x7F >> N);
    for (std::size_t I = 1; I < N; ++I) {
        if ((Byte(I) & 0xC0) != 0x80) return Invalid;
        C = (C << 6) | (Byte(I) & 0x3F);
    }
    return {N, C, true};
}
