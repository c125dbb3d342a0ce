// The scale the desktop asks programs to draw at.
#include <FL/x.H>
#include <X11/Xlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "Toolkit.h"

namespace vcl_fltk {

namespace {

// Pixels per inch for a decimal number of Unit per inch ("1.5" × 96, "144"
// × 1), rounded; nothing for anything but digits with at most one point, or
// for a value out of range.
std::optional<int> ParseDecimal(std::string_view Text, int Unit) {
    // Exact: Whole + Fraction / Tenths, in 64 bits for up to 12 digits.
    std::int64_t Number = 0;
    std::int64_t Divisor = 1;
    bool Point = false;
    bool Digit = false;
    int Digits = 0;
    for (const char C : Text) {
        if (C == '.' && !Point) {
            Point = true;
        } else if (C >= '0' && C <= '9' && ++Digits <= 12) {
            Number = Number * 10 + (C - '0');
            if (Point) Divisor *= 10;
            Digit = true;
        } else {
            return std::nullopt;
        }
    }
    if (!Digit) return std::nullopt;
    const std::int64_t Ppi = (2 * Number * Unit + Divisor) / (2 * Divisor);
    if (Ppi < 1 || Ppi > std::int64_t{TScale::Base} * 64) return std::nullopt;
    return static_cast<int>(Ppi);
}

std::optional<int> FromEnvironment(const char* Name, int Unit) {
    const char* Value = std::getenv(Name);
    if (Value == nullptr || *Value == '\0') return std::nullopt;
    return ParseDecimal(Value, Unit);
}

// Xft.dpi among the resources the display's root window holds.
std::optional<int> FromResources() {
    if (!TryOpenDisplay()) return std::nullopt;
    const char* Resources = XResourceManagerString(fl_display);
    if (Resources == nullptr) return std::nullopt;
    std::string_view Rest(Resources);
    while (!Rest.empty()) {
        const std::size_t End = Rest.find('\n');
        std::string_view Line = Rest.substr(0, End);
        Rest = End == std::string_view::npos ? std::string_view{} : Rest.substr(End + 1);
        constexpr std::string_view Key = "Xft.dpi:";
        if (Line.substr(0, Key.size()) != Key) continue;
        Line.remove_prefix(Key.size());
        while (!Line.empty() && (Line.front() == ' ' || Line.front() == '\t'))
            Line.remove_prefix(1);
        while (!Line.empty() && (Line.back() == ' ' || Line.back() == '\t'))
            Line.remove_suffix(1);
        return ParseDecimal(Line, 1);
    }
    return std::nullopt;
}

}  // namespace

TScale DesktopScale() {
    static const TScale Scale = [] {
        std::optional<int> Ppi = FromEnvironment("CLIPDEMO_SCALE", TScale::Base);
        if (!Ppi) Ppi = FromEnvironment("GDK_SCALE", TScale::Base);
        if (!Ppi) Ppi = FromResources();
        return TScale{Ppi.value_or(TScale::Base)};
    }();
    return Scale;
}

}  // namespace vcl_fltk
