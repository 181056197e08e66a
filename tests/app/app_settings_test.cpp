/*
 * Tests the application's stored settings against a recording profile that logs every write. The
 * tests cover switches read with their defaults or stored values, exit saving only once the stored
 * settings were loaded and then in a fixed section order, the recent-file list bounded by a count,
 * and the file named on the command line. In each test the profile is built before the settings
 * that read it.
 */
#include "app/app_settings.h"
#include "draw/profile_font.h"
#include "model/template_data.h"
#include "model/unit_labels.h"
#include "platform/scripted_ui.h"
#include "recording_profile.h"

#include <gtest/gtest.h>

TEST(AppSettings, SwitchesAreReadWithTheirDefaults)
{
    {
        // With nothing stored, the defaults are IgnoreRGBM off and 3DView on.
        CRecordingProfile profile;
        CAppSettings settings;
        settings.ReadSwitches();
        EXPECT_FALSE(settings.m_bIgnoreRGBM);
        EXPECT_TRUE(settings.m_b3DView);
    }
    // A second profile, made after the first block's has gone; its stored values flip both
    // switches.
    CRecordingProfile profile;
    profile.WriteProfileInt("Debug", "IgnoreRGBM", 1);
    profile.WriteProfileInt("Options", "3DView", 0);
    CAppSettings settings;
    settings.ReadSwitches();
    EXPECT_TRUE(settings.m_bIgnoreRGBM);
    EXPECT_FALSE(settings.m_b3DView);
}

// An exit forced before the stored settings were read must not overwrite
// them with defaults; once read, they are all written back, in order.
TEST(AppSettings, ExitWritesTheStoredSettingsOnlyOnceTheyWereRead)
{
    // A scripted user interface is installed for this test and removed at its end.
    CScriptedUserInterface ui;
    SetUI(&ui);
    {
        CRecordingProfile profile;
        CAppSettings settings;
        settings.m_b3DView = false;
        // Without LoadStoredSettings, only the Options section is written, carrying the changed
        // 3DView as 0.
        settings.SaveAtExit();
        EXPECT_EQ(profile.SectionsWritten(), std::vector<std::string>{"Options"});
        EXPECT_EQ(profile.GetProfileInt("Options", "3DView", -1), 0);
    }
    {
        CRecordingProfile profile;
        profile.WriteProfileString("Template", "Default", "");
        profile.WriteProfileString("PageSetup", "Header", "Plan &f");
        // Clearing the log after seeding means every write counted from here on comes from the
        // settings.
        profile.m_writes.clear();

        CAppSettings settings;
        settings.ReadSwitches();
        // Loading takes the stored header and, with no table font stored, leaves that font at
        // Courier New.
        settings.LoadStoredSettings();
        EXPECT_TRUE(settings.m_bInitialised);
        EXPECT_EQ(settings.m_pageSetup.m_strHeader, "Plan &f");
        EXPECT_EQ(GetFaceName(g_lfTableFont), "Courier New");
        EXPECT_TRUE(profile.m_writes.empty()) << "start-up only reads";

        settings.SaveAtExit();
        // Options is written first and last, with the table, the two unit sections, the template
        // and the page setup between. 3DView comes back as 1 because ReadSwitches set it and
        // nothing changed it.
        const std::vector<std::string> order = {"Options",  "Table",     "ImperialUnits", "MetricUnits",
                                                "Template", "PageSetup", "Options"};
        EXPECT_EQ(profile.SectionsWritten(), order);
        EXPECT_EQ(profile.GetProfileString("PageSetup", "Header"), "Plan &f");
        EXPECT_EQ(profile.GetProfileString("Table", "TableFont"), "-13,400,0,0:Courier New");
        EXPECT_EQ(profile.GetProfileInt("Options", "3DView", -1), 1);
    }
    SetUI(nullptr);
}

TEST(RecentFiles, FourEntriesMostRecentFirst)
{
    CRecordingProfile profile;
    // Two names with room for four: File1 holds the newest, and File4 is written even though only
    // two names were given.
    SaveRecentFiles({"/dives/b.DPD", "/dives/a.DPD"}, 4);
    EXPECT_EQ(profile.GetProfileString("Recent File List", "File1"), "/dives/b.DPD");
    EXPECT_TRUE(profile.Has("Recent File List", "File4"));
    EXPECT_EQ(LoadRecentFiles(4), (std::vector<std::string>{"/dives/b.DPD", "/dives/a.DPD"}));

    // Filling File3 makes three names read back, while a limit of two reads only two.
    profile.WriteProfileString("Recent File List", "File3", "/dives/c.DPD");
    EXPECT_EQ(LoadRecentFiles(4).size(), 3u);
    EXPECT_EQ(LoadRecentFiles(2).size(), 2u);
}

TEST(CommandLine, TheFileIsTheFirstArgumentQuotedOrNot)
{
    using Args = std::vector<std::string>;
    EXPECT_EQ(GetCommandLineFile(Args{"reef.DPD"}), "reef.DPD");
    EXPECT_EQ(GetCommandLineFile(Args{"My Dives/reef.DPD"}), "My Dives/reef.DPD");
    EXPECT_EQ(GetCommandLineFile(Args{"\"My Dives/reef.DPD\""}), "My Dives/reef.DPD");
    EXPECT_EQ(GetCommandLineFile(Args{"first.DPD", "second.DPD"}), "first.DPD");
    // A path far longer than 260 characters comes back whole.
    const std::string deep = "/" + std::string(300, 'd') + "/reef.DPD";  // far beyond 260 characters
    EXPECT_EQ(GetCommandLineFile(Args{deep}), deep);
    // No argument, an empty one, or a pair of bare quotes gives no file.
    EXPECT_EQ(GetCommandLineFile(Args{}), std::nullopt);
    EXPECT_EQ(GetCommandLineFile(Args{""}), std::nullopt);
    EXPECT_EQ(GetCommandLineFile(Args{"\"\""}), std::nullopt);
}
