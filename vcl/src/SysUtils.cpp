/*
 * Converts text to 32-bit integers and extended floating-point values to 64-bit ones, throwing
 * when there is no valid result. StrToInt walks the text once: spaces, sign, base prefix, then
 * digits to the very end. Trunc and Round take an empty optional to mean that there is no result.
 */
#include "vcl/SysUtils.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace {

[[noreturn]] void NotAnInteger(const std::string& Text) {
    // Concatenation, not a format: the text may hold anything.
    throw EConvertError("'" + Text + "' is not a valid integer value");
}

int HexDigit(char C) {
    if (C >= '0' && C <= '9') return C - '0';
    if (C >= 'a' && C <= 'f') return C - 'a' + 10;
    if (C >= 'A' && C <= 'F') return C - 'A' + 10;
    return -1;
}

std::int64_t InRange(std::optional<std::int64_t> Whole) {
    if (!Whole) throw EInvalidOp("Invalid floating point operation");
    return *Whole;
}

}  // namespace

std::int32_t StrToInt(const std::string& Text) {
    std::string_view S = Text;
    std::size_t I = 0;
    while (I < S.size() && S[I] == ' ')
        ++I;
    bool Negative = false;
    if (I < S.size() && (S[I] == '+' || S[I] == '-')) {
        Negative = S[I] == '-';
        ++I;
    }
    bool Hex = false;
    if (I < S.size() && (S[I] == '$' || S[I] == 'x' || S[I] == 'X')) {
        Hex = true;
        ++I;
    } else if (I + 1 < S.size() && S[I] == '0' && (S[I + 1] == 'x' || S[I + 1] == 'X')) {
        Hex = true;
        I += 2;
    }
    // Only spaces, a lone sign or a bare prefix leave no digits to read.
    if (I == S.size()) NotAnInteger(Text);

    if (Hex) {
        std::uint32_t Pattern = 0;
        int Significant = 0;
        for (; I < S.size(); ++I) {
            const int D = HexDigit(S[I]);
            if (D < 0) NotAnInteger(Text);
            // Leading zeros do not count toward the eight digits, so $000000001 is 1.
            if (Significant > 0 || D != 0) ++Significant;
            if (Significant > 8) NotAnInteger(Text);
            Pattern = (Pattern << 4) | static_cast<std::uint32_t>(D);
        }
        // Hex is a bit pattern, not a magnitude: $FFFFFFFF gives -1 and -$FFFFFFFF gives 1.
        if (Negative) Pattern = 0u - Pattern;
        return static_cast<std::int32_t>(Pattern);
    }

    // Magnitude up to 2^31, which only a '-' admits.
    const std::int64_t Limit = Negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t Magnitude = 0;
    for (; I < S.size(); ++I) {
        if (S[I] < '0' || S[I] > '9') NotAnInteger(Text);
        Magnitude = Magnitude * 10 + (S[I] - '0');
        // Checked at each digit, so Magnitude stays far below the 64-bit limit however long the
        // text is.
        if (Magnitude > Limit) NotAnInteger(Text);
    }
    return static_cast<std::int32_t>(Negative ? -Magnitude : Magnitude);
}

std::int64_t Trunc(Extended X) {
    return InRange(X.Truncated());
}

std::int64_t Round(Extended X) {
    return InRange(X.Rounded());
}
