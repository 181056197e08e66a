/*
 * Looks up, in one constant table, how each level status is emphasised in three places of a row:
 * the depth and time cells, the gas percentages and the Status cell. A status missing from the
 * table gets plain emphasis in all three.
 */
#include "reports/level_emphasis.h"

#include "model/duvra_doc.h"

namespace {

constexpr CEmphasis kPlain{};
constexpr CEmphasis kBold{EEmphasisColour::Plain, true};
constexpr CEmphasis kGreenBold{EEmphasisColour::Green, true};
constexpr CEmphasis kBlueBold{EEmphasisColour::Blue, true};
constexpr CEmphasis kRed{EEmphasisColour::Red};
constexpr CEmphasis kRedBold{EEmphasisColour::Red, true};
constexpr CEmphasis kRedBoldItalic{EEmphasisColour::Red, true, true};

struct CStatusEmphasis {
    int m_nStatus;
    CEmphasis m_Cells;
    CEmphasis m_Gas;
    CEmphasis m_Status;
};

// Each entry gives the status, then the cells, the gas and the Status emphasis; only the default
// deco gas change marks the gas cells.
constexpr CStatusEmphasis kStatusEmphasis[] = {
    {LevelStatusSurface, kPlain, kPlain, kGreenBold},
    {LevelStatusEnteredByUser, kBold, kPlain, kBold},
    {LevelStatusDeco, kBlueBold, kPlain, kBlueBold},
    {LevelStatusDefaultDecoGasChange, kPlain, kRed, kRedBoldItalic},
    {LevelStatusDeepStop, kRedBold, kPlain, kRedBold},
};

// A linear scan: among duplicate statuses the first entry wins, and nullptr means the status is
// not listed.
const CStatusEmphasis* Find(int status)
{
    for (const CStatusEmphasis& entry : kStatusEmphasis)
        if (entry.m_nStatus == status)
            return &entry;
    return nullptr;
}

}  // namespace

CEmphasis GetLevelCellEmphasis(int status)
{
    const CStatusEmphasis* entry = Find(status);
    return entry ? entry->m_Cells : kPlain;
}

CEmphasis GetLevelGasEmphasis(int status)
{
    const CStatusEmphasis* entry = Find(status);
    return entry ? entry->m_Gas : kPlain;
}

CEmphasis GetLevelStatusEmphasis(int status)
{
    const CStatusEmphasis* entry = Find(status);
    return entry ? entry->m_Status : kPlain;
}
