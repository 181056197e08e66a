#pragma once
// A dive plan as a value: the levels as the diver made them (with the levels
// the last computation placed among them, as a file stores them), the plan's
// own settings template, the dive site, the plan's switches and the figures a
// .DPD carries with it. Copying a plan copies every level and the template;
// a copy shares nothing with the plan it came from. Nothing here fails but
// for want of memory.

#include "model/descent_data.h"
#include "model/physics.h"
#include "model/template_data.h"
#include "model/units.h"
#include "platform/object_list.h"
#include "platform/types.h"

#include <unordered_map>

using CLevelList = CObjectList<CDescentData>;

// `to` becomes a copy of `from`, level by level.
void CopyLevelList(const CLevelList& from, CLevelList& to);

// The levels of a plan as a computation computed them (the waypoints with
// the J-factors on), kept beside the plan and paired with its levels by place.
// While none is kept the plan stands for its own computed plan.
class CComputedPlan {
public:
    // `plan`'s computed levels: the kept ones, else `plan` itself.
    const CLevelList& LevelsOf(const CLevelList& plan) const { return m_bKept ? m_Levels : plan; }
    // The computed level of a plan level, and the plan level of a computed
    // one; the level itself when it has none.
    const CDescentData& ComputedOf(const CDescentData& planLevel) const;
    const CDescentData& PlanOf(const CDescentData& computed) const;
    // Keeps the levels of `computed`, paired with `plan`'s by place; a list
    // of another length is no computation of `plan`, and none is kept.
    // `computed` is left empty.
    void Keep(CLevelList& computed, const CLevelList& plan);
    void Forget();
    bool IsKept() const { return m_bKept; }
    const CLevelList& Levels() const { return m_Levels; }

private:
    CLevelList m_Levels;
    std::unordered_map<const CDescentData*, const CDescentData*> m_ComputedOf;
    std::unordered_map<const CDescentData*, const CDescentData*> m_PlanOf;
    bool m_bKept = false;
};

// The figures of a plan beside its levels and its template: the dive site,
// the plan's switches and what a file carries with it. One value: a copy of
// the plan and the document's taking over of what a computation left copy
// it whole, and the file writes each figure it carries in its place.
struct CPlanFigures {
    // The dive site.
    CLength m_Altitude;
    // A plan not yet filled stands at sea level, where m_Altitude puts it.
    double m_dSurfacePressure = kSeaLevelPressure;
    WORD m_wFreshWater = 0;
    int m_nPenetration = 0;
    // The post-dive ascent's pressure, a fraction of the surface's, and the
    // ambient pressure it aims for, bar.
    double m_dAscentPressure = 0.95;
    double m_dAscentTarget = 0.95;

    // The plan's switches.
    bool m_bDefaultsEnabled = false;
    bool m_bWarningsEnabled = false;
    bool m_bGasOptimized = false;
    // The reserve rule the gas figures follow.
    int m_nReportKind = 0;

    // What a file carries with the plan: the step the computation takes,
    // and the last computation's deepest depth, total time and ambient
    // pressure at its last step.
    CLength m_CalcInterval;
    CLength m_MaxDepth;
    double m_dTotalTime = 0.0;
    double m_dStepAmbient = 0.0;

    bool operator==(const CPlanFigures& other) const = default;
};

struct CPlan {
    CPlan() = default;
    CPlan(const CPlan& other) { *this = other; }
    CPlan& operator=(const CPlan& other);

    CLevelList m_Levels;
    CTemplateData m_Template;
    CPlanFigures m_Figures;
};

// ---- what the program asks of a plan ----

// The active dive view's unit system, else the template's.
bool IsShownMetric(const CTemplateData& tpl);
// Whether the plan is in its decompression phase at `level`: a stop starts
// the phase, going deeper than the first level or surfacing ends it. False
// for the first level; a level not in the plan is taken as following its end.
bool IsInDecoPhase(const CLevelList& levels, const CDescentData* level);
// Whether the plan's m_bGasOptimized is set or it holds an optimised-gas
// waypoint.
bool IsGasOptimized(const CPlan& plan);
// The same, keeping a waypoint's finding in the plan's m_bGasOptimized.
bool IsGasOptimizationOn(CPlan& plan);
// The stay of the surface level that begins dive n; surface levels of a
// quarter minute or less begin no dive. 0.0 for n of 1 or less and past the
// plan's dives.
double GetSurfaceIntervalBeforeDive(const CLevelList& levels, short n);
// Whether the plan ends by surfacing, as the gas optimiser needs: a last
// level at the surface, reached at a run time, with no stay there to speak of.
bool EndsAtSurface(const CLevelList& levels);
