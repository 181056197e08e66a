/*
 * Converts the template's J-factors into multipliers and moves a level between the plan's values
 * and the values a computation uses. TakeOnScales stores each level's plan values in m_Entered,
 * then, for a computation input, overwrites depth, stay and gases with scaled ones.
 * RestorePlanValues writes the stored values back. KeepPlanValues must run before ApplyScales,
 * which reads only m_Entered. ScaledDepth and PlanDepthOf convert depths each way, trying a few
 * neighbouring doubles so a grid depth converts back exactly.
 */
#include "model/jfactor_scales.h"

#include "model/level_data.h"
#include "model/plan_values.h"
#include "model/template_data.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// A product and a quotient land within a few places of the last digit of
// what they stand for.
constexpr int kNearbyDigits = 3;

// The number `steps` representable numbers above `x` (below for a negative
// count).
double Stepped(double x, int steps)
{
    // One nextafter call per step: Stepped(1.0, 1) is the smallest double above 1.0, and a count
    // of zero returns x unchanged.
    const double towards = steps < 0 ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    for (int i = 0; i < std::abs(steps); ++i)
        x = std::nextafter(x, towards);
    return x;
}

// Whether some plan depth times `scale` is `value` exactly.
bool IsProduct(double value, double scale)
{
    const double near = value / scale;
    // Tries the quotient and the three doubles on either side; an exact match means some plan
    // depth reaches `value` by plain multiplication.
    for (int step = -kNearbyDigits; step <= kNearbyDigits; ++step)
        if (Stepped(near, step) * scale == value)
            return true;
    return false;
}

}  // namespace

CJFactorScales CJFactorScales::Of(const CTemplateData& tmpl)
{
    CJFactorScales s;
    s.m_dDepth = JFactorScale(GetDepthJFactor(tmpl));
    s.m_dStay = JFactorScale(GetTimeJFactor(tmpl));
    for (int gas = 0; gas < kMixGases; ++gas)
        s.m_dGas[gas] = gas == kGasH2 ? 1.0 : JFactorScale(GetGasJFactor(tmpl, gas));
    s.m_StopGrid = StopIntervalOf(tmpl);
    // The switch rows are copied so IsSwitchGas can answer without the template.
    std::copy(std::begin(tmpl.m_DecoDefaults.m_Gas), std::end(tmpl.m_DecoDefaults.m_Gas), s.m_SwitchRows);
    return s;
}

bool CJFactorScales::IsSwitchGas(const double (&mix)[kMixGases]) const
{
    return std::any_of(std::begin(m_SwitchRows), std::end(m_SwitchRows),
                       [&mix](const CDecoGasRow& row) { return row.m_bEnabled && row.IsGasOf(mix); });
}

bool CJFactorScales::operator==(const CJFactorScales& other) const
{
    for (int gas = 0; gas < kMixGases; ++gas)
        if (m_dGas[gas] != other.m_dGas[gas])
            return false;
    return m_dDepth == other.m_dDepth && m_dStay == other.m_dStay;
}

bool CJFactorScales::IsIdentity() const
{
    // Asked of every level a computation takes on: no whole record made for it.
    return m_dDepth == 1.0 && m_dStay == 1.0 &&
           std::all_of(std::begin(m_dGas), std::end(m_dGas), [](double scale) { return scale == 1.0; });
}

bool IsEnteredWaypoint(const CDescentData& level) { return level.m_wKind == kLevelUser; }

bool IsComputationInput(const CDescentData& level)
{
    return level.m_wKind == kLevelUser || level.m_wKind == kLevelOptimizedGas;
}

CLength ScaledDepth(const CLength& plan, const CJFactorScales& scales)
{
    const double scale = scales.m_dDepth;
    CLength depth = plan;
    depth *= scale;
    if (scale == 1.0 || OnStopGrid(depth, scales.m_StopGrid))
        return depth;
    const int units = plan.GetUnits();
    const double product = RawValue(depth);
    // Searches outward, nearest first and below before above. A neighbour is taken only if it
    // divides back exactly to the plan depth, no plan depth multiplies to it exactly, and it lies
    // on the stop grid. When no neighbour qualifies, the raw product stands.
    for (int distance = 1; distance <= kNearbyDigits; ++distance) {
        for (int step : {-distance, distance}) {
            const double near = Stepped(product, step);
            if (near / scale == RawValue(plan) && !IsProduct(near, scale) &&
                OnStopGrid(CLength(near, units), scales.m_StopGrid))
                return CLength(near, units);
        }
    }
    return depth;
}

CLength PlanDepthOf(const CLength& computed, const CJFactorScales& scales)
{
    const double scale = scales.m_dDepth;
    if (scale == 1.0)
        return computed;
    const int units = computed.GetUnits();
    const double near = RawValue(computed) / scale;
    // Distance zero tries the quotient itself (twice, as -0 and 0 are the same step), then its
    // neighbours. The first candidate whose ScaledDepth equals `computed` bit for bit wins.
    for (int distance = 0; distance <= kNearbyDigits; ++distance) {
        for (int step : {-distance, distance}) {
            const CLength plan(Stepped(near, step), units);
            if (RawValue(ScaledDepth(plan, scales)) == RawValue(computed))
                return plan;
        }
    }
    // No candidate converts back exactly, so the quotient is used, and scaling it again may miss
    // `computed` by a last digit.
    return CLength(near, units);
}

bool BreathesUnscaled(const CDescentData& level, const CJFactorScales& scales)
{
    return level.m_wKind == kLevelOptimizedGas && scales.IsSwitchGas(level.m_Entered.m_dFraction);
}

CLength ComputedDepthOf(const CDescentData& level, const CJFactorScales& scales)
{
    // Inputs hold plan depths and are scaled here; every other level already holds its computed
    // depth.
    return IsComputationInput(level) ? ScaledDepth(level.m_Depth, scales) : level.m_Depth;
}

void KeepPlanValues(CDescentData& level)
{
    CEnteredLevel& kept = level.m_Entered;
    // Every level stores its plan values, but RestorePlanValues restores depth and stay only for
    // inputs.
    kept.m_Depth = level.m_Depth;
    kept.m_dStayTime = level.m_dStayTime;
    std::copy(std::begin(level.m_dFraction), std::end(level.m_dFraction), kept.m_dFraction);
}

void ApplyScales(CDescentData& level, const CJFactorScales& scales)
{
    const CEnteredLevel& e = level.m_Entered;
    // Scaling always starts from the stored values, so applying the scales twice does not compound
    // them.
    level.m_Depth = ScaledDepth(e.m_Depth, scales);
    // Time at the surface is off-gassing: lengthening a surface interval
    // would make the next dive less conservative, not more. A level at the
    // surface stays there under any depth factor, so the plan's and the
    // computed depth agree on which stays take the factor.
    level.m_dStayTime = e.m_dStayTime;
    if (TakesBottomTimeFactor(level))
        level.m_dStayTime *= scales.m_dStay;
    const bool unscaled = BreathesUnscaled(level, scales);
    // An optimiser's level on a switch gas is computed on the unscaled gas.
    for (int gas = 0; gas < kMixGases; ++gas)
        level.m_dFraction[gas] = unscaled ? e.m_dFraction[gas] : e.m_dFraction[gas] * scales.m_dGas[gas];
}

void TakeOnScales(CDescentData& level, const CJFactorScales& scales)
{
    KeepPlanValues(level);
    // With identity scales the level keeps its own values, which equal the ones just stored.
    if (IsComputationInput(level) && !scales.IsIdentity())
        ApplyScales(level, scales);
}

void RestorePlanValues(CDescentData& level)
{
    const CEnteredLevel& e = level.m_Entered;
    // A computed level keeps the depth and stay it was given and gets back only its plan gas.
    if (IsComputationInput(level)) {
        level.m_Depth = e.m_Depth;
        level.m_dStayTime = e.m_dStayTime;
    }
    std::copy(std::begin(e.m_dFraction), std::end(e.m_dFraction), level.m_dFraction);
}

void SetPlanGas(CDescentData& level, const double (&plan)[kMixGases])
{
    std::copy(std::begin(plan), std::end(plan), level.m_dFraction);
    // Writing m_Entered too means a later RestorePlanValues keeps the template's gas rather than
    // overwriting it.
    std::copy(std::begin(plan), std::end(plan), level.m_Entered.m_dFraction);
}
