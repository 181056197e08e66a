/*
 * Reads and writes the graph's options in the profile's "Options" section. Each read passes the
 * field's current value as the default, so a missing key keeps what the struct already holds.
 * GetProfileViewOptions holds a single function-local copy, and the Load and Save wrappers apply
 * it to the program's profile.
 */
#include "app/profile_options.h"

#include "platform/profile.h"

#include <algorithm>

namespace {

constexpr char kSection[] = "Options";
constexpr int kMinSpacing = 4;

}  // namespace

LOGFONT MakeArialFont(int height, int weight)
{
    LOGFONT font;
    font.lfHeight = height;
    font.lfWeight = weight;
    SetFaceName(font, "Arial");
    return font;
}

void CProfileViewOptions::Load(CProfile& profile)
{
    m_nOrgX = profile.GetProfileInt(kSection, "OrgX", m_nOrgX);
    m_nOrgY = profile.GetProfileInt(kSection, "OrgY", m_nOrgY);
    // A negative stored scroll, such as -30, is read as 0.
    m_nHScroll = std::max(0, profile.GetProfileInt(kSection, "HScroll", m_nHScroll));
    m_nVScroll = std::max(0, profile.GetProfileInt(kSection, "VScroll", m_nVScroll));
    // For example, a stored 300 reads as 255 and -5 reads as 0.
    m_nGray = std::clamp(profile.GetProfileInt(kSection, "Gray", m_nGray), 0, 255);
    m_nDepthTic = std::max(1, profile.GetProfileInt(kSection, "DepthTic", m_nDepthTic));
    m_nTimeTic = std::max(1, profile.GetProfileInt(kSection, "TimeTic", m_nTimeTic));
    m_nDepthSpacing = std::max(kMinSpacing, profile.GetProfileInt(kSection, "DepthSpacing", m_nDepthSpacing));
    m_nTimeSpacing = std::max(kMinSpacing, profile.GetProfileInt(kSection, "TimeSpacing", m_nTimeSpacing));
    m_bAutoScale = profile.GetProfileInt(kSection, "AutoScale", m_bAutoScale) != 0;
    ReadFontFromProfile(kSection, "LabelFont", m_LabelFont);
    ReadFontFromProfile(kSection, "ScaleFont", m_ScaleFont);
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
    // The flag is written as the int it is, and Load reads any nonzero value back as true.
    profile.WriteProfileInt(kSection, "AutoScale", m_bAutoScale);
}

CProfileViewOptions& GetProfileViewOptions()
{
    // Constructed with the struct's defaults on the first call; every caller then gets this same
    // object.
    static CProfileViewOptions options;
    return options;
}

void LoadProfileViewOptions() { GetProfileViewOptions().Load(GetProfile()); }

void SaveProfileViewOptions() { GetProfileViewOptions().Save(GetProfile()); }
