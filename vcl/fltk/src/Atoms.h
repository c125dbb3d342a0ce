#pragma once

namespace vcl_fltk {

// An atom of the display, looked up once.
unsigned long CachedAtom(const char* Name);

}  // namespace vcl_fltk
