#include "app/help_topics.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The innermost window with a page of its own names the page: a control in
// Modify Waypoint is the dialog's, the graph in a dive window the graph's.
TEST(HelpTopics, TheInnermostWindowWithAPageNamesIt)
{
    const struct {
        std::vector<std::string> names;
        const char* page;
    } cases[] = {
        {{"ProfileGraph", "DiveFrame", "MainFrame"}, "planning.html"},
        {{"TissueView", "splitter", "DiveFrame"}, "tissues.html"},
        {{"DiveFrame", "MainFrame"}, "windows.html"},
        {{"ReportWindow", "ReportFrame"}, "tables.html"},
        {{"WorkBookWindow", "WorkBookFrame"}, "worksheets.html"},
        {{"text", "panel", "ModifyWaypoint"}, "planning.html"},
        {{"button", "JFactor"}, "sheets.html"},
        {{"EadEnd"}, "tools.html"},
        {{"PageSetup"}, "printing.html"},
        {{"MainFrame"}, "index.html"},
        {{}, "index.html"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HelpPageFor(c.names), c.page) << (c.names.empty() ? "" : c.names.front());
}

// Every page named is a page of the help book.
TEST(HelpTopics, EveryPageIsInTheBook)
{
    const std::filesystem::path book = std::filesystem::path(DUVRA_HELP_FOLDER);
    for (const char* name : {"ProfileGraph", "DiveFrame", "TissueView", "ReportWindow", "WorkBookWindow",
                             "ModifyWaypoint", "PageSetup", "Scaling", "JFactor", "EadEnd", "Liability", ""})
        EXPECT_TRUE(std::filesystem::exists(book / HelpPageFor({name}))) << name;
}

}  // namespace
