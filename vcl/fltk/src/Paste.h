#pragma once

#include <FL/Fl_Input.H>

#include "vcl/WidgetSet.h"

// Pasting into the layer's edit fields. The toolkit's own selection receiver
// cannot be trusted with anything large: it writes an incremental transfer
// through a null buffer (a crash), gives up a transfer at the first unrelated
// event (a silent cut), ends the text at a NUL and waits for the whole of
// it before the loop goes on; its edit field drops trailing blanks and
// control characters from what is pasted. So the fields fetch the selection
// themselves, in the loop, and insert it as it came.
namespace vcl_fltk {

// Pastes the clipboard (Clipboard) or the primary selection into Input: the
// whole text, exactly as the owner sent it (a STRING, Latin-1, as UTF-8),
// at the cursor and over the selected text as they are once it has come;
// or nothing and a beep when it is larger than EditPasteLimit or the owner
// takes more than 5 s for a step of the transfer or 10 s for the whole.
// The transfer runs in the toolkit's loop: the windows repaint and close
// meanwhile, and a paste asked for anew replaces it. An empty selection
// pastes nothing.
void PasteInto(Fl_Input& Input, bool Clipboard);

// Inserts Text as it stands at the cursor, over the selected text; refuses
// it with a beep when it is larger than EditPasteLimit. For FL_PASTE events.
void InsertPasted(Fl_Input& Input, const char* Text, int Length);

// Takes the selection events of the fields' pastes and of drops onto the
// toolkit's windows (whose text goes in as a paste's, the source always
// answered; one sent in pieces is refused with a beep), and keeps the
// toolkit away from replies to transfers the fields gave up on. Once, after
// the display is open.
void GuardSelections();

}  // namespace vcl_fltk
