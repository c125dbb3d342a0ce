/*
 * Keeps X atoms by name in a map that lives as long as the program, sparing repeated round trips
 * to the server.
 */
#include "Atoms.h"

#include <FL/x.H>

#include <functional>
#include <map>
#include <string>

namespace vcl_fltk {

unsigned long CachedAtom(const char* Name) {
    static std::map<std::string, Atom, std::less<>> Atoms;
    const auto Found = Atoms.find(Name);
    if (Found != Atoms.end()) return Found->second;
    // False makes the server create a missing atom.
    const Atom A = XInternAtom(fl_display, Name, False);
    Atoms.emplace(Name, A);
    return A;
}

}  // namespace vcl_fltk
