#pragma once
// The parts of a file prompt that need no toolkit: the filter string handed to
// the file dialog and the extension added to a name typed without one.

#include "platform/ui.h"

#include <string>
#include <vector>

// "description|patterns|description|patterns". GTK matches patterns with
// regard to case, so each pattern is followed by one that matches every case
// ("*.DPD;*.[Dd][Pp][Dd]"); the pattern as given stays first because the
// toolkit takes the extension of a new file's name from the first pattern.
// "*.*", meaning every file, becomes "*", which also matches names without a
// dot. No filters give an empty string.
std::string BuildWildcard(const std::vector<FileFilter>& filters);

// `path` with `extension` (".DPD" or "DPD") added when its file name has no
// extension. A leading dot starts no extension (".dives" is a name).
std::string WithDefaultExtension(const std::string& path, const std::string& extension);
