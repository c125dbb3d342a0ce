// The layer's test form as a program, for the shell tests (x11_form.sh,
// no_display.sh): Space on the focused button converts "abc" and so brings
// up the error box; the close button ends the program.
#include <cstdio>
#include <exception>

#include "TestForms.h"

TTestForm* TestForm = nullptr;

int main() {
    try {
        Application->Initialize();
        Application->CreateForm(TestFormDescription, TestForm);
        Application->Run();
    } catch (const std::exception& E) {
        std::fprintf(stderr, "vcl_layer_demo: %s\n", E.what());
        return 1;
    }
    return 0;
}
