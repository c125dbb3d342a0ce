/*
 * Checks how Utf8CharAt reads one character from the front of a byte string. The first test runs a
 * table of single steps, good and malformed; the second walks a whole string by the lengths
 * returned. In both, malformed input must give a length of 1, so that a caller moves on and can
 * find the next whole character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vcl/Utf8.h"

namespace {

struct TStep {
    const char* Name;
    // Built with a count for the NUL case, since a plain literal would end at the zero byte and
    // give an empty string.
    std::string Bytes;
    std::size_t Length;
    char32_t CodePoint;
    bool Valid;
};

// Code points as the Unicode standard's table of well-formed byte sequences
// gives them.
TEST(Utf8CharAt, StepsOverWellFormedSequencesAndOneByteOfAnythingElse) {
    // Bytes after the first character must not matter: "a\x80" still gives a valid 'a' of length
    // 1. Malformed rows expect U+FFFD.
    const std::vector<TStep> Cases = {
        {"ASCII", "a\x80", 1, U'a', true},
        {"NUL", std::string(1, '\0'), 1, 0, true},
        {"two bytes", "\xD0\x9A!", 2, U'К', true},
        {"three bytes", "\xE2\x80\xA6", 3, U'…', true},
        {"four bytes", "\xF0\x9F\x98\x80", 4, U'\U0001F600', true},
        {"the lowest two-byte", "\xC2\x80", 2, 0x80, true},
        {"the lowest three-byte", "\xE0\xA0\x80", 3, 0x800, true},
        {"the last before the surrogates", "\xED\x9F\xBF", 3, 0xD7FF, true},
        {"the highest code point", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF, true},
        {"a stray continuation", "\x80\x80", 1, 0xFFFD, false},
        {"overlong two bytes", "\xC0\xAF", 1, 0xFFFD, false},
        {"overlong three bytes", "\xE0\x80\xAF", 1, 0xFFFD, false},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", 1, 0xFFFD, false},
        {"a surrogate", "\xED\xA0\x80", 1, 0xFFFD, false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 1, 0xFFFD, false},
        {"no lead byte F5 and up", "\xF5\x80\x80\x80", 1, 0xFFFD, false},
        {"FF", "\xFF", 1, 0xFFFD, false},
        {"cut by the end", "\xE2\x82", 1, 0xFFFD, false},
        {"cut by ASCII", "\xE2\x82z", 1, 0xFFFD, false},
        {"cut in its last byte", "\xF0\x9F\x98z", 1, 0xFFFD, false},
        {"cut by a new lead byte", "\xD0\xD0\x9A", 1, 0xFFFD, false},
    };
    for (const TStep& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TUtf8Char Got = Utf8CharAt(C.Bytes);
        EXPECT_EQ(Got.Length, C.Length);
        EXPECT_EQ(static_cast<unsigned>(Got.CodePoint), static_cast<unsigned>(C.CodePoint));
        EXPECT_EQ(Got.Valid, C.Valid);
    }
}

// Stepping on from a cut sequence: each of its bytes is a step of its own,
// and the character after it is whole again.
TEST(Utf8CharAt, ResynchronisesAfterACutSequence) {
    // F0 9F 98 lacks its fourth byte, so it takes three steps of 1; D0 9A then takes one step of
    // 2.
    const std::string Text = "\xF0\x9F\x98\xD0\x9A";
    std::vector<std::size_t> Steps;
    // The loop ends only because each step is at least 1.
    for (std::size_t I = 0; I < Text.size(); I += Steps.back())
        Steps.push_back(Utf8CharAt(std::string_view(Text).substr(I)).Length);
    EXPECT_EQ(Steps, (std::vector<std::size_t>{1, 1, 1, 2}));
}

}  // namespace
