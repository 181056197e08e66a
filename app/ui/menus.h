#pragma once
// The menu bars and the toolbar built from the tables in resources/.

#include "resources/menu_layout.h"

#include <vector>

class wxFileHistory;
class wxFrame;
class wxToolBar;

// Gives `frame` the menu bar of `menu`. The document manager's file history
// writes its files into the bar's Recent Files submenu until the frame is
// destroyed, however it closes: a history left holding the menu of a
// destroyed frame would write into freed memory at the next open or save.
void SetFrameMenuBar(wxFrame& frame, const std::vector<CMenuEntry>& menu);
void FillToolBar(wxToolBar* toolbar, int imageSize);
// Whether the command's menu item or button shows a check mark: only those
// may be checked by an update handler. Items and tools carry their commands
// moved by ToCommandWindowId.
bool IsCheckCommand(int id);
