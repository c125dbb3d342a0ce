#pragma once

#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Widget.H>

#include <string>
#include <vector>

namespace vcl_fltk {

// The window of an error box while it is on screen.
class TErrorBoxWindow : public Fl_Double_Window {
  public:
    using Fl_Double_Window::Fl_Double_Window;

    std::string Title;
    std::vector<std::string> Lines;  // as shown
    Fl_Widget* Ok = nullptr;
};

}  // namespace vcl_fltk
