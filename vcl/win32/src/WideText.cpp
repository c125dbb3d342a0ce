/*
 * Converts between UTF-8 and the system's UTF-16 by asking for the size first and then filling a
 * string of just that size.
 */
#include "WideText.h"

#include <algorithm>
#include <climits>

namespace vcl_win32 {

std::wstring Widen(std::string_view Text) {
    const int N = static_cast<int>(std::min<std::size_t>(Text.size(), INT_MAX / 2));
    // The API takes a length of 0 as an error, so an empty text returns here.
    if (N == 0) return {};
    const int Size = MultiByteToWideChar(CP_UTF8, 0, Text.data(), N, nullptr, 0);
    std::wstring Out(static_cast<std::size_t>(Size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, Text.data(), N, Out.data(), Size);
    return Out;
}

std::string Narrow(std::wstring_view Text) {
    const int N = static_cast<int>(std::min<std::size_t>(Text.size(), INT_MAX / 4));
    if (N == 0) return {};
    const int Size = WideCharToMultiByte(CP_UTF8, 0, Text.data(), N, nullptr, 0, nullptr, nullptr);
    std::string Out(static_cast<std::size_t>(Size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, Text.data(), N, Out.data(), Size, nullptr, nullptr);
    return Out;
}

std::string WindowText(HWND Window) {
    // One unit more for the terminator, which the resize to the copied length drops again.
    std::wstring Text(static_cast<std::size_t>(GetWindowTextLengthW(Window)) + 1, L'\0');
    const int N = GetWindowTextW(Window, Text.data(), static_cast<int>(Text.size()));
    Text.resize(static_cast<std::size_t>(std::max(N, 0)));
    return Narrow(Text);
}

}  // namespace vcl_win32
