#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "core/Extended.h"

// Run-time routines: exceptions, text to integer, real to integer.

// The base of the layer's exceptions. Message is the text the default error
// display shows (it adds the closing full stop).
class Exception : public std::exception {
  public:
    explicit Exception(std::string Msg) : Message(std::move(Msg)) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
};

// A text that is not a number of the kind asked for.
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// A real that has no integer value of the kind asked for (NaN, infinite, or
// out of range).
class EInvalidOp : public Exception {
  public:
    using Exception::Exception;
};

// The text as a signed 32-bit integer. Grammar, on the whole text:
//   blanks* sign? ( decimal | hexprefix hexdigits )
// blanks: spaces (U+0020) only; sign: '+' or '-'; decimal: one or more of
// 0-9 whose value, with the sign, lies in [-2147483648, 2147483647];
// hexprefix: "$", "x" or "0x" (any case); hexdigits: one or more of 0-9,
// a-f, A-F with at most eight after the leading zeros, read as a 32-bit
// two's-complement pattern (so "$FFFFFFFF" is -1), then negated (wrapping) by
// a '-'. Nothing may follow, not even a blank.
// Throws EConvertError with the message "'<Text>' is not a valid integer
// value", Text verbatim, when the text does not match.
std::int32_t StrToInt(const std::string& Text);

// X toward zero. Throws EInvalidOp when the result is outside the 64-bit
// range.
std::int64_t Trunc(Extended X);

// X to the nearest integer, a tie to the even one. Throws EInvalidOp like
// Trunc.
std::int64_t Round(Extended X);
