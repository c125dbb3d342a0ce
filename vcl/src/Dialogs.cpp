/*
 * Breaks text into lines for a given width, which the caller's function measures. WrapText splits
 * at line feeds, asks FittingPrefix how much of a paragraph fits, then moves the cut back to a
 * space where it can. Text beyond the line limit is dropped, and the last line is shortened to
 * make room for an ellipsis.
 */
#include "vcl/Dialogs.h"

namespace {

bool IsContinuation(char C) {
    return (static_cast<unsigned char>(C) & 0xC0) == 0x80;
}

std::size_t NextChar(std::string_view S, std::size_t I) {
    ++I;
    while (I < S.size() && IsContinuation(S[I]))
        ++I;
    return I;
}

std::size_t PrevChar(std::string_view S, std::size_t I) {
    --I;
    while (I > 0 && IsContinuation(S[I]))
        --I;
    return I;
}

// The length of the longest prefix of S, whole characters, that fits in
// MaxWidth; at least one character. Grows the prefix by doubling and then
// halves back, so a long S costs a few measurements of lines, not of S.
std::size_t FittingPrefix(std::string_view S, int MaxWidth,
                          const std::function<int(std::string_view)>& Measure) {
    // S must not be empty. One character is taken even when it is wider than MaxWidth, so that
    // WrapText advances on every pass.
    std::size_t Lo = NextChar(S, 0);
    if (Lo == S.size() || Measure(S.substr(0, Lo)) > MaxWidth) return Lo;
    std::size_t Hi = Lo;
    // With ten one-byte characters of width 1 and MaxWidth 5, the prefixes 2 and 4 fit and 8 does
    // not; the halving then tries 6 and 5 and returns 5.
    for (std::size_t Step = 1;; Step *= 2) {
        // Here Hi == Lo, the longest prefix known to fit.
        for (std::size_t K = 0; K < Step && Hi < S.size(); ++K)
            Hi = NextChar(S, Hi);
        if (Measure(S.substr(0, Hi)) > MaxWidth) break;
        Lo = Hi;
        if (Lo == S.size()) return Lo;
    }
    while (NextChar(S, Lo) < Hi) {
        std::size_t Mid = Lo + (Hi - Lo) / 2;
        while (Mid < Hi && IsContinuation(S[Mid]))
            ++Mid;
        if (Mid <= Lo) Mid = NextChar(S, Lo);
        if (Mid >= Hi) break;
        if (Measure(S.substr(0, Mid)) <= MaxWidth) {
            Lo = Mid;
        } else {
            Hi = Mid;
        }
    }
    return Lo;
}

constexpr std::string_view Ellipsis = "\xE2\x80\xA6";  // …

}  // namespace

std::vector<std::string> WrapText(std::string_view Text, int MaxWidth,
                                  const std::function<int(std::string_view)>& Measure,
                                  std::size_t MaxLines) {
    std::vector<std::string> Lines;
    // Lines.back() below needs at least one line.
    if (MaxLines == 0) return Lines;
    std::string_view Rest = Text;
    bool Left = false;  // text beyond the last line
    for (;;) {
        const std::size_t End = Rest.find('\n');
        std::string_view Paragraph = Rest.substr(0, End);
        // Runs at least once, so an empty paragraph still gives an empty line.
        do {
            if (Lines.size() == MaxLines) {
                Left = true;
                break;
            }
            std::size_t N = Paragraph.empty() ? 0 : FittingPrefix(Paragraph, MaxWidth, Measure);
            std::size_t Skip = N;
            // The space at a break goes into neither line. With room for four characters, "ab cd"
            // has N at the 'd' and its last space at 2, so "ab" is kept and "cd" remains. A space
            // at 0 is no break, as the line would be empty.
            if (N < Paragraph.size()) {
                if (Paragraph[N] == ' ') {
                    Skip = N + 1;
                } else if (const std::size_t Space = Paragraph.rfind(' ', N);
                           Space != std::string_view::npos && Space > 0) {
                    N = Space;
                    Skip = Space + 1;
                }
            }
            Lines.emplace_back(Paragraph.substr(0, N));
            Paragraph.remove_prefix(Skip);
        } while (!Paragraph.empty());
        if (Left || End == std::string_view::npos) break;
        Rest.remove_prefix(End + 1);
        if (Lines.size() == MaxLines) {
            Left = true;
            break;
        }
    }
    if (Left) {
        std::string& Last = Lines.back();
        // If not even the ellipsis fits, Last ends up empty and gets it all the same.
        while (!Last.empty() && Measure(Last + std::string(Ellipsis)) > MaxWidth) {
            Last.resize(PrevChar(Last, Last.size()));
        }
        Last += Ellipsis;
    }
    return Lines;
}
