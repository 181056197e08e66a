/*
 * Tests the settings store: CMemoryProfile keeps strings per section and key, integers are read
 * from those strings through ParseProfileInt, and the free functions act on whatever profile
 * SetProfile installed.
 */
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
    // A key that exists but holds no number reads 0, not the default 99; the default applies only
    // to missing keys.
    const std::pair<const char*, int> cases[] = {{"12abc", 12}, {"abc", 0}, {"", 0}, {" 42", 42}, {"+5", 5}};
    for (auto [text, value] : cases) {
        p.WriteProfileString("S", "K", text);
        EXPECT_EQ(p.GetProfileInt("S", "K", 99), value) << text;
    }
}

// The one reading of a stored integer that every profile shares.
TEST(ProfileInt, ReadsLeadingDigitsAndRefusesTheRestAsZero)
{
    // Parsing skips leading blanks, takes one optional sign and stops at the first non-digit, so
    // 1.9 gives 1 and 0x1F gives 0; 2147483648, one past int's range, gives 0 instead of wrapping.
    const std::pair<const char*, int> cases[] = {
        {"42", 42}, {" \t42", 42}, {"+5", 5}, {"-3", -3}, {"7 apples", 7}, {"1.9", 1}, {"0x1F", 0},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        // Refused: nothing, no number first, a sign alone or twice, a number
        // past int's range.
        {"", 0}, {" \t ", 0}, {"abc", 0}, {"+", 0}, {"++5", 0}, {"- 3", 0}, {"2147483648", 0},
        {"99999999999", 0},
    };
    for (auto [text, value] : cases)
        EXPECT_EQ(ParseProfileInt(text), value) << '"' << text << '"';
}

TEST(Profile, InstalledProfileServesTheFreeFunctions)
{
    CMemoryProfile mine;
    SetProfile(&mine);
    WriteProfileString("Template", "Default", "/x/DEFAULT.DPT");
    EXPECT_EQ(mine.GetProfileString("Template", "Default"), "/x/DEFAULT.DPT");
    SetProfile(nullptr);
    // Clearing the profile makes GetProfile return some other object than the one installed
    // before.
    EXPECT_FALSE(&GetProfile() == &mine);
}
