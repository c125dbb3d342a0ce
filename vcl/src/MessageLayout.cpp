#include "vcl/MessageLayout.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "vcl/Utf8.h"

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsContinuation(char C) {
    return (static_cast<std::uint8_t>(C) & 0xC0) == 0x80;
}

// Valid UTF-8 from here on: a character is a lead byte and its continuations.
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

// Moves I forward by up to N characters; Moved gets how many it went.
std::size_t Forward(std::string_view S, std::size_t I, std::size_t N, std::size_t& Moved) {
    Moved = 0;
    while (Moved < N && I < S.size()) {
        I = NextChar(S, I);
        ++Moved;
    }
    return I;
}

// The byte length of the longest prefix of S, whole characters and at most
// MaxChars of them, that fits in MaxWidth; at least one character. Grows the
// prefix by doubling and then halves back, so a long S costs a few
// measurements of about a line each, not of S.
std::size_t FittingPrefix(std::string_view S, const TLayoutLimits& Limits,
                          const TMeasure& Measure) {
    const auto Fits = [&](std::size_t End) { return Measure(S.substr(0, End)) <= Limits.MaxWidth; };
    const std::size_t MaxChars = std::max<std::size_t>(Limits.MaxLineChars, 1);
    std::size_t Lo = NextChar(S, 0);
    std::size_t LoChars = 1;
    if (Lo == S.size() || MaxChars == 1 || !Fits(Lo)) return Lo;
    std::size_t HiChars = 0;  // the fewest characters known not to fit
    for (std::size_t Step = 1;; Step *= 2) {
        std::size_t Moved = 0;
        const std::size_t Hi = Forward(S, Lo, std::min(Step, MaxChars - LoChars), Moved);
        if (!Fits(Hi)) {
            HiChars = LoChars + Moved;
            break;
        }
        Lo = Hi;
        LoChars += Moved;
        if (Lo == S.size() || LoChars == MaxChars) return Lo;
    }
    while (HiChars - LoChars > 1) {
        std::size_t Moved = 0;
        const std::size_t Mid = Forward(S, Lo, (HiChars - LoChars) / 2, Moved);
        if (Fits(Mid)) {
            Lo = Mid;
            LoChars += Moved;
        } else {
            HiChars = LoChars + Moved;
        }
    }
    return Lo;
}

}  // namespace

std::string ValidUtf8(std::string_view Bytes) {
    std::string Out;
    Out.reserve(Bytes.size());
    std::size_t I = 0;
    while (I < Bytes.size()) {
        // Runs of ASCII, the common case, in one go.
        std::size_t J = I;
        while (J < Bytes.size() && static_cast<std::uint8_t>(Bytes[J]) < 0x80)
            ++J;
        Out.append(Bytes.substr(I, J - I));
        I = J;
        if (I == Bytes.size()) break;
        const TUtf8Char C = Utf8CharAt(Bytes.substr(I));
        Out.append(C.Valid ? Bytes.substr(I, C.Length) : Replacement);
        I += C.Length;
    }
    return Out;
}

TWrapped WrapText(std::string_view Text, const TLayoutLimits& Limits, const TMeasure& Measure) {
    TWrapped Result;
    const std::size_t MaxLines = std::max<std::size_t>(Limits.MaxLines, 1);
    std::string_view Rest = Text;
    for (;;) {
        const std::size_t End = Rest.find('\n');
        std::string_view Paragraph = Rest.substr(0, End);
        do {
            if (Result.Lines.size() == MaxLines) {
                Result.Complete = false;
                return Result;
            }
            std::size_t N = Paragraph.empty() ? 0 : FittingPrefix(Paragraph, Limits, Measure);
            std::size_t Skip = N;
            if (N < Paragraph.size()) {
                if (Paragraph[N] == ' ') {
                    Skip = N + 1;
                } else if (const std::size_t Space = Paragraph.rfind(' ', N);
                           Space != std::string_view::npos && Space > 0) {
                    N = Space;
                    Skip = Space + 1;
                }
            }
            Result.Lines.emplace_back(Paragraph.substr(0, N));
            Paragraph.remove_prefix(Skip);
        } while (!Paragraph.empty());
        if (End == std::string_view::npos) return Result;
        Rest.remove_prefix(End + 1);
    }
}

TMeasure MeasuredOnce(TMeasure Measure) {
    // Looked up by the view itself: a text asked again is not copied.
    auto Known = std::make_shared<std::map<std::string, int, std::less<>>>();
    return [Known, Measure = std::move(Measure)](std::string_view S) {
        auto It = Known->find(S);
        if (It == Known->end()) It = Known->emplace(S, Measure(S)).first;
        return It->second;
    };
}

TMessageLayout LayoutMessage(std::string_view Text, const TLayoutLimits& Limits,
                             const TMeasure& Measure) {
    const auto WithWidths = [&](TMessageLayout Layout) {
        for (const std::string& Line : Layout.Lines)
            Layout.Widths.push_back(Measure(Line));
        return Layout;
    };
    const std::string Shown = ValidUtf8(Text);
    TWrapped Whole = WrapText(Shown, Limits, Measure);
    if (Whole.Complete) return WithWidths({std::move(Whole.Lines), {}, false, 0, 0});

    const std::size_t MaxLines = std::max<std::size_t>(Limits.MaxLines, 1);
    // Shortens Shown[From, To) in its middle, keeping as many characters as
    // fit; nothing if not even the ellipsis alone does.
    const auto Shorten = [&](std::size_t From, std::size_t To) -> std::optional<TMessageLayout> {
        const std::string_view Middle = std::string_view(Shown).substr(From, To - From);
        std::size_t Count = 0;
        Forward(Middle, 0, Middle.size(), Count);
        TMessageLayout Layout;
        Layout.Shortened = true;
        // Keeps K characters of the middle, the odd one before the cut.
        const auto Try = [&](std::size_t K) {
            std::size_t Moved = 0;
            const std::size_t HeadEnd = From + Forward(Middle, 0, (K + 1) / 2, Moved);
            std::size_t TailStart = To;
            for (std::size_t I = 0; I < K / 2; ++I)
                TailStart = From + PrevChar(Middle, TailStart - From);
            std::string Candidate = Shown.substr(0, HeadEnd);
            Candidate += Ellipsis;
            Candidate.append(Shown, TailStart);
            TWrapped W = WrapText(Candidate, Limits, Measure);
            if (!W.Complete) return false;
            Layout.Lines = std::move(W.Lines);
            Layout.KeptHead = HeadEnd;
            Layout.KeptTail = Shown.size() - TailStart;
            return true;
        };
        if (!Try(0)) return std::nullopt;
        // Lo fits, Hi does not: keeping all of it is what did not fit, and
        // more characters than the lines can hold (a dropped space each
        // included) cannot fit either.
        std::size_t Lo = 0;
        std::size_t Hi =
            std::min(Count, MaxLines * (std::max<std::size_t>(Limits.MaxLineChars, 1) + 1));
        while (Hi - Lo > 1) {
            const std::size_t Mid = Lo + (Hi - Lo) / 2;
            if (Try(Mid)) {
                Lo = Mid;
            } else {
                Hi = Mid;
            }
        }
        // Layout holds the last that fitted: Lo's.
        return Layout;
    };

    const std::size_t First = Shown.find('\'');
    const std::size_t Last = Shown.rfind('\'');
    if (First != std::string::npos && Last > First + 1) {
        if (auto Layout = Shorten(First + 1, Last)) return WithWidths(std::move(*Layout));
    }
    return WithWidths(std::move(*Shorten(0, Shown.size())));
}

std::string WithLfBreaks(std::string_view Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (std::size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] != '\r') {
            Out += Text[I];
        } else if (I + 1 == Text.size() || Text[I + 1] != '\n') {
            Out += '\n';
        }
    }
    return Out;
}
