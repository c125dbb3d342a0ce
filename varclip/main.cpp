#include <cstdio>
#include <exception>

#include "Form1Description.h"
#include "TForm1.h"
#include "vcl/Forms.h"

int main() {
    // Errors inside handlers are the application's to show; one that escapes
    // start-up or the loop ends the program with a message, not terminate().
    try {
        Application->Initialize();
        Application->CreateForm(Form1Description, Form1);
        Application->Run();
    } catch (const std::exception& E) {
        std::fprintf(stderr, "varclip: %s\n", E.what());
        return 1;
    }
    return 0;
}
