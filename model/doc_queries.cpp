/*
 * Answers questions about the plan from its template, level list and figures. UpdateAscentPressure
 * is the one writer: it must run again whenever the surface pressure or the template's altitude
 * defaults change.
 */
#include "model/duvra_doc.h"

#include "model/plan_values.h"
#include "platform/app_services.h"

double CDuvraDoc::GetMaxDepthIn(int units) const
{
    CLength depth = m_MaxDepth;
    return depth.GetValueIn(units);
}

int CDuvraDoc::GetTissueCount() const
{
    return IsBubbleModel(m_Template) ? 15 : kTissueCompartments;
}

bool CDuvraDoc::IsMetric() const { return IsShownMetric(m_Template); }

void CDuvraDoc::UpdateAscentPressure()
{
    m_dAscentPressure = m_Template.m_AltitudeDefaults.GetAscentAltitudePressure();
    // With an ascent pressure of 0.8 and a surface pressure of 0.9, the target is 0.72.
    m_dAscentTarget = m_dAscentPressure * m_dSurfacePressure;
}

bool CDuvraDoc::IsPlanComplete() const
{
    const CDescentData* last = m_Levels.GetTail();
    // The count test runs before last is dereferenced, so an empty list never reaches it.
    return m_Levels.GetCount() >= 2 && last->IsAtSurface() && last->m_dRunTime != 0.0;
}

bool CDuvraDoc::IsInDecoPhase(const CDescentData* level) const { return ::IsInDecoPhase(m_Levels, level); }

bool CDuvraDoc::IsGasOptimizationOn() { return ::IsGasOptimizationOn(m_Plan); }
