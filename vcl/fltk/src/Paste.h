#pragma once

#include <FL/Fl_Input.H>

#include <cstddef>

// Pasting into the layer's edit fields. The toolkit's own selection receiver
// cannot be trusted with anything large: it writes an incremental transfer
// through a null buffer (a crash), gives up a transfer at the first unrelated
// event (a silent cut) and ends the text at a NUL; its edit field drops
// trailing blanks and control characters from what is pasted. So the fields
// fetch the selection themselves and insert it as it came.
namespace vcl_fltk {

// The largest paste a field takes, in bytes of UTF-8: a coordinate field
// has no use for more, and up to this much the field, the conversion and the
// error box all stay quick. Anything larger is refused as a whole.
inline constexpr std::size_t PasteLimit = std::size_t{4} << 20;

// Pastes the clipboard (Clipboard) or the primary selection into Input at
// its cursor, over its selected text: the whole text, exactly as the owner
// sent it, or nothing and a beep when it is larger than PasteLimit or the
// owner does not finish sending it within a few seconds. An empty selection
// pastes nothing.
void PasteInto(Fl_Input& Input, bool Clipboard);

// Inserts Text as it stands at the cursor, over the selected text; refuses
// it with a beep when it is larger than PasteLimit. For FL_PASTE events.
void InsertPasted(Fl_Input& Input, const char* Text, int Length);

// Keeps the toolkit away from selection events it would mishandle: replies
// to transfers the fields gave up on, and incremental transfers to the
// toolkit's own windows (drag and drop), which are refused with a beep.
// Once, after the display is open.
void GuardSelections();

}  // namespace vcl_fltk
