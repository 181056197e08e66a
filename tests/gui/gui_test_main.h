#pragma once
// The start of every gui test program: gtest, then wx on the display, then
// the tests. Each program names the wx application class it runs under
// (wxIMPLEMENT_APP_NO_MAIN) before it calls this from its main.

#include <gtest/gtest.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>

namespace gui_test_detail {

// wx's own handler shows a dialog and waits; here an assertion is a failure
// of the running test.
inline void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                         const wxString& msg)
{
    ADD_FAILURE() << "wx assertion failed in " << func << " (" << file << ":" << line << "): " << cond
                  << " " << msg;
}

}  // namespace gui_test_detail

inline int RunGuiTests(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Test discovery runs at build time, where there is no display.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    // No accessibility bus under Xvfb; without this GTK warns on every run.
    setenv("NO_AT_BRIDGE", "1", 0);
    wxSetAssertHandler(gui_test_detail::FailOnAssert);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wx: is there a display (xvfb-run)?\n");
        return 1;
    }
    const int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
