#include "platform/profile.h"

#include <gtest/gtest.h>

TEST(MemoryProfile, ReadsBackWhatWasWrittenAndDefaultsOtherwise)
{
    CMemoryProfile p;
    EXPECT_EQ(p.GetProfileInt("Options", "Grid", 7), 7);
    EXPECT_EQ(p.GetProfileString("Options", "Font", "Arial"), "Arial");
    p.WriteProfileInt("Options", "Grid", -3);
    p.WriteProfileString("Options", "Font", "Courier New");
    EXPECT_EQ(p.GetProfileInt("Options", "Grid", 7), -3);
    EXPECT_EQ(p.GetProfileString("Options", "Font"), "Courier New");
    EXPECT_EQ(p.GetProfileString("Other", "Font", "x"), "x");
}

TEST(MemoryProfile, IntegersReadLikeStoredSettings)
{
    CMemoryProfile p;
    const std::pair<const char*, int> cases[] = {{"12abc", 12}, {"abc", 0}, {"", 0}, {" 42", 42}, {"+5", 5}};
    for (auto [text, value] : cases) {
        p.WriteProfileString("S", "K", text);
        EXPECT_EQ(p.GetProfileInt("S", "K", 99), value) << text;
    }
}

TEST(Profile, InstalledProfileServesTheFreeFunctions)
{
    CMemoryProfile mine;
    SetProfile(&mine);
    WriteProfileString("Template", "Default", "/x/DEFAULT.DPT");
    EXPECT_EQ(mine.GetProfileString("Template", "Default"), "/x/DEFAULT.DPT");
    SetProfile(nullptr);
    EXPECT_FALSE(&GetProfile() == &mine);
}
