/*
 * Drives CPageSetupSettings through in-memory dialog controls and a recording profile.
 * LoadSettings reads the PageSetup keys, DoDataExchange moves the values into the controls (false)
 * or back out of them (true), and SaveSettings writes them. The tests check the defaults on a
 * first run, the order of the four writes, and what a stored time that matches no button and an
 * empty footer become.
 */
#include "dialogs/memory_controls.h"
#include "draw/page_setup.h"
#include "tests/app/recording_profile.h"

#include <gtest/gtest.h>

namespace {

CMemoryControls PageSetupControls()
{
    CMemoryControls controls;
    controls.AddEdit(kPageSetupHeader);
    // Two buttons a group, so a stored time such as 7 shows with no button selected.
    controls.AddRadioGroup(kPageSetupHeaderFileTime, 2);
    controls.AddEdit(kPageSetupFooter);
    controls.AddRadioGroup(kPageSetupFooterFileTime, 2);
    return controls;
}

}  // namespace

TEST(PageSetup, FirstRunShowsTheDefaultsAndExitWritesAllFourKeys)
{
    CRecordingProfile profile;
    CPageSetupSettings settings;
    // Before loading, the header time is kPageTimeNone. With no keys stored, LoadSettings replaces
    // it with kPageTimeFile, as the radio check below shows.
    EXPECT_EQ(settings.m_nHeaderTime, kPageTimeNone);
    settings.LoadSettings();

    CMemoryControls controls = PageSetupControls();
    ASSERT_TRUE(UpdateData(controls, false, [&](CDataExchange& dx) { settings.DoDataExchange(dx); }));
    EXPECT_EQ(controls.GetText(kPageSetupHeader), "File: &f");
    EXPECT_EQ(controls.GetText(kPageSetupFooter), "Page: &p");
    EXPECT_EQ(controls.GetRadioIndex(kPageSetupHeaderFileTime), kPageTimeFile);
    EXPECT_EQ(controls.GetRadioIndex(kPageSetupFooterFileTime), kPageTimeFile);

    settings.SaveSettings();
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"PageSetup", "Header"}, {"PageSetup", "Footer"}, {"PageSetup", "HeaderTime"}, {"PageSetup", "FooterTime"}};
    // The comparison covers order as well: both texts are written before both times.
    EXPECT_EQ(profile.m_writes, expected);
    EXPECT_EQ(profile.GetProfileString("PageSetup", "Footer"), "Page: &p");
}

TEST(PageSetup, OkTakesTheFieldsAnEmptyFooterAndNoSelectedTime)
{
    CRecordingProfile profile;
    profile.WriteProfileInt("PageSetup", "HeaderTime", 7);  // selects no button
    CPageSetupSettings settings;
    settings.LoadSettings();

    CMemoryControls controls = PageSetupControls();
    ASSERT_TRUE(UpdateData(controls, false, [&](CDataExchange& dx) { settings.DoDataExchange(dx); }));
    EXPECT_EQ(controls.GetRadioIndex(kPageSetupHeaderFileTime), -1);

    controls.SetText(kPageSetupFooter, "");
    controls.SetRadioIndex(kPageSetupFooterFileTime, kPageTimeSystem);
    ASSERT_TRUE(UpdateData(controls, true, [&](CDataExchange& dx) { settings.DoDataExchange(dx); }));
    EXPECT_EQ(settings.m_strFooter, "");
    EXPECT_EQ(settings.m_nFooterTime, kPageTimeSystem);
    // A group read back with no button selected stores kPageTimeNone, which SaveSettings writes as
    // -1.
    EXPECT_EQ(settings.m_nHeaderTime, kPageTimeNone);

    settings.SaveSettings();
    EXPECT_TRUE(profile.Has("PageSetup", "Footer"));
    // The "absent" fallback tells an empty stored footer apart from a missing key.
    EXPECT_EQ(profile.GetProfileString("PageSetup", "Footer", "absent"), "");
    EXPECT_EQ(profile.GetProfileInt("PageSetup", "HeaderTime", 0), -1);
}
