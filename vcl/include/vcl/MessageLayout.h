#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// How a message box lays out its text, whatever the text: pure, needs no
// display.

// Bytes as UTF-8 that is valid: every byte that does not belong to a
// well-formed sequence (a stray continuation byte, a cut sequence, an
// overlong form, a surrogate, a code point past U+10FFFF) becomes one
// U+FFFD. Valid text comes back unchanged.
std::string ValidUtf8(std::string_view Bytes);

// Text with each of its line breaks (CR LF, LF, and a CR alone, which
// some fields keep) as one LF, the only break the layout knows.
std::string WithLfBreaks(std::string_view Text);

// The width of valid UTF-8 text, in whatever unit the limits use.
using TMeasure = std::function<int(std::string_view)>;

struct TLayoutLimits {
    int MaxWidth = 0;
    std::size_t MaxLines = 1;  // taken as 1 when 0
    // Also a bound on what one drawing request carries, whatever the glyphs'
    // widths (zero-width marks included).
    std::size_t MaxLineChars = 1000;
};

// Text (valid UTF-8) broken into lines: at the last space that keeps a line
// within MaxWidth (the space is dropped), else between two characters; '\n'
// always ends a line. A line holds at least one character, even one wider
// than MaxWidth, and at most MaxLineChars. Stops after MaxLines lines;
// Complete tells whether the text ended there.
struct TWrapped {
    std::vector<std::string> Lines;
    bool Complete = true;
};
TWrapped WrapText(std::string_view Text, const TLayoutLimits& Limits, const TMeasure& Measure);

// Measure, each distinct text measured once: a layout asks again and again
// for texts that begin alike (a long text's box asked about ten times for
// each text). For a Measure that gives a text the same width each time, and
// costs more than a lookup: the toolkits' own.
TMeasure MeasuredOnce(TMeasure Measure);

// A message laid out within the limits. The text shown is ValidUtf8(Text),
// or, if that takes more than MaxLines lines, the same with its middle
// replaced by "…": the middle of the quoted part (between the first and the
// last apostrophe) when that is enough, so that the message keeps its own
// words at both ends; else the middle of the whole text. As much is kept as
// fits, about as much before the cut as after it.
struct TMessageLayout {
    std::vector<std::string> Lines;  // at least one
    std::vector<int> Widths;         // Measure's width of each line
    // When Shortened, the text shown is Head + "…" + Tail, Head the first
    // KeptHead bytes of ValidUtf8(Text) and Tail its last KeptTail bytes.
    bool Shortened = false;
    std::size_t KeptHead = 0;
    std::size_t KeptTail = 0;
};
TMessageLayout LayoutMessage(std::string_view Text, const TLayoutLimits& Limits,
                             const TMeasure& Measure);

inline constexpr std::string_view Ellipsis = "\xE2\x80\xA6";  // …
