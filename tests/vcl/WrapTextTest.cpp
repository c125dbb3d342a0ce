/*
 * Checks WrapText with a measure that gives each character a width of 1, so the expected breaks
 * can be counted by hand and need no font. A table covers the break rules and the line limit; a
 * second test wraps one very long message and checks that nothing but spaces is lost.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "vcl/Dialogs.h"

namespace {

// One unit a character (a UTF-8 sequence counts once).
int Characters(std::string_view S) {
    // Bytes of the form 10xxxxxx continue a character and are skipped, so the two bytes of "К"
    // count once.
    int N = 0;
    for (const char C : S)
        N += (static_cast<unsigned char>(C) & 0xC0) != 0x80;
    return N;
}

struct TWrapCase {
    const char* Name;
    std::string Text;
    int MaxWidth;
    std::size_t MaxLines;
    std::vector<std::string> Lines;
};

// The largest size_t, which in practice means no limit on lines.
const std::size_t All = static_cast<std::size_t>(-1);

// When the limit cuts text off, the ellipsis must fit in the width too: at width 4, "bbbb" becomes
// "bbb" plus the ellipsis.
const TWrapCase WrapCases[] = {
    {"fits", "'abc' is not", 20, All, {"'abc' is not"}},
    {"exactly fits", "abcde", 5, All, {"abcde"}},
    {"breaks at the last space that fits", "aa bb cc dd", 7, All, {"aa bb", "cc dd"}},
    {"break on a space drops it", "abcde fgh", 5, All, {"abcde", "fgh"}},
    {"long word is cut between characters", "abcdefghij", 4, All, {"abcd", "efgh", "ij"}},
    {"UTF-8 stays whole", "КирусБек", 3, All, {"Кир", "усБ", "ек"}},
    {"newline always breaks", "ab\ncd\n\nef", 10, All, {"ab", "cd", "", "ef"}},
    {"nothing is special", "'@->' a@b %s%n &x", 6, All, {"'@->'", "a@b", "%s%n", "&x"}},
    {"at least one character a line", "abc", 0, All, {"a", "b", "c"}},
    {"empty", "", 5, All, {""}},
    {"cut short with an ellipsis", "aaaa bbbb cccc", 4, 2, {"aaaa", "bbb\xE2\x80\xA6"}},
    {"cut at a newline", "ab\ncd", 4, 1, {"ab\xE2\x80\xA6"}},
    {"nothing left over, no ellipsis", "aaaa bbbb", 4, 2, {"aaaa", "bbbb"}},
};

TEST(WrapText, BreaksAtSpacesThenInsideWords) {
    for (const TWrapCase& C : WrapCases) {
        SCOPED_TRACE(C.Name);
        EXPECT_EQ(WrapText(C.Text, C.MaxWidth, Characters, C.MaxLines), C.Lines);
    }
}

TEST(WrapText, LongFieldKeepsEveryCharacterInOrderWithinTheWidth) {
    const std::string Field =
        "'" + std::string(600, 'W') + " @ & %s' is not a valid integer value.";
    const std::vector<std::string> Lines = WrapText(Field, 60, Characters);
    std::string Joined;
    for (const std::string& L : Lines) {
        EXPECT_LE(Characters(L), 60);
        Joined += L;
    }
    // Spaces are dropped at breaks, so both sides are compared without them.
    std::string NoSpaces;
    for (const char C : Field) {
        if (C != ' ') NoSpaces += C;
    }
    std::erase(Joined, ' ');
    EXPECT_EQ(Joined, NoSpaces);
    // Ten lines of the 601-character word, then the rest of it and the message.
    EXPECT_EQ(Lines.size(), 11u);
}

}  // namespace
