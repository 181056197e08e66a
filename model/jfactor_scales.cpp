#include "model/jfactor_scales.h"

#include "model/level_data.h"
#include "model/plan_values.h"
#include "model/template_data.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// The shortest decimal whose product with `scale` is `shown`; the plain
// quotient when none is.
double Unscale(double shown, double scale)
{
    const double quotient = shown / scale;
    if (!std::isfinite(quotient) || scale == 1.0)
        return quotient;
    char text[40];
    for (int digits = 1; digits <= 17; ++digits) {
        const auto written = std::to_chars(text, text + sizeof text, quotient, std::chars_format::general, digits);
        if (written.ec != std::errc())
            break;
        double candidate = 0.0;
        if (std::from_chars(text, written.ptr, candidate).ec != std::errc())
            break;
        if (candidate * scale == shown)
            return candidate;
    }
    return quotient;
}

double EnteredValue(double entered, double shown, double scale)
{
    return entered * scale == shown ? entered : Unscale(shown, scale);
}

}  // namespace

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
    return level.m_wKind == kLevelUser || level.m_wKind == kLevelOptimizedGas;
}

CEnteredLevel EnteredOf(const CDescentData& level, const CJFactorScales& scales)
{
    CEnteredLevel entered;
    const CEnteredLevel& kept = level.m_Entered;
    CLength depth = level.m_Depth;
    if (kept.m_Depth.GetUnits() == depth.GetUnits()) {
        CLength keptDepth = kept.m_Depth;
        const double shown = depth.GetValueIn(depth.GetUnits());
        entered.m_Depth = CLength(EnteredValue(keptDepth.GetValueIn(keptDepth.GetUnits()), shown, scales.m_dDepth),
                                  depth.GetUnits());
    } else {
        entered.m_Depth = CLength(Unscale(depth.GetValueIn(depth.GetUnits()), scales.m_dDepth), depth.GetUnits());
    }
    const double stay = TakesBottomTimeFactor(level) ? scales.m_dStay : 1.0;
    entered.m_dStayTime = EnteredValue(kept.m_dStayTime, level.m_dStayTime, stay);
    for (int gas = 0; gas < kMixGases; ++gas)
        entered.m_dFraction[gas] = EnteredValue(kept.m_dFraction[gas], level.m_dFraction[gas], scales.m_dGas[gas]);
    return entered;
}

void ShowEntered(CDescentData& level, const CJFactorScales& scales)
{
    const CEnteredLevel& e = level.m_Entered;
    level.m_Depth = e.m_Depth;
    level.m_Depth *= scales.m_dDepth;
    // Time at the surface is off-gassing: lengthening a surface interval
    // would make the next dive less conservative, not more. A level at the
    // surface stays there under any depth factor, so the entered and the
    // shown depth agree on which stays take the factor.
    level.m_dStayTime = e.m_dStayTime;
    if (TakesBottomTimeFactor(level))
        level.m_dStayTime *= scales.m_dStay;
    for (int gas = 0; gas < kMixGases; ++gas)
        level.m_dFraction[gas] = e.m_dFraction[gas] * scales.m_dGas[gas];
}
