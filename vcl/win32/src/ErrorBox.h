#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vcl_win32 {

// Text as short as it must be to fit a box of at most MaxLines lines of
// MaxWidth as Measure gives widths: unchanged if it fits, else with the
// middle of its quoted part (from the first ' to the last) replaced by "…",
// so that it still ends with its own words. A text with no quoted part is
// cut at the end instead.
std::string FitErrorText(const std::string& Text, int MaxWidth, std::size_t MaxLines,
                         const std::function<int(std::string_view)>& Measure);

}  // namespace vcl_win32
