/*
 * Keeps the running sums a computation updates one level at a time: the CNS clock, the surface
 * intervals with where each series of repetitive dives starts, and a small cache of step factors.
 * CCnsClock::Add and CSurfaceIntervals::Add must see levels in plan order, because each keeps the
 * previous level's depth, gas or dive count as state. CPlanScan::Restart returns all of it to its
 * starting values in place.
 */
#include "model/computation_state.h"

#include "model/physics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Past this many halvings any clock reads 0.
constexpr long long kMaxHalvings = 2100;

}  // namespace

void CCnsClock::Add(const CDescentData& level, std::span<const double, 17> adjust, double halfTime,
                    double surfacePressure, int freshWater, CStepBound* bound)
{
    // Foot-by-foot steps more than a computation may take end the clock here.
    if (bound && !bound->TakeAhead(std::fabs(InFeet(level.m_Depth) - InFeet(m_PrevDepth)) + 1.0))
        return;
    // The first level is breathed entirely on its own gas at its own depth, travel and stay alike.
    if (!m_bStarted) {
        m_bStarted = true;
        m_PrevDepth = level.m_Depth;
        m_dPrevFraction = level.m_dFraction[kGasO2];
        m_dTotal = 0.0;
        // The first level has no travel and no level before it.
        m_dTotal += CnsRateAtDepth(adjust, m_dPrevFraction, level.m_Depth, surfacePressure, freshWater) *
                    level.m_dTravelTime;
        m_dTotal += CnsRateAtDepth(adjust, level.m_dFraction[kGasO2], level.m_Depth, surfacePressure, freshWater) *
                    level.m_dStayTime;
        m_PrevDepth = level.m_Depth;
        m_dPrevFraction = level.m_dFraction[kGasO2];
        return;
    }

    // The travel is breathed on the previous gas, one foot at a time.
    const CLength oneFoot(1.0, 0);
    // Each foot takes an equal share of the travel time: 30 ft to 60 ft in 1.5 minutes gives 0.05
    // minutes at each of 30, 31, ..., 59 ft. Going up, the samples run from the previous depth
    // down to one foot deeper than the new level.
    double travel = 0.0;
    if (level.m_Depth > m_PrevDepth) {
        const double perFoot = level.m_dTravelTime / (InFeet(level.m_Depth) - InFeet(m_PrevDepth));
        for (CLength d = m_PrevDepth; d < level.m_Depth; d += oneFoot)
            travel += CnsRateAtDepth(adjust, m_dPrevFraction, d, surfacePressure, freshWater) * perFoot;
    } else if (level.m_Depth < m_PrevDepth) {
        const double perFoot = level.m_dTravelTime / (InFeet(m_PrevDepth) - InFeet(level.m_Depth));
        for (CLength d = m_PrevDepth; d > level.m_Depth; d -= oneFoot)
            travel += CnsRateAtDepth(adjust, m_dPrevFraction, d, surfacePressure, freshWater) * perFoot;
    } else {
        travel = CnsRateAtDepth(adjust, m_dPrevFraction, level.m_Depth, surfacePressure, freshWater) *
                 level.m_dTravelTime;
    }
    m_dTotal += travel;

    // A surface interval on air lets the clock run down by half per
    // half-time; the travel up to it counts once, like every other travel.
    if (m_PrevDepth > CLength() && level.IsAtSurface() && level.m_wOptions[kOptionGasFamily] == kGasFamilyAir &&
        halfTime > 0.0) {
        const double periods = std::trunc(level.m_dStayTime / halfTime);
        const long long halvings = periods > 0.0 ? static_cast<long long>(std::min<double>(periods, kMaxHalvings)) : 0;
        for (long long i = 0; i < halvings; ++i)
            m_dTotal /= 2.0;
    }

    // The stay is added after the halving, on the new level's gas.
    m_dTotal += CnsRateAtDepth(adjust, level.m_dFraction[kGasO2], level.m_Depth, surfacePressure, freshWater) *
                level.m_dStayTime;
    m_PrevDepth = level.m_Depth;
    m_dPrevFraction = level.m_dFraction[kGasO2];
}

void CSurfaceIntervals::Add(const CDescentData& level)
{
    // The plan's first level begins the first dive whatever it is.
    if (!m_bSeenFirst) {
        m_bSeenFirst = true;
        return;
    }
    // Only surface stays longer than a quarter minute count; the negated comparison also skips a
    // NaN stay.
    if (!level.IsAtSurface() || !(level.m_dStayTime > 0.25))
        return;
    // m_nCount becomes the number of the dive this interval begins. An interval over 1440 minutes
    // makes that dive a series start, and shorter ones carry the previous start: intervals 60,
    // 2000 and 30 give m_SeriesStart 0, 3, 3.
    ++m_nCount;
    m_Interval.push_back(level.m_dStayTime);
    const int previous = m_SeriesStart.empty() ? 0 : m_SeriesStart.back();
    m_SeriesStart.push_back(level.m_dStayTime > 1440.0 ? m_nCount : previous);
}

double CSurfaceIntervals::Before(int n) const
{
    // Dive 1 and dives past the last recorded interval read 0.0; dive 2 reads m_Interval[0].
    if (n <= 1 || n - 2 >= static_cast<int>(m_Interval.size()))
        return 0.0;
    return m_Interval[static_cast<std::size_t>(n - 2)];
}

int CSurfaceIntervals::LastSeriesStart(int n) const
{
    // A dive past the recorded intervals is clamped to the last one: with three intervals, n = 9
    // reads index 2, as n = 4 does.
    const int last = std::min(n, static_cast<int>(m_SeriesStart.size()) + 1);
    if (last < 2)
        return 0;
    return m_SeriesStart[static_cast<std::size_t>(last - 2)];
}

double* CStepCache::Factors(double minutes, int modifier)
{
    for (Entry& entry : m_Entry)
        if (entry.m_bUsed && entry.m_dMinutes == minutes && entry.m_nModifier == modifier)
            return entry.m_dFactor;
    // On a miss the next entry in round-robin order is reused, however recently it was hit. Its
    // slots are set to NaN so the caller computes them, and a pointer handed out earlier for that
    // entry now sees the new step's slots.
    Entry& entry = m_Entry[m_nNext];
    m_nNext = (m_nNext + 1) % kEntries;
    entry.m_bUsed = true;
    entry.m_dMinutes = minutes;
    entry.m_nModifier = modifier;
    std::fill(std::begin(entry.m_dFactor), std::end(entry.m_dFactor), std::numeric_limits<double>::quiet_NaN());
    return entry.m_dFactor;
}

void CStepCache::Forget()
{
    for (Entry& entry : m_Entry)
        entry.m_bUsed = false;
    // The next miss then writes entry 0 first.
    m_nNext = 0;
    m_bCoefficients = false;
    m_dCoefficientsFor = 0.0;
    m_nState = 0;
    m_bGreatest = false;
    m_nGreatestState = 0;
    m_dGreatestFor = 0.0;
    m_dGreatest = 0.0;
    std::fill(std::begin(m_bHasTolerated), std::end(m_bHasTolerated), false);
}

void CPlanScan::Restart()
{
    // Each member goes back to the value its declaration gives. The step cache is cleared through
    // Forget rather than rebuilt.
    m_bActive = false;
    m_Last = nullptr;
    m_Cns = CCnsClock{};
    m_Intervals = CSurfaceIntervals{};
    m_nFactorDive = -1;
    m_nFactorIntervals = 0;
    m_dFactor = 1.0;
    m_Steps.Forget();
}
