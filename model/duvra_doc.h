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
// The plan is computed by its CDiveComputation (dive_computation.h), which
// the document holds and hands its computations to.
//
// The class is split by topic: duvra_doc.cpp (life cycle, the switches'
// settings, save and window commands), doc_file.cpp (the .DPD stream and
// writing it to disk), doc_copy.cpp (a trial copy), doc_new.cpp (a new plan),
// doc_levels.cpp (level list), doc_queries.cpp, doc_gas_mix.cpp,
// doc_commands.cpp (the document's own commands and the gas optimisation
// command), level_status.cpp, plan_edits.cpp (the profile graph's edits) and
// recalculate.cpp (Recalculate, and the list changes that drop the computed
// plan).

#include "model/ceiling_data.h"
#include "model/computation_options.h"
#include "model/computation_state.h"
#include "model/descent_data.h"
#include "model/dive_computation.h"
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

class CDuvraDoc : public CDocumentBase, private CComputationHost {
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
    bool IsComputationOK() const { return m_Computation.m_bComputationOK; }
    void SetComputationOK(bool ok) { m_Computation.m_bComputationOK = ok; }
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

    // Every change of the plan or its settings ends here:
    // kHintComputationBegins, the computation of the template's algorithm
    // (Compute, every option on unless the caller asks otherwise), what it
    // would show, kHintComputationDone.
    void Recalculate(const CComputationOptions& options = CComputationOptions());
    // The computation of the template's algorithm, as the options ask. With
    // deep stops placed, the compartment models first recompute the plan
    // (no view told, no warnings) until the first stop stops rising, so the
    // deep stops rest on a first stop they no longer shift; the result holds
    // each of those first stops. Shows nothing and sends neither
    // kHintComputationBegins nor kHintComputationDone; with views notified
    // only the final computation sends its hints.
    // The template, m_bDefaultsEnabled, m_bWarningsEnabled, the picked time
    // and (views not notified) m_bShowTissueData are left as they were.
    CComputationResult Compute(const CComputationOptions& options);
    // Compute(CComputationOptions::Muted()).
    CComputationResult ComputeMuted() { return Compute(CComputationOptions::Muted()); }
    // With deep stops on: one entry per dive (a surface level followed by a
    // deeper one), the depth of its first decompression stop, or 10000 in the
    // template's units when it has none.
    short IsRealTimeGraphicsOn() const { return static_cast<short>(m_Template.m_ScalingDefaults.m_bRealTime); }
    // The J-factors in force: the template's while the defaults are on,
    // none while they are off. A computation applies them to the waypoints
    // it computes; the plan's levels never carry them.
    CJFactorScales GetJFactorScales() const { return CDiveComputation::ScalesOf(m_Plan); }

    // The plan's levels that were copied and their copies in the working
    // plan, in plan order.
    struct CPlanCopy {
        std::vector<CDescentData*> m_Plan;
        std::vector<CDescentData*> m_Work;
        // The copy of a plan level; null for a level not copied.
        CDescentData* WorkLevelOf(const CDescentData* planLevel) const;
    };
    // A step of the computation run on a copy of the plan (its working
    // plan): `work` is handed the computation and the copy, of the whole
    // plan or (kInputs, for a computation that drops the others unread) of
    // the levels a computation starts from. What the step left becomes the
    // plan: each level that was copied keeps its object, now holding what
    // was computed for it, every level the step made joins the plan as it is
    // (the same object), a level not copied leaves it, the plan's figures
    // are the copy's, and the J-factors' computed plan is kept beside it.
    // The views hear the step's hints as it runs, and its redraw once the
    // plan holds what it computed. Nothing while a step runs already.
    using CPlanWork = std::function<void(CDiveComputation& run, const CPlanCopy& copy)>;
    enum class CopyOf { kWholePlan, kInputs };
    void ComputeOnCopy(const CPlanWork& work, CopyOf copyOf = CopyOf::kWholePlan);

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
    // A level's depth, stay and gases as the plan holds them: a waypoint's
    // (the diver's or the optimiser's) in the diver's terms, a computed
    // level's depth and stay as computed and the gas it breathes as the plan
    // names it (the waypoint's it was computed from, or a gas switch's). The
    // computation breathes the mixes the J-factors make.
    CEnteredLevel GetEnteredValues(const CDescentData& level) const;
    // The depth a level of the plan or of its computed plan is shown at, in
    // the graph, the tables, the worksheets and Modify Waypoint alike: the
    // diver's waypoint as entered, every other level (the optimiser's too,
    // which marks a stop or a gas change where the computation puts it)
    // where it is computed with the J-factors in force.
    CLength GetShownDepth(const CDescentData& level) const;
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

    // The gas optimiser, on its own: the plan's optimised mixes composed
    // again and the plan computed.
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

    // ---- the computation's own questions, handed on ----

    // Percent at the end of the level; a level not in the plan is taken as
    // following its end. The walk's steps are taken from `bound` when one is
    // given.
    double ComputeCnsToLevel(const CDescentData* level, CStepBound* bound = nullptr) const
    {
        return CDiveComputation::CnsToLevel(m_Plan, GetComputedLevels(), level ? &GetComputedLevel(*level) : nullptr,
                                            bound);
    }
    double ComputeLevelPhysiologyFactor(const CDescentData* level) const
    {
        return CDiveComputation::LevelPhysiologyFactor(m_Template, m_bDefaultsEnabled, *level);
    }
    // The computation of this plan, for what only it knows: its tissue
    // state, its ceilings and the working plan it left.
    CDiveComputation& Computation() { return m_Computation; }
    const CDiveComputation& Computation() const { return m_Computation; }

    // ---- gas optimisation (doc_commands.cpp) ----

    // Tools > Gas Optimizations. An optimisation cannot be taken back, so a
    // modified plan is offered for saving first; an optimised plan, or one
    // that does not end at the surface, is left as it is (with a message).
    void OnToolsGasOptimization();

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
    CLength& m_Altitude = m_Plan.m_Figures.m_Altitude;
    double& m_dSurfacePressure = m_Plan.m_Figures.m_dSurfacePressure;
    WORD& m_wFreshWater = m_Plan.m_Figures.m_wFreshWater;
    int& m_nPenetration = m_Plan.m_Figures.m_nPenetration;
    double& m_dAscentPressure = m_Plan.m_Figures.m_dAscentPressure;
    double& m_dAscentTarget = m_Plan.m_Figures.m_dAscentTarget;
    bool& m_bDefaultsEnabled = m_Plan.m_Figures.m_bDefaultsEnabled;
    bool& m_bWarningsEnabled = m_Plan.m_Figures.m_bWarningsEnabled;
    bool& m_bGasOptimized = m_Plan.m_Figures.m_bGasOptimized;
    int& m_nReportKind = m_Plan.m_Figures.m_nReportKind;
    CLength& m_CalcInterval = m_Plan.m_Figures.m_CalcInterval;
    CLength& m_MaxDepth = m_Plan.m_Figures.m_MaxDepth;
    double& m_dTotalTime = m_Plan.m_Figures.m_dTotalTime;
    double& m_dStepAmbient = m_Plan.m_Figures.m_dStepAmbient;

    std::string m_strPlainTitle;
    bool m_bRecalcPending = false;

private:
    // The computation hears the views' hints and marks the plan changed
    // through the document.
    void ComputationHint(long hint) override;
    void PlanChanged() override { SetModifiedFlag(true); }
    void ComputationStarts() override { m_bRecalcPending = false; }
    // The working plan becomes a copy of the plan (or of the levels a
    // computation starts from), made of the levels the computation keeps
    // spare; m_Copy and m_PlanPositions say which level is whose copy.
    void MakeWorkingCopy(CopyOf copyOf);
    // The levels of the working plan become the plan's.
    void TakeWorkingPlan();

    // The copy of the plan a computation works on, and the computation.
    CPlan m_WorkingCopy;
    CDiveComputation m_Computation{m_WorkingCopy, *this};
    // Set while a step runs on the copy; its redraw waits for the plan.
    bool m_bComputingCopy = false;
    bool m_bRedrawHeld = false;
    // The plan as its last computation computed it.
    CComputedPlan m_Computed;
    // The copy handed to a step, the positions in the plan of the levels
    // copied (in the copy's order), and each copy's place in m_Copy, by
    // address, while the plan takes a step's levels.
    CPlanCopy m_Copy;
    std::vector<POSITION> m_PlanPositions;
    std::vector<std::pair<const CDescentData*, std::size_t>> m_PlaceOf;

    bool SaveInDivesFolder(bool askName);
    void ShowCommandFailed() const;
};
