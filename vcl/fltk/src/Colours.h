/*
 * Declares the conversion from the VCL's TColor to FLTK's Fl_Color.
 */
#pragma once

#include <FL/Enumerations.H>

#include "vcl/Graphics.h"

namespace vcl_fltk {

Fl_Color ToFl(TColor C);

}  // namespace vcl_fltk
