#include "model/dive_computation.h"

#include "model/plan_values.h"
#include "model/travel_rules.h"
#include "model/update_hints.h"
#include "platform/app_services.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kLn2 = 0.693147180559945;
constexpr double kWaterVapour = 0.063;
constexpr double kStartHelium = 5.06625e-06;
// From this half-time on the conservatism factor no longer applies; below
// it the factor fades in linearly over the width.
constexpr double kFactorHalfTime = 180.0;
constexpr double kFactorWidth = 179.0;
constexpr double kSeriesEndInterval = 1440.0;
constexpr double kRealTimeSlice = 0.5;

// A workload index beyond the modifier tables (a file can carry one) takes
// the hardest workload rather than a neighbouring table's numbers.
int ModifierIndex(WORD workload) { return std::min<int>(workload, kWorkloadLevels - 1); }

double SumOf(const CTissueLoad& t) { return t.m_dN2 + t.m_dHe + t.m_dAr + t.m_dNe; }

}  // namespace

double CDiveComputation::GetInspiredPressure(double fraction, double ambient) { return (ambient - kWaterVapour) * fraction; }

void CDiveComputation::ResetTissues(double surfacePressure)
{
    ++m_Scan.m_Steps.m_nState;
    for (int c = 0; c < kTissueCompartments; ++c) {
        m_wTissueFlag[c] = 0;
        m_Tissue[c] = CTissueLoad{0.75 * surfacePressure, kStartHelium, 0.0, 0.0};
    }
}

void CDiveComputation::LoadTissues(double minutes, const CLength& depth, CDescentData* level)
{
    if (!m_StepBound.Take())
        return;
    const double ambient = DepthToPartialPressure(1.0, depth, m_dSurfacePressure, m_wFreshWater);
    m_dStepAmbient = ambient;
    // Gas order of the tensions: nitrogen, helium, argon, neon.
    const double* f = level->m_dFraction;
    const double inspired[4] = {GetInspiredPressure(f[1], ambient), GetInspiredPressure(f[2], ambient),
                                GetInspiredPressure(f[5], ambient), GetInspiredPressure(f[3], ambient)};

    m_pCurrentLevel = level;
    m_dInspiredInert = inspired[0] + inspired[1] + inspired[2] + inspired[3];
    level->m_dInspiredInert = m_dInspiredInert;
    level->m_LastStepDepth = depth;
    m_dStepLevelFactor = level->m_dLevelFactor;
    m_dStepPhysiologyFactor = level->m_dPhysiologyFactor;
    level->m_dStepLevelFactor = m_dStepLevelFactor;
    level->m_dStepPhysiologyFactor = m_dStepPhysiologyFactor;
    const int modifier = AreDefaultsApplied() ? ModifierIndex(level->m_wOptions[kOptionWorkload]) : 0;
    m_nStepHalfTimeIndex = static_cast<short>(modifier);
    level->m_wStepHalfTimeIndex = static_cast<WORD>(modifier);

    double* cached = m_Scan.m_bActive ? m_Scan.m_Steps.Factors(minutes, modifier) : nullptr;
    ++m_Scan.m_Steps.m_nState;
    for (int c = 0; c < kTissueCompartments; ++c) {
        CTissueLoad& tissue = m_Tissue[c];
        const double before = SumOf(tissue);
        double* tension[4] = {&tissue.m_dN2, &tissue.m_dHe, &tissue.m_dAr, &tissue.m_dNe};
        for (int g = 0; g < 4; ++g) {
            const double pt = *tension[g];
            const double pi = inspired[g];
            // A zero-minute step changes nothing, also where the half-time is
            // 0 (the bubble model's set from compartment 16 on): no 0 / 0.
            if (pi == pt || minutes == 0.0)
                continue;
            const bool off = pi < pt;
            double* slot = cached ? &cached[(off ? CStepCache::kSlots / 2 : 0) + c * 4 + g] : nullptr;
            double factor = slot ? *slot : std::numeric_limits<double>::quiet_NaN();
            if (std::isnan(factor)) {
                const double halfTime =
                    off ? m_Template.GetOffGasHalfTime(c, g, modifier) : m_Template.GetOnGasHalfTime(c, g, modifier);
                factor = 1.0 - std::exp(-kLn2 * minutes / halfTime);
                if (slot)
                    *slot = factor;
            }
            *tension[g] = pt + (pi - pt) * factor;
        }
        const double after = SumOf(tissue);
        const WORD flag = after > before ? 1 : (after < before ? 2 : 0);
        m_wTissueFlag[c] = flag;
        level->m_wTissueFlag[c] = flag;
        level->m_Tissue[c] = tissue;
    }

    // The deep-stop pass's computations and a muted one are not shown: a
    // time picked in the 3D view must still freeze the final computation.
    if (!m_bShowTissueData || !AreTissueStepsShown())
        return;
    const CCeilingData* last = m_Ceilings.GetTail();
    if (m_dPickedTime > 0.0 && last && last->m_dTime >= m_dPickedTime) {
        m_host.ComputationHint(kHintTissueStep);
        m_host.ComputationHint(kHintPickedTimeReached);
        m_bShowTissueData = false;
        return;
    }
    m_host.ComputationHint(kHintTissueStep);
}

CLength CDiveComputation::CalculationStep()
{
    const int units = m_Template.m_bMetric == 1 ? 1 : 0;
    m_CalcInterval.SetUnits(units);
    // An interval of 0 or less would never reach the level's depth.
    if (!(RawValue(m_CalcInterval) >= kSmallestInterval))
        return FactoryInterval(units);
    return m_CalcInterval;
}

void CDiveComputation::LoadTravel(CDescentData* level, CDescentData* prev, bool addCeilings)
{
    if (level->m_Depth == prev->m_Depth)
        return;
    const CLength step = CalculationStep();
    // A travel of more steps than a computation may take fails at once.
    CLength steps = level->m_Depth - prev->m_Depth;
    steps /= step;
    if (!m_StepBound.Allows((RawValue(steps) + 2.0) * (addCeilings ? 2.0 : 1.0)))
        return;
    double minutes = TravelMinutes(step, prev->m_Rate);
    // Every sample of one travel is dated at its arrival.
    const double sampleTime = prev->m_dRunTime + level->m_dTravelTime;

    // Each step is loaded at its deeper end on the gas of the level left.
    CLength d = prev->m_Depth + step;
    while (d <= level->m_Depth) {
        LoadTissues(minutes, d, prev);
        d += step;
        if (addCeilings)
            AddCeiling(sampleTime);
    }
    const CLength rest = level->m_Depth - (d - step);
    minutes = TravelMinutes(rest, prev->m_Rate);
    LoadTissues(minutes, d, prev);
    if (addCeilings)
        AddCeiling(sampleTime);
}

void CDiveComputation::LoadStay(CDescentData* level, bool addCeilings)
{
    const double stay = level->m_dStayTime;
    if (!IsRealTimeGraphicsOn()) {
        LoadTissues(stay, level->m_Depth, level);
        if (addCeilings)
            AddCeiling(level->m_dRunTime);
        return;
    }
    // Slices give the views and the ceiling series a finer time grid; the
    // tensions come out as from one step. A stay of more slices than a
    // computation may take fails at once.
    if (!m_StepBound.Allows((stay / kRealTimeSlice + 2.0) * (addCeilings ? 2.0 : 1.0)))
        return;
    double t = 0.0;
    while (t + kRealTimeSlice < stay) {
        t += kRealTimeSlice;
        LoadTissues(kRealTimeSlice, level->m_Depth, level);
        if (addCeilings)
            AddCeiling(level->m_dRunTime - stay + t);
    }
    LoadTissues(stay - t, level->m_Depth, level);
    if (addCeilings)
        AddCeiling(level->m_dRunTime);
}

double CDiveComputation::RepetitiveDiveFactor()
{
    const int dive = m_nDiveCount;
    if (dive <= 0)
        return 1.0;
    int seriesStart = 0;
    if (m_Scan.m_bActive) {
        CatchUpPlanScan();
        const CSurfaceIntervals& intervals = m_Scan.m_Intervals;
        if (m_Scan.m_nFactorDive == dive && m_Scan.m_nFactorIntervals == intervals.m_Interval.size())
            return m_Scan.m_dFactor;
        seriesStart = intervals.LastSeriesStart(dive - 1);
    } else {
        for (int n = 2; n <= dive - 1; ++n)
            if (GetSurfaceIntervalBeforeDive(static_cast<short>(n)) > kSeriesEndInterval)
                seriesStart = n;
    }
    // k counts the dives of the current series, this one included; a
    // surface interval longer than a day starts a new series.
    const int k = seriesStart ? dive - seriesStart : dive;
    const double factor = std::exp((1 - k) / 24.0);
    if (m_Scan.m_bActive) {
        m_Scan.m_nFactorDive = dive;
        m_Scan.m_nFactorIntervals = m_Scan.m_Intervals.m_Interval.size();
        m_Scan.m_dFactor = factor;
    }
    return factor;
}

double CDiveComputation::GreatestToleratedPressure(bool store)
{
    double factor = RepetitiveDiveFactor() * m_dStepLevelFactor * m_dStepPhysiologyFactor;
    if (GetAppServices().GetIgnoreRGBM())
        factor = 1.0;
    CStepCache& cache = m_Scan.m_Steps;
    const bool cached = m_Scan.m_bActive;
    // Within a computation only LoadTissues changes the tensions; the same
    // state asked again (a ceiling sample, then the stop test) costs nothing.
    if (cached && cache.m_bGreatest && cache.m_nGreatestState == cache.m_nState && cache.m_dGreatestFor == factor) {
        if (store)
            for (int c = 0; c < kTissueCompartments; ++c)
                if (cache.m_bHasTolerated[c])
                    m_TissueTolerated[c] = CTissueLoad{cache.m_dTolerated[c], cache.m_dTolerated[c],
                                                       cache.m_dTolerated[c], cache.m_dTolerated[c]};
        return cache.m_dGreatest;
    }
    if (!cached || !cache.m_bCoefficients || cache.m_dCoefficientsFor != factor) {
        const auto& table = m_Template.m_CompartmentTable.m_dTable;
        for (int c = 0; c < kTissueCompartments; ++c) {
            for (int g = 0; g < 4; ++g) {
                const double halfTime = table[c][g];
                const double f =
                    halfTime >= kFactorHalfTime ? 1.0 : (1.0 - factor) * (halfTime - 1.0) / kFactorWidth + factor;
                const double a = table[c][4 + 2 * g];
                const double b = table[c][5 + 2 * g];
                cache.m_dA[c][g] = a * f;
                cache.m_dB[c][g] = b / ((1.0 - b) * f + b);
            }
        }
        cache.m_bCoefficients = true;
        cache.m_dCoefficientsFor = factor;
    }
    double greatest = 0.0;
    bool defined = true;
    for (int c = 0; c < kTissueCompartments; ++c) {
        const CTissueLoad& t = m_Tissue[c];
        const double tension[4] = {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe};
        const double total = tension[0] + tension[1] + tension[2] + tension[3];
        cache.m_bHasTolerated[c] = total * total != 0.0;
        if (!cache.m_bHasTolerated[c])
            continue;
        double a = 0.0;
        double b = 0.0;
        for (int g = 0; g < 4; ++g) {
            a += cache.m_dA[c][g] * tension[g];
            b += cache.m_dB[c][g] * tension[g];
        }
        // Buehlmann's (P - a) x b with coefficients weighted by the tensions.
        const double tolerated = (1.0 - a / (total * total)) * b;
        cache.m_dTolerated[c] = tolerated;
        if (store)
            m_TissueTolerated[c] = CTissueLoad{tolerated, tolerated, tolerated, tolerated};
        if (tolerated > greatest)
            greatest = tolerated;
        defined = defined && !std::isnan(tolerated);
    }
    // A compartment whose tension is no number must not drop out of the
    // comparison unnoticed: the whole answer is then no number, and the
    // ascent schedule refuses it.
    if (!defined)
        greatest = std::numeric_limits<double>::quiet_NaN();
    cache.m_bGreatest = true;
    cache.m_nGreatestState = cache.m_nState;
    cache.m_dGreatestFor = factor;
    cache.m_dGreatest = greatest;
    return greatest;
}

double CDiveComputation::ComputeToleratedPressure() { return GreatestToleratedPressure(true); }

double CDiveComputation::ComputeCeilingDepth()
{
    const double feetPerBar = m_wFreshWater ? kFeetFreshWaterPerBar : kFeetSeaWaterPerBar;
    const double depth = (GreatestToleratedPressure(false) - m_dSurfacePressure) * feetPerBar;
    return depth > 0.0 ? depth : 0.0;  // no ceiling for a pressure that is no number
}

void CDiveComputation::AddCeiling(double time)
{
    if (!m_StepBound.Take())
        return;
    m_Ceilings.AddTail(std::make_unique<CCeilingData>(ComputeCeilingDepth(), time));
}

void CDiveComputation::RemoveCeilingsBetween(double from, double to)
{
    // The samples ascend in time, so those in range are found from the end
    // back to the first sample before `from`.
    POSITION pos = m_Ceilings.GetTailPosition();
    while (pos) {
        const POSITION here = pos;
        const CCeilingData* sample = m_Ceilings.GetPrev(pos);
        if (sample->m_dTime < from)
            break;
        if (sample->m_dTime <= to)
            m_Ceilings.RemoveAt(here);
    }
}

double CDiveComputation::ComputeLevelPhysiologyFactor(const CDescentData* level) const
{
    return LevelPhysiologyFactor(m_Template, AreDefaultsApplied(), *level);
}

double CDiveComputation::LevelPhysiologyFactor(const CTemplateData& tpl, bool defaults, const CDescentData& level)
{
    if (!defaults || GetAppServices().GetIgnoreRGBM())
        return 1.0;
    const double personal = tpl.m_PersonalDefaults.GetPhysiologyScore();
    const CWorkloadDefaults& workload = tpl.m_WorkloadDefaults;
    const double thermal = tpl.m_ThermalDefaults.GetThermalFactor(
        workload.m_bBoosterEnabled != 0, ModifierIndex(level.m_wOptions[kOptionWorkload]), level.m_dTemperature);
    const double t = 100.0 * std::exp(-thermal);
    return 0.333 * std::exp(personal / 300.0 - 0.333) + 0.333 * std::exp(t / 300.0 - 0.333) + 0.333;
}

void CDiveComputation::ApplyPhysiologyFactors()
{
    for (CDescentData* level : m_Levels)
        level->m_dPhysiologyFactor = ComputeLevelPhysiologyFactor(level);
}

void CDiveComputation::BeginPlanScan()
{
    m_Scan.Restart();
    m_Scan.m_bActive = true;
}

void CDiveComputation::CatchUpPlanScan()
{
    POSITION pos = m_Scan.m_Last;
    if (pos)
        m_Levels.GetNext(pos);
    else
        pos = m_Levels.GetHeadPosition();
    const CCnsDefaults& cns = m_Template.m_CnsDefaults;
    while (pos) {
        const POSITION here = pos;
        const CDescentData* level = m_Levels.GetNext(pos);
        m_Scan.m_Cns.Add(*level, cns.m_dAdjust, cns.m_dHalfTime, m_dSurfacePressure, m_wFreshWater, &m_StepBound);
        m_Scan.m_Intervals.Add(*level);
        m_Scan.m_Last = here;
    }
}
