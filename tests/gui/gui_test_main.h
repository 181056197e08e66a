#pragma once
// The start of every gui test program: gtest, then wx on the display, then
// the tests. Each program names the wx application class it runs under
// (wxIMPLEMENT_APP_NO_MAIN) before it calls this from its main.
//
// A critical message of the toolkit (GTK, GDK, GLib) is a fault of the
// program: it fails the test that was running, or the whole run when it
// comes between tests.

#include <glib.h>
#include <gtest/gtest.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace gui_test_detail {

// wx's own handler shows a dialog and waits; here an assertion is a failure
// of the running test.
inline void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                         const wxString& msg)
{
    ADD_FAILURE() << "wx assertion failed in " << func << " (" << file << ":" << line << "): " << cond
                  << " " << msg;
}

// The message still goes to the console as it would have, then fails the
// test in hand; outside a test the run's exit status says so. GTK logs
// through GLib's structured log, so the writer sees every message.
inline bool g_bCriticalOutsideATest = false;

inline GLogWriterOutput FailOnCritical(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) {
        std::string domain, message;
        for (gsize i = 0; i < count; ++i) {
            const std::string key = fields[i].key;
            if (key != "GLIB_DOMAIN" && key != "MESSAGE")
                continue;
            const auto* text = static_cast<const char*>(fields[i].value);
            (key == "MESSAGE" ? message : domain) =
                fields[i].length < 0 ? std::string(text) : std::string(text, static_cast<size_t>(fields[i].length));
        }
        if (::testing::UnitTest::GetInstance()->current_test_info())
            ADD_FAILURE() << domain << "-CRITICAL: " << message;
        else
            g_bCriticalOutsideATest = true;
    }
    return g_log_writer_default(level, fields, count, data);
}

inline void InstallCriticalCatcher() { g_log_set_writer_func(FailOnCritical, nullptr, nullptr); }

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
    gui_test_detail::InstallCriticalCatcher();
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wx: is there a display (xvfb-run)?\n");
        return 1;
    }
    int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    if (gui_test_detail::g_bCriticalOutsideATest) {
        std::fprintf(stderr, "a critical toolkit message came outside any test\n");
        result = 1;
    }
    return result;
}
