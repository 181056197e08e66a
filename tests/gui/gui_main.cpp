// One wx start-up for the whole test program; the tests start and stop the
// application itself inside it.

#include "app/ui/app.h"

#include <gtest/gtest.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

wxIMPLEMENT_APP_NO_MAIN(CDuvraApp);

namespace {

// wx's own handler shows a dialog and waits; here an assertion is a failure
// of the running test.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    ADD_FAILURE() << "wx assertion failed in " << func << " (" << file << ":" << line << "): " << cond
                  << " " << msg;
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs at build time, where there is no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // No accessibility bus under Xvfb; without this GTK warns on every run.
    setenv("NO_AT_BRIDGE", "1", 0);
    wxSetAssertHandler(FailOnAssert);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wx: is there a display (xvfb-run)?\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
