/*
 * Checks how window captions and Window menu entries are built from a plan's title: the result of
 * WindowNumber goes into WindowTitle, and MainFrameTitle and WindowListEntry take titles of that
 * form.
 */
#include "app/window_titles.h"

#include <gtest/gtest.h>

TEST(WindowTitles, NumberEveryWindowOfADocumentWithSeveral)
{
    const std::string plan = "Dive2.DPD [Template=DEFAULT]";
    struct Case {
        int index, windows;
        bool modified;
        const char* title;
    };
    // A lone window carries no number, while with several, index 0 of 3 becomes ":1". The modified
    // asterisk follows the number, as in ":3*".
    const Case cases[] = {
        {0, 1, false, "Dive2.DPD [Template=DEFAULT]"},
        {0, 1, true, "Dive2.DPD [Template=DEFAULT]*"},
        {0, 3, false, "Dive2.DPD [Template=DEFAULT]:1"},
        {1, 3, false, "Dive2.DPD [Template=DEFAULT]:2"},
        {2, 3, true, "Dive2.DPD [Template=DEFAULT]:3*"},
        {11, 12, false, "Dive2.DPD [Template=DEFAULT]:12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WindowTitle(plan, WindowNumber(c.index, c.windows), c.modified), c.title)
            << c.index << " of " << c.windows;
}

TEST(WindowTitles, MainFrameNamesTheWindowInFront)
{
    EXPECT_EQ(MainFrameTitle("Duvra", "Dive2.DPD [Template=DEFAULT]:2"), "Duvra - Dive2.DPD [Template=DEFAULT]:2");
    EXPECT_EQ(MainFrameTitle("Duvra", ""), "Duvra");
}

TEST(WindowTitles, WindowMenuEntriesTakeAKeyForTheFirstNine)
{
    EXPECT_EQ(WindowListEntry(0, "Dive1 [Template=DEFAULT]"), "&1 Dive1 [Template=DEFAULT]");
    EXPECT_EQ(WindowListEntry(8, "Dive1 [Template=DEFAULT]:9"), "&9 Dive1 [Template=DEFAULT]:9");
    // From index 9 on, the number has no "&" before it, so only the first nine entries get a key.
    EXPECT_EQ(WindowListEntry(9, "Dive1 [Template=DEFAULT]:10"), "10 Dive1 [Template=DEFAULT]:10");
    // A file named with "&" must not turn a letter of its name into the key.
    EXPECT_EQ(WindowListEntry(1, "Wreck&Reef.DPD [Template=DEFAULT]"), "&2 Wreck&&Reef.DPD [Template=DEFAULT]");
}
