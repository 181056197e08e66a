#pragma once
// The profile graph's options, read once at start-up into program-wide
// storage that every new graph copies, and written back at exit. Section
// "Options" of the profile.

#include "draw/profile_font.h"

class CProfile;

// Face "Arial" with the given height and weight, everything else 0.
LOGFONT MakeArialFont(int height, int weight);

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
    LOGFONT m_LabelFont = MakeArialFont(-14, 700);  // "TIME" and "DEPTH"
    LOGFONT m_ScaleFont = MakeArialFont(-10, 400);  // the numbers of the scales

    // Values that would stop the graph from drawing are replaced: a tick of
    // 0 units becomes 1, a spacing below 4 pixels becomes 4 (the minor time
    // grid steps by a quarter of it), the gray is kept within 0..255. The
    // fonts are read from the program's profile ("LabelFont", "ScaleFont").
    void Load(CProfile& profile);
    // Spacings and fonts are never written.
    void Save(CProfile& profile) const;
};

// The program-wide copy.
CProfileViewOptions& GetProfileViewOptions();
void LoadProfileViewOptions();
void SaveProfileViewOptions();
