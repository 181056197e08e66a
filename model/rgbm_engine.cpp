#include "model/rgbm_engine.h"

#include "model/ceiling_data.h"
#include "model/descent_data.h"
#include "model/dive_computation.h"
#include "model/plan_limits.h"
#include "model/plan_values.h"
#include "model/template_data.h"
#include "model/trace_null.h"
#include "model/units.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr double kFswPerAtm = 33.0;
constexpr double kLn2 = 0.6931;
// dyne/cm^2 per fsw: 1.0133e6 / 33
constexpr double kDynePerFsw = 30706.0606;
constexpr double kMetabolic = 4.429;
constexpr double kStopWaitStep = 0.5;
constexpr double kNitrogenHalfTimes[CRgbmEngine::kCompartments + 1] = {
    0.0, 1.0, 2.0, 5.0, 10.0, 20.0, 40.0, 80.0, 120.0, 160.0, 240.0, 320.0, 400.0, 480.0, 560.0, 720.0};
// After sixteen half-times of the slowest compartment every tension sits
// within 2^-16 of what the gas at the stop gives it: a ceiling still below
// the next stop by then never rises to it.
constexpr double kMaxStopWait = 16.0 * 720.0;

double Feet(const CLength& length)
{
    CLength copy = length;
    return copy.GetValueIn(0);
}

}  // namespace

CRgbmEngine::CRgbmEngine()
{
    m_Stops.resize(1);
    m_StopSamples.resize(1);
}

CRgbmEngine::~CRgbmEngine() = default;

double CRgbmEngine::RoundUpToStep(double depth) const
{
    if (depth == std::trunc(depth))
        return depth;
    return (std::trunc(depth / m_dStep) + 1.0) * m_dStep;
}

double CRgbmEngine::StepBelow(double depth) const { return (std::trunc(depth / m_dStep) + 1.0) * m_dStep; }

double CRgbmEngine::FirstStopCandidate(double ceiling) const { return StepBelow(RoundUpToStep(ceiling)); }

double CRgbmEngine::CubeRoot(double x)
{
    if (x < 0.0)
        return std::cbrt(x);
    return std::pow(x, 0.333333);
}

double CRgbmEngine::CrushedSeedRadius(double crush, double tension, double R, double D2, double PcK)
{
    double Q = D2 / R + crush * kDynePerFsw - PcK + tension * kDynePerFsw;
    double b = -D2 / Q;
    double p = -(b * b) / 3.0;
    double q = 2.0 * b * b * b / 27.0 - R * R * R * tension * kDynePerFsw / Q;
    // Only a negative tension makes this negative; the double root is the
    // nearest real answer there is.
    double h = std::sqrt(std::max(p * p * p / 27.0 + q * q / 4.0, 0.0));
    return CubeRoot(-q / 2.0 + h) + CubeRoot(-q / 2.0 - h) - b / 3.0;
}

double CRgbmEngine::TravelTime(double from, double to, double rate) const
{
    // A rate of 0 divides by nothing, as a length divided by a zero length
    // does everywhere else in the plan.
    double diff = to - from;
    return rate != 0.0 ? std::fabs(diff / rate) : std::fabs(diff);
}

const CRgbmEngine::CEntry* CRgbmEngine::LastAscentEntryAtOrBelow(double depth) const
{
    const CEntry* found = nullptr;
    for (const CEntry& entry : m_Ascent) {
        if (entry.m_dDepth >= depth)
            found = &entry;
    }
    return found;
}

int CRgbmEngine::Run(CDiveComputation* run)
{
    if (!run)
        return kOK;
    m_pRun = run;
    const CTemplateData* tpl = run->GetTemplateData();
    m_dLastStop = Feet(tpl->m_DecoDefaults.m_LastStop);
    const CRgbmParams& params = tpl->m_AlgorithmDefaults.m_Rgbm;
    m_dGbub = params.m_dBFTP;
    m_dGcbub = params.m_dBSTP;
    m_dEbv = params.m_dEBV;
    m_dRtnbs = params.m_dRTNBS;
    m_dFsbttp = params.m_dFSBTTP;
    m_dHbmr = params.m_dHBMR;
    m_dNbmr = params.m_dNBMR;
    m_dBfac = params.m_dBFac;

    m_dE = std::exp(-0.4055 - m_dBfac);
    m_dD2 = 2.0 * (m_dGcbub - m_dGbub);
    m_dPc = m_dFsbttp * kFswPerAtm;
    m_dPcK = m_dPc * kDynePerFsw;
    m_dG = m_dGbub / m_dGcbub;
    m_dBottomHe = 0.4;
    m_dBottomN2 = 0.4;
    m_nPass = 0;
    m_dDecoTime = 0.0;
    m_dSurfaceInterval = 4320.0;
    m_bSmallestSet = false;

    // A stop increment of next to nothing (only a damaged file holds one)
    // would make millions of stops, and one that is no distance would never
    // get the diver up: both keep the model's own step.
    double increment = Feet(tpl->m_DecoDefaults.m_StopInterval);
    if (std::isfinite(increment) && increment >= kSmallestInterval)
        m_dStopIncrement = increment;
    m_dStep = m_dStopIncrement;

    m_nDives = run->m_nDiveCount;
    double altitude = Feet(run->m_Altitude) + Feet(run->GetSafetyAltitude());
    if (m_nDives <= 0)
        return kOK;
    // A site below sea level is as valid as any: its surface pressure is
    // simply above one atmosphere.
    m_dPs = kFswPerAtm * std::exp(-3.81e-05 * altitude);

    TraceNull("\n\n--RGBM/Mixed Gas Parameters--\n");
    TraceNull("\ngbub = %6.2f dyne/cm", m_dGbub);
    TraceNull("\ngcbub = %6.2f dyne/cm", m_dGcbub);
    TraceNull("\npsbub = %6.2f fsw", m_dPc);
    TraceNull("\ngenbub = %9.2f minutes", m_dRtnbs);

    m_posNext = nullptr;
    for (m_nDive = 1; m_nDive <= m_nDives; ++m_nDive) {
        SetUpCompartments();
        m_dPhaseWeight = m_dG * m_dPhaseVolumeOverG;
        if (!ReadDive(m_nDive))
            break;

        double F = 1.0 - ((kFswPerAtm - m_dPs) * m_dE * m_dMixedRadius) / m_dD2;
        double a = m_dBottomDepth > 70.0 ? 1.01 * std::exp(0.0119 * std::sqrt(m_dBottomDepth - 70.0))
                                         : 1.01 * std::exp(0.0088 * std::sqrt(70.0 - m_dBottomDepth));
        m_dMixedRadius = a * m_dMixedRadius / F;
        m_dR0 = m_dMixedRadius * 0.0001;

        double s = std::fabs(m_dSurfaceInterval - 90.0) / 360.0;
        double f = m_dSurfaceInterval > 180.0 ? 1.0 : (1.284 * std::exp(-s) + 1.0) * 0.5;
        m_dR0 = f * m_dR0;

        m_dR = m_dE * m_dR0 / ((m_dPcK * m_dR0 * m_dE) / m_dD2 + 1.0);

        m_dMaxDescent = 0.0;
        for (const CEntry& entry : m_Descent)
            m_dMaxDescent = std::max(m_dMaxDescent, entry.m_dDepth);

        m_nPass = 0;
        m_dDecoTime = 0.0;
        m_bSmallestSet = false;
        m_dFHe = m_dBottomHe;
        m_dFN2 = m_dBottomN2;
        if (m_dBfac >= 0.0)
            m_dR0 = m_dE * m_dR0;

        m_nStopCount = 0;
        if (m_bInertBottomGas) {
            for (;;) {
                if (!Iterate(m_nDive))
                    return m_Steps.IsSpent() ? kTooManySteps : kStopNeverClears;
                double diff = std::fabs(m_dPrevDecoTime - m_dDecoTime);
                bool settled = diff <= 0.5 || (m_nPass > 20 && m_bSmallestSet && diff <= m_dSmallestDiff);
                if (settled || m_nPass >= m_nPassLimit)
                    break;
                m_dPrevDecoTime = m_dDecoTime;
                if (!m_bSmallestSet || diff < m_dSmallestDiff)
                    m_dSmallestDiff = diff;
                m_bSmallestSet = true;
            }
        } else {
            // A bottom gas of neither helium nor nitrogen dissolves nothing
            // that could form a bubble: the dive needs no stops. The next dive
            // starts from the tensions this one began with; the off-gassing
            // on oxygen is left out, which errs on the safe side.
            if (m_nDive == 1) {
                for (int k = 1; k <= kCompartments; ++k) {
                    m_dN2[k] = (m_dStartDepth + m_dPs) * m_dSurfaceN2;
                    m_dHe[k] = (m_dStartDepth + m_dPs) * m_dSurfaceHe;
                }
            } else {
                std::copy(std::begin(m_dHeDiveEnd), std::end(m_dHeDiveEnd), std::begin(m_dHe));
                std::copy(std::begin(m_dN2DiveEnd), std::end(m_dN2DiveEnd), std::begin(m_dN2));
            }
        }
        if (!WriteSchedule())
            return kTooManySteps;
        m_dPrevDecoTime = m_dAscentTravel;
        std::copy(std::begin(m_dHe), std::end(m_dHe), std::begin(m_dHeDiveEnd));
        std::copy(std::begin(m_dN2), std::end(m_dN2), std::begin(m_dN2DiveEnd));
    }
    TraceNull("\ntotal dives processed = %i", m_nDive - 1);
    return kOK;
}

void CRgbmEngine::SetUpCompartments()
{
    m_dRHe = m_dHbmr * 1.5 * std::exp(m_dBfac);
    m_dRN2 = m_dNbmr * 1.5 * std::exp(m_dBfac);
    m_dPhaseVolume = 522.58;
    m_dPhaseVolumeOverG = m_dPhaseVolume / m_dG;
    m_dMixedRadius = (m_dBottomHe * m_dRHe + 3.0 * m_dBottomN2 * m_dRN2) / (3.0 * m_dBottomN2 + m_dBottomHe);
    m_dR0 = m_dMixedRadius * 0.0001;
    for (int k = 1; k <= kCompartments; ++k) {
        m_dHalfN2[k] = kNitrogenHalfTimes[k];
        m_dHalfHe[k] = kNitrogenHalfTimes[k] / 3.0;
        m_dKN2[k] = kLn2 / m_dHalfN2[k];
        m_dKHe[k] = kLn2 / m_dHalfHe[k];
    }
}

bool CRgbmEngine::ReadDive(int dive)
{
    CDiveComputation& run = *m_pRun;
    if (dive == 1 || m_dPrevDecoTime <= 2.0)
        m_dPrevDecoTime = 0.0;

    POSITION pos = m_posNext;
    if (dive == 1 || !pos)
        pos = dive == 1 ? run.GetLevelHeadPosition() : nullptr;
    CDescentData* first = run.GetNextLevel(pos);
    if (!first)
        return false;

    m_Descent.clear();
    m_Ascent.clear();
    m_dStartDepth = Feet(first->m_Depth);
    m_dFirstDepth = m_dStartDepth;
    m_dSurfaceN2 = 0.79;
    m_dSurfaceHe = 0.0;
    if (dive > 1 || first->m_dStayTime > 0.0)
        m_dSurfaceInterval = first->m_dStayTime;

    double maxDepth = Feet(run.GetMaxDepth());
    double running = 0.0;
    CDescentData* level = first;
    CDescentData* bottom = nullptr;
    for (;;) {
        CEntry entry{Feet(level->m_Depth), level->m_dFraction[kGasHe], level->m_dFraction[kGasN2], Feet(level->m_Rate),
                     level == first ? 0.0 : level->m_dStayTime};
        if (!m_Descent.empty()) {
            const CEntry& before = m_Descent.back();
            running += TravelTime(before.m_dDepth, entry.m_dDepth, before.m_dRate);
        }
        m_Descent.push_back(entry);
        CDescentData* next = run.GetLevelAt(pos);
        // The plan may end before it turns upwards: its last level is then
        // all the bottom it has.
        if (!next || Feet(next->m_Depth) < entry.m_dDepth || entry.m_dDepth == maxDepth) {
            bottom = level;
            break;
        }
        running += entry.m_dStay;
        level = run.GetNextLevel(pos);
    }

    const CEntry& bottomEntry = m_Descent.back();
    m_dBottomDepth = bottomEntry.m_dDepth;
    m_dDescentEnd = running;
    // The travel into the bottom starts where the descent before it ended
    // (Iterate): timed from the dive's first depth, a travel loaded at its
    // rate would carry the diver past the bottom on a multi-level descent.
    const CEntry& before = m_Descent.size() > 1 ? m_Descent[m_Descent.size() - 2] : bottomEntry;
    m_dBottomRate = before.m_dRate;
    m_dBottomStay = bottom->m_dStayTime;
    m_dBottomEnd = m_dDescentEnd + m_dBottomStay;
    m_dAscentSpeed = -bottomEntry.m_dRate;
    m_dBottomHe = bottom->m_dFraction[kGasHe];
    m_dBottomN2 = bottom->m_dFraction[kGasN2];
    m_bInertBottomGas = m_dBottomHe + m_dBottomN2 > 0.0;
    if (m_bInertBottomGas) {
        m_dMixedRadius =
            (m_dBottomHe * m_dRHe + 3.0 * m_dBottomN2 * m_dRN2) / (3.0 * m_dBottomN2 + m_dBottomHe);
        for (int k = 1; k <= kCompartments; ++k) {
            m_dHalfMixed[k] =
                (m_dBottomHe * m_dHalfHe[k] + m_dBottomN2 * m_dHalfN2[k]) / (m_dBottomHe + m_dBottomN2);
        }
    }
    m_pLastRead = bottom;

    m_posNext = nullptr;
    for (;;) {
        POSITION here = pos;
        CDescentData* next = run.GetNextLevel(pos);
        if (!next)
            break;
        double depth = Feet(next->m_Depth);
        if (depth == 0.0) {
            m_posNext = here;
            break;
        }
        m_Ascent.push_back(
            {depth, next->m_dFraction[kGasHe], next->m_dFraction[kGasN2], -Feet(next->m_Rate), next->m_dStayTime});
    }

    // Each leg of the way up travels at the rate of the level it leaves.
    m_dAscentTravel = 0.0;
    double from = m_dBottomDepth;
    double rate = m_dAscentSpeed;
    for (const CEntry& entry : m_Ascent) {
        m_dAscentTravel += TravelTime(from, entry.m_dDepth, rate);
        from = entry.m_dDepth;
        rate = entry.m_dRate;
    }
    m_dAscentTravel += TravelTime(from, 0.0, rate);
    return true;
}

void CRgbmEngine::LoadSegment(const Tensions& he, const Tensions& n2, double startDepth, double rate, double minutes,
                              double targetDepth, double fHe, double fN2)
{
    m_dFHe = fHe;
    m_dFN2 = fN2;
    m_dRate = rate;
    m_dTargetDepth = targetDepth;
    double P0 = startDepth + m_dPs;
    double fO2 = 1.0 - fHe - fN2;
    double metabolic = kMetabolic;
    // A gas without oxygen never passes the limit (65.1 / 0 is beyond any
    // depth).
    if (fO2 != 0.0 && targetDepth > 65.1 / fO2 - m_dPs)
        metabolic = fO2 * (targetDepth + m_dPs) + kMetabolic - 65.1;
    for (int k = 1; k <= kCompartments; ++k) {
        if (minutes == 0.0) {
            // Exactly unchanged: the closed form only returns the old value
            // up to rounding.
            m_dHeNew[k] = he[k];
            m_dN2New[k] = n2[k];
        } else {
            double kk = m_dKHe[k];
            m_dHeNew[k] = ((minutes - 1.0 / kk) * rate + P0) * fHe + (he[k] - (P0 - rate / kk) * fHe) * std::exp(-kk * minutes);
            kk = m_dKN2[k];
            m_dN2New[k] = ((minutes - 1.0 / kk) * rate + P0) * fN2 + (n2[k] - (P0 - rate / kk) * fN2) * std::exp(-kk * minutes);
        }
        m_dTotal[k] = m_dHeNew[k] + m_dN2New[k] + metabolic;
    }
}

double CRgbmEngine::LoadTravel(double from, double to, double rate, double fHe, double fN2)
{
    double minutes = TravelTime(from, to, rate);
    // The depths give the direction; a rate of the other sign would load a
    // travel away from where the diver goes.
    double speed = rate != 0.0 ? std::fabs(rate) : 1.0;
    LoadSegment(m_dHe, m_dN2, from, to < from ? -speed : speed, minutes, to, fHe, fN2);
    return minutes;
}

void CRgbmEngine::LoadStay(double depth, double minutes, double fHe, double fN2)
{
    LoadSegment(m_dHe, m_dN2, depth, 0.0, minutes, depth, fHe, fN2);
}

void CRgbmEngine::CopyTensions()
{
    std::copy(std::begin(m_dHeNew), std::end(m_dHeNew), std::begin(m_dHe));
    std::copy(std::begin(m_dN2New), std::end(m_dN2New), std::begin(m_dN2));
}

void CRgbmEngine::ComputeSeedRadii()
{
    for (int k = 1; k <= kCompartments; ++k) {
        m_dCrush[k] = (m_dMaxDescent + m_dPs) - m_dTotal[k];
        if (m_dCrush[k] <= m_dPc)
            m_dRadius[k] = 1.0 / (1.0 / m_dR0 + m_dCrush[k] * kDynePerFsw / m_dD2);
        else
            m_dRadius[k] = CrushedSeedRadius(m_dCrush[k], m_dTotal[k], m_dR, m_dD2, m_dPcK);
    }
}

double CRgbmEngine::Ceiling(double depth)
{
    double regen = std::exp(-m_dBottomEnd / (14.5 * m_dRtnbs));
    double expansion = depth + m_dPs > m_dPc ? 1.0 : std::exp(m_dBfac * m_dStep * 0.333 / (depth + m_dPs));
    double greatest = 0.0;
    m_nCtrl = 0;
    for (int k = 1; k <= kCompartments; ++k) {
        double radius = (m_dR0 - m_dRadius[k]) * (1.0 - regen) + m_dRadius[k];
        double B = 0.0;
        if (m_dPrevDecoTime > 0.0) {
            B = m_dPhaseWeight / (((3.0 * m_dBottomN2 + m_dBottomHe) / (m_dBottomHe + m_dBottomN2)) * m_dHalfHe[k] / kLn2 +
                                  m_dPrevDecoTime);
        }
        double C = (m_dG * m_dD2) / (expansion * radius * kDynePerFsw) + B;
        // Where the quadratic has no real root its vertex, half of C, is the
        // smaller gradient of the two the root would lie between.
        double disc = std::max(C * C - 4.0 * m_dG * m_dCrush[k] * B, 0.0);
        double gradient = (C + std::sqrt(disc)) / 2.0;
        double pressure = m_dTotal[k] - gradient;
        // A compartment whose figures are no number must not drop out of
        // the comparison unnoticed.
        if (std::isnan(pressure))
            return pressure;
        if (pressure > greatest) {
            greatest = pressure;
            m_nCtrl = k;
            m_dCtrlTension = m_dTotal[k] - m_dPs;
            m_dCtrlGradient = gradient;
        }
    }
    return greatest - m_dPs;
}

void CRgbmEngine::ClearStopLists(int stop)
{
    if (stop > 0) {
        if (stop < static_cast<int>(m_StopSamples.size()))
            m_StopSamples[stop].clear();
        return;
    }
    for (auto& samples : m_StopSamples)
        samples.clear();
}

bool CRgbmEngine::Iterate(int dive)
{
    ClearStopLists(0);
    ++m_nPass;
    m_nStopCount = 0;

    // descent
    const CEntry& start = m_Descent.front();
    if (dive == 1) {
        for (int k = 1; k <= kCompartments; ++k) {
            m_dN2[k] = (m_dStartDepth + m_dPs) * m_dSurfaceN2;
            m_dHe[k] = (m_dStartDepth + m_dPs) * m_dSurfaceHe;
        }
    } else {
        LoadSegment(m_dHeDiveEnd, m_dN2DiveEnd, start.m_dDepth, 0.0, m_dSurfaceInterval, start.m_dDepth, m_dSurfaceHe,
                    m_dSurfaceN2);
        CopyTensions();
    }
    size_t count = m_Descent.size();
    for (size_t n = 1; n + 1 < count; ++n) {
        const CEntry& from = m_Descent[n - 1];
        const CEntry& to = m_Descent[n];
        LoadTravel(from.m_dDepth, to.m_dDepth, from.m_dRate, from.m_dHe, from.m_dN2);
        CopyTensions();
        LoadStay(to.m_dDepth, to.m_dStay, to.m_dHe, to.m_dN2);
        CopyTensions();
    }

    // bottom
    double lastDepth = count > 1 ? m_Descent[count - 2].m_dDepth : m_dStartDepth;
    LoadTravel(lastDepth, m_dBottomDepth, m_dBottomRate, m_dBottomHe, m_dBottomN2);
    m_dRunTime = m_dDescentEnd;
    ComputeSeedRadii();
    CopyTensions();
    LoadStay(m_dBottomDepth, m_dBottomStay, m_dBottomHe, m_dBottomN2);
    m_dRunTime = m_dBottomEnd;
    m_dCeiling = Ceiling(m_dBottomDepth);
    CopyTensions();
    m_dStep = m_dStopIncrement;

    // first stop: tried from one step below the ceiling, deeper each time,
    // always from the tensions at the end of the bottom
    double c = m_dCeiling;
    double S = 0.0;
    bool taken = false;
    for (;;) {
        if (!m_Steps.Take())
            return false;
        taken = false;
        double extraWait = 0.0;
        if (!(c > m_dStartDepth))
            c = m_dStartDepth;
        for (const CEntry& entry : m_Ascent) {
            if (entry.m_dDepth > c && entry.m_dStay != 0.0) {
                c = entry.m_dDepth;
                extraWait = entry.m_dStay;
                taken = true;
                break;
            }
        }
        S = taken ? StepBelow(c) : FirstStopCandidate(c);
        double travel = LoadTravel(m_dBottomDepth, S, m_dAscentSpeed, m_dFHe, m_dFN2);
        if (extraWait != 0.0) {
            // The stay of an ascent level follows its travel; loaded as one
            // segment at the ascent rate it would carry the diver on
            // upwards, far above the surface.
            Tensions he, n2;
            std::copy(std::begin(m_dHeNew), std::end(m_dHeNew), std::begin(he));
            std::copy(std::begin(m_dN2New), std::end(m_dN2New), std::begin(n2));
            LoadSegment(he, n2, S, 0.0, extraWait, S, m_dFHe, m_dFN2);
        }
        m_dRunTime = m_dBottomEnd + travel + extraWait;
        double ceiling = Ceiling(S);
        // Parameters no dialog allows (read from a file) can make the
        // ceiling no number, which would read as "no stop needed".
        if (std::isnan(ceiling))
            return false;
        if (!(ceiling > S))
            break;
        c = S + m_dStep;
    }
    if (taken)
        S = RoundUpToStep(S);

    // stops
    int stop = 1;
    bool firstStop = true;
    double previousStop = S;
    for (;;) {
        if (!m_Steps.Take())
            return false;
        CopyTensions();
        double arrival = m_dRunTime;
        double n = S - m_dStep;
        if (S > m_dLastStop) {
            for (const CEntry& entry : m_Ascent) {
                if (S - m_dStep <= entry.m_dDepth && entry.m_dDepth < S) {
                    n = entry.m_dDepth;
                    break;
                }
            }
            // No stop is shallower than the last one.
            if (n <= m_dLastStop && n != 0.0) {
                m_dStep = m_dLastStop;
                n = m_dLastStop;
            }
        } else {
            // At the last stop, or at a level above it, the way goes on to
            // the next level of the plan or the surface. Lifting that depth
            // to the last stop would hold the diver there for ever.
            n = m_dStartDepth;
            for (const CEntry& entry : m_Ascent) {
                if (entry.m_dDepth < S && entry.m_dDepth > m_dStartDepth) {
                    n = entry.m_dDepth;
                    break;
                }
            }
        }
        if (n < m_dStartDepth)
            n = m_dStartDepth;
        // Every stop must lead upwards; one that does not (a depth that is no
        // number) is a schedule the model cannot finish.
        if (!(n < S))
            return false;

        if (static_cast<int>(m_StopSamples.size()) <= stop)
            m_StopSamples.resize(stop + 1);
        std::vector<CSample>& samples = m_StopSamples[stop];
        samples.clear();
        const CEntry* levelEntry = nullptr;
        double wait = 0.0;
        for (bool firstStep = true;; firstStep = false) {
            if (firstStep && !firstStop) {
                for (const CEntry& entry : m_Ascent) {
                    if (entry.m_dDepth >= S && entry.m_dDepth < previousStop) {
                        n = S;
                        S = entry.m_dDepth;
                        wait += entry.m_dStay;
                        levelEntry = &entry;
                        break;
                    }
                }
            }
            LoadSegment(m_dHe, m_dN2, S, 0.0, wait, S, m_dFHe, m_dFN2);
            double ceiling = Ceiling(S);
            if (wait > 0.0 && ceiling > 0.0)
                samples.push_back({ceiling, wait});
            if (std::isnan(ceiling))
                return false;
            if (!(ceiling > n))
                break;
            if (wait >= kMaxStopWait || !m_Steps.Take())
                return false;
            wait += kStopWaitStep;
        }
        m_dRunTime = arrival + wait;

        if (static_cast<int>(m_Stops.size()) <= stop)
            m_Stops.resize(stop + 1);
        CStop& record = m_Stops[stop];
        record.m_dDepth = S;
        record.m_dWait = wait;
        record.m_dHalfTime = m_nCtrl > 0 ? m_dHalfMixed[m_nCtrl] : 0.0;
        record.m_dTension = m_dCtrlTension;
        record.m_dGradient = m_dCtrlGradient;
        record.m_dAscentSpeed = m_dAscentSpeed;
        bool kept = true;
        if (levelEntry) {
            // The ascent level's own stay covers the stop.
            if (wait <= levelEntry->m_dStay) {
                samples.clear();
                kept = false;
            } else {
                record.m_dWait = wait - levelEntry->m_dStay;
            }
        }
        if (kept)
            m_nStopCount = stop;

        CopyTensions();
        double rate = m_dAscentSpeed;
        if (const CEntry* entry = LastAscentEntryAtOrBelow(n)) {
            m_dFHe = entry->m_dHe;
            m_dFN2 = entry->m_dN2;
            rate = entry->m_dRate;
        }
        m_dRunTime += TravelTime(S, n, rate);
        double from = S;
        previousStop = S;
        S = n;
        firstStop = false;
        if (n <= m_dStartDepth)
            break;
        LoadTravel(from, n, rate, m_dFHe, m_dFN2);
        if (kept)
            ++stop;
    }

    double deco = m_dRunTime - m_dBottomEnd;
    m_dDecoTime = deco < 0.0 ? m_dPrevDecoTime : deco;
    return true;
}

bool CRgbmEngine::WriteSchedule()
{
    CDiveComputation& run = *m_pRun;
    CDescentData* last = run.GetLastLevel();
    if (!last || !m_pLastRead)
        return true;
    // Each stop becomes a level of the plan.
    if (!m_Steps.TakeAhead(static_cast<double>(m_nStopCount) * plan_limits::kStepsPerLevel))
        return false;
    double lastDepth = Feet(last->m_Depth);
    CDescentData* L = m_pLastRead;
    // The plan is walked by position: a search from its head for every stop
    // would cost as much as all the stops together, for each of them.
    CLevelList& levels = run.m_Levels;
    POSITION posL = levels.Find(L);

    TraceNull("\n\n--Decompression Schedule--\n\nindex = %3i", m_nDive);
    TraceNull("\nstop\tdepth\twait\ttissue\ttension\tpss\tpp02\tOTU/CNS");
    for (int i = 1; i <= m_nStopCount; ++i) {
        const CStop& stop = m_Stops[i];
        std::vector<CSample>& samples = m_StopSamples[i];
        if (stop.m_dWait == 0.0) {
            samples.clear();
            continue;
        }
        if (!(stop.m_dDepth > lastDepth) || !std::isfinite(stop.m_dDepth) || !std::isfinite(stop.m_dWait))
            break;

        double fHe = m_dBottomHe;
        double fN2 = m_dBottomN2;
        if (const CEntry* entry = LastAscentEntryAtOrBelow(stop.m_dDepth)) {
            fHe = entry->m_dHe;
            fN2 = entry->m_dN2;
        }
        double ppO2 = (stop.m_dDepth + m_dPs) * (1.0 - fHe - fN2) / kFswPerAtm;
        TraceNull("\n%3i\t%6.2f\t%6.2f\t%6.2f\t%6.2f\t%6.2f\t%6.2f", i, stop.m_dDepth, stop.m_dWait, stop.m_dHalfTime,
                  stop.m_dTension, stop.m_dGradient, ppO2);

        // The user's levels on the way up that are at least as deep as the
        // stop come before it.
        for (;;) {
            POSITION posNext = posL;
            levels.GetNext(posNext);
            CDescentData* next = levels.GetAt(posNext);
            if (!next || !(Feet(next->m_Depth) >= stop.m_dDepth))
                break;
            run.ComputeSegment(next, L, false);
            L = next;
            posL = posNext;
        }

        auto level = std::make_unique<CDescentData>(*L);
        level->m_Depth = CLength(stop.m_dDepth, 0);
        level->m_dStayTime = stop.m_dWait;
        level->m_wKind = kLevelDecoStop;
        level->m_wOptions[kOptionPhase] = kPhaseDeco;
        level->m_dWork[kWorkOtuArrival] = 0.0;
        level->m_dWork[kWorkPpo2Arrival] = ppO2;
        level->m_dWork[kWorkOtuDeparture] = 0.0;
        level->m_dWork[kWorkPpo2Departure] = 0.0;
        ClearTissueState(*level);
        CDescentData* stopLevel = level.get();
        run.ComputeSegment(stopLevel, L, false);
        posL = levels.InsertAfter(posL, std::move(level));
        run.SetModifiedFlag(true);

        if (!samples.empty()) {
            if (stop.m_dDepth != Feet(L->m_Depth)) {
                double shift = L->m_dRunTime + stopLevel->m_dTravelTime;
                for (const CSample& sample : samples)
                    run.m_Ceilings.AddTail(std::make_unique<CCeilingData>(sample.m_dDepth, sample.m_dTime + shift));
            }
            samples.clear();
        }
        L = stopLevel;
    }

    POSITION pos = posL;
    CDescentData* prev = run.GetNextLevel(pos);
    CDescentData* following = run.GetNextLevel(pos);
    if (!following)
        return true;
    for (CDescentData* level = following; level; level = run.GetNextLevel(pos)) {
        run.ComputeSegment(level, prev, false);
        prev = level;
    }
    run.m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, following->m_dRunTime));
    return true;
}
