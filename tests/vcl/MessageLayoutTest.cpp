/*
 * Checks how a message's text is repaired, wrapped and shortened to fit a box, with no font or
 * display involved. The layout functions take the width measure as a parameter, and nearly every
 * test passes one that counts a character as one unit, so each limit can be checked by counting.
 * Message builds the quoted-field text that the shortening works on, and Joined puts lines back
 * together for comparison with the source text. The last tests cover a measure that remembers its
 * answers and the conversion of line breaks to LF.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/MessageLayout.h"

namespace {

// One unit a character (a UTF-8 sequence counts once).
int Characters(std::string_view S) {
    int N = 0;
    // Counts the bytes that are not continuation bytes (10xxxxxx): "…" is E2 80 A6, of which only
    // E2 counts, so the result is 1.
    for (const char C : S)
        N += (static_cast<unsigned char>(C) & 0xC0) != 0x80;
    return N;
}

// U+FFFD in UTF-8: three bytes but one character, so a repaired text can be three times as long as
// its input in bytes.
const std::string FFFD = "\xEF\xBF\xBD";

std::string Repeat(std::string_view S, std::size_t N) {
    std::string R;
    for (std::size_t I = 0; I < N; ++I)
        R += S;
    return R;
}

// Puts nothing between the lines. A blank or newline dropped at a break stays missing, and callers
// must allow for that.
std::string Joined(const std::vector<std::string>& Lines) {
    std::string J;
    for (const std::string& L : Lines)
        J += L;
    return J;
}

// A broken sequence is not replaced as a unit: in E2 82 z, both E2 and the 82 left without its
// third byte get a replacement, and z is kept.
TEST(ValidUtf8, EachInvalidByteBecomesOneReplacementCharacter) {
    struct TCase {
        const char* Name;
        // Strings with a length, since one case holds a NUL: a plain C string would end at "a".
        std::string In;
        std::string Out;
    };
    // Well-formed sequences after the Unicode standard's table of them.
    const TCase Cases[] = {
        {"ASCII and NUL", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"two, three and four bytes", "Кирус \xE2\x80\xA6 \xF0\x9F\x98\x80",
         "Кирус \xE2\x80\xA6 \xF0\x9F\x98\x80"},
        {"stray continuation bytes", "\x80\x80\x80", FFFD + FFFD + FFFD},
        {"a cut sequence", "a\xE2\x82", "a" + FFFD + FFFD},
        {"a cut sequence before ASCII", "\xE2\x82z", FFFD + FFFD + "z"},
        {"overlong two bytes", "\xC0\xAF", FFFD + FFFD},
        {"overlong three bytes", "\xE0\x80\xAF", FFFD + FFFD + FFFD},
        {"a surrogate", "\xED\xA0\x80", FFFD + FFFD + FFFD},
        {"past U+10FFFF", "\xF4\x90\x80\x80", FFFD + FFFD + FFFD + FFFD},
        {"no lead byte F5 and up", "\xF5\xFF", FFFD + FFFD},
        {"the highest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
        {"the replacement character itself", FFFD, FFFD},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(ValidUtf8(C.In), C.Out);
    }
}

struct TWrapCase {
    const char* Name;
    std::string Text;
    int MaxWidth;
    std::size_t MaxLines;
    std::vector<std::string> Lines;
    // False when text remains after MaxLines lines; the lines made so far are still returned.
    bool Complete;
};

// More lines than any case using it needs, so that only the width or the character limit shapes
// the result.
const std::size_t All = 1000;

// In "aa bb cc dd" at width 7, "aa bb" takes 5 and adding " cc" would make 8, so the line breaks
// at that space and the space disappears. At width 0 a line still takes one character, as
// otherwise the wrapping would never advance.
const TWrapCase WrapCases[] = {
    {"fits", "'abc' is not", 20, All, {"'abc' is not"}, true},
    {"exactly fits", "abcde", 5, All, {"abcde"}, true},
    {"breaks at the last space that fits", "aa bb cc dd", 7, All, {"aa bb", "cc dd"}, true},
    {"break on a space drops it", "abcde fgh", 5, All, {"abcde", "fgh"}, true},
    {"long word is cut between characters", "abcdefghij", 4, All, {"abcd", "efgh", "ij"}, true},
    {"UTF-8 stays whole", "КирусБек", 3, All, {"Кир", "усБ", "ек"}, true},
    {"newline always breaks", "ab\ncd\n\nef", 10, All, {"ab", "cd", "", "ef"}, true},
    {"nothing is special", "'@->' a@b %s%n &x", 6, All, {"'@->'", "a@b", "%s%n", "&x"}, true},
    {"at least one character a line", "abc", 0, All, {"a", "b", "c"}, true},
    {"empty", "", 5, All, {""}, true},
    {"stops after MaxLines", "aaaa bbbb cccc", 4, 2, {"aaaa", "bbbb"}, false},
    {"stops at a newline", "ab\ncd", 4, 1, {"ab"}, false},
    {"nothing left over", "aaaa bbbb", 4, 2, {"aaaa", "bbbb"}, true},
};

TEST(WrapText, BreaksAtSpacesThenBetweenCharacters) {
    for (const TWrapCase& C : WrapCases) {
        SCOPED_TRACE(C.Name);
        const TWrapped W = WrapText(C.Text, {C.MaxWidth, C.MaxLines}, Characters);
        EXPECT_EQ(W.Lines, C.Lines);
        EXPECT_EQ(W.Complete, C.Complete);
    }
}

// Zero-width marks would make one line of any length; a line is also bounded
// in characters, so that no drawing request grows with the text.
TEST(WrapText, BoundsALineInCharactersWhateverTheirWidth) {
    const std::string Marks = Repeat("\xCC\x81", 2500);  // U+0301, combining
    // The measure answers 0 for any text, so only the third limit, 1,000 characters, can end a
    // line: 2,500 marks give 1,000, 1,000 and 500.
    const TWrapped W = WrapText(Marks, {100, All, 1000}, [](std::string_view) { return 0; });
    ASSERT_EQ(W.Lines.size(), 3U);
    EXPECT_EQ(W.Lines[0], Repeat("\xCC\x81", 1000));
    EXPECT_EQ(W.Lines[2], Repeat("\xCC\x81", 500));
}

// What follows the field, from the closing apostrophe to the full stop, is 31 characters; the
// shortening test below depends on that length.
std::string Message(std::string_view Field) {
    return "'" + std::string(Field) + "' is not a valid integer value.";
}

// 200,000 bytes of 0x80 took the box down: one "character" of 200,000 bytes,
// never broken, in one request too large for the X server.
TEST(LayoutMessage, WrapsInvalidUtf8ByCharacters) {
    const std::string Text = Message(std::string(3000, '\x80'));
    const TMessageLayout L = LayoutMessage(Text, {60, All}, Characters);
    EXPECT_FALSE(L.Shortened);
    for (const std::string& Line : L.Lines)
        EXPECT_LE(Characters(Line), 60);
    // 3,000 replacement characters between the apostrophes; the lines break
    // inside them and at the message's spaces.
    std::string Expected = Message(Repeat(FFFD, 3000));
    // A space where a line broke is gone from the lines, while the others remain. Taking them all
    // out of both sides leaves any other loss visible.
    std::erase(Expected, ' ');
    std::string Shown = Joined(L.Lines);
    std::erase(Shown, ' ');
    EXPECT_EQ(Shown, Expected);
}

TEST(LayoutMessage, ShortensTheQuotedPartInItsMiddleAndKeepsTheMessagesWords) {
    // With a million digits the box ended with "…" where the message's own
    // words should have been.
    const std::string Digits(1'000'000, '7');
    // Three lines of 40 hold 120 characters. The opening apostrophe, the ellipsis and the 31
    // characters after the digits take 33, leaving 87 digits; the odd one goes before the cut.
    const TMessageLayout L = LayoutMessage(Message(Digits), {40, 3}, Characters);
    ASSERT_TRUE(L.Shortened);
    // As much as fits in three lines of 40: 87 digits, 44 before the cut and
    // 43 after it, the last line filled by the message's words.
    const std::vector<std::string> Expected = {
        "'" + std::string(39, '7'),
        std::string(5, '7') + std::string(Ellipsis) + std::string(34, '7'),
        std::string(9, '7') + "' is not a valid integer value.",
    };
    EXPECT_EQ(L.Lines, Expected);
    // The kept parts are counted in bytes of the text, the ellipsis in neither. The text is ASCII,
    // so bytes and characters agree here.
    EXPECT_EQ(L.KeptHead, 1U + 44U);
    EXPECT_EQ(L.KeptTail, 43U + std::string_view("' is not a valid integer value.").size());
}

TEST(LayoutMessage, ShortensTheWholeTextWhenTheQuotedPartCannotGiveWay) {
    struct TCase {
        const char* Name;
        std::string Text;
    };
    // In the last case the 600 characters around the quote exceed the 40 that four lines of 10 can
    // hold, so dropping the whole quoted part would not be enough.
    const TCase Cases[] = {
        {"no apostrophes", std::string(500, 'a') + std::string(500, 'b')},
        {"one apostrophe", std::string(500, 'a') + "'" + std::string(500, 'b')},
        {"words around the quote too long", std::string(300, 'a') + "'x'" + std::string(300, 'b')},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TMessageLayout L = LayoutMessage(C.Text, {10, 4}, Characters);
        ASSERT_TRUE(L.Shortened);
        // 20 characters, the ellipsis and 19 more fill the 40 exactly. The texts have no spaces,
        // so joining the lines loses nothing.
        EXPECT_EQ(Joined(L.Lines),
                  C.Text.substr(0, 20) + std::string(Ellipsis) + C.Text.substr(C.Text.size() - 19));
    }
}

TEST(LayoutMessage, ShortTextsStayWhole) {
    const TMessageLayout L = LayoutMessage(Message("abc"), {100, 1}, Characters);
    EXPECT_FALSE(L.Shortened);
    EXPECT_EQ(L.Lines, std::vector<std::string>{Message("abc")});
}

TEST(MeasuredOnce, ALayoutMeasuresEachTextOnceAndGivesTheLinesWidths) {
    // A long text's box measured about ten times for each text it measured.
    struct TCase {
        const char* Name;
        std::string Text;
        TLayoutLimits Limits;
    };
    // The cases take different ways through the layout: cuts between characters, shortening, and
    // breaks at spaces. In the last, six words take 29 units and a seventh would make 34, past 33,
    // so 300 words need 50 lines.
    const TCase Cases[] = {
        {"wrapped whole", Message(Repeat(FFFD, 3000)), {60, 100}},
        {"shortened", Message(std::string(100'000, '7')), {40, 3}},
        {"words", Repeat("word ", 300), {33, 100}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        std::vector<std::string> Asked;
        const TMessageLayout L =
            LayoutMessage(C.Text, C.Limits, MeasuredOnce([&](std::string_view S) {
                              // Keeps a copy, since the view may point into text that is gone when
                              // the list is checked.
                              Asked.emplace_back(S);
                              return Characters(S);
                          }));
        // Sorting brings equal texts together, so that adjacent_find sees a repeat however far
        // apart the two calls were.
        std::sort(Asked.begin(), Asked.end());
        const auto Again = std::adjacent_find(Asked.begin(), Asked.end());
        // The message after << is evaluated only on failure, so Again is not dereferenced when it
        // is the end iterator.
        EXPECT_EQ(Again, Asked.end()) << "measured twice: " << Again->substr(0, 40);
        // Must stop the test on a mismatch, because the loop indexes Widths by the number of
        // lines.
        ASSERT_EQ(L.Widths.size(), L.Lines.size());
        for (std::size_t I = 0; I < L.Lines.size(); ++I)
            EXPECT_EQ(L.Widths[I], Characters(L.Lines[I])) << "line " << I;
    }
}

// Only a CR directly followed by LF is a pair. In CR CR LF the first CR stands alone and the other
// two bytes form one break.
TEST(WithLfBreaks, EachBreakBecomesOneLf) {
    const struct {
        const char* Name;
        std::string_view Text;
        std::string_view Expected;
    } Cases[] = {
        {"CR LF", "a\r\nb", "a\nb"},
        {"CR alone", "a\rb", "a\nb"},
        {"CR at the end", "a\r", "a\n"},
        {"LF kept", "a\nb", "a\nb"},
        {"CR then CR LF: two breaks", "\r\r\n", "\n\n"},
        {"LF CR: two breaks", "\n\r", "\n\n"},
        {"no break", "abc", "abc"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(WithLfBreaks(C.Text), C.Expected);
    }
}

}  // namespace
