#pragma once

#include <string>
#include <string_view>

namespace vcl_fltk {

// One line of UTF-8 in the order its glyphs are drawn, left to right: the
// Unicode bidirectional algorithm (FriBidi) on a left-to-right line, Arabic
// joined into its presentation forms, the bidi controls taken out. A line
// with nothing right-to-left in it, or that is not valid UTF-8, comes back
// as it is. The toolkit draws every text in the order stored.
std::string VisualLine(std::string_view Logical);

}  // namespace vcl_fltk
