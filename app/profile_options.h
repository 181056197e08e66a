#pragma once
// The profile graph's options, read once at start-up into program-wide
// storage that every new graph copies, and written back at exit. Section
// "Options" of the profile.

#include <string>

class CProfile;

// A font as the profile's font entries describe it.
struct CViewFont {
    std::string m_strFace;
    int m_nHeight = 0;  // negative: character height in pixels
    int m_nWeight = 400;
    int m_bItalic = 0;
    int m_nPitchAndFamily = 0;

    friend bool operator==(const CViewFont&, const CViewFont&) = default;
};

// Reads "height,weight,italic,pitch:face" (face at most 31 characters) into
// those five fields; anything else leaves the font as it was.
void ReadFontFromProfile(CProfile& profile, const std::string& section, const std::string& entry,
                         CViewFont& font);

struct CProfileViewOptions {
    int m_nOrgX = 60;  // width of the depth band; the plot starts at OrgX - 1
    int m_nOrgY = 50;  // height of the time band
    int m_nHScroll = 0;
    int m_nVScroll = 0;
    int m_nGray = 125;
    int m_nDepthTic = 20;  // depth units per tick
    int m_nTimeTic = 2;    // minutes per tick
    int m_nDepthSpacing = 70;  // pixels between depth ticks
    int m_nTimeSpacing = 40;   // pixels between time ticks
    int m_bAutoScale = 1;
    CViewFont m_LabelFont{"Arial", -14, 700, 0, 0};
    CViewFont m_ScaleFont{"Arial", -10, 400, 0, 0};

    // Values that would stop the graph from drawing are replaced: a tick of
    // 0 units becomes 1, a spacing below 4 pixels becomes 4 (the minor time
    // grid steps by a quarter of it), the gray is kept within 0..255.
    void Load(CProfile& profile);
    // Spacings and fonts are never written.
    void Save(CProfile& profile) const;
};

// The program-wide copy.
CProfileViewOptions& GetProfileViewOptions();
void LoadProfileViewOptions();
void SaveProfileViewOptions();
