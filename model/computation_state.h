#pragma once
// Running sums the compartment computation keeps while it rebuilds a plan.
// The plan only grows at its end during a computation, so each sum takes in
// the levels appended since it was last asked and never walks the plan from
// its head again: the CNS clock and the repetitive-dive factor are asked for
// at every level and every stop minute. Also the count of steps a computation
// may still take (plan_limits.h), and a switch held for a scope.

#include "model/descent_data.h"
#include "model/plan_limits.h"
#include "model/units.h"
#include "platform/object_list.h"

#include <cstddef>
#include <span>
#include <vector>

// The steps a computation may still take (plan_limits). Once they are spent
// the stepping loops stop where they are, and the computation fails.
class CStepBound {
public:
    void Reset() { m_nLeft = plan_limits::kMaxComputationSteps; }
    // Takes `steps`; false once the bound is spent, and from then on.
    bool Take(long long steps = 1)
    {
        m_nLeft -= steps;
        return m_nLeft >= 0;
    }
    // Whether `steps` more can still be taken, without taking them. When
    // they cannot, the bound is spent at once: a loop that would need them
    // fails before it starts.
    bool Allows(double steps)
    {
        if (steps <= static_cast<double>(m_nLeft))
            return true;
        m_nLeft = -1;
        return false;
    }
    // Takes a loop's `steps` at once, before it runs; false, and spent, when
    // they are more than are left.
    bool TakeAhead(double steps)
    {
        if (!Allows(steps))
            return false;
        m_nLeft -= static_cast<long long>(steps);
        return true;
    }
    bool IsSpent() const { return m_nLeft < 0; }

private:
    long long m_nLeft = plan_limits::kMaxComputationSteps;
};

// Sets a switch for the life of a scope and gives back the value it had,
// whatever ends the scope.
class CSwitchOn {
public:
    explicit CSwitchOn(bool& flag) : m_flag(flag), m_bWas(flag) { flag = true; }
    ~CSwitchOn() { m_flag = m_bWas; }
    CSwitchOn(const CSwitchOn&) = delete;
    CSwitchOn& operator=(const CSwitchOn&) = delete;

private:
    bool& m_flag;
    bool m_bWas;
};

// The CNS clock summed level by level, in percent.
struct CCnsClock {
    // `adjust` holds the template's 17 per-row corrections. The travel's
    // foot-by-foot steps are taken from `bound` when one is given.
    void Add(const CDescentData& level, std::span<const double, 17> adjust, double halfTime, double surfacePressure,
             int freshWater, CStepBound* bound = nullptr);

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

// What one computation computes again and again on the same numbers: the
// step factors 1 - exp(-ln2 t / h) of the last few step lengths (travel
// steps and stop minutes repeat), and the conservatism-adjusted a and b
// coefficients. Every value is computed as it would be without the cache.
struct CStepCache {
    static constexpr int kCompartments = 32;
    static constexpr int kEntries = 4;
    static constexpr int kSlots = 2 * kCompartments * 4;  // on / off-gassing x compartment x gas

    // The factor slots for a step of `minutes` with half-time modifier
    // `modifier`; a slot not yet computed holds a NaN.
    double* Factors(double minutes, int modifier);
    // Holds nothing any more, as a new cache. Only what says what is held
    // goes back: the slots are filled before they are read.
    void Forget();

    struct Entry {
        bool m_bUsed = false;
        double m_dMinutes = 0.0;
        int m_nModifier = 0;
        double m_dFactor[kSlots];
    };
    Entry m_Entry[kEntries];
    int m_nNext = 0;

    // Coefficients a x f and b / ((1 - b) x f + b) for conservatism F.
    bool m_bCoefficients = false;
    double m_dCoefficientsFor = 0.0;
    double m_dA[kCompartments][4] = {};
    double m_dB[kCompartments][4] = {};

    // The greatest tolerated pressure of the tissue state `m_nState`.
    unsigned m_nState = 0;
    bool m_bGreatest = false;
    unsigned m_nGreatestState = 0;
    double m_dGreatestFor = 0.0;
    double m_dGreatest = 0.0;
    bool m_bHasTolerated[kCompartments] = {};
    double m_dTolerated[kCompartments] = {};
};

struct CPlanScan {
    // As a new scan, in place: each computation and each copy of the plan
    // starts one, and building a new one (its step cache is some 10 KB)
    // cost as much as a short plan's computation.
    void Restart();

    bool m_bActive = false;
    POSITION m_Last = nullptr;  // the last level taken in
    CCnsClock m_Cns;
    CSurfaceIntervals m_Intervals;
    // The repetitive-dive factor of the last dive it was asked for.
    int m_nFactorDive = -1;
    std::size_t m_nFactorIntervals = 0;
    double m_dFactor = 1.0;
    CStepCache m_Steps;
};
