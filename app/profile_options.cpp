#include "app/profile_options.h"

#include "app/number_text.h"
#include "platform/profile.h"

#include <algorithm>

namespace {

constexpr char kSection[] = "Options";
constexpr int kMinSpacing = 4;
constexpr std::size_t kMaxFaceLength = 31;

bool ReadInt(std::string_view text, int& out)
{
    return ParseInteger(text, out);
}

}  // namespace

void ReadFontFromProfile(CProfile& profile, const std::string& section, const std::string& entry,
                         CViewFont& font)
{
    const std::string text = profile.GetProfileString(section, entry);
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos)
        return;
    const std::string face = text.substr(colon + 1);
    if (face.empty() || face.size() > kMaxFaceLength)
        return;
    int values[4] = {};
    std::string_view numbers(text.data(), colon);
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? numbers.find(',') : numbers.size();
        if (comma == std::string_view::npos || !ReadInt(numbers.substr(0, comma), values[i]))
            return;
        numbers.remove_prefix(i < 3 ? comma + 1 : comma);
    }
    font.m_nHeight = values[0];
    font.m_nWeight = values[1];
    font.m_bItalic = values[2];
    font.m_nPitchAndFamily = values[3];
    font.m_strFace = face;
}

void CProfileViewOptions::Load(CProfile& profile)
{
    m_nOrgX = profile.GetProfileInt(kSection, "OrgX", m_nOrgX);
    m_nOrgY = profile.GetProfileInt(kSection, "OrgY", m_nOrgY);
    m_nHScroll = std::max(0, profile.GetProfileInt(kSection, "HScroll", m_nHScroll));
    m_nVScroll = std::max(0, profile.GetProfileInt(kSection, "VScroll", m_nVScroll));
    m_nGray = std::clamp(profile.GetProfileInt(kSection, "Gray", m_nGray), 0, 255);
    m_nDepthTic = std::max(1, profile.GetProfileInt(kSection, "DepthTic", m_nDepthTic));
    m_nTimeTic = std::max(1, profile.GetProfileInt(kSection, "TimeTic", m_nTimeTic));
    m_nDepthSpacing = std::max(kMinSpacing, profile.GetProfileInt(kSection, "DepthSpacing", m_nDepthSpacing));
    m_nTimeSpacing = std::max(kMinSpacing, profile.GetProfileInt(kSection, "TimeSpacing", m_nTimeSpacing));
    m_bAutoScale = profile.GetProfileInt(kSection, "AutoScale", m_bAutoScale) != 0;
    ReadFontFromProfile(profile, kSection, "LabelFont", m_LabelFont);
    ReadFontFromProfile(profile, kSection, "ScaleFont", m_ScaleFont);
}

void CProfileViewOptions::Save(CProfile& profile) const
{
    profile.WriteProfileInt(kSection, "OrgX", m_nOrgX);
    profile.WriteProfileInt(kSection, "OrgY", m_nOrgY);
    profile.WriteProfileInt(kSection, "HScroll", m_nHScroll);
    profile.WriteProfileInt(kSection, "VScroll", m_nVScroll);
    profile.WriteProfileInt(kSection, "Gray", m_nGray);
    profile.WriteProfileInt(kSection, "DepthTic", m_nDepthTic);
    profile.WriteProfileInt(kSection, "TimeTic", m_nTimeTic);
    profile.WriteProfileInt(kSection, "AutoScale", m_bAutoScale);
}

CProfileViewOptions& GetProfileViewOptions()
{
    static CProfileViewOptions options;
    return options;
}

void LoadProfileViewOptions() { GetProfileViewOptions().Load(GetProfile()); }

void SaveProfileViewOptions() { GetProfileViewOptions().Save(GetProfile()); }
