#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Message boxes: how their text is laid out.

// Text broken into lines no wider than MaxWidth as Measure gives widths:
// at the last space that keeps a line within MaxWidth (the space is
// dropped), else inside a word between two characters (a UTF-8 sequence
// stays whole); '\n' always ends a line. A line holds at least one character
// even if that is wider than MaxWidth. At most MaxLines lines: if text is
// left over, the last line is shortened until it fits with "…" appended.
// Pure; needs no display.
std::vector<std::string> WrapText(std::string_view Text, int MaxWidth,
                                  const std::function<int(std::string_view)>& Measure,
                                  std::size_t MaxLines = static_cast<std::size_t>(-1));
