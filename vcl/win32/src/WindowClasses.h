#pragma once

#include "System.h"

namespace vcl_win32 {

// Window classes of our own: forms, panels, images; and a hidden window
// that holds controls no container has taken yet and receives wake-ups.
inline constexpr const wchar_t* FormClass = L"ClipdemoForm";
inline constexpr const wchar_t* PanelClass = L"ClipdemoPanel";
inline constexpr const wchar_t* ImageClass = L"ClipdemoImage";
// Registered on first use.
HWND Parking();
HWND CreateOwn(const wchar_t* Class, DWORD Style, DWORD ExStyle, HWND Parent);

}  // namespace vcl_win32
