#pragma once

#include <string>
#include <string_view>

#include "System.h"

namespace vcl_win32 {

// UTF-8 ↔ UTF-16. An invalid sequence becomes U+FFFD and the rest is kept.
std::wstring Widen(std::string_view Text);
std::string Narrow(std::wstring_view Text);

std::string WindowText(HWND Window);

}  // namespace vcl_win32
