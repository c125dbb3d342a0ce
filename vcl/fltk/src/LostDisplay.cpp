/*
 * Installs an Xlib I/O error handler that names the program and display on stderr, then ends the
 * process instead of returning.
 */
#include "LostDisplay.h"

#include <FL/x.H>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "Toolkit.h"

namespace vcl_fltk {

namespace {

int Lost(Display* D) {
    std::fprintf(stderr, "%s: lost the connection to the display %s\n", ProgramName().c_str(),
                 DisplayString(D));
    _exit(EXIT_FAILURE);
}

}  // namespace

void ReportLostDisplay() {
    XSetIOErrorHandler(Lost);
}

}  // namespace vcl_fltk
