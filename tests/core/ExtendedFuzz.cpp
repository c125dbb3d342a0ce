// libFuzzer target: Extended against the x87 unit (x86-64 only). The input
// is two operands of 11 bytes each, a sign byte (bit 0 the sign, bit 1 a
// zero), a 16-bit exponent brought into the type's range and a 64-bit
// significand whose top bit is set; then a double and a 64-bit integer for
// the conversions. Any difference from the hardware aborts.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzBytes.h"
#include "X87Check.h"
#include "core/Extended.h"

namespace {

static_assert(kLongDoubleIsX87, "the fuzz target compares with the x86 extended format");

Extended Operand(const std::uint8_t* data) {
    const bool negative = (data[0] & 1) != 0;
    if ((data[0] & 2) != 0) return Extended{Extended::Parts{negative, 0, 0}};
    constexpr std::int32_t span = Extended::kMaxExponent - Extended::kMinExponent + 1;
    const std::int32_t exponent =
        Extended::kMinExponent + (Take<std::int16_t>(data + 1) + 32768) % span;
    const std::uint64_t significand = Take<std::uint64_t>(data + 3) | std::uint64_t{1} << 63;
    return Extended{Extended::Parts{negative, exponent, significand}};
}

void Check(const std::string& found) {
    if (found.empty()) return;
    std::fprintf(stderr, "%s\n", found.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size >= 22) Check(CheckAgainstHardware(Operand(data), Operand(data + 11)));
    if (size >= 38) Check(CheckConversions(Take<double>(data + 22), Take<std::int64_t>(data + 30)));
    return 0;
}
