#pragma once
// The application's own settings and the order in which the program reads
// and writes the stored settings of the other parts at start-up and at exit.

#include "draw/page_setup.h"

#include <optional>
#include <string>
#include <vector>

class CAppSettings {
public:
    // Profile "Debug"/"IgnoreRGBM" (default off) and "Options"/"3DView"
    // (default on).
    void ReadSwitches();

    // The profile graph's view options, the table font, the imperial and
    // then the metric unit labels, the default template named by the profile
    // and the page set-up. From here on, exit writes them all back.
    void LoadStoredSettings();

    // What exit writes: once LoadStoredSettings has run, the view options,
    // the table font, the imperial and then the metric unit labels, the
    // default template's path and the page set-up; in every case
    // "Options"/"3DView".
    void SaveAtExit() const;

    bool m_bIgnoreRGBM = false;
    bool m_b3DView = true;
    bool m_bInitialised = false;
    CPageSetupSettings m_pageSetup;
};

// The recent-file list, most recent first: profile section "Recent File
// List", keys "File1" to "File<count>". Empty entries are skipped on reading.
std::vector<std::string> LoadRecentFiles(int count);
// Writes `count` keys; those beyond the list are written empty.
void SaveRecentFiles(const std::vector<std::string>& files, int count);

// The file named on the command line: the first argument after the
// program's name, with a pair of double quotes around it removed.
std::optional<std::string> GetCommandLineFile(const std::vector<std::string>& arguments);
