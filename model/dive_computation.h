#pragma once
// One computation of a dive plan: it rebuilds the plan's level list from the
// waypoints (descent-rate changes, every level's times, oxygen values and
// tissue state, the ascent schedules with their stops, deep stops and default
// changes, the ceiling series), for the compartment models and the bubble
// model alike, with the gas optimiser and the deep-stop pass. It owns its
// scratch state (tensions, ceilings, the step bound, the running sums) and
// the computed plan it leaves; it knows the document that holds the plan only
// as its host, which hears of the computation's hints and of every change to
// the plan's list.
//
// The class is split by topic: dive_computation.cpp (a computation's entry,
// the deep-stop pass and the computed plan), compute_dive.cpp and
// tissue_loading.cpp (the compartment models), ascent_schedule.cpp,
// oxygen_limits.cpp, gas_optimization.cpp, rgbm_driver.cpp and
// level_computation.cpp (a level computed on its own, for the profile
// graph's edits).

#include "model/ceiling_data.h"
#include "model/computation_options.h"
#include "model/computation_state.h"
#include "model/descent_data.h"
#include "model/jfactor_scales.h"
#include "model/plan.h"
#include "model/template_data.h"
#include "model/tissue_load.h"
#include "model/units.h"
#include "platform/document.h"
#include "platform/object_list.h"
#include "platform/types.h"
#include "platform/ui.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct CLevelData;

using CCeilingList = CObjectList<CCeilingData>;

// What a computation needs of whoever holds the plan it computes.
class CComputationHost {
public:
    virtual ~CComputationHost() = default;
    // A hint of the computation for the views (update_hints.h).
    virtual void ComputationHint(long hint) = 0;
    // The plan's list or a level in it changed.
    virtual void PlanChanged() = 0;
    // A computation of the whole plan starts.
    virtual void ComputationStarts() = 0;
};

class CDiveComputation;

// What kHintTissueStep and kHintPickedTimeReached carry while a computation
// runs: the computation whose tissue step it is, with its tensions, current
// level and step figures.
class CTissueStep : public CHintPayload {
public:
    explicit CTissueStep(const CDiveComputation& run) : m_Run(run) {}
    const CDiveComputation& m_Run;
};

class CDiveComputation {
public:
    CDiveComputation(CPlan& plan, CComputationHost& host) : m_WorkingCopy(plan), m_host(host) {}
    CDiveComputation(const CDiveComputation&) = delete;
    CDiveComputation& operator=(const CDiveComputation&) = delete;

    // ---- a computation (dive_computation.cpp) ----

    // The computation of the template's algorithm, as the options ask. With
    // deep stops placed, the compartment models first recompute the plan
    // (no view told, no warnings) until the first stop stops rising, so the
    // deep stops rest on a first stop they no longer shift; the result holds
    // each of those first stops. Shows nothing; with views notified only the
    // final computation sends its hints. The template, the plan's switches,
    // the picked time and (views not notified) m_bShowTissueData are left as
    // they were.
    CComputationResult Compute(const CComputationOptions& options);
    // Whether Compute reads the levels the last computation made before it
    // makes them again: the optimiser's markers copy them and a failed
    // optimisation gives them back, and the deep-stop pass seeds its first
    // stop with them. Otherwise it drops them unread and needs of the plan
    // only the levels it starts from.
    static bool ReadsLastComputedLevels(const CPlan& plan, const CComputationOptions& options);
    // With deep stops on: one entry per dive (a surface level followed by a
    // deeper one), the depth of its first decompression stop, or 10000 in the
    // template's units when it has none.
    void BuildDeepStopDepths(POSITION start = nullptr);
    short IsRealTimeGraphicsOn() const;
    // The J-factors in force: the template's while the defaults are on,
    // none while they are off. A computation applies them to the waypoints
    // it computes; the plan's levels never carry them.
    CJFactorScales GetJFactorScales() const { return ScalesOf(m_WorkingCopy); }

    // ---- figures of a plan that need no computation ----

    // The J-factors in force for `plan`.
    static CJFactorScales ScalesOf(const CPlan& plan);
    // The CNS clock, percent, over `levels` of `plan` up to the end of
    // `level`; a level not in the list is taken as following its end. The
    // walk's steps are taken from `bound` when one is given.
    static double CnsToLevel(const CPlan& plan, const CLevelList& levels, const CDescentData* level,
                             CStepBound* bound = nullptr);
    // A level's physiology factor under the template, with the Defaults
    // applied or not.
    static double LevelPhysiologyFactor(const CTemplateData& tpl, bool defaults, const CDescentData& level);
    // A level's PPO2 on arrival from `prev` and on departure, at the plan's site.
    static void SetLevelPPO2(const CPlan& plan, CDescentData* level, const CDescentData* prev);

    // ---- the computed plan (dive_computation.cpp) ----

    // The plan's levels as the last computation computed them (the
    // waypoints with the J-factors on) are kept until the document takes
    // them; none while no factor changed anything or the plan's list changed
    // since.
    void ForgetComputedPlan() { m_ComputedLevels.RemoveAll(); }
    // Hands the computed levels over to `out` (left empty when none are
    // kept) and forgets them.
    void TakeComputedLevels(CLevelList& out);
    // The plan was replaced: the running sums and the computed plan of the
    // last one mean nothing for it.
    void PlanReplaced();

    // ---- levels made and dropped (dive_computation.cpp) ----

    // A copy of `from`, made of a level dropped before while there is one: a
    // long plan's computation, and its copy in and out, made and freed
    // thousands of levels of over a kilobyte each.
    std::unique_ptr<CDescentData> NewLevel(const CDescentData& from);
    // Keeps a level that no list holds any more for NewLevel; null is none.
    void SpareLevel(std::unique_ptr<CDescentData> level) noexcept;
    // Keeps at most `count` of them.
    void TrimSpareLevels(std::size_t count);

    // The bubble model's computation and the gas optimiser, which run in
    // place of ComputeDive. The bubble model fails, with the same message,
    // as ComputeDive does, and also when a stop can never clear.
    void ComputeDiveRGBM();
    void RunGasOptimization();

    // ---- a level computed on its own (level_computation.cpp) ----

    // A waypoint from New Stop Data after `last`, the plan's last level, at
    // its depth or deeper: the default rate changes of the enabled descent
    // rows it passes, then the waypoint, each computed; the plan's depth and
    // time grow to it. Null without a last level.
    CDescentData* AppendUserLevel(const CLevelData& record, CDescentData* last);
    // A shallower waypoint after `last`: its ascent schedule (stops added to
    // the plan, deep stops left to the recalculation of the whole plan),
    // then the waypoint. False when no schedule completes the ascent: the
    // computation is marked failed and the waypoint dropped.
    bool AppendUserAscent(const CLevelData& record, CDescentData* last);
    // The travel, run time, oxygen values and OTU of `level` from the level
    // before it, with no tissue loading and no warning: what Modify
    // Waypoint shows of a level just moved, before the plan is computed.
    void ComputeLevelReadouts(CDescentData* level);

    // ---- compartment models (compute_dive.cpp, tissue_loading.cpp) ----

    // Rebuilds the plan from the user's levels: descent-rate changes, every
    // level's times, oxygen values and tissue state, the ascent schedules and
    // the ceiling series. kHintLevelComputed per level, kHintRedraw at the
    // end, while views are notified; a decompression that cannot be
    // completed is told (in the running computation's result, else at once)
    // and leaves the user's levels after the ones computed, as is a plan that
    // needs more steps than a computation may take (plan_limits.h) or that
    // leaves a value that is no number behind (such values are cleared).
    void ComputeDive();
    // The common start of every computation: tissues reset, results of the
    // last computation dropped, the user's levels moved to `userLevels`.
    void StartComputation(CLevelList& userLevels);
    // Whether a computation left anything that is no number (NaN or
    // infinite): a tension, a level's depth or times, an oxygen figure, a
    // ceiling sample or the plan's totals. Such a computation has failed.
    bool HasNonFiniteResults() const;
    // Sets every computed value that is no number to 0, so that a failed
    // computation leaves nothing a file could not hold; the user's own
    // depths, stays and gases are left as they are.
    void ClearNonFiniteResults();
    // ComputeDive's work, which may throw on settings out of range.
    void ComputePlan();
    // The walk over the user's levels that every algorithm shares: each
    // level in turn starts with nothing travelled, is computed from the one
    // before by the algorithm's `step` (the first level by none), counts into
    // the dive count, the deepest depth and the total time and moves into
    // the plan, after which `computed`, when given, is asked whether to go
    // on. A step or a check that returns false ends the walk there, with
    // false; the levels not yet moved stay in `pending`.
    using LevelStep = std::function<bool(CDescentData* level, CDescentData* prev)>;
    bool WalkLevels(CLevelList& pending, const LevelStep& step, const std::function<bool()>& computed = {});
    // Times, oxygen values and, for a level deeper than `prev`, the loading
    // of its travel and stay.
    void ComputeSegment(CDescentData* level, CDescentData* prev, bool addCeilings);
    double ComputeTravelTime(CDescentData* prev, CDescentData* level);
    void ComputeLevelPPO2(CDescentData* level, const CDescentData* prev) const;
    void LoadTravel(CDescentData* level, CDescentData* prev, bool addCeilings);
    void LoadStay(CDescentData* level, bool addCeilings);
    // One step of every compartment; kHintTissueStep and
    // kHintPickedTimeReached while the tissue views watch.
    void LoadTissues(double minutes, const CLength& depth, CDescentData* level);
    static double GetInspiredPressure(double fraction, double ambient);
    // The greatest tolerated ambient pressure, bar; each compartment's goes
    // to m_TissueTolerated.
    double ComputeToleratedPressure();
    // Feet; 0 when the surface is tolerated.
    double ComputeCeilingDepth();
    void AddCeiling(double time);
    void RemoveCeilingsBetween(double from, double to);
    // Rested tissues at the plan's surface pressure, or at `surfacePressure`.
    void ResetTissues() { ResetTissues(m_dSurfacePressure); }
    void ResetTissues(double surfacePressure);
    double ComputeLevelPhysiologyFactor(const CDescentData* level) const;
    void ApplyPhysiologyFactors();

    // ---- oxygen (oxygen_limits.cpp) ----

    void ComputeOtu(CDescentData* level, const CDescentData* prev);
    void ComputeTravelOtu(CDescentData* level, const CDescentData* prev);
    static void ComputeStayOtu(CDescentData* level);
    // The graded PPO2, CNS and END warnings, within the computation's
    // allowances; nothing while warnings are off.
    void CheckOxygenLimits(const CDescentData* level);
    // Percent at the end of the level, over the levels as this computation
    // holds them; a level not in the plan is taken as following its end.
    // The walk's steps are taken from `bound` when one is given.
    double ComputeCnsToLevel(const CDescentData* level, CStepBound* bound = nullptr) const;
    std::string& FormatDepthMessage(std::string& out, unsigned id) const;

    // ---- ascent schedule (ascent_schedule.cpp) ----

    // Inserts the stops, deep stops and default changes of the ascent from
    // `from` up to `to`; false when a stop would exceed 72 hours (reported),
    // an earlier failure is still marked, the post-dive altitude is none a
    // diver can reach, or the ascent needs more steps than a computation may
    // take.
    bool ComputeAscent(CDescentData* from, CDescentData* to);

    // ---- gas optimisation (gas_optimization.cpp) ----

    // Deletes every optimised-gas waypoint and clears m_bGasOptimized.
    void RemoveOptimizedLevels();
    // Passes ("Options"/"OptimizationPassMax", default 2) of placing the
    // optimiser's levels, composing the mixes from the gas-optimisation
    // targets and computing the plan, then m_bGasOptimized. The optimiser's
    // levels are held in the diver's terms, as the diver's waypoints are,
    // and computed with the J-factors in force like them; a marker is
    // computed at the depth of the level it marks. A computation that fails
    // ends the passes and gives the plan back as it was handed over, with
    // the verdict of the failure; when that plan holds no optimiser's level
    // it is not optimised (m_bGasOptimized cleared, the diver told so
    // instead of what the trial would have told). A plan that does not end
    // at the surface is refused with a message. False when no pass computed
    // the plan, which is then to be computed as it stands.
    bool OptimizeGases();
    // Places an optimised-gas waypoint, held in the diver's terms, among the
    // levels after the one at `pos`, in order of the depths they are
    // computed at; sets m_bGasOptimized. Returns the position after that
    // level.
    POSITION InsertOptimizedLevel(POSITION pos, std::unique_ptr<CDescentData> level);

    // ---- the plan queries a computation asks ----

    CTemplateData* GetTemplateData() { return &m_Template; }
    const CTemplateData* GetTemplateData() const { return &m_Template; }
    CLength GetMaxDepth() const { return m_MaxDepth; }
    const CLength& GetSafetyAltitude() const { return m_Template.m_AltitudeDefaults.m_AscentAltitude; }
    bool IsMetric() const { return IsShownMetric(m_Template); }
    bool IsInDecoPhase(const CDescentData* level) const { return ::IsInDecoPhase(m_Levels, level); }
    bool IsGasOptimizationOn() { return ::IsGasOptimizationOn(m_WorkingCopy); }
    POSITION GetLevelHeadPosition() const { return m_Levels.GetHeadPosition(); }
    CDescentData* GetNextLevel(POSITION& pos) const { return pos ? m_Levels.GetNext(pos) : nullptr; }
    CDescentData* GetLevelAt(POSITION pos) const { return pos ? m_Levels.GetAt(pos) : nullptr; }
    CDescentData* GetLastLevel() const { return m_Levels.IsEmpty() ? nullptr : m_Levels.GetTail(); }
    // The plan's list or a level in it changed.
    void SetModifiedFlag(bool) { m_host.PlanChanged(); }
    // Whether the running computation applies the Defaults (the bubble
    // model takes none); the plan's switch outside one.
    bool AreDefaultsApplied() const { return m_pRun ? m_pRun->m_bDefaults : m_bDefaultsEnabled; }

    // ---- members ----

    // The copy of the plan the computation works on (the plan as entered
    // is its holder's), and its parts by the names the rest of the program
    // knows.
    CPlan& m_WorkingCopy;
    CLevelList& m_Levels = m_WorkingCopy.m_Levels;
    CTemplateData& m_Template = m_WorkingCopy.m_Template;
    CLength& m_Altitude = m_WorkingCopy.m_Figures.m_Altitude;
    double& m_dSurfacePressure = m_WorkingCopy.m_Figures.m_dSurfacePressure;
    WORD& m_wFreshWater = m_WorkingCopy.m_Figures.m_wFreshWater;
    double& m_dAscentPressure = m_WorkingCopy.m_Figures.m_dAscentPressure;
    double& m_dAscentTarget = m_WorkingCopy.m_Figures.m_dAscentTarget;
    bool& m_bDefaultsEnabled = m_WorkingCopy.m_Figures.m_bDefaultsEnabled;
    bool& m_bWarningsEnabled = m_WorkingCopy.m_Figures.m_bWarningsEnabled;
    bool& m_bGasOptimized = m_WorkingCopy.m_Figures.m_bGasOptimized;
    CLength& m_CalcInterval = m_WorkingCopy.m_Figures.m_CalcInterval;
    CLength& m_MaxDepth = m_WorkingCopy.m_Figures.m_MaxDepth;
    double& m_dTotalTime = m_WorkingCopy.m_Figures.m_dTotalTime;
    double& m_dStepAmbient = m_WorkingCopy.m_Figures.m_dStepAmbient;

    // The last computation's state.
    CCeilingList m_Ceilings;
    WORD m_wWarnLeft[3] = {2, 2, 2};
    bool m_bComputationOK = false;
    // The view switches a computation reads at each tissue step: the time
    // picked in the 3D view, and whether the tissue views follow the steps.
    double m_dPickedTime = -1.0;
    bool m_bShowTissueData = true;
    CDescentData* m_pCurrentLevel = nullptr;
    double m_dInspiredInert = 0.0;
    double m_dStepLevelFactor = 1.0;
    double m_dStepPhysiologyFactor = 1.0;
    short m_nStepHalfTimeIndex = 0;
    short m_nDiveCount = 0;
    CTissueLoad m_TissueTolerated[kTissueCompartments] = {};
    CTissueLoad m_Tissue[kTissueCompartments] = {};
    WORD m_wTissueFlag[kTissueCompartments] = {};
    int m_nDeepStopState = 0;
    std::vector<CLength> m_FirstStopDepths;
    CLength m_NextDeepStop;

private:
    // ---- computation internals ----
    class CComputationScope;
    struct CAscent;

    // What the running computation was asked for. Outside a computation
    // (a level computed on its own by the profile editor) none runs: the
    // template's switches hold, views hear of every step and messages show
    // at once.
    struct CRun {
        CComputationOptions m_Options;
        bool m_bPlaceDeepStops = true;  // the pass's first computation places none
        bool m_bDefaults = false;
        // kHintTissueStep and kHintPickedTimeReached; none inside the
        // deep-stop pass.
        bool m_bTissueSteps = true;
        CComputationResult* m_pResult = nullptr;
    };
    // A computation's options for the life of a scope; the one it
    // interrupts, if any, comes back afterwards.
    class CRunScope {
    public:
        CRunScope(CDiveComputation& computation, const CRun& run)
            : m_computation(computation), m_pWas(computation.m_pRun), m_run(run)
        {
            computation.m_pRun = &m_run;
        }
        ~CRunScope() { m_computation.m_pRun = m_pWas; }
        CRunScope(const CRunScope&) = delete;
        CRunScope& operator=(const CRunScope&) = delete;

        CRun& Run() { return m_run; }

    private:
        CDiveComputation& m_computation;
        const CRun* m_pWas;
        CRun m_run;
    };
    const CRun* m_pRun = nullptr;
    // While set, what the computation tells is kept here instead (an
    // optimisation's trial, until it is known whether it stays).
    std::vector<CComputationMessage>* m_pToldHeld = nullptr;

    bool AreDeepStopsPlaced() const;
    bool AreWarningsChecked() const { return m_bWarningsEnabled && (!m_pRun || m_pRun->m_Options.m_bWarnings); }
    bool AreViewsNotified() const { return !m_pRun || m_pRun->m_Options.m_bNotifyViews; }
    bool AreTissueStepsShown() const { return !m_pRun || (m_pRun->m_Options.m_bNotifyViews && m_pRun->m_bTissueSteps); }
    // A hint of the computation, sent while views are notified.
    void NotifyViews(long hint);
    // Kept in the running computation's result, or shown at once outside one.
    void Tell(const CComputationMessage& message) const;
    void TellBox(const std::string& text, MsgIcon icon) const;
    // One computation of the plan, no deep-stop pass.
    void ComputeOnce();
    void ComputeRgbmPlan();

    // The ascent's working copy needs no oxygen checks, and its OTU only
    // once, when the ascent ends.
    void SegmentStep(CDescentData* level, CDescentData* prev, bool addCeilings, bool checkOxygen,
                     bool computeOtu = true);
    // Marks the computation failed and tells why.
    void ReportComputationFailed();
    CDescentData* InsertDescentRateChanges(CDescentData* prev, const CDescentData* level);
    // A user level from the record to follow `last`, with `shallowPhase` for a
    // short stay outside decompression; `last` takes its rate towards it.
    // Made inside a CScaledPlan: the level carries the J-factors too.
    std::unique_ptr<CDescentData> NewUserLevel(const CLevelData& record, CDescentData* last, WORD shallowPhase);
    // The compartments as they were at the end of `last`, a computed level.
    void StartFrom(const CDescentData& last);
    void RaisePlanExtent(const CDescentData& level);
    CLength CalculationStep();
    CLength StopInterval() const;
    double RepetitiveDiveFactor();
    double GreatestToleratedPressure(bool store);
    void BeginPlanScan();
    void CatchUpPlanScan();
    double CnsAtEndOf(const CDescentData* level);
    void CheckLimits(const CDescentData* level);
    void RunDeepStopPass();
    std::vector<CLength> FirstStopsPerDive(POSITION start, std::vector<const CDescentData*>* stops) const;
    CDescentData* InsertAscentLevel(CAscent& a, std::unique_ptr<CDescentData> level);
    // A default change: inserted like a stop, and the diver takes it on.
    void InsertAscentChange(CAscent& a, std::unique_ptr<CDescentData> level);
    std::unique_ptr<CDescentData> NewAscentLevel(const CAscent& a, const CLength& depth, WORD kind, WORD phase);
    void InsertGasSwitch(CAscent& a, const CDecoGasRow& row, const CLength& depth);
    void InsertRateChange(CAscent& a, const CRateRow& row, const CLength& depth);
    bool RateChangesAtDepth(CAscent& a);
    bool GasSwitchesAtDepth(CAscent& a);
    static bool Passes(const CAscent& a, const CLength& depth);
    bool RateChangesPassed(CAscent& a);
    bool GasSwitchesPassed(CAscent& a);
    void ShowStopTooLong(const CLength& depth) const;

    // The plan's values back on its levels, and the computed plan kept,
    // when a computation ends (compute_dive.cpp).
    void FinishComputation();
    // An edit computed on its own (an append, a moved level's read-outs)
    // computes as a computation does: for the life of the scope the plan's
    // waypoints carry the J-factors, and the plan gets its own values back,
    // with the computed plan kept, when it ends. Nothing inside a
    // computation.
    class CScaledPlan {
    public:
        explicit CScaledPlan(CDiveComputation& run);
        ~CScaledPlan() { m_computation.FinishComputation(); }
        CScaledPlan(const CScaledPlan&) = delete;
        CScaledPlan& operator=(const CScaledPlan&) = delete;

    private:
        CDiveComputation& m_computation;
    };
    // Whatever ends a computation, the plan gets its own values back.
    class CPlanValuesBack {
    public:
        explicit CPlanValuesBack(CDiveComputation& computation) : m_computation(computation) {}
        ~CPlanValuesBack() { m_computation.FinishComputation(); }
        CPlanValuesBack(const CPlanValuesBack&) = delete;
        CPlanValuesBack& operator=(const CPlanValuesBack&) = delete;

    private:
        CDiveComputation& m_computation;
    };

    // The working plan as this computation computed it, until the document
    // takes it.
    CLevelList m_ComputedLevels;
    // Set from the start of a computation, whose waypoints carry the
    // J-factors, until the plan's values are back.
    bool m_bPlanValuesKept = false;
    CPlanScan m_Scan;
    // The steps the running computation may still take. A level or an
    // ascent computed on its own (the profile editor's) gets a bound of its
    // own.
    CStepBound m_StepBound;
    // Set while ComputeDive or ComputeDiveRGBM runs.
    bool m_bComputing = false;
    CComputationHost& m_host;
    std::vector<std::unique_ptr<CDescentData>> m_SpareLevels;

    CDescentData* InsertLevelAfter(std::unique_ptr<CDescentData> level, const CDescentData* existing);
    CDescentData* AddLevel(std::unique_ptr<CDescentData> level);
    std::unique_ptr<CDescentData> RemoveLevelAt(POSITION pos);
    double GetSurfaceIntervalBeforeDive(short n) const { return ::GetSurfaceIntervalBeforeDive(m_Levels, n); }
};
