#pragma once
// One open dive plan: the plan as a value (its levels as the diver made them,
// its own settings template, the dive-site conditions and switches), the plan
// as its last computation computed it, the ceiling samples and compartment
// state of that computation, and the view switches that commands and views
// flip. Views, dialogs and table builders read a plan only through this
// class; the person at the screen is reached through the ui port, the
// preferences through the profile and the running program through the app
// services.
//
// The class is split by topic: duvra_doc.cpp (life cycle, the switches'
// settings, save and window commands), doc_file.cpp (the .DPD stream and
// writing it to disk), doc_copy.cpp (a trial copy), doc_new.cpp (a new plan),
// doc_levels.cpp (level list), doc_queries.cpp, doc_gas_mix.cpp,
// doc_commands.cpp (the document's own commands), level_status.cpp,
// plan_edits.cpp (the profile graph's edits), recalculate.cpp (a computation's
// entry, the deep-stop pass and the computed plan), compute_dive.cpp and
// tissue_loading.cpp (the compartment models), ascent_schedule.cpp,
// oxygen_limits.cpp, gas_optimization.cpp and rgbm_driver.cpp.

#include "model/ceiling_data.h"
#include "model/computation_options.h"
#include "model/computation_state.h"
#include "model/descent_data.h"
#include "model/jfactor_scales.h"
#include "model/physics.h"
#include "model/plan.h"
#include "model/template_data.h"
#include "model/tissue_load.h"
#include "model/units.h"
#include "platform/archive.h"
#include "platform/document.h"
#include "platform/object_list.h"
#include "platform/types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CCmdUI;
struct CLevelData;

using CCeilingList = CObjectList<CCeilingData>;

// The status that labels a level in every table and worksheet.
enum LevelStatus : std::int32_t {
    LevelStatusNone = 0,
    LevelStatusSurface = 1,
    LevelStatusPenetration = 2,
    LevelStatusWaypointOptimized = 3,
    LevelStatusEnteredByUser = 4,
    LevelStatusDeco = 5,
    LevelStatusDefaultRateChange = 6,
    LevelStatusDefaultDecoGasChange = 7,
    LevelStatusOptimizedTravelGas = 8,
    LevelStatusOptimizedDecoGas = 9,
    LevelStatusOptimizedGas = 10,
    LevelStatusDeepStop = 11,
};

// The table text of a status; empty for LevelStatusNone and any unknown code.
std::string GetLevelStatusText(int status);

// Gas-mix families as ComputeBestGasMix takes them.
inline constexpr int kMixNitrox = 1;
inline constexpr int kMixTrimix = 2;
inline constexpr int kMixHeliox = 3;
inline constexpr int kMixCustom = 4;

// A failure of the dive profile stream that was already shown to the person;
// whoever catches it ends the open or save without a second message.
class CReportedFileException : public CArchiveException {
public:
    using CArchiveException::CArchiveException;
};

class CDuvraDoc : public CDocumentBase {
public:
    // An empty plan, switches off.
    CDuvraDoc() = default;
    // A document of `plan`: a copy of it, uncomputed, with no views, no file
    // and no title.
    explicit CDuvraDoc(const CPlan& plan) : m_Plan(plan) {}
    ~CDuvraDoc() override;

    // The "Options" switches DefaultsEnabled and WarningsEnabled, which the
    // program's documents read when they open and write back when they
    // close, so the last one closed hands them to the next one opened.
    void ReadSwitches();
    void WriteSwitches() const;

    // ---- life cycle (duvra_doc.cpp) ----

    // Deletes every level and every ceiling sample.
    virtual void DeleteContents();
    virtual void ClearCeilings();
    // Reads the file through Serialize; on success the plan is recomputed
    // before it is drawn. Failures are reported to the person.
    virtual bool OnOpenDocument(const std::string& path);
    // The .DPD stream both ways (doc_file.cpp). Loading replaces the plan,
    // its values and its template only when the whole stream was read, and
    // throws CArchiveException otherwise. Storing throws
    // CReportedFileException when the stream could not be written whole.
    virtual void Serialize(CArchive& ar);
    // The rest of a file from before version 2.0, after its header; the
    // same guarantee as Serialize. Nothing when storing.
    virtual void LoadOldVersion(CArchive& ar);
    // Writes the plan to `path` (".DPD" added when its name lacks it), and
    // replaces the file there only once the new one was written whole.
    // Failures are reported; false leaves the file and the document as they
    // were.
    virtual bool OnSaveDocument(const std::string& path);
    // The shown title carries the template's name.
    void SetTitle(const std::string& title) override;

    // File > Save and File > Save As: the save prompt starts in the "DIVES"
    // folder under the home folder, created when missing. False when the
    // person cancelled or the save failed.
    bool OnFileSave();
    bool OnFileSaveAs();

    // A new window showing this plan as a report or a workbook; "Command
    // failed." when none could be made.
    bool OpenReportFrame();
    bool OpenWorkBookFrame();

    // ---- a copy for a trial computation (doc_copy.cpp) ----

    // A document of a copy of this plan, with its computed plan, its verdict
    // and its title, to compute a what-if on (a bail-out case, say). The copy
    // has no views; nothing of this plan is touched, its modified flag
    // included.
    std::unique_ptr<CDuvraDoc> MakeTrialCopy() const;

    // ---- a new plan (doc_new.cpp) ----

    // Before the New Dive Profile dialog: an empty plan with a copy of the
    // program's default template, at sea level with rested tissues.
    void PrepareNewPlan();
    // After its OK: the dive site from the dialog, and the plan's first
    // level at the surface with the dialog's rate, gas and conditions.
    void FillNewPlan(const CLevelData& data, const CLength& altitude);

    // ---- level list (doc_levels.cpp); a null list means m_Levels ----

    POSITION GetLevelHeadPosition(const CLevelList* list = nullptr) const;
    POSITION GetLevelTailPosition(const CLevelList* list = nullptr) const;
    // Null when the position is null, else the level there, and the position
    // moves on.
    CDescentData* GetNextLevel(POSITION& pos, const CLevelList* list = nullptr) const;
    CDescentData* GetPrevLevel(POSITION& pos, const CLevelList* list = nullptr) const;
    CDescentData* GetLevelAt(POSITION pos, const CLevelList* list = nullptr) const;
    CDescentData* GetLastLevel(const CLevelList* list = nullptr) const;
    POSITION FindLevel(const CDescentData* level, const CLevelList* list = nullptr) const;
    // Null at either end and for a level not in the list.
    CDescentData* GetLevelBefore(const CDescentData* level, const CLevelList* list = nullptr) const;
    CDescentData* GetLevelAfter(const CDescentData* level, const CLevelList* list = nullptr) const;
    // Unlinks the level and hands it to the caller; marks the plan modified.
    std::unique_ptr<CDescentData> RemoveLevelAt(POSITION pos, CLevelList* list = nullptr);
    int GetLevelCount(const CLevelList* list = nullptr) const;
    // From `pos` (the head when null) the next decompression stop, with `pos`
    // just past it; null and a null position when none is left. A null
    // position starts over at the head, so a loop over the stops ends on the
    // null result, not on the position.
    CDescentData* GetNextDecoStop(POSITION& pos) const;
    // From `pos` the next level of kind 0 or 4; when the end comes first, the
    // last level stepped over, whatever its kind. Null for a null position.
    CDescentData* GetNextWaypoint(POSITION& pos, const CLevelList* list = nullptr) const;
    // The second GetNextWaypoint from the level's own position.
    CDescentData* GetWaypointAfter(const CDescentData* level, const CLevelList* list = nullptr) const;

    // ---- queries (doc_queries.cpp) ----

    CTemplateData* GetTemplateData() { return &m_Template; }
    const CTemplateData* GetTemplateData() const { return &m_Template; }
    double GetTotalTime() const { return m_dTotalTime; }
    void SetTotalTime(double minutes) { m_dTotalTime = minutes; }
    bool IsComputationOK() const { return m_bComputationOK; }
    void SetComputationOK(bool ok) { m_bComputationOK = ok; }
    void SetMaxDepth(const CLength& depth) { m_MaxDepth = depth; }
    CLength GetMaxDepth() const { return m_MaxDepth; }
    // The stored length keeps its unit.
    double GetMaxDepthIn(int units) const;
    // 15 for the bubble model, else 32.
    int GetTissueCount() const;
    // The active dive view's unit system, else the template's.
    bool IsMetric() const;
    void UpdateAscentPressure();
    // At least two levels, ending at the surface with a run time.
    bool IsPlanComplete() const;
    // Whether the plan is in its decompression phase at `level`: a stop
    // starts the phase, going deeper than the first level or surfacing ends
    // it. False for the first level; a level not in the plan is taken as
    // following its end.
    bool IsInDecoPhase(const CDescentData* level) const;
    // Scans for an optimised-gas waypoint until one is found, then keeps
    // the finding in m_bGasOptimized.
    bool IsGasOptimizationOn();
    // The template's post-dive ascent altitude, which the bubble model reads.
    CLength& GetSafetyAltitude() { return m_Template.m_AltitudeDefaults.m_AscentAltitude; }
    const CLength& GetSafetyAltitude() const { return m_Template.m_AltitudeDefaults.m_AscentAltitude; }

    // The mix proposed for `depth` (doc_gas_mix.cpp): oxygen up to `maxPPO2`
    // (at most 1.0); nitrox and heliox fill the rest with their one inert
    // gas; the trimix types put nitrogen on the END limit, never below none
    // and never past what oxygen, neon, hydrogen and argon leave, and helium
    // takes the rest. Other families set only fO2. f4, f5, f6: neon,
    // hydrogen, argon.
    void ComputeBestGasMix(double& fO2, double& fN2, double& fHe, double f4, double f5, double f6,
                           double maxPPO2, double endLimitFeet, const CLength& depth, int mixType) const;

    // The status that labels the level in the tables (level_status.cpp).
    LevelStatus GetLevelStatus(const CDescentData* level) const;

    // ---- recalculation (recalculate.cpp) ----

    // Every change of the plan or its settings ends here: hint 9, the
    // computation of the template's algorithm (Compute, every option on
    // unless the caller asks otherwise), what it would show, hint 10.
    void Recalculate(const CComputationOptions& options = CComputationOptions());
    // The computation of the template's algorithm, as the options ask. With
    // deep stops placed, the compartment models first recompute the plan
    // (no view told, no warnings) until the first stop stops rising, so the
    // deep stops rest on a first stop they no longer shift; the result holds
    // each of those first stops. Shows nothing and sends neither hint 9 nor
    // 10; with views notified only the final computation sends its hints.
    // The template, m_bDefaultsEnabled, m_bWarningsEnabled, the picked time
    // and (views not notified) m_bShowTissueData are left as they were.
    CComputationResult Compute(const CComputationOptions& options);
    // Compute(CComputationOptions::Muted()).
    CComputationResult ComputeMuted() { return Compute(CComputationOptions::Muted()); }
    // With deep stops on: one entry per dive (a surface level followed by a
    // deeper one), the depth of its first decompression stop, or 10000 in the
    // template's units when it has none.
    void BuildDeepStopDepths(POSITION start = nullptr);
    short IsRealTimeGraphicsOn() const;
    // The J-factors in force: the template's while the defaults are on,
    // none while they are off. A computation applies them to the waypoints
    // it computes; the plan's levels never carry them.
    CJFactorScales GetJFactorScales() const;

    // ---- the last computed plan (recalculate.cpp) ----

    // The levels as the last computation computed them, waypoints with the
    // J-factors on, in the plan's order: what the tables, worksheets and
    // oxygen figures read. While the plan's list is as that computation
    // left it, each of its levels has its computed level at the same place;
    // otherwise, and when the J-factors changed nothing, the plan itself.
    const CLevelList& GetComputedLevels() const;
    // The computed level of a plan level, and the plan level of a computed
    // one; the level itself when it has none.
    const CDescentData& GetComputedLevel(const CDescentData& planLevel) const;
    const CDescentData& GetPlanLevel(const CDescentData& computed) const;
    // A level's depth, stay and gases as the plan holds them: a waypoint's as
    // the diver (or the optimiser) entered them, a computed level's depth and
    // stay as computed and the gas it breathes as the plan names it (the
    // waypoint's it was computed from, or a gas switch's). The computation
    // breathes the mixes the J-factors make.
    CEnteredLevel GetEnteredValues(const CDescentData& level) const;
    // Takes the levels of `computed` as the computed plan, paired with the
    // plan's by place; a list of another length is no computation of this
    // plan, and the plan itself stands for it. `computed` is left empty.
    void KeepComputedPlan(CLevelList& computed);
    // Drops the computed plan: the plan's list changed and its levels no
    // longer line up with it.
    void ForgetComputedPlan();
    // Insert into the list (the plan when null) and mark the plan modified,
    // even for a private list. A level that is not in the list stands for
    // its end (after) or its start (before). Each returns the level inserted.
    CDescentData* InsertLevelBefore(std::unique_ptr<CDescentData> level, const CDescentData* existing,
                                    CLevelList* list = nullptr);
    CDescentData* InsertLevelAfter(std::unique_ptr<CDescentData> level, const CDescentData* existing,
                                   CLevelList* list = nullptr);
    CDescentData* AddLevel(std::unique_ptr<CDescentData> level, CLevelList* list = nullptr);
    // The stay of the surface level that begins dive n; surface levels of a
    // quarter minute or less begin no dive. 0.0 for n of 1 or less and past
    // the plan's dives.
    double GetSurfaceIntervalBeforeDive(short n) const;
    // The greatest depth of the last dive; 0 ft when the plan never leaves
    // the surface.
    CLength GetLastDiveMaxDepth() const;

    // The bubble model's computation and the gas optimiser, which run in
    // place of ComputeDive. The bubble model fails, with the same message,
    // as ComputeDive does, and also when a stop can never clear.
    void ComputeDiveRGBM();
    void RunGasOptimization();

    // ---- plan edits (plan_edits.cpp) ----
    // The profile graph's edits. Each keeps the rate a waypoint was offered
    // in step with the waypoint that now follows it (RateTowards).

    // A waypoint from New Stop Data after `last`, the plan's last level, at
    // its depth or deeper: the default rate changes of the enabled descent
    // rows it passes, then the waypoint, each computed; the plan's depth and
    // time grow to it. Null without a last level.
    CDescentData* AppendUserLevel(const CLevelData& record, CDescentData* last);
    // A shallower waypoint after `last`: its ascent schedule (stops added to
    // the plan, deep stops left to the recalculation of the whole plan that
    // is marked pending), then the waypoint. False when no schedule completes
    // the ascent: the computation is marked failed and the waypoint dropped.
    bool AppendUserAscent(const CLevelData& record, CDescentData* last);
    // New Stop Data's entry written into `level`, a waypoint of the plan
    // changed or just inserted, which follows `previous` (null for the
    // first): kind, phase, physiology factor, and the rates on either side.
    void EnterUserLevel(CDescentData& level, const CLevelData& record, const CDescentData* previous);
    // `level` changed its depth: the kept level before it and the level
    // itself take the rates for what now follows them.
    void LevelMoved(CDescentData& level);
    // The level's rate for the kept level that now follows it; nothing at
    // the end of the plan or for a null level.
    void KeepOfferedRate(CDescentData* level);
    // The nearest level of kind 0 or 4 before or after `level`; null at
    // either end and for a level not in the plan.
    CDescentData* GetKeptLevelBefore(const CDescentData* level) const;
    CDescentData* GetKeptLevelAfter(const CDescentData* level) const;
    // The travel, run time, oxygen values and OTU of `level` from the level
    // before it, with no tissue loading and no warning: what Modify
    // Waypoint shows of a level just moved, before the plan is computed.
    void ComputeLevelReadouts(CDescentData* level);

    // ---- compartment models (compute_dive.cpp, tissue_loading.cpp) ----

    // Rebuilds the plan from the user's levels: descent-rate changes, every
    // level's times, oxygen values and tissue state, the ascent schedules and
    // the ceiling series. Hint 2 per level, 0 at the end, while views are
    // notified; a decompression that cannot be completed is told (in the
    // running computation's result, else at once) and leaves the user's levels
    // after the ones computed, as is a plan that needs more steps than a
    // computation may take (plan_limits.h) or that leaves a value that is no
    // number behind (such values are cleared).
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
    // One step of every compartment; hints 1 and 4 while the tissue views
    // watch.
    void LoadTissues(double minutes, const CLength& depth, CDescentData* level);
    static double GetInspiredPressure(double fraction, double ambient);
    // The greatest tolerated ambient pressure, bar; each compartment's goes
    // to m_TissueTolerated.
    double ComputeToleratedPressure();
    // Feet; 0 when the surface is tolerated.
    double ComputeCeilingDepth();
    void AddCeiling(double time);
    void RemoveCeilingsBetween(double from, double to);
    void ResetTissues();
    double ComputeLevelPhysiologyFactor(const CDescentData* level) const;
    void ApplyPhysiologyFactors();

    // ---- oxygen (oxygen_limits.cpp) ----

    void ComputeOtu(CDescentData* level, const CDescentData* prev);
    void ComputeTravelOtu(CDescentData* level, const CDescentData* prev);
    static void ComputeStayOtu(CDescentData* level);
    // The graded PPO2, CNS and END warnings, within the computation's
    // allowances; nothing while warnings are off.
    void CheckOxygenLimits(const CDescentData* level);
    // Percent at the end of the level; a level not in the plan is taken as
    // following its end.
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

    // Tools > Gas Optimizations. An optimisation cannot be taken back, so a
    // modified plan is offered for saving first; an optimised plan, or one
    // that does not end at the surface, is left as it is (with a message).
    void OnToolsGasOptimization();
    // Deletes every optimised-gas waypoint and clears m_bGasOptimized.
    void RemoveOptimizedLevels();
    // Passes ("Options"/"OptimizationPassMax", default 2) of composing the
    // mixes from the gas-optimisation targets and computing the plan, then
    // m_bGasOptimized; a computation that fails ends the passes. A plan that
    // does not end at the surface is refused with a message. False when no
    // pass computed the plan.
    bool OptimizeGases();
    // Places an optimised-gas waypoint among the levels after the one at
    // `pos`, in order of depth; sets m_bGasOptimized. Returns the position
    // after that level.
    POSITION InsertOptimizedLevel(POSITION pos, std::unique_ptr<CDescentData> level);

    // ---- the document's own commands (doc_commands.cpp) ----

    void OnToggleWarnings();
    void OnUpdateToggleWarnings(CCmdUI& cmdUI) const;
    void OnToggleDefaults();
    void OnToggle3DView();
    void OnUpdateToggle3DView(CCmdUI& cmdUI) const;
    void OnToggleDeepStops();
    void OnUpdateToggleDeepStops(CCmdUI& cmdUI) const;

    // ---- members ----

    // What the diver made, as a value; a trial copy is a copy of it. The
    // references name its fields as the rest of the program knows them.
    CPlan m_Plan;
    CLevelList& m_Levels = m_Plan.m_Levels;
    CTemplateData& m_Template = m_Plan.m_Template;
    CLength& m_Altitude = m_Plan.m_Altitude;
    double& m_dSurfacePressure = m_Plan.m_dSurfacePressure;
    WORD& m_wFreshWater = m_Plan.m_wFreshWater;
    int& m_nPenetration = m_Plan.m_nPenetration;
    double& m_dAscentPressure = m_Plan.m_dAscentPressure;
    double& m_dAscentTarget = m_Plan.m_dAscentTarget;
    bool& m_bDefaultsEnabled = m_Plan.m_bDefaultsEnabled;
    bool& m_bWarningsEnabled = m_Plan.m_bWarningsEnabled;
    bool& m_bGasOptimized = m_Plan.m_bGasOptimized;
    int& m_nReportKind = m_Plan.m_nReportKind;
    CLength& m_CalcInterval = m_Plan.m_CalcInterval;
    CLength& m_MaxDepth = m_Plan.m_MaxDepth;
    double& m_dTotalTime = m_Plan.m_dTotalTime;
    double& m_dStepAmbient = m_Plan.m_dStepAmbient;

    std::string m_strPlainTitle;
    CCeilingList m_Ceilings;
    WORD m_wWarnLeft[3] = {2, 2, 2};
    bool m_bRecalcPending = false;
    bool m_bComputationOK = false;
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

    // Whether the running computation applies the Defaults (the bubble
    // model takes the levels as entered); m_bDefaultsEnabled outside one.
    bool AreDefaultsApplied() const { return m_pRun ? m_pRun->m_bDefaults : m_bDefaultsEnabled; }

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
        bool m_bTissueSteps = true;  // hints 1 and 4; none inside the deep-stop pass
        CComputationResult* m_pResult = nullptr;
    };
    // A computation's options for the life of a scope; the one it
    // interrupts, if any, comes back afterwards.
    class CRunScope {
    public:
        CRunScope(CDuvraDoc& doc, const CRun& run) : m_doc(doc), m_pWas(doc.m_pRun), m_run(run)
        {
            doc.m_pRun = &m_run;
        }
        ~CRunScope() { m_doc.m_pRun = m_pWas; }
        CRunScope(const CRunScope&) = delete;
        CRunScope& operator=(const CRunScope&) = delete;

        CRun& Run() { return m_run; }

    private:
        CDuvraDoc& m_doc;
        const CRun* m_pWas;
        CRun m_run;
    };
    const CRun* m_pRun = nullptr;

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
    std::unique_ptr<CDescentData> NewAscentLevel(const CAscent& a, const CLength& depth, WORD kind, WORD phase) const;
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
        explicit CScaledPlan(CDuvraDoc& doc);
        ~CScaledPlan() { m_doc.FinishComputation(); }
        CScaledPlan(const CScaledPlan&) = delete;
        CScaledPlan& operator=(const CScaledPlan&) = delete;

    private:
        CDuvraDoc& m_doc;
    };
    // Whatever ends a computation, the plan gets its own values back.
    class CPlanValuesBack {
    public:
        explicit CPlanValuesBack(CDuvraDoc& doc) : m_doc(doc) {}
        ~CPlanValuesBack() { m_doc.FinishComputation(); }
        CPlanValuesBack(const CPlanValuesBack&) = delete;
        CPlanValuesBack& operator=(const CPlanValuesBack&) = delete;

    private:
        CDuvraDoc& m_doc;
    };

    // The computed plan and how its levels pair with the plan's; empty while
    // it is the plan itself.
    CLevelList m_ComputedLevels;
    std::unordered_map<const CDescentData*, const CDescentData*> m_ComputedOf;
    std::unordered_map<const CDescentData*, const CDescentData*> m_PlanOf;
    bool m_bComputedCurrent = false;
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

    bool SaveInDivesFolder(bool askName);
    void ShowCommandFailed() const;
};
