/*
 * Reads and writes the program's CProfile settings through a wx file config that this object owns.
 * Each write is flushed to disk at once, the file's folder is created when it is missing, and the
 * destructor flushes once more.
 */
#pragma once
// Preferences kept in an ini-style file: section is the group, key the entry.

#include "platform/profile.h"

#include <memory>
#include <string>

class wxFileConfig;

class CWxProfile : public CProfile {
public:
    // The file in the user's config folder (~/.config/duvra/duvra.ini).
    CWxProfile();
    explicit CWxProfile(const std::string& path);
    ~CWxProfile() override;
    // Not copyable, because the config object has a single owner in the unique_ptr.
    CWxProfile(const CWxProfile&) = delete;
    CWxProfile& operator=(const CWxProfile&) = delete;

    static std::string DefaultPath();
    const std::string& GetPath() const { return m_strPath; }

    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) override;
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue = {}) override;
    bool WriteProfileInt(const std::string& section, const std::string& key, int value) override;
    bool WriteProfileString(const std::string& section, const std::string& key,
                            const std::string& value) override;

private:
    // Returns false when the folder cannot be made or the config fails to write.
    bool Flush();

    std::string m_strPath;
    std::unique_ptr<wxFileConfig> m_config;
};
