#pragma once

#include <string>

namespace vcl_fltk {

// The program's file name without directories.
const std::string& ProgramName();

}  // namespace vcl_fltk
