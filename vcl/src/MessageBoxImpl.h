/*
 * Keeps a message box's FLTK window and widget pointers, null at first, with its title and text
 * lines, where Testing.cpp can reach them.
 */
#pragma once

#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include <functional>
#include <string>
#include <vector>

#include "vcl/Dialogs.h"

struct TMessageBox::TImpl {
    Fl_Window* Window = nullptr;
    Fl_Widget* Ok = nullptr;
    std::string Title;
    std::vector<std::string> Lines;
};

namespace vcl_detail {

// Testing::SetMessageBoxHook's hook.
extern std::function<void(TMessageBox&)> MessageBoxHook;

}  // namespace vcl_detail
