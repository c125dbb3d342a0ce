#pragma once

#include <FL/Enumerations.H>
#include <FL/Fl.H>
#include <FL/Fl_Button.H>

#include "ScaledBoxes.h"
#include "Toolkit.h"

namespace vcl_fltk {

// A push button with a literal label that Enter clicks while it has the
// focus, as Space does (the toolkit's groups would otherwise take Enter for
// navigation). The buttons' peers and the error box's OK button.
class TPushButton : public Fl_Button {
  public:
    TPushButton() : Fl_Button(0, 0, 75, 25) {
        labeltype(LiteralLabel);
        box(ScaledBox(FL_UP_BOX));
    }

    int handle(int Event) override {
        if (Event == FL_KEYBOARD && Fl::focus() == this &&
            (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter) &&
            (Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META)) == 0) {
            do_callback();
            return 1;
        }
        return Fl_Button::handle(Event);
    }
};

}  // namespace vcl_fltk
