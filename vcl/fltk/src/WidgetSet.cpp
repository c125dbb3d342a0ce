#include "WidgetSet.h"

#include <FL/Fl.H>

#include "Program.h"
#include "Toolkit.h"

namespace vcl_fltk {

namespace {

// Installed by Wake(): an idle callback keeps the loop from sleeping.
void KeepAwake(void* /*unused*/) {}

}  // namespace

std::string TFltkWidgetSet::ProgramName() {
    return vcl_fltk::ProgramName();
}

void TFltkWidgetSet::Run(const std::function<bool()>& Running) {
    OpenDisplay();
    while (Running())
        Fl::wait(1e20);
    Fl::remove_idle(KeepAwake);
}

void TFltkWidgetSet::Wake() {
    // Called from a timer, the loop's wait would go on to sleep until the
    // next event; the idle callback keeps it from sleeping until Run() has
    // asked again.
    Fl::add_idle(KeepAwake);
}

}  // namespace vcl_fltk

TWidgetSet& WidgetSet() {
    static vcl_fltk::TFltkWidgetSet* const Instance = [] {
        vcl_fltk::EnsureToolkit();
        // Never destroyed, as the application is not.
        return new vcl_fltk::TFltkWidgetSet();
    }();
    return *Instance;
}
