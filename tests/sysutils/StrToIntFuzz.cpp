// libFuzzer target for StrToInt: the input is the text. A reference written
// from the grammar in vcl/SysUtils.h alone, with std::from_chars reading the
// digits, must agree on every text: the same value, or a rejection where
// StrToInt raises EConvertError quoting the text as it is. The seeds
// (seeds/) are the texts of StrToInt's case table.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "vcl/SysUtils.h"

namespace {

bool Consume(std::string_view& S, std::string_view Prefix) {
    if (!S.starts_with(Prefix)) return false;
    S.remove_prefix(Prefix.size());
    return true;
}

// All of S as an unsigned number in the base, or nothing.
template <class T>
std::optional<T> Digits(std::string_view S, int Base) {
    T Value = 0;
    const auto [End, Error] = std::from_chars(S.data(), S.data() + S.size(), Value, Base);
    if (S.empty() || Error != std::errc() || End != S.data() + S.size()) return std::nullopt;
    return Value;
}

std::optional<std::int32_t> Reference(std::string_view S) {
    while (Consume(S, " ")) {
    }
    const bool Negative = Consume(S, "-");
    if (!Negative) Consume(S, "+");
    // from_chars reads an unsigned number without a sign, as the grammar
    // wants after the sign.
    if (Consume(S, "$") || Consume(S, "x") || Consume(S, "X") || Consume(S, "0x") ||
        Consume(S, "0X")) {
        const std::size_t Zeros = std::min(S.find_first_not_of('0'), S.size());
        if (S.size() - Zeros > 8) return std::nullopt;
        const auto Pattern = Digits<std::uint32_t>(S, 16);
        if (!Pattern) return std::nullopt;
        return static_cast<std::int32_t>(Negative ? 0u - *Pattern : *Pattern);
    }
    const auto Magnitude = Digits<std::uint64_t>(S, 10);
    if (!Magnitude) return std::nullopt;
    if (*Magnitude > (Negative ? 2147483648u : 2147483647u)) return std::nullopt;
    return static_cast<std::int32_t>(Negative ? -static_cast<std::int64_t>(*Magnitude)
                                              : static_cast<std::int64_t>(*Magnitude));
}

[[noreturn]] void Fail(const std::string& Text, const char* What) {
    std::fprintf(stderr, "StrToInt(\"");
    for (const char C : Text) {
        const auto U = static_cast<unsigned char>(C);
        if (U >= 0x20 && U < 0x7F && C != '"' && C != '\\') {
            std::fputc(C, stderr);
        } else {
            std::fprintf(stderr, "\\x%02x", U);
        }
    }
    std::fprintf(stderr, "\"): %s\n", What);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    const std::optional<std::int32_t> Expected = Reference(Text);
    try {
        const std::int32_t Value = StrToInt(Text);
        if (!Expected) Fail(Text, "converted, but the grammar rejects it");
        if (Value != *Expected) Fail(Text, "converted to another value");
    } catch (const EConvertError& E) {
        if (Expected) Fail(Text, "rejected, but the grammar accepts it");
        // Compared in place: most texts are rejected, and building the
        // expected message cost two allocations each.
        constexpr std::string_view Tail = "' is not a valid integer value";
        const std::string_view Message = E.Message;
        if (Message.size() != 1 + Text.size() + Tail.size() || Message[0] != '\'' ||
            Message.substr(1, Text.size()) != Text || !Message.ends_with(Tail)) {
            Fail(Text, "the message does not quote the text");
        }
    }
    return 0;
}
