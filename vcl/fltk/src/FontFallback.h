#pragma once

#include <string_view>

// Text in the current font (fl_font) where it has the glyphs, and in a font
// that fontconfig finds for each character it lacks: Arabic, CJK, emoji and
// the rest, whatever the system has fonts for. Valid UTF-8 only; one line,
// no interpretation of any character. Need the display open.
namespace vcl_fltk {

// The width in pixels.
int FallbackTextWidth(std::string_view Text);

// Draws with the left end of the baseline at (X, Y), in the current colour,
// into the current window.
void DrawFallbackText(std::string_view Text, int X, int Y);

// Makes all the toolkit's text, the edit fields' too, fall back so. Once,
// when the display has been opened.
void UseFallbackFonts();

}  // namespace vcl_fltk
