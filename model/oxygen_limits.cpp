/*
 * Accumulates oxygen toxicity units over the plan and checks each level against the template's
 * PPO2, CNS and END limits. OTU build up as a running total: each level's arrival value comes from
 * the level before plus the travel between them, and its departure value adds the stay. CNS is
 * summed by walking the plan's levels, or from the computation's running scan when one is active.
 * CheckLimits draws on m_wWarnLeft, one counter per warning kind, so each kind warns only a few
 * times until NewUserLevel refills the counters.
 */
#include "model/dive_computation.h"

#include "model/message_format.h"
#include "model/plan_values.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <cmath>

namespace {

// At or below this PPO2 a stay adds no OTU.
constexpr double kOtuThreshold = 0.5;
constexpr double kOtuExponent = 0.8333333333333334;
constexpr double kExtremeHypoxia = 0.12;
constexpr double kHypoxia = 0.16;
constexpr double kCnsAlarm = 100.0;

// The warnings each computation may still show, in the order of m_wWarnLeft.
enum { kRationPpo2 = 0, kRationEnd = 1, kRationCns = 2 };

double StayOtu(double ppo2, double minutes)
{
    // Written as !(ppo2 > threshold) so that a NaN PPO2 also gives zero.
    if (!(ppo2 > kOtuThreshold))
        return 0.0;
    // Example: PPO2 1.0 for 10 minutes gives (0.5/0.5)^0.833 × 10 = 10 OTU. PPO2 1.5 gives 2^0.833
    // ≈ 1.78 per minute, about 17.8 for 10 minutes.
    return std::pow((ppo2 - kOtuThreshold) / kOtuThreshold, kOtuExponent) * minutes;
}

CComputationMessage Beep()
{
    CComputationMessage beep;
    beep.m_Kind = CComputationMessage::Kind::Beep;
    beep.m_Beep = BeepKind::Exclamation;
    return beep;
}

CComputationMessage StatusText(const std::string& text)
{
    CComputationMessage status;
    status.m_Kind = CComputationMessage::Kind::StatusText;
    status.m_strText = text;
    return status;
}

}  // namespace

void CDiveComputation::ComputeOtu(CDescentData* level, const CDescentData* prev)
{
    if (level->m_Depth == prev->m_Depth) {
        // No travel; the stay is breathed all the same.
        level->m_dWork[kWorkOtuArrival] = prev->m_dWork[kWorkOtuDeparture];
        ComputeStayOtu(level);
        return;
    }
    // The travel must set the arrival value before the stay adds on to it.
    ComputeTravelOtu(level, prev);
    ComputeStayOtu(level);
}

void CDiveComputation::ComputeStayOtu(CDescentData* level)
{
    // Departure is the arrival total plus the stay's own OTU, so it carries the sum so far on to
    // the next level.
    level->m_dWork[kWorkOtuDeparture] =
        StayOtu(level->m_dWork[kWorkPpo2Departure], level->m_dStayTime) + level->m_dWork[kWorkOtuArrival];
}

void CDiveComputation::ComputeTravelOtu(CDescentData* level, const CDescentData* prev)
{
    // The travel is breathed on the gas of the level left, one foot at a time,
    // each step at its own depth.
    const bool down = level->m_Depth > prev->m_Depth;
    // Unit 0 is the feet form of CLength, matching the foot count in distance.
    const CLength step(down ? 1.0 : -1.0, 0);
    const double distance = std::fabs(InFeet(level->m_Depth) - InFeet(prev->m_Depth));
    // When the step bound will not take distance + 1 more steps, the arrival total is left as it
    // was.
    if (!m_StepBound.TakeAhead(distance + 1.0))
        return;
    // Example: going from 30 to 33 ft in 0.3 minutes gives a perStep of 0.1. Steps at 31 and 32 in
    // the loop and 33 after it add 0.3 minutes in all.
    const double perStep = distance == 0.0 ? 0.0 : std::fabs(level->m_dTravelTime / distance);
    // The whole travel uses the oxygen fraction of the level being left.
    const double fraction = prev->m_dFraction[kGasO2];

    double otu = prev->m_dWork[kWorkOtuDeparture];
    CLength depth = prev->m_Depth + step;
    while (down ? depth < level->m_Depth : depth > level->m_Depth) {
        otu += StayOtu(DepthToPartialPressure(fraction, depth, m_dSurfacePressure, m_wFreshWater), perStep);
        depth += step;
    }
    otu += StayOtu(DepthToPartialPressure(fraction, level->m_Depth, m_dSurfacePressure, m_wFreshWater), perStep);
    level->m_dWork[kWorkOtuArrival] = otu;
}

void CDiveComputation::CheckOxygenLimits(const CDescentData* level) { CheckLimits(level); }

double CDiveComputation::ComputeCnsToLevel(const CDescentData* level, CStepBound* bound) const
{
    // The levels a computation or an edit computes carry the J-factors
    // while they are computed: the clock runs over them as they stand.
    return CnsToLevel(m_WorkingCopy, m_Levels, level, bound);
}

double CDiveComputation::CnsToLevel(const CPlan& plan, const CLevelList& levels, const CDescentData* level,
                                    CStepBound* bound)
{
    const CCnsDefaults& cns = plan.m_Template.m_CnsDefaults;
    const CPlanFigures& site = plan.m_Figures;
    CCnsClock clock;
    // Levels are added in plan order and the walk stops at the requested one; a null level gives
    // the total for the whole plan.
    for (const CDescentData* current : levels) {
        clock.Add(*current, cns.m_dAdjust, cns.m_dHalfTime, site.m_dSurfacePressure, site.m_wFreshWater, bound);
        if (current == level)
            return clock.m_dTotal;
    }
    // A level being computed is not in the plan yet: it follows its end.
    if (level)
        clock.Add(*level, cns.m_dAdjust, cns.m_dHalfTime, site.m_dSurfacePressure, site.m_wFreshWater, bound);
    return clock.m_dTotal;
}

double CDiveComputation::CnsAtEndOf(const CDescentData* level)
{
    // Without the running sum (the bubble model inserts its stops inside the
    // plan) the clock walks the whole plan, every time, and every level it
    // takes in counts.
    if (!m_Scan.m_bActive)
        return ComputeCnsToLevel(level, &m_StepBound);
    // During a computation the level checked is about to be appended.
    CatchUpPlanScan();
    const CCnsDefaults& cns = m_Template.m_CnsDefaults;
    // A copy, so the running sum is not moved on by the level merely being checked.
    CCnsClock clock = m_Scan.m_Cns;
    clock.Add(*level, cns.m_dAdjust, cns.m_dHalfTime, m_dSurfacePressure, m_wFreshWater, &m_StepBound);
    return clock.m_dTotal;
}

std::string& CDiveComputation::FormatDepthMessage(std::string& out, unsigned id) const
{
    // The unit word is appended to the message text before its placeholders are filled.
    out = LoadResourceString(id) + LoadResourceString(IsMetric() ? IDS_DEPTH_METRES : IDS_DEPTH_FEET);
    return out;
}

void CDiveComputation::CheckLimits(const CDescentData* level)
{
    // Nothing is checked or counted while warnings are off.
    if (!AreWarningsChecked())
        return;
    const auto Warn = [this](const std::string& text) {
        Tell(Beep());
        TellBox(text, MsgIcon::Exclamation);
    };
    const bool metric = IsMetric();
    // A phase beyond the limit rows (a file can carry one) is held to the
    // decompression row.
    const int phase = std::min<int>(level->m_wOptions[kOptionPhase], kPhases - 1);
    bool shown = false;

    WORD& ppo2Left = m_wWarnLeft[kRationPpo2];
    if (ppo2Left > 0) {
        const CEndRow& limits = m_Template.m_Ppo2Defaults.m_Phase[phase];
        const double ppo2 = level->m_dWork[kWorkPpo2Departure];
        // Extreme hypoxia ends PPO2 warnings for the rest of the computation, while the other
        // cases spend one each: after a refill to 2, a level at 0.14 leaves 1.
        if (ppo2 < kExtremeHypoxia) {
            Warn(LoadResourceString(IDS_EXTREME_HYPOXIA));
            ppo2Left = 0;
            shown = true;
        } else if (ppo2 < kHypoxia) {
            Warn(LoadResourceString(IDS_HYPOXIA));
            --ppo2Left;
            shown = true;
        } else if (ppo2 > RawValue(limits.m_Stop)) {
            Warn(FormatMessageText(LoadResourceString(IDS_PPO2_STOP),
                                   {ppo2, RawValue(limits.m_Stop), LoadResourceString(metric ? IDS_BAR : IDS_ATM)}));
            --ppo2Left;
            shown = true;
        } else if (ppo2 > RawValue(limits.m_Warning) || ppo2 > RawValue(limits.m_Caution)) {
            const bool warning = ppo2 > RawValue(limits.m_Warning);
            const double limit = RawValue(warning ? limits.m_Warning : limits.m_Caution);
            Tell(Beep());
            Tell(StatusText(
                FormatMessageText(LoadResourceString(warning ? IDS_PPO2_WARNING : IDS_PPO2_CAUTION), {limit})));
            --ppo2Left;
            shown = true;
        }
    }

    WORD& cnsLeft = m_wWarnLeft[kRationCns];
    // CNS over 100 warns once, and it is checked before END so that its box counts toward shown.
    if (cnsLeft > 0 && CnsAtEndOf(level) > kCnsAlarm) {
        Warn(LoadResourceString(IDS_CNS_ALARM));
        cnsLeft = 0;
        shown = true;
    }

    WORD& endLeft = m_wWarnLeft[kRationEnd];
    if (endLeft > 0) {
        const CEndRow& limits = m_Template.m_EndDefaults.m_Phase[phase];
        const double* f = level->m_dFraction;
        // END is computed in feet and converted to metres for a metric plan before it is compared
        // with the limits.
        const double endFeet = ComputeEND(f[0], f[1], f[2], f[3], f[4], f[5], InFeet(level->m_Depth),
                                          m_Template.m_CnsDefaults.m_bOxygenNarcotic != 0);
        const CLength end = metric ? CLength(FeetToMetres(endFeet), 1) : CLength(endFeet, 0);
        const int units = metric ? 1 : 0;
        std::string text;
        // Passing the END stop ends END warnings, as extreme hypoxia does for PPO2.
        if (end > limits.m_Stop) {
            FormatDepthMessage(text, IDS_END_STOP);
            Warn(FormatMessageText(text, {InUnits(limits.m_Stop, units)}));
            endLeft = 0;
        } else if (end > limits.m_Warning || end > limits.m_Caution) {
            const bool warning = end > limits.m_Warning;
            FormatDepthMessage(text, warning ? IDS_END_WARNING : IDS_END_CAUTION);
            // No second beep when a PPO2 or CNS warning has already beeped for this level.
            if (!shown)
                Tell(Beep());
            Tell(StatusText(
                FormatMessageText(text, {InUnits(warning ? limits.m_Warning : limits.m_Caution, units)})));
            --endLeft;
        }
    }
}
