#pragma once

#include <cstddef>
#include <string_view>

// One character of UTF-8 text, as every part of the layer steps over text.
struct TUtf8Char {
    std::size_t Length = 1;  // bytes, at least 1
    char32_t CodePoint = 0;  // U+FFFD where not Valid
    bool Valid = false;
};

// The character that S starts with (S not empty). A well-formed sequence
// (no overlong form, no surrogate, nothing past U+10FFFF) is its bytes and
// code point. Anything else is one byte alone, not Valid: a stray
// continuation byte, a byte that never starts a sequence (C0, C1, F5–FF),
// and the first byte of a sequence cut short by the end of S or by a byte
// that cannot follow; stepping on, each of its other bytes is one too.
TUtf8Char Utf8CharAt(std::string_view S);
