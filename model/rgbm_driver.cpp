#include "model/dive_computation.h"

#include "model/plan_limits.h"
#include "model/rgbm_engine.h"
#include "model/update_hints.h"
#include "platform/ui.h"

#include <algorithm>
#include <memory>
#include <utility>

void CDiveComputation::ComputeDiveRGBM()
{
    // The bubble model takes no default rate changes or gas switches and a
    // physiology factor of 1.0; its waypoints carry the J-factors like any
    // other computation's. Called on its own, outside Compute, it
    // is a computation of its own and shows what it has to tell at the end.
    CComputationResult own;
    CRun run;
    if (m_pRun) {
        run = *m_pRun;
    } else {
        run.m_pResult = &own;
    }
    run.m_bDefaults = false;
    {
        CRunScope scope(*this, run);
        ComputeRgbmPlan();
        // The views redraw the plan with its own values back.
        if (m_bComputationOK)
            NotifyViews(kHintRedraw);
    }
    own.Show();
}

void CDiveComputation::ComputeRgbmPlan()
{
    CWaitCursor wait;
    CSwitchOn computing(m_bComputing);
    CPlanValuesBack back(*this);
    // This model shows no tissue data; a muted computation leaves the
    // views' switch alone.
    if (AreViewsNotified())
        m_bShowTissueData = false;

    CLevelList userLevels;
    StartComputation(userLevels);

    // Every computation rewrites every level's tissue state. The walk loads
    // only the levels it descends to; this model shows no tissue data, so
    // the others hold none rather than what a file left there.
    for (CDescentData* level : userLevels)
        ClearTissueState(*level);
    WalkLevels(
        userLevels,
        [this](CDescentData* level, CDescentData* prev) {
            ComputeSegment(level, prev, false);
            return true;
        });

    if (CDescentData* last = GetLastLevel())
        RemoveCeilingsBetween(0.001, last->m_dRunTime);

    // A post-dive altitude no diver can reach is no surface to plan for.
    CRgbmEngine engine;
    const bool reachable = plan_limits::IsReachableAltitude(m_Altitude + GetSafetyAltitude());
    const int result = reachable ? engine.Run(this) : CRgbmEngine::kStopNeverClears;

    CDescentData* last = GetLastLevel();
    if (last && m_dTotalTime < last->m_dRunTime)
        m_dTotalTime = last->m_dRunTime;

    // The series closes at the surface a minute before the plan ends; a plan
    // that never left the start keeps its opening sample at time 0.
    if (last) {
        CCeilingData* closing = m_Ceilings.GetTail();
        const double time = std::max(last->m_dRunTime - 1.0, 0.0);
        if (closing->m_Depth != CLength(0.0, 0))
            m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, time));
        else
            closing->m_dTime = time;
    }

    NotifyViews(kHintLevelComputed);
    // A stop the model can never leave, no surface to reach, more steps than
    // any plan to dive takes, or a value that is no number anywhere in the
    // plan: it is not a plan to dive.
    const bool finite = !HasNonFiniteResults();
    if (result != CRgbmEngine::kOK || !finite || m_StepBound.IsSpent()) {
        if (!finite)
            ClearNonFiniteResults();
        ReportComputationFailed();
        return;
    }
    m_bComputationOK = true;
}
