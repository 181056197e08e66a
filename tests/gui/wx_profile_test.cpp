/*
 * Tests CWxProfile, which keeps sectioned key/value settings in a file at the path it is given.
 * One instance writes and is destroyed, and a fresh instance on the same path must read every
 * value back. A file written by hand must give the same numbers that CMemoryProfile gives for the
 * same text. The fixture gives each test an empty temporary folder, removed before and after the
 * test. The profile path points into a config subfolder that does not exist yet, so the first
 * write has to create it.
 */
#include "app/ui/wx_profile.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class WxProfile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs and separate tests from sharing a
        // folder.
        folder = fs::temp_directory_path() /
                 ("duvra_profile_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears anything left by an earlier run that was cut short, so each test starts without a
        // file.
        fs::remove_all(folder);
        // The config folder does not exist yet on a first start.
        path = (folder / "config" / "duvra.ini").string();
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    std::string path;
};

}  // namespace

TEST_F(WxProfile, ValuesSurviveIntoTheNextSession)
{
    // These values cover what a plain key=value file can lose: a dollar sign that must stay
    // literal, leading and trailing spaces, a backslash and a tab, quotes, a non-ASCII letter and
    // an empty value.
    const std::pair<const char*, std::string> strings[] = {
        {"HomeDir", "$HOME/x"},  // taken as written, never expanded
        {"Braced", "${HOME}/dives"},
        {"Dives", "/home/taucher/Tauchg\u00e4nge"},
        {"Spaced", "  padded  "},
        {"Backslash", "a\\b\tc"},
        {"Quoted", "\"quoted\""},
        {"Empty", ""},
    };
    {
        // The instance lives only inside this block, so the read-back below depends only on what
        // reached the file.
        CWxProfile profile(path);
        for (const auto& [key, value] : strings)
            EXPECT_TRUE(profile.WriteProfileString("Settings", key, value));
        EXPECT_TRUE(profile.WriteProfileInt("Settings", "Units", 1));
        EXPECT_TRUE(profile.WriteProfileInt("Settings", "Negative", -42));
        EXPECT_TRUE(profile.WriteProfileInt("Settings", "Largest", INT_MAX));
        // The same key in another section keeps its own value: 7 here against 1 under Settings.
        EXPECT_TRUE(profile.WriteProfileInt("Window", "Units", 7));
    }
    ASSERT_TRUE(fs::exists(path));

    CWxProfile profile(path);
    for (const auto& [key, value] : strings)
        EXPECT_EQ(profile.GetProfileString("Settings", key, "missing"), value) << key;
    EXPECT_EQ(profile.GetProfileInt("Settings", "Units", -1), 1);
    EXPECT_EQ(profile.GetProfileInt("Settings", "Negative", 0), -42);
    EXPECT_EQ(profile.GetProfileInt("Settings", "Largest", 0), INT_MAX);
    EXPECT_EQ(profile.GetProfileInt("Window", "Units", -1), 7);
    // An absent key gives the default back, and the next line checks the same for an absent
    // section.
    EXPECT_EQ(profile.GetProfileInt("Settings", "Absent", 33), 33);
    EXPECT_EQ(profile.GetProfileString("Absent", "Units", "dflt"), "dflt");
}

// A file the person edited by hand: nothing in it is expanded, and numbers
// read the way the in-memory stand-in reads them.
TEST_F(WxProfile, HandWrittenFileReadsLikeTheStandIn)
{
    // This test writes the file itself, so it must create the config folder that the fixture only
    // names.
    fs::create_directories(fs::path(path).parent_path());
    const std::pair<const char*, const char*> entries[] = {
        {"HomeDir", "$HOME/dives"}, {"Plain", "12"},  {"Padded", " 7"},    {"Plus", "+5"},   {"Minus", "-3"},
        {"Text", "abc"},            {"Trailing", "12abc"}, {"Blank", ""}, {"Huge", "99999999999"},
    };
    {
        std::ofstream file(path);
        file << "[Settings]\n";
        for (const auto& [key, value] : entries)
            file << key << "=" << value << "\n";
    }

    CWxProfile profile(path);
    CMemoryProfile standIn;
    EXPECT_EQ(profile.GetProfileString("Settings", "HomeDir"), "$HOME/dives");
    for (const auto& [key, value] : entries) {
        standIn.WriteProfileString("Settings", key, value);
        // Each raw text goes through both readers with the same default of -99, so cases such as
        // "abc", "12abc", "" or "99999999999" must come out alike, whatever either reader makes of
        // them.
        EXPECT_EQ(profile.GetProfileInt("Settings", key, -99), standIn.GetProfileInt("Settings", key, -99))
            << key << "=" << value;
    }
}
