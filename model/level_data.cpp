/*
 * Reads the template's J-factors and moves a waypoint between the entry record and a plan level.
 * The copies go field by field, and the two directions mirror each other, except that integer
 * fields are clamped to a WORD on the way in.
 */
#include "model/level_data.h"

#include "model/descent_data.h"
#include "model/template_data.h"

#include <algorithm>

double GetGasJFactor(const CTemplateData& tmpl, int gas)
{
    // The record keeps its factors in the J-factor dialog's order.
    const double* f = tmpl.m_JFactorDefaults.m_dFactor;
    switch (gas) {
    case kGasO2: return f[kJFactorOxygen];
    case kGasN2: return f[kJFactorNitrogen];
    case kGasHe: return f[kJFactorHelium];
    case kGasNe: return f[kJFactorNeon];
    case kGasAr: return f[kJFactorArgon];
    default: return 0.0;
    }
}

double GetDepthJFactor(const CTemplateData& tmpl)
{
    // Reading the length in its own units returns its stored number with no conversion.
    CLength factor(tmpl.m_JFactorDefaults.m_DepthFactor);
    return factor.GetValueIn(factor.GetUnits());
}

double GetTimeJFactor(const CTemplateData& tmpl) { return tmpl.m_JFactorDefaults.m_dFactor[kJFactorBottomTime]; }

namespace {

// Out-of-range entries are pinned, not wrapped: -1 becomes 0 and 70000 becomes 65535.
WORD ToWord(int value) { return static_cast<WORD>(std::clamp(value, 0, 0xFFFF)); }

}  // namespace

void CopyLevelDataToLevel(const CLevelData& data, CDescentData& level)
{
    // m_nWaterType is not copied; the level takes only the record's other entered fields.
    level.m_Depth = data.m_Depth;
    level.m_Rate = data.m_Rate;
    level.m_dStayTime = data.m_dTime;
    level.m_wOptions[kOptionWorkload] = ToWord(data.m_nWorkload);
    level.m_wOptions[kOptionGasFamily] = ToWord(data.m_nGasFamily);
    for (int i = 0; i < kGasLists; ++i)
        level.m_wOptions[kOptionGasList + i] = ToWord(data.m_nGasList[i]);
    std::copy(std::begin(data.m_dFraction), std::end(data.m_dFraction), level.m_dFraction);
    level.m_dTemperature = data.m_dTemperature;
    level.m_wPenetration = ToWord(data.m_nPenetration);
    level.m_dLevelFactor = data.m_dRepetitiveFactor;
    level.m_dTravelFactor = data.m_dCarryOverFactor;
}

void CopyLevelToLevelData(const CDescentData& level, CLevelData& data)
{
    data.m_Depth = level.m_Depth;
    data.m_Rate = level.m_Rate;
    data.m_dTime = level.m_dStayTime;
    // Words widen back to int unchanged, so a value clamped on the way in comes back clamped: a
    // workload entered as -1 returns as 0.
    data.m_nWorkload = level.m_wOptions[kOptionWorkload];
    data.m_nGasFamily = level.m_wOptions[kOptionGasFamily];
    for (int i = 0; i < kGasLists; ++i)
        data.m_nGasList[i] = level.m_wOptions[kOptionGasList + i];
    std::copy(std::begin(level.m_dFraction), std::end(level.m_dFraction), data.m_dFraction);
    data.m_dTemperature = level.m_dTemperature;
    data.m_nPenetration = level.m_wPenetration;
    data.m_dRepetitiveFactor = level.m_dLevelFactor;
    data.m_dCarryOverFactor = level.m_dTravelFactor;
}
