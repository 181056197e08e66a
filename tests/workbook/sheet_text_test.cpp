#include "workbook/sheet_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kFFFD = "\xEF\xBF\xBD";

TEST(SheetText, ReplacesWhatNoXmlFileMayCarry)
{
    struct Case {
        std::string raw;
        std::string stored;
    };
    const Case cases[] = {
        {"m\xC3\xA8tres", "m\xC3\xA8tres"},                    // valid text stays
        {"a\tb\nc\rd", "a\tb\nc\rd"},                           // the three allowed controls
        {"a\x01z", "a" + kFFFD + "z"},                          // other controls
        {std::string("a\0z", 3), "a" + kFFFD + "z"},
        {"\xEF\xBF\xBE", kFFFD},                                // U+FFFE
        {"caf\xE9 Dive", "caf" + kFFFD + " Dive"},              // a Latin-1 byte
        {"x\xE2\x82", "x" + kFFFD},                             // a cut-off character is one
        {"\xC0\xAF", kFFFD + kFFFD},                            // overlong form
        {"\xED\xA0\x80", kFFFD + kFFFD + kFFFD},                // a surrogate
        {"\xF4\x90\x80\x80", kFFFD + kFFFD + kFFFD + kFFFD},    // above U+10FFFF
        {"\xF0\x9F\x90\xA0", "\xF0\x9F\x90\xA0"},               // outside the BMP is fine
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SheetText(c.raw), c.stored) << c.raw;
        EXPECT_EQ(SheetTextLength(c.raw), SheetTextLength(c.stored)) << c.raw;
    }
    EXPECT_EQ(SheetTextLength("m\xC3\xA8tres"), 6u);
}

TEST(SheetText, CutsAtTheCellLimitOnAWholeCharacter)
{
    EXPECT_EQ(SheetText(std::string(40000, 'a')).size(), kSheetTextMax);
    EXPECT_EQ(SheetText(std::string(kSheetTextMax, 'a')).size(), kSheetTextMax);

    // Characters outside the BMP take two units of the limit each.
    std::string fish;
    for (int i = 0; i < 16384; ++i)
        fish += "\xF0\x9F\x90\xA0";
    EXPECT_EQ(SheetTextLength(fish), 16383u);
    EXPECT_EQ(SheetText(fish).size(), 16383u * 4);
}

TEST(SheetText, SlicesByCharacters)
{
    const std::string text = "Depth in m\xC3\xA8tres";
    EXPECT_EQ(SheetTextSlice(text, 9, 6), "m\xC3\xA8tres");
    EXPECT_EQ(SheetTextSlice(text, 11, 100), "tres");
    EXPECT_EQ(SheetTextSlice(text, 40, 2), "");
}

}  // namespace
