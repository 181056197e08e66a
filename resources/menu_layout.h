#pragma once
// The menus and the toolbar, as data: the windows build them from these
// tables, and the tests read the same tables without a display.

#include <string>
#include <vector>

struct CMenuEntry {
    enum Kind {
        Command,      // a plain item
        Check,        // an item that shows a check mark
        Separator,
        Popup,        // a submenu of `children`
        RecentFiles,  // the submenu the recent-file list fills
    };
    Kind kind = Command;
    int id = 0;
    std::string text{};  // with its '&' mnemonic and a "\t" accelerator
    std::string help{};  // the status-bar prompt
    std::vector<CMenuEntry> children{};
};

// The menu bar while no dive window is open.
const std::vector<CMenuEntry>& GetMainMenu();
// The menu bar of a dive window.
const std::vector<CMenuEntry>& GetDiveMenu();

// Every command id of a menu tree, submenus included, in menu order.
std::vector<int> CollectMenuCommands(const std::vector<CMenuEntry>& menu);

// The key letter of a menu item's or a control's text, lower case: the
// letter after a single '&' ("&&" is an ampersand), before any tab and its
// shortcut; 0 for a text without one.
char KeyLetter(const std::string& text);

struct CToolbarSlot {
    int command = 0;  // 0: a separator
    std::string tooltip{};
    bool check = false;  // the button shows an on/off state
};

// The main frame's toolbar, slot by slot.
const std::vector<CToolbarSlot>& GetToolbarSlots();
