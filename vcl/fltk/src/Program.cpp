/*
 * Copies the C library's short program name once, on first use.
 */
#include "Program.h"

#include <cerrno>

namespace vcl_fltk {

const std::string& ProgramName() {
    static const std::string Name = program_invocation_short_name;
    return Name;
}

}  // namespace vcl_fltk
