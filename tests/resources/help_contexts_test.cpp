#include "resources/help_contexts.h"

#include <gtest/gtest.h>

namespace {

const char kTable[] = R"(# a comment
window MainFrame      windows.html
window ProfileGraph   planning.html#graph   the graph
window DecoSheet      sheets.html#decompression
page 197              sheets.html#air-breaks  Air breaks
command 57600         dives.html#new        File > New
)";

// What was asked about answers first, then the windows around it, innermost
// first: a control in a sheet's page is that page's, the sheet's OK button
// is the sheet's, a command is its own, anything else the main window's.
TEST(HelpContexts, TheInnermostSubjectWithAPlaceAnswers)
{
    const CHelpContexts table = CHelpContexts::Parse(kTable);
    using S = CHelpSubject;
    const struct {
        const char* what;
        std::vector<S> subjects;
        const char* place;
    } cases[] = {
        {"graph", {S::OfWindow("ProfileGraph"), S::OfWindow("DiveFrame"), S::OfWindow("MainFrame")},
         "planning.html#graph"},
        {"a control of a page", {S::OfWindow("text"), S::OfPage(197), S::OfWindow("panel"), S::OfWindow("DecoSheet")},
         "sheets.html#air-breaks"},
        {"the sheet's button", {S::OfWindow("button"), S::OfWindow("DecoSheet")}, "sheets.html#decompression"},
        {"a command", {S::OfCommand(57600), S::OfWindow("MainFrame")}, "dives.html#new"},
        {"a command without a place", {S::OfCommand(57601), S::OfWindow("MainFrame")}, "windows.html"},
        {"a page named as a window", {S::OfWindow("197")}, "index.html"},
        {"nothing with a place", {S::OfWindow("Help")}, "index.html"},
        {"nothing", {}, "index.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.PlaceFor(c.subjects), c.place) << c.what;
}

TEST(HelpContexts, LinesThatCannotBeReadAreSkippedAndTold)
{
    std::vector<int> unread;
    const CHelpContexts table = CHelpContexts::Parse("window About starting.html\n"
                                                     "window Credits\n"            // no place
                                                     "page Gender sheets.html\n"   // a page by name
                                                     "command -5 dives.html\n"     // no id
                                                     "dialog About starting.html\n"
                                                     "\n   \n"
                                                     "window About index.html\n",  // twice
                                                     &unread);
    EXPECT_EQ(unread, (std::vector<int>{2, 3, 4, 5, 8}));
    EXPECT_EQ(table.GetEntries().size(), 1u);
    EXPECT_EQ(table.PlaceOf(CHelpSubject::OfWindow("About")), "starting.html");
}

}  // namespace
