// The window libraries tested on their own, under a plain wx application:
// nothing of the program's start-up is needed to run them.

#include "tests/gui/gui_test_main.h"

#include <wx/app.h>

wxIMPLEMENT_APP_NO_MAIN(wxApp);

int main(int argc, char** argv) { return RunGuiTests(argc, argv); }
