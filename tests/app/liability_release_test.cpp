/*
 * Tests the liability release text and the screen that walks through it. CLiabilityText splits the
 * loaded bytes into pages at form feeds, keeps the offset of the page shown and steps back a page
 * at a time. CLiabilityRelease opens a file at the offset stored under "Liability"/"Code", shows
 * the page in the text control, and on agreeing stores that page's offset and the typed initials.
 * It also picks the file to print. The fixture runs each test against a scripted UI, which records
 * messages, and a folder of its own.
 */
#include "app/liability_release.h"
#include "dialogs/memory_controls.h"
#include "platform/scripted_ui.h"
#include "recording_profile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A failed Load is recorded as a test failure, but the helper still returns the pages so the
// calling test can go on.
CLiabilityText TextOf(const std::string& text)
{
    CLiabilityText pages;
    EXPECT_TRUE(pages.Load(std::vector<char>(text.begin(), text.end())));
    return pages;
}

class LiabilityRelease : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetUI(&ui);
        // The folder name joins the process id and the test name, so tests and runs never share
        // files.
        folder = fs::temp_directory_path() /
                 ("duvra_release_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // The release reads and writes only these two edit controls, so they must exist before any
        // test shows a page.
        controls.AddEdit(kLiabilityText);
        controls.AddEdit(kLiabilityInitials);
    }
    void TearDown() override
    {
        // Clears the UI pointer before the fixture's ui is destroyed.
        SetUI(nullptr);
        fs::remove_all(folder);
    }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    CRecordingProfile profile;
    CScriptedUserInterface ui;
    CMemoryControls controls;
    fs::path folder;
};

}  // namespace

TEST(LiabilityText, PagesEndAtFormFeedsAndBackGoesToThePageBefore)
{
    CLiabilityText pages = TextOf("First page\fSecond page\fThird");
    EXPECT_EQ(pages.GetPage(), "First page");
    EXPECT_FALSE(pages.Back());
    EXPECT_EQ(pages.GetPageOffset(), 0u);

    // "First page\f" takes offsets 0 to 10 and "Second page\f" takes 11 to 22, so offset 23 is the
    // start of "Third".
    pages.StartAt(23);
    EXPECT_EQ(pages.GetPage(), "Third");
    ASSERT_TRUE(pages.Back());
    EXPECT_EQ(pages.GetPage(), "Second page");
    EXPECT_EQ(pages.GetPageOffset(), 11u);
    ASSERT_TRUE(pages.Back());
    EXPECT_EQ(pages.GetPage(), "First page") << "back from the second page starts at the first character";
    EXPECT_EQ(pages.GetPageOffset(), 0u);

    // Two form feeds in a row hold an empty page.
    CLiabilityText gap = TextOf("A\f\fC");
    // In "A\f\fC", C is at 3. Stepping back finds the empty page between the form feeds at 2, then
    // A at 0.
    gap.StartAt(3);
    ASSERT_TRUE(gap.Back());
    EXPECT_EQ(gap.GetPage(), "");
    ASSERT_TRUE(gap.Back());
    EXPECT_EQ(gap.GetPage(), "A");
}

TEST(LiabilityText, StoredOffsetsOutsideTheTextShowTheFirstPage)
{
    const std::string text = "One page without form feeds";
    struct Case {
        long long offset;
        std::size_t page;
        std::string shown;
    };
    // An offset equal to the size gives the empty page after the text. Any offset past that, or a
    // negative one, restarts at offset 0.
    const Case cases[] = {
        {0, 0, text},
        {4, 4, "page without form feeds"},
        {static_cast<long long>(text.size()), text.size(), ""},  // the empty page after the text
        {static_cast<long long>(text.size()) + 1, 0, text},
        {-1, 0, text},
    };
    for (const Case& c : cases) {
        CLiabilityText pages = TextOf(text);
        pages.StartAt(c.offset);
        EXPECT_EQ(pages.GetPageOffset(), c.page) << c.offset;
        EXPECT_EQ(pages.GetPage(), c.shown) << c.offset;
    }
}

TEST(LiabilityText, TakesOneTo65534Bytes)
{
    CLiabilityText pages;
    EXPECT_FALSE(pages.Load({}));
    EXPECT_TRUE(pages.Load(std::vector<char>(1, 'x')));
    EXPECT_TRUE(pages.Load(std::vector<char>(65534, 'x')));
    EXPECT_FALSE(pages.Load(std::vector<char>(65535, 'x')));
    // A refused load also discards the text loaded before, leaving the size at 0.
    EXPECT_EQ(pages.GetSize(), 0u);
}

TEST(DisplayText, ShowsEveryLineEndAsANewLine)
{
    // CR LF, a lone CR and a lone LF each become one LF.
    EXPECT_EQ(DisplayText("a\r\nb\rc\nd"), "a\nb\nc\nd");
}

TEST_F(LiabilityRelease, AgreeingStoresThePageOnViewAndTheTypedInitials)
{
    const std::string text = "Page one\fPage two\fPage three";
    const std::string path = Write(kLiabilityFileName, text);
    profile.WriteProfileString("Liability", "Initials", "OLD");
    // 18 is the offset of "Page three", after two pages of 9 bytes each, "Page one\f" and "Page
    // two\f". Open starts there.
    profile.WriteProfileInt("Liability", "Code", 18);

    CLiabilityRelease release(path);
    ASSERT_TRUE(release.Open());
    release.ShowPage(controls);
    EXPECT_EQ(controls.GetText(kLiabilityText), "Page three");

    controls.SetText(kLiabilityInitials, "JD");
    release.OnAgree(controls);
    EXPECT_EQ(profile.GetProfileString("Liability", "Code"), "18");
    EXPECT_EQ(profile.GetProfileString("Liability", "Initials"), "JD");

    // Back clears the initials: agreeing to an earlier page asks for them again.
    release.OnBack(controls);
    EXPECT_EQ(controls.GetText(kLiabilityText), "Page two");
    EXPECT_EQ(controls.GetText(kLiabilityInitials), "");
    EXPECT_EQ(controls.GetFocus(), kLiabilityInitials);
    controls.SetText(kLiabilityInitials, "A.B.");
    release.OnAgree(controls);
    // 9 is the offset of "Page two", the page shown when the person agreed.
    EXPECT_EQ(profile.GetProfileString("Liability", "Code"), "9");
    EXPECT_EQ(profile.GetProfileString("Liability", "Initials"), "A.B.");

    // The next start opens where the person agreed.
    CLiabilityRelease next(path);
    ASSERT_TRUE(next.Open());
    EXPECT_EQ(next.Text().GetPage(), "Page two");
    EXPECT_TRUE(ui.Messages().empty());
}

TEST_F(LiabilityRelease, BackOnTheFirstPageChangesNothing)
{
    CLiabilityRelease release(Write(kLiabilityFileName, "Only page"));
    ASSERT_TRUE(release.Open());
    release.ShowPage(controls);
    controls.SetText(kLiabilityInitials, "JD");
    release.OnBack(controls);
    EXPECT_EQ(controls.GetText(kLiabilityText), "Only page");
    // Back did nothing on the only page, so the typed initials stay.
    EXPECT_EQ(controls.GetText(kLiabilityInitials), "JD");
}

TEST_F(LiabilityRelease, ATextThatCannotBeShownIsReported)
{
    const std::string cases[] = {
        (folder / "missing.DAT").string(),
        Write("empty.DAT", ""),
        Write("large.DAT", std::string(65535, 'x')),
        folder.string(),  // a folder, not a file
    };
    for (const std::string& path : cases) {
        // Each case is checked against its own message list, so the old messages are cleared
        // first.
        ui.Clear();
        CLiabilityRelease release(path);
        EXPECT_FALSE(release.Open()) << path;
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Could not display the Duvra Liability Release."}) << path;
    }
}

TEST_F(LiabilityRelease, PrintsTheTextFileBesideTheReleaseWhenThereIsOne)
{
    const std::string dat = Write(kLiabilityFileName, "Release\fPage two");
    CLiabilityRelease release(dat);
    // With no text file beside it, the release file itself is printed.
    EXPECT_EQ(release.GetPrintFile(), dat);

    const std::string txt = Write("LIABILIT.TXT", "Printable\r\nrelease\fsecond");
    // Once LIABILIT.TXT exists in the same folder, it is printed instead.
    EXPECT_EQ(release.GetPrintFile(), txt);

    std::vector<std::string> pages;
    ASSERT_TRUE(ReadPrintPages(txt, pages));
    // Print pages split at form feeds, with CR LF shown as LF.
    EXPECT_EQ(pages, (std::vector<std::string>{"Printable\nrelease", "second"}));
    EXPECT_FALSE(ReadPrintPages((folder / "missing.TXT").string(), pages));
}
