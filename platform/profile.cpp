/*
 * Stores preferences as text in a map keyed by (section, key) and sends the program-wide calls to
 * whichever profile SetProfile installed. Integers are written as decimal text and read back
 * through ParseProfileInt, so either kind of call can read a key written by the other.
 */
#include "platform/profile.h"

#include <charconv>

int ParseProfileInt(const std::string& text)
{
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string::npos)
        return 0;
    if (text[start] == '+')
        ++start;
    int value = 0;
    // from_chars leaves value untouched when no digit starts there or the number overflows int, so
    // the 0 set above is the result; text after the digits is ignored, e.g. "  +42px" gives 42.
    std::from_chars(text.data() + start, text.data() + text.size(), value);
    return value;
}

int CMemoryProfile::GetProfileInt(const std::string& section, const std::string& key, int defaultValue)
{
    auto it = m_entries.find({section, key});
    return it == m_entries.end() ? defaultValue : ParseProfileInt(it->second);
}

std::string CMemoryProfile::GetProfileString(const std::string& section, const std::string& key,
                                             const std::string& defaultValue)
{
    auto it = m_entries.find({section, key});
    return it == m_entries.end() ? defaultValue : it->second;
}

bool CMemoryProfile::WriteProfileInt(const std::string& section, const std::string& key, int value)
{
    m_entries[{section, key}] = std::to_string(value);
    return true;
}

bool CMemoryProfile::WriteProfileString(const std::string& section, const std::string& key,
                                        const std::string& value)
{
    m_entries[{section, key}] = value;
    return true;
}

bool CMemoryProfile::Has(const std::string& section, const std::string& key) const
{
    return m_entries.count({section, key}) != 0;
}

namespace {
CProfile* g_profile = nullptr;
}

CProfile& GetProfile()
{
    static CMemoryProfile standIn;
    return g_profile ? *g_profile : standIn;
}

void SetProfile(CProfile* profile)
{
    // Only the pointer is kept: the caller must keep the profile alive for as long as it stays
    // installed.
    g_profile = profile;
}
