// One wx start-up for the whole test program; the tests start and stop the
// application itself inside it.

#include "app/ui/app.h"
#include "tests/gui/gui_test_main.h"

wxIMPLEMENT_APP_NO_MAIN(CDuvraApp);

int main(int argc, char** argv) { return RunGuiTests(argc, argv); }
