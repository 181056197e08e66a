#pragma once
// Running sums the compartment computation keeps while it rebuilds a plan.
// The plan only grows at its end during a computation, so each sum takes in
// the levels appended since it was last asked and never walks the plan from
// its head again: the CNS clock and the repetitive-dive factor are asked for
// at every level and every stop minute.

#include "model/descent_data.h"
#include "model/units.h"
#include "platform/object_list.h"

#include <cstddef>
#include <span>
#include <vector>

// The CNS clock summed level by level, in percent.
struct CCnsClock {
    // `adjust` holds the template's 17 per-row corrections.
    void Add(const CDescentData& level, std::span<const double, 17> adjust, double halfTime, double surfacePressure,
             int freshWater);

    double m_dTotal = 0.0;
    CLength m_PrevDepth;
    double m_dPrevFraction = 0.0;
    bool m_bStarted = false;
};

// The surface intervals in the order they end dives, as
// CDuvraDoc::GetSurfaceIntervalBeforeDive counts them.
struct CSurfaceIntervals {
    void Add(const CDescentData& level);
    // The interval that begins dive n; 0.0 when none has been seen.
    double Before(int n) const;
    // The latest dive up to n whose interval ends a series of repetitive
    // dives, 0 for none.
    int LastSeriesStart(int n) const;

    int m_nCount = 1;
    bool m_bSeenFirst = false;
    // [n - 2] is the interval before dive n.
    std::vector<double> m_Interval;
    // [n - 2] is the latest dive up to n that starts a new series, or 0.
    std::vector<int> m_SeriesStart;
};

struct CPlanScan {
    bool m_bActive = false;
    POSITION m_Last = nullptr;  // the last level taken in
    CCnsClock m_Cns;
    CSurfaceIntervals m_Intervals;
    // The repetitive-dive factor of the last dive it was asked for.
    int m_nFactorDive = -1;
    std::size_t m_nFactorIntervals = 0;
    double m_dFactor = 1.0;
};
