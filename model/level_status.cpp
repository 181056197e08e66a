/*
 * Classifies a plan level for display and fetches the text of a status. Surface depth decides
 * first, then the level's kind. Gas-optimised levels are told apart by their phase, and user
 * levels by the dive's penetration setting and whether gas was optimised.
 */
#include "model/duvra_doc.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace {


}  // namespace

LevelStatus CDuvraDoc::GetLevelStatus(const CDescentData* level) const
{
    if (!level)
        return LevelStatusNone;
    // A level at the surface is "Surface" whatever its kind.
    if (level->IsAtSurface())
        return LevelStatusSurface;
    switch (level->m_wKind) {
    case kLevelUser:
        // On a penetration dive, a user level not marked as penetration shows the penetration
        // status.
        if (m_nPenetration && level->m_wPenetration == 0)
            return LevelStatusPenetration;
        return m_bGasOptimized ? LevelStatusWaypointOptimized : LevelStatusEnteredByUser;
    case kLevelDecoStop:
        return LevelStatusDeco;
    case kLevelDefaultRateChange:
        return LevelStatusDefaultRateChange;
    case kLevelDefaultDecoGasChange:
        return LevelStatusDefaultDecoGasChange;
    case kLevelOptimizedGas:
        switch (level->m_wOptions[kOptionPhase]) {
        case kPhaseDescent:
        case kPhaseAscent:
            return LevelStatusOptimizedTravelGas;
        case kPhaseBottom:
            return LevelStatusWaypointOptimized;
        case kPhaseDeco:
            return LevelStatusOptimizedDecoGas;
        default:
            // A phase outside the four known ones falls back to the plain optimised-gas status.
            return LevelStatusOptimizedGas;
        }
    case kLevelDeepStop:
        return LevelStatusDeepStop;
    default:
        return LevelStatusNone;
    }
}

std::string GetLevelStatusText(int status)
{
    // Statuses from Surface to OptimizedGas read consecutive string ids starting at
    // IDS_STATUS_BASE; any other value except deep stop gives an empty text.
    if (status >= LevelStatusSurface && status <= LevelStatusOptimizedGas)
        return LoadResourceString(IDS_STATUS_BASE + static_cast<unsigned>(status));
    if (status == LevelStatusDeepStop)
        return LoadResourceString(IDS_STATUS_DEEP_STOP);
    return {};
}
