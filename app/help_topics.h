#pragma once
// Which page of the help book tells about a window, for context help: the
// person clicks a window, a dialog or a control in help mode, or presses F1
// in a dialog. Toolkit-free: the window is given by its name and the names
// of the windows it lies in, innermost first. Nothing here fails.

#include <string>
#include <vector>

// The page (a file of the help book) of the first of `windowNames` that has
// one; the book's first page when none has.
std::string HelpPageFor(const std::vector<std::string>& windowNames);
