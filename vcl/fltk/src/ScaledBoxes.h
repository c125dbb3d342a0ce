#pragma once

#include <FL/Enumerations.H>

namespace vcl_fltk {

// The toolkit draws the bevels of its boxes one pixel a ring at every scale.
// For FL_UP_BOX, FL_DOWN_BOX, FL_THIN_UP_BOX and FL_THIN_DOWN_BOX this gives
// box types whose rings are DesktopScale().PenWidth(1) pixels each, in the
// same greys, fl_down() of the up one being the down one; at scale 1 the
// toolkit's own. Needs no display.
Fl_Boxtype ScaledBox(Fl_Boxtype Box);

}  // namespace vcl_fltk
