#pragma once
// An in-memory profile that also keeps the order of its writes, installed as
// the program's profile for the life of the fixture.

#include "platform/profile.h"

#include <string>
#include <utility>
#include <vector>

class CRecordingProfile : public CMemoryProfile {
public:
    CRecordingProfile() { SetProfile(this); }
    ~CRecordingProfile() override { SetProfile(nullptr); }
    CRecordingProfile(const CRecordingProfile&) = delete;
    CRecordingProfile& operator=(const CRecordingProfile&) = delete;

    bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) override
    {
        m_writes.emplace_back(section, key);
        return CMemoryProfile::WriteProfileString(section, key, value);
    }
    bool WriteProfileInt(const std::string& section, const std::string& key, int value) override
    {
        m_writes.emplace_back(section, key);
        return CMemoryProfile::WriteProfileInt(section, key, value);
    }

    // The sections written, in order, each run of writes to one section once.
    std::vector<std::string> SectionsWritten() const
    {
        std::vector<std::string> sections;
        for (const auto& [section, key] : m_writes) {
            if (sections.empty() || sections.back() != section)
                sections.push_back(section);
        }
        return sections;
    }

    std::vector<std::pair<std::string, std::string>> m_writes;
};
