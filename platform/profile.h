#pragma once
// User preferences by section and key. The program backs this with a config
// file in the user's config folder; tests use CMemoryProfile.

#include <map>
#include <string>
#include <utility>

class CProfile {
public:
    virtual ~CProfile() = default;
    virtual int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) = 0;
    virtual std::string GetProfileString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue = {}) = 0;
    virtual bool WriteProfileInt(const std::string& section, const std::string& key, int value) = 0;
    virtual bool WriteProfileString(const std::string& section, const std::string& key,
                                    const std::string& value) = 0;
};

class CMemoryProfile : public CProfile {
public:
    int GetProfileInt(const std::string& section, const std::string& key, int defaultValue) override;
    std::string GetProfileString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue = {}) override;
    bool WriteProfileInt(const std::string& section, const std::string& key, int value) override;
    bool WriteProfileString(const std::string& section, const std::string& key,
                            const std::string& value) override;

    bool Has(const std::string& section, const std::string& key) const;
    const std::map<std::pair<std::string, std::string>, std::string>& Entries() const { return m_entries; }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_entries;
};

// A stored integer as every profile reads it: blanks and one '+' before it
// are passed over and its leading digits count, a '-' included; text that
// does not start with a number, and a number past int's range, read as 0.
int ParseProfileInt(const std::string& text);

// The profile the whole program reads and writes. Until the application sets
// one, a process-wide in-memory profile stands in.
CProfile& GetProfile();
void SetProfile(CProfile* profile);  // null restores the in-memory stand-in

// Short forms for the calls spread through the code.
inline int GetProfileInt(const std::string& section, const std::string& key, int defaultValue)
{
    return GetProfile().GetProfileInt(section, key, defaultValue);
}
inline std::string GetProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue = {})
{
    return GetProfile().GetProfileString(section, key, defaultValue);
}
inline bool WriteProfileInt(const std::string& section, const std::string& key, int value)
{
    return GetProfile().WriteProfileInt(section, key, value);
}
inline bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value)
{
    return GetProfile().WriteProfileString(section, key, value);
}
