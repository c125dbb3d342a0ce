#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vcl_win32 {

// Text laid out for the system's box in at most MaxLines lines of MaxWidth
// as Measure gives widths, the lines joined with '\n': broken as WrapText
// breaks it; if it does not fit, first the middle of its quoted part (from
// the first ' to the last) gives way to "…", so that the message still ends
// with its own words. A text with no quoted part is cut at the end instead.
std::string FitErrorText(const std::string& Text, int MaxWidth, std::size_t MaxLines,
                         const std::function<int(std::string_view)>& Measure);

}  // namespace vcl_win32
