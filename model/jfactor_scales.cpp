#include "model/jfactor_scales.h"

#include "model/level_data.h"
#include "model/plan_values.h"
#include "model/template_data.h"

#include <algorithm>
#include <iterator>

CJFactorScales CJFactorScales::Of(const CTemplateData& tmpl)
{
    CJFactorScales s;
    s.m_dDepth = JFactorScale(GetDepthJFactor(tmpl));
    s.m_dStay = JFactorScale(GetTimeJFactor(tmpl));
    for (int gas = 0; gas < kMixGases; ++gas)
        s.m_dGas[gas] = gas == kGasH2 ? 1.0 : JFactorScale(GetGasJFactor(tmpl, gas));
    return s;
}

bool CJFactorScales::operator==(const CJFactorScales& other) const
{
    for (int gas = 0; gas < kMixGases; ++gas)
        if (m_dGas[gas] != other.m_dGas[gas])
            return false;
    return m_dDepth == other.m_dDepth && m_dStay == other.m_dStay;
}

bool CJFactorScales::IsIdentity() const { return *this == CJFactorScales(); }

bool IsEnteredWaypoint(const CDescentData& level)
{
    return level.m_wKind == kLevelUser;
}

bool IsComputationInput(const CDescentData& level)
{
    return level.m_wKind == kLevelUser || level.m_wKind == kLevelOptimizedGas;
}

void KeepPlanValues(CDescentData& level)
{
    CEnteredLevel& kept = level.m_Entered;
    kept.m_Depth = level.m_Depth;
    kept.m_dStayTime = level.m_dStayTime;
    std::copy(std::begin(level.m_dFraction), std::end(level.m_dFraction), kept.m_dFraction);
}

void ApplyScales(CDescentData& level, const CJFactorScales& scales)
{
    const CEnteredLevel& e = level.m_Entered;
    level.m_Depth = e.m_Depth;
    level.m_Depth *= scales.m_dDepth;
    // Time at the surface is off-gassing: lengthening a surface interval
    // would make the next dive less conservative, not more. A level at the
    // surface stays there under any depth factor, so the plan's and the
    // computed depth agree on which stays take the factor.
    level.m_dStayTime = e.m_dStayTime;
    if (TakesBottomTimeFactor(level))
        level.m_dStayTime *= scales.m_dStay;
    for (int gas = 0; gas < kMixGases; ++gas)
        level.m_dFraction[gas] = e.m_dFraction[gas] * scales.m_dGas[gas];
}

void TakeOnScales(CDescentData& level, const CJFactorScales& scales)
{
    KeepPlanValues(level);
    if (IsEnteredWaypoint(level) && !scales.IsIdentity())
        ApplyScales(level, scales);
}

void RestorePlanValues(CDescentData& level)
{
    const CEnteredLevel& e = level.m_Entered;
    if (IsEnteredWaypoint(level)) {
        level.m_Depth = e.m_Depth;
        level.m_dStayTime = e.m_dStayTime;
    }
    std::copy(std::begin(e.m_dFraction), std::end(e.m_dFraction), level.m_dFraction);
}

void SetPlanGas(CDescentData& level, const double (&plan)[kMixGases])
{
    std::copy(std::begin(plan), std::end(plan), level.m_dFraction);
    std::copy(std::begin(plan), std::end(plan), level.m_Entered.m_dFraction);
}
