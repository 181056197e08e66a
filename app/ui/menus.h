#pragma once
// The menu bars and the toolbar built from the tables in resources/.

#include "resources/menu_layout.h"

#include <vector>

class wxFileHistory;
class wxMenuBar;
class wxToolBar;

class wxMenu;

// `history` takes over the recent-file submenu, when there is one; the
// submenu is handed out so that its owner can take it back from the history
// before the menu bar goes.
wxMenuBar* BuildMenuBar(const std::vector<CMenuEntry>& menu, wxFileHistory* history, wxMenu** recentMenu = nullptr);
void FillToolBar(wxToolBar* toolbar, int imageSize);
// Whether the command's menu item or button shows a check mark: only those
// may be checked by an update handler. Items and tools carry their commands
// moved by ToCommandWindowId.
bool IsCheckCommand(int id);
