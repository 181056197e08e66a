#pragma once
// What the program's windows are called. A document shown in several
// windows numbers them ":1", ":2", ... after its title, in the order they
// were opened, as a multiple-document frame does; its only window carries
// no number. The main frame's title names the window in front, and the
// Window menu lists the open windows by their titles.

#include <string>

// `number` counts from 1 among the document's windows, 0 for its only one;
// a plan with unsaved changes shows "*" last.
std::string WindowTitle(const std::string& documentTitle, int number, bool modified);

// The number of the `index`th (from 0) of a document's `windows` windows.
int WindowNumber(int index, int windows);

// "Duvra - <title of the window in front>", or the program's name alone
// when no window is open.
std::string MainFrameTitle(const std::string& programName, const std::string& activeWindowTitle);

// The Window menu's entry for the `index`th (from 0) open window: "&1 title"
// for the first nine, so a key picks them, then "10 title" and on. A "&" in
// the title shows as itself.
std::string WindowListEntry(int index, const std::string& windowTitle);
