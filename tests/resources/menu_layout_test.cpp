/*
 * Checks the menu and toolbar layouts against fixed expectations: the toolbar's slot order and
 * tooltips, which command ids each menu bar holds, the File popup's recent-file entry and last
 * entry, the worksheet prompts, and that no menu level gives one key letter to two entries. The
 * tests read the layouts through GetToolbarSlots, GetMainMenu, GetDiveMenu, CollectMenuCommands
 * and KeyLetter, and reach submenus through each entry's children. Two local helpers search a flat
 * id list and find a top-level popup by its exact text.
 */
#include "resources/command_ids.h"
#include "resources/menu_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <set>

namespace {

// True when id appears anywhere in ids; a duplicate still counts as found, so the dive-menu test
// checks uniqueness on its own.
bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Looks only at the top level of `menu` and compares the text exactly, key-letter ampersand
// included, so callers pass "&File" rather than "File"; returns the first matching popup, or null,
// which callers guard with ASSERT_NE before use.
const CMenuEntry* FindPopup(const std::vector<CMenuEntry>& menu, const std::string& text)
{
    for (const CMenuEntry& entry : menu) {
        if (entry.kind == CMenuEntry::Popup && entry.text == text)
            return &entry;
    }
    return nullptr;
}

}  // namespace

// An entry with command 0 and an empty tooltip is a slot with no command; the help-book test
// likewise skips slots whose command is 0.
TEST(Toolbar, HoldsItsThirtyTwoSlotsInOrder)
{
    struct Slot {
        int command;
        const char* tooltip;
    };
    const Slot expected[] = {
        {57600, "New Dive"},
        {57601, "Open Dive"},
        {57603, "Save current dive"},
        {57607, "Print current dive"},
        {57609, "Print preview"},
        {0, ""},
        {57664, "About Duvra"},
        {57669, "Context help"},
        {0, ""},
        {33009, "Ascent to Surface"},
        {33010, "Insert waypoint"},
        {33011, "Recalculate Dive"},
        {0, ""},
        {33124, "Toggle Deep Stops"},
        {32795, "Enable/disable warnings"},
        {32794, "Enable/disable defaults"},
        {33104, "Enable/disable Real-Time graphics updating"},
        {0, ""},
        {33105, "Tissue Scaling=15"},
        {33106, "Tissue Scaling=30"},
        {33107, "Tissue Scaling=60"},
        {33108, "Tissue Scaling=90"},
        {0, ""},
        {33109, "Calc-Interval=10ft or 3m"},
        {33110, "Calc-Interval=3ft or 1m"},
        {33111, "Calc-Interval=2ft"},
        {33112, "Calc-Interval=1ft"},
        {0, ""},
        {32787, "Imperial/Metric"},
        {33113, "Automatic time-depth scaling"},
        {0, ""},
        {33123, "Enable/disable 3D graphics"},
    };
    const std::vector<CToolbarSlot>& slots = GetToolbarSlots();
    // ASSERT rather than EXPECT, because the loop indexes `expected` by the slots' positions and a
    // longer slot list would read past its 32 entries.
    ASSERT_EQ(slots.size(), 32u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Messages count slots from 1, so "slot 6" is index 5, the first slot with command 0.
        EXPECT_EQ(slots[i].command, expected[i].command) << "slot " << i + 1;
        EXPECT_EQ(slots[i].tooltip, expected[i].tooltip) << "slot " << i + 1;
    }
}

TEST(Menus, DiveMenuOffersEveryCommandOfTheShellAndTheDocument)
{
    const int named[] = {
        57600, 57601, 57602, 57603, 57604, 57605, 57606, 57607, 57609, 57664, 57665, 32904,  // File, Help
        33009, 33010, 33011,                                                                  // profile graph
        32770, 32773, 32774, 32775, 32776, 32778, 32779, 32780, 32781, 32783, 32786, 32787,   // Defaults
        32788, 32790, 32791, 32792, 32793, 32794, 32795, 32796, 32797, 32798, 33125, 33126,
        32777, 32784, 32789,                                                                  // templates, scaling
        33104, 33105, 33106, 33107, 33108, 33109, 33110, 33111, 33112, 33113, 33123,          // options
        33124, 33121, 33114, 33102, 33103, 33007, 33008, 33004,                               // Tools
        32836, 32907, 32906, 33127, 33128, 32901, 32902,                                      // Deco-Tables
        57648, 57649, 57650, 57651,                                                           // Window
    };
    // Ids beyond the `named` list may also be on the dive menu; only presence and uniqueness are
    // checked.
    const std::vector<int> dive = CollectMenuCommands(GetDiveMenu());
    for (int id : named)
        EXPECT_TRUE(Contains(dive, id)) << id;
    // Comparing the set's size with the vector's finds duplicates: ids {1, 2, 2} give a set of 2
    // against a vector of 3.
    EXPECT_EQ(std::set<int>(dive.begin(), dive.end()).size(), dive.size()) << "an id is on the dive menu twice";
}

// Without a document there is nothing to save, print, edit or tabulate.
TEST(Menus, MainMenuHoldsOnlyWhatWorksWithoutADocument)
{
    const std::vector<int> main = CollectMenuCommands(GetMainMenu());
    // The first list must be on the main menu and the second must not; ids on neither list are
    // left unchecked.
    for (int id : {57600, 57601, 57605, 57606, 57664, 57665, 32904, 33123, 32777, 32793, 33114})
        EXPECT_TRUE(Contains(main, id)) << id;
    for (int id : {57602, 57603, 57604, 57607, 57609, 33009, 33010, 33011, 32836, 33127, 57648})
        EXPECT_FALSE(Contains(main, id)) << id;

    // Both bars are checked: each File popup must hold a RecentFiles entry and end with
    // ID_APP_EXIT.
    for (const auto* menu : {&GetMainMenu(), &GetDiveMenu()}) {
        const CMenuEntry* file = FindPopup(*menu, "&File");
        ASSERT_NE(file, nullptr);
        EXPECT_TRUE(std::any_of(file->children.begin(), file->children.end(),
                                [](const CMenuEntry& e) { return e.kind == CMenuEntry::RecentFiles; }));
        EXPECT_EQ(file->children.back().id, ID_APP_EXIT);
    }
}

// The worksheets are the program's own: no prompt says another program makes them.
TEST(Menus, WorksheetPromptsNameNoOtherProgram)
{
    // The popup text carries its key-letter marker, so the lookup uses "De&co-Tables".
    const CMenuEntry* tables = FindPopup(GetDiveMenu(), "De&co-Tables");
    ASSERT_NE(tables, nullptr);
    std::map<int, std::string> prompts;
    // Keyed by id; operator[] on a missing id inserts an empty prompt, so an absent worksheet
    // command fails as an empty-string mismatch instead of crashing.
    for (const CMenuEntry& entry : tables->children)
        prompts[entry.id] = entry.help;
    EXPECT_EQ(prompts[ID_PROFILE_WORKSHEET], "Generate a Dive Profile Worksheet");
    EXPECT_EQ(prompts[ID_BAIL_OUT_WORKSHEET], "Generate a Contingency Worksheet");
}

namespace {

// Each letter of `entries` leads to one entry, and each submenu's the same.
void ExpectOneEntryPerLetter(const std::vector<CMenuEntry>& entries, const std::string& menu)
{
    // Local to each call, so every submenu gets a fresh map and the same letter may be used again
    // in a different popup.
    std::map<char, std::string> taken;
    for (const CMenuEntry& entry : entries) {
        // KeyLetter gives 0 for text with no marker, and such entries are skipped.
        if (const char letter = KeyLetter(entry.text)) {
            // emplace leaves the earlier entry in place when the letter is already taken, so
            // `first` points at the entry the failure message names.
            const auto [first, added] = taken.emplace(letter, entry.text);
            EXPECT_TRUE(added) << menu << ": \"" << entry.text << "\" and \"" << first->second << "\" share "
                               << letter;
        }
        // Recurses into RecentFiles entries as well as popups, building the path for messages,
        // e.g. "dive menu bar > &File".
        if (entry.kind == CMenuEntry::Popup || entry.kind == CMenuEntry::RecentFiles)
            ExpectOneEntryPerLetter(entry.children, menu + " > " + entry.text);
    }
}

}  // namespace

TEST(Menus, NoMenuGivesOneKeyLetterToTwoEntries)
{
    // These pin KeyLetter's rules: the letter comes back lower-cased, a doubled ampersand is
    // skipped, and text with no marker gives 0.
    EXPECT_EQ(KeyLetter("Save &As..."), 'a');
    EXPECT_EQ(KeyLetter("Gas && &Mixes"), 'm');
    EXPECT_EQ(KeyLetter("Scaling 15"), 0);
    ExpectOneEntryPerLetter(GetMainMenu(), "main menu bar");
    ExpectOneEntryPerLetter(GetDiveMenu(), "dive menu bar");
}
