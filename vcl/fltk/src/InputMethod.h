#pragma once

#include <FL/Fl_Window.H>

namespace vcl_fltk {

// The X input method (dead keys, compose sequences, input servers), opened
// on first need instead of at start: opening it loads the X locale and
// parses the locale's whole compose table, about 9 ms and half a megabyte.
// The toolkit never opens one of its own: the backend's link options send
// its XOpenIM to one that fails. Until ours is open, keys are looked up
// plainly.

// Opens the input method and its input context, once; Window (shown or not)
// is where the keys come from. Nothing without a display.
void OpenInputMethod(Fl_Window* Window);

// A system handler of the toolkit's, before it sees an X event: opens the
// input method on the first key press, and ends the events the input method
// takes (a dead key, a key inside a compose sequence, an input server's
// traffic).
int FilterThroughInputMethod(void* Event, void* Data);

// The toolkit's event dispatch: gives a key the text the input method makes
// of it, and follows the keyboard focus from window to window.
int DispatchThroughInputMethod(int Event, Fl_Window* Window);

}  // namespace vcl_fltk
