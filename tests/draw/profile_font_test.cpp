/*
 * Tests the profile's text form of a font: four comma-separated numbers (height, weight, italic,
 * underline), then an optional colon and face name. ParseFontEntry reads it into an existing
 * LOGFONT; FormatFontEntry and WriteFontToProfile write it. ReadFontFromProfile leaves the font as
 * it is when the key is missing, and the table font is loaded and saved through the same form.
 * GetStandInFace chooses a Liberation face from the face name first and the font family second.
 */
#include "draw/profile_font.h"
#include "tests/app/recording_profile.h"

#include <gtest/gtest.h>

namespace {

LOGFONT DefaultFont()
{
    LOGFONT font;
    font.lfHeight = -13;
    font.lfWeight = 400;
    // Strike-out and charset get values no entry carries, so each case can see that parsing leaves
    // them alone.
    font.lfStrikeOut = 1;
    font.lfCharSet = 2;
    SetFaceName(font, "Courier New");
    return font;
}

}  // namespace

TEST(FontEntry, ReadsFourNumbersAndTheFaceOrNothing)
{
    struct Case {
        const char* entry;
        int height, weight, italic, underline;
        const char* face;
    };
    // Only the first colon ends the numbers: all after it is the face, colons included. A space
    // before a number is accepted, and a trailing colon gives an empty face.
    const Case cases[] = {
        {"-16,700,255,0:Arial", -16, 700, 255, 0, "Arial"},
        {"12,400,1,1", 12, 400, 1, 1, "Courier New"},  // no face: the default's stays
        {"-10, 300,0,1:Liberation Sans:Bold", -10, 300, 0, 1, "Liberation Sans:Bold"},
        {"8,400,256,257:Mono", 8, 400, 0, 1, "Mono"},  // bytes take the low byte
        {"12,400,1,1:", 12, 400, 1, 1, ""},
        // Incomplete entries leave the default whole, face name included.
        {"Arial", -13, 400, 0, 0, "Courier New"},
        {"12,400,1:Arial", -13, 400, 0, 0, "Courier New"},
        {"12;400;1;1:Arial", -13, 400, 0, 0, "Courier New"},
        {"", -13, 400, 0, 0, "Courier New"},
    };
    for (const Case& c : cases) {
        LOGFONT font = DefaultFont();
        ParseFontEntry(c.entry, font);
        EXPECT_EQ(font.lfHeight, c.height) << c.entry;
        EXPECT_EQ(font.lfWeight, c.weight) << c.entry;
        EXPECT_EQ(font.lfItalic, c.italic) << c.entry;
        EXPECT_EQ(font.lfUnderline, c.underline) << c.entry;
        EXPECT_EQ(GetFaceName(font), c.face) << c.entry;
        EXPECT_EQ(font.lfStrikeOut, 1) << "fields that are not stored keep their values";
        EXPECT_EQ(font.lfCharSet, 2);
    }
}

TEST(FontEntry, LongFaceNamesAreCutTo31Characters)
{
    LOGFONT font = DefaultFont();
    const std::string forty(40, 'F');
    // The entry still parses when the face is too long; only the face is shortened.
    ASSERT_TRUE(ParseFontEntry("1,2,3,4:" + forty, font));
    EXPECT_EQ(GetFaceName(font), forty.substr(0, 31));
}

TEST(FontEntry, WriterAndReaderAgree)
{
    CRecordingProfile profile;
    LOGFONT font = DefaultFont();
    font.lfItalic = 255;
    font.lfUnderline = 1;
    WriteFontToProfile("Options", "LabelFont", font);
    // Italic 255 is written as the number itself, not as a flag of 1.
    EXPECT_EQ(profile.GetProfileString("Options", "LabelFont"), "-13,400,255,1:Courier New");

    LOGFONT back;
    ReadFontFromProfile("Options", "LabelFont", back);
    // Only the formatted forms are compared, so only the fields the entry stores need to agree.
    EXPECT_EQ(FormatFontEntry(back), FormatFontEntry(font));

    LOGFONT untouched = DefaultFont();
    ReadFontFromProfile("Options", "Missing", untouched);
    // A missing key leaves the font as it was. The strike-out that DefaultFont sets is not part of
    // the entry.
    EXPECT_EQ(FormatFontEntry(untouched), "-13,400,0,0:Courier New");
}

TEST(TableFont, DefaultsToCourierNewAndIsWrittenBack)
{
    CRecordingProfile profile;
    // g_lfTableFont is global, so it is emptied before the test and again after it. Loading into
    // an empty font shows that the defaults come from LoadTableFont.
    g_lfTableFont = LOGFONT{};
    LoadTableFont();
    EXPECT_EQ(GetFaceName(g_lfTableFont), "Courier New");
    EXPECT_EQ(g_lfTableFont.lfWeight, 400);
    EXPECT_EQ(g_lfTableFont.lfHeight, -13);
    SaveTableFont();
    EXPECT_EQ(profile.GetProfileString("Table", "TableFont"), "-13,400,0,0:Courier New");

    // An entry already in the profile wins over the default.
    profile.WriteProfileString("Table", "TableFont", "-16,700,255,0:Arial");
    LoadTableFont();
    EXPECT_EQ(GetFaceName(g_lfTableFont), "Arial");
    EXPECT_EQ(g_lfTableFont.lfItalic, 255);
    g_lfTableFont = LOGFONT{};
}

TEST(FontEntry, FacesAreDrawnInTheirMetricCompatibleStandIns)
{
    struct Case {
        const char* face;
        BYTE pitchAndFamily;
        const char* standIn;
    };
    // Faces match regardless of case. With no face, the family's high nibble decides: 0x10 serif,
    // 0x20 sans, 0x30 mono. A face that matches nothing, like Wingdings, gets Liberation Sans even
    // with a serif family.
    const Case cases[] = {
        {"Arial", 0, "Liberation Sans"},
        {"courier NEW", 0, "Liberation Mono"},
        {"Times New Roman", 0x30, "Liberation Serif"},  // the face wins over the family
        {"", 0x10, "Liberation Serif"},
        {"", 0x31, "Liberation Mono"},  // the pitch bits do not matter
        {"", 0x20, "Liberation Sans"},
        {"Wingdings", 0x10, "Liberation Sans"},
    };
    for (const Case& c : cases) {
        LOGFONT font;
        SetFaceName(font, c.face);
        font.lfPitchAndFamily = c.pitchAndFamily;
        // int{} makes the stream print the byte as a number, not as a character.
        EXPECT_EQ(GetStandInFace(font), c.standIn) << c.face << " " << int{c.pitchAndFamily};
    }
}
