#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vcl/Classes.h"

// Message boxes.

// A modal box: an error icon, Text, and an OK button that has the focus.
// Return, Space, Escape and the close box dismiss it. Text is shown exactly
// as it stands ('@', '&', '%' and the rest mean nothing special), broken
// into lines so that the box fits in the desktop's work area; a text too
// long even for that is cut short with "…". Needs a display; returns when
// the box is dismissed.
void ShowErrorBox(const std::string& Title, const std::string& Text);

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

// A message box on screen, as tests see it (Testing::SetMessageBoxHook).
class TMessageBox {
  public:
    struct TImpl;
    explicit TMessageBox(TImpl& Impl) : Impl_(Impl) {}
    TMessageBox(const TMessageBox&) = delete;

    std::string Title() const;
    // The text as shown, one entry a line.
    std::vector<std::string> Lines() const;
    // Screen rectangles of the box's client area and of its OK button.
    TRect Bounds() const;
    TRect OkBounds() const;
    bool OkFocused() const;
    // Closes the box as its OK button would.
    void Dismiss();

    TImpl& Impl() const { return Impl_; }

  private:
    TImpl& Impl_;
};
