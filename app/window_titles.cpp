/*
 * Builds the text the program shows for its windows: each window's title from its document's
 * title, number and modified flag, the main frame's caption, and the Window menu's entries.
 */
#include "app/window_titles.h"

std::string WindowTitle(const std::string& documentTitle, int number, bool modified)
{
    std::string title = documentTitle;
    if (number > 0)
        title += ":" + std::to_string(number);
    if (modified)
        title += "*";
    return title;
}

// With three windows, index 0 gives 1; with one window, index 0 gives 0, so WindowTitle adds no
// number.
int WindowNumber(int index, int windows) { return windows > 1 ? index + 1 : 0; }

std::string MainFrameTitle(const std::string& programName, const std::string& activeWindowTitle)
{
    return activeWindowTitle.empty() ? programName : programName + " - " + activeWindowTitle;
}

std::string WindowListEntry(int index, const std::string& windowTitle)
{
    std::string entry = index < 9 ? "&" + std::to_string(index + 1) : std::to_string(index + 1);
    entry += ' ';
    for (char c : windowTitle) {
        // Each "&" is doubled so the menu shows it literally instead of taking it as a key mark:
        // "A&B" becomes "A&&B".
        if (c == '&')
            entry += '&';
        entry += c;
    }
    return entry;
}
