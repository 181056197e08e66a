#include "app/ui/wx_profile.h"

#include "dialogs/ui/wx_string.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace {

wxString EntryPath(const std::string& section, const std::string& key)
{
    // Absolute, so that no current group of the config object plays a part.
    return "/" + ToWx(section) + "/" + ToWx(key);
}

}  // namespace

CWxProfile::CWxProfile() : CWxProfile(DefaultPath()) {}

// wx reports config file trouble in its own log window; settings are not worth
// a dialog of their own, so the callers' return values carry the failure.

CWxProfile::CWxProfile(const std::string& path) : m_strPath(path)
{
    wxLogNull quiet;
    m_config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, ToWx(path), wxEmptyString,
                                              wxCONFIG_USE_LOCAL_FILE);
    // Stored folders such as the home folder are taken as written: a "$" in a
    // path is part of the name, not a variable to be replaced.
    m_config->SetExpandEnvVars(false);
}

CWxProfile::~CWxProfile()
{
    wxLogNull quiet;
    m_config->Flush();
}

std::string CWxProfile::DefaultPath()
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return FromWx(wxFileName(paths.GetUserConfigDir() + "/duvra", "duvra.ini").GetFullPath());
}

int CWxProfile::GetProfileInt(const std::string& section, const std::string& key, int defaultValue)
{
    wxString stored;
    if (!m_config->Read(EntryPath(section, key), &stored))
        return defaultValue;
    return ParseProfileInt(FromWx(stored));
}

std::string CWxProfile::GetProfileString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue)
{
    wxString stored;
    if (!m_config->Read(EntryPath(section, key), &stored))
        return defaultValue;
    return FromWx(stored);
}

bool CWxProfile::WriteProfileInt(const std::string& section, const std::string& key, int value)
{
    return WriteProfileString(section, key, std::to_string(value));
}

bool CWxProfile::WriteProfileString(const std::string& section, const std::string& key,
                                    const std::string& value)
{
    if (!m_config->Write(EntryPath(section, key), ToWx(value)))
        return false;
    // Written through at once: a crash later in the session keeps the setting.
    return Flush();
}

bool CWxProfile::Flush()
{
    wxLogNull quiet;
    const wxFileName file(ToWx(m_strPath));
    if (!file.DirExists() && !wxFileName::Mkdir(file.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    return m_config->Flush();
}
