#pragma once

#include <string>

namespace vcl_win32 {

// The program's file name without directories or ".exe".
const std::string& ProgramName();

// Writes "PROGRAM: Line" and a newline to the standard error, where the
// program has one (started from a console or a shell).
void Complain(const std::string& Line);

}  // namespace vcl_win32
