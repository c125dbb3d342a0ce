#pragma once

#include <optional>
#include <vector>

// The ids of the mapped top-level windows on the display named by DISPLAY,
// through a connection of its own; nullopt when the display cannot be
// opened. Kept apart from the forms: Xlib's macros (Button1, Status) clash
// with their names.
std::optional<std::vector<unsigned long>> MappedWindows();
