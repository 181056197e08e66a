// The help book against the program it describes: every menu and menu
// command is found in it under the name the menu shows, the book's
// project, contents and index name only pages it holds, and its table of
// what answers which question names places of the book.

#include "resources/command_ids.h"
#include "resources/help_contexts.h"
#include "resources/menu_layout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kBook = DUVRA_HELP_DIR;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What a reader sees of a page: no tags, entities decoded, white space
// run together.
std::string VisibleText(const std::string& html)
{
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), " ");
    const std::pair<const char*, const char*> entities[] = {
        {"&gt;", ">"}, {"&lt;", "<"}, {"&quot;", "\""}, {"&nbsp;", " "}, {"&deg;", "\xC2\xB0"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        text = std::regex_replace(text, std::regex(entity), character);
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

std::string WholeBook()
{
    std::string book;
    for (const fs::directory_entry& entry : fs::directory_iterator(kBook))
        if (entry.path().extension() == ".html")
            book += VisibleText(ReadFile(entry.path())) + "\n";
    return book;
}

// A menu text as the reader meets it in prose: without its key letter
// marker, its shortcut and the dots of a command that asks more.
std::string AsNamed(const std::string& menuText)
{
    std::string name;
    for (std::size_t i = 0; i < menuText.size() && menuText[i] != '\t'; ++i) {
        if (menuText[i] == '&' && i + 1 < menuText.size() && menuText[i + 1] != '&')
            continue;
        if (menuText[i] == '&')
            ++i;
        name += menuText[i];
    }
    while (!name.empty() && name.back() == '.')
        name.pop_back();
    return name;
}

void CollectNames(const std::vector<CMenuEntry>& menu, std::set<std::string>& names)
{
    for (const CMenuEntry& entry : menu) {
        if (!entry.text.empty())
            names.insert(AsNamed(entry.text));
        CollectNames(entry.children, names);
    }
}

std::vector<std::string> Matches(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> found;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1]);
    return found;
}

}  // namespace

TEST(HelpBook, NamesEveryMenuAndMenuCommand)
{
    std::set<std::string> names;
    CollectNames(GetMainMenu(), names);
    CollectNames(GetDiveMenu(), names);
    ASSERT_GT(names.size(), 80u);

    const std::string book = WholeBook();
    for (const std::string& name : names)
        EXPECT_NE(book.find(name), std::string::npos) << "the help book never names \"" << name << "\"";
}

// Written for the program as it is, not as it was being built.
TEST(HelpBook, SpeaksOfTheProgramAsItIs)
{
    const std::string book = WholeBook();
    for (const char* stale : {"so far", "still to come", "not yet written"})
        EXPECT_EQ(book.find(stale), std::string::npos) << stale;
}

TEST(HelpBook, ItsProjectContentsAndIndexNameOnlyItsPages)
{
    std::set<std::string> pages;
    for (const fs::directory_entry& entry : fs::directory_iterator(kBook))
        if (entry.path().extension() == ".html")
            pages.insert(entry.path().filename().string());

    const std::string project = ReadFile(kBook / "duvra.hhp");
    const std::string files = project.substr(project.find("[FILES]"));
    std::set<std::string> listed;
    for (const std::string& page : Matches(files, "\\n([^\\n\\[]+\\.html)"))
        listed.insert(page);
    EXPECT_EQ(listed, pages) << "every page is in the book's project, and only those";

    for (const char* file : {"contents.hhc", "index.hhk"})
        for (const std::string& target : Matches(ReadFile(kBook / file), "name=\"Local\" value=\"([^\"#]+)"))
            EXPECT_TRUE(pages.count(target)) << file << " names " << target;
    for (const std::string& page : pages)
        for (const std::string& target : Matches(ReadFile(kBook / page), "href=\"([^\"#:]+)"))
            EXPECT_TRUE(pages.count(target)) << page << " links to " << target;
}

// Every line of the table reads, and each place it names is a page of the
// book with the anchor it names.
TEST(HelpBook, ItsContextTableNamesPlacesItHolds)
{
    std::vector<int> unread;
    const CHelpContexts table = CHelpContexts::Parse(ReadFile(kBook / kHelpContextFile), &unread);
    EXPECT_EQ(unread, std::vector<int>{}) << "lines of " << kHelpContextFile << " that do not read";
    ASSERT_GT(table.GetEntries().size(), 150u);
    for (const auto& [subject, place] : table.GetEntries()) {
        const std::string page = place.substr(0, place.find('#'));
        ASSERT_TRUE(fs::exists(kBook / page)) << subject.key << ": " << place;
        if (page != place) {
            EXPECT_NE(ReadFile(kBook / page).find("name=\"" + place.substr(page.size() + 1) + "\""),
                      std::string::npos)
                << subject.key << ": " << place;
        }
    }
}

namespace {

void CollectCommands(const std::vector<CMenuEntry>& menu, std::map<int, std::string>& names)
{
    for (const CMenuEntry& entry : menu) {
        if (entry.kind == CMenuEntry::Command || entry.kind == CMenuEntry::Check)
            names[entry.id] = AsNamed(entry.text);
        CollectCommands(entry.children, names);
    }
}

}  // namespace

// A menu command's page is the one that tells of it by the name the menu
// shows; every toolbar button and every file of the recent-file list has a
// page too.
TEST(HelpBook, EveryCommandHasThePageThatTellsOfIt)
{
    const CHelpContexts table = CHelpContexts::Parse(ReadFile(kBook / kHelpContextFile));
    std::map<int, std::string> names;
    CollectCommands(GetMainMenu(), names);
    CollectCommands(GetDiveMenu(), names);
    ASSERT_GT(names.size(), 70u);
    for (const auto& [command, name] : names) {
        const std::string place = table.PlaceOf(CHelpSubject::OfCommand(command));
        ASSERT_FALSE(place.empty()) << name;
        const std::string page = VisibleText(ReadFile(kBook / place.substr(0, place.find('#'))));
        EXPECT_NE(page.find(name), std::string::npos) << place << " does not tell of \"" << name << "\"";
    }
    for (const CToolbarSlot& slot : GetToolbarSlots()) {
        if (slot.command != 0) {
            EXPECT_FALSE(table.PlaceOf(CHelpSubject::OfCommand(slot.command)).empty()) << slot.tooltip;
        }
    }
    for (int file = 0; file < kRecentFileCount; ++file)
        EXPECT_EQ(table.PlaceOf(CHelpSubject::OfCommand(ID_FILE_MRU_FILE1 + file)), "dives.html#recent");
}
