#include <cstdio>
#include <cstdlib>
#include <exception>

#include "Form1Description.h"
#include "TForm1.h"
#include "vcl/Forms.h"

int main() {
    try {
        Application->Initialize();
        Application->CreateForm(Form1Description, Form1);
        Application->Run();
    } catch (const std::exception& E) {
        // Only a form that cannot be built gets here; handlers' errors are
        // the application's to show.
        std::fprintf(stderr, "%s: %s\n", Application->Title.c_str(), E.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
