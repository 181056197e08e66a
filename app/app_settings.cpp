/*
 * Reads the program's switches and, in a fixed order, every part's stored settings, and writes
 * them back at exit. It also keeps the recent-file list and picks up the file named on the command
 * line. SaveAtExit writes the parts' settings only after LoadStoredSettings has finished.
 */
#include "app/app_settings.h"

#include "app/profile_options.h"
#include "draw/profile_font.h"
#include "model/template_data.h"
#include "model/unit_labels.h"
#include "platform/profile.h"

namespace {

constexpr char kRecentSection[] = "Recent File List";

}  // namespace

void CAppSettings::ReadSwitches()
{
    m_bIgnoreRGBM = GetProfileInt("Debug", "IgnoreRGBM", 0) != 0;
    // The default is the member's current value, so a profile without the key leaves it as it is.
    m_b3DView = GetProfileInt("Options", "3DView", m_b3DView ? 1 : 0) != 0;
}

void CAppSettings::LoadStoredSettings()
{
    LoadProfileViewOptions();
    LoadTableFont();
    g_ImperialUnitLabels.Load();
    g_MetricUnitLabels.Load();
    g_DefaultTemplate.LoadDefaultTemplate();
    m_pageSetup.LoadSettings();
    m_bInitialised = true;
}

void CAppSettings::SaveAtExit() const
{
    if (m_bInitialised) {
        SaveProfileViewOptions();
        SaveTableFont();
        g_ImperialUnitLabels.Save();
        g_MetricUnitLabels.Save();
        g_DefaultTemplate.SaveDefaultTemplateName();
        m_pageSetup.SaveSettings();
    }
    WriteProfileInt("Options", "3DView", m_b3DView ? 1 : 0);
}

std::vector<std::string> LoadRecentFiles(int count)
{
    std::vector<std::string> files;
    for (int i = 1; i <= count; ++i) {
        std::string file = GetProfileString(kRecentSection, "File" + std::to_string(i));
        // Empty keys are dropped, so the list closes up: with File1 and File3 set, the result has
        // two entries.
        if (!file.empty())
            files.push_back(std::move(file));
    }
    return files;
}

void SaveRecentFiles(const std::vector<std::string>& files, int count)
{
    for (int i = 0; i < count; ++i) {
        const std::string key = "File" + std::to_string(i + 1);
        // Keys past the list are written empty, so entries from a longer earlier list do not come
        // back on the next load.
        WriteProfileString(kRecentSection, key, i < static_cast<int>(files.size()) ? files[i] : std::string());
    }
}

std::optional<std::string> GetCommandLineFile(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return std::nullopt;
    std::string file = arguments.front();
    // A launcher that quotes the name itself hands the quotes on as part of
    // the argument.
    if (file.size() >= 2 && file.front() == '"' && file.back() == '"')
        file = file.substr(1, file.size() - 2);
    // A bare pair of quotes leaves an empty name, which counts as no file.
    if (file.empty())
        return std::nullopt;
    return file;
}
