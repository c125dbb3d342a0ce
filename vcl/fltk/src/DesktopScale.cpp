/*
 * Settles one scale for the process by asking its sources in turn; a source with no usable value
 * returns nullopt and the next is tried. The X resources come last, so a scale found in the
 * environment spares this code opening the display.
 */
#include "DesktopScale.h"

#include <FL/x.H>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "Display.h"
#include "Program.h"

namespace vcl_fltk {

namespace {

std::optional<TScale> FromEnvironment(const char* Name, int Unit) {
    const char* Value = std::getenv(Name);
    if (Value == nullptr || *Value == '\0') return std::nullopt;
    return ParseScale(Value, Unit);
}

// Xft.dpi among the resources the display's root window holds.
std::optional<TScale> FromResources() {
    if (!TryOpenDisplay()) return std::nullopt;
    // Xlib owns this string: it is not freed, and the views below point into it.
    const char* Resources = XResourceManagerString(fl_display);
    if (Resources == nullptr) return std::nullopt;
    std::string_view Rest(Resources);
    while (!Rest.empty()) {
        const std::size_t End = Rest.find('\n');
        std::string_view Line = Rest.substr(0, End);
        // After a last line without a newline, End + 1 would wrap to 0 and the loop would never
        // end.
        Rest = End == std::string_view::npos ? std::string_view{} : Rest.substr(End + 1);
        constexpr std::string_view Key = "Xft.dpi:";
        if (Line.substr(0, Key.size()) != Key) continue;
        Line.remove_prefix(Key.size());
        while (!Line.empty() && (Line.front() == ' ' || Line.front() == '\t'))
            Line.remove_prefix(1);
        while (!Line.empty() && (Line.back() == ' ' || Line.back() == '\t'))
            Line.remove_suffix(1);
        // The first matching line decides, even if its value does not parse.
        return ParseScale(Line, 1);
    }
    return std::nullopt;
}

// CLIPDEMO_SCALE if it is a scale we allow; else says why it is not used.
std::optional<TScale> Forced() {
    const char* Value = std::getenv("CLIPDEMO_SCALE");
    if (Value == nullptr || *Value == '\0') return std::nullopt;
    const std::optional<TScale> S = ParseForcedScale(Value);
    if (!S) {
        std::fprintf(stderr, "%s: %s\n", ProgramName().c_str(),
                     ForcedScaleRefusal("CLIPDEMO_SCALE", Value).c_str());
    }
    return S;
}

}  // namespace

TScale DesktopScale() {
    // Initialised on the first call only, so a refused CLIPDEMO_SCALE is reported once and later
    // environment changes go unseen.
    static const TScale Scale = [] {
        std::optional<TScale> S = Forced();
        if (!S) S = FromEnvironment("GDK_SCALE", TScale::Base);
        if (!S) S = FromResources();
        return S.value_or(TScale{});
    }();
    return Scale;
}

}  // namespace vcl_fltk
