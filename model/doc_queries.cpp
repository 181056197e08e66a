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

bool CDuvraDoc::IsMetric() const { return GetAppServices().GetActiveViewUnits(m_Template.m_bMetric) == 1; }

void CDuvraDoc::UpdateAscentPressure()
{
    m_dAscentPressure = m_Template.m_AltitudeDefaults.GetAscentAltitudePressure();
    m_dAscentTarget = m_dAscentPressure * m_dSurfacePressure;
}

bool CDuvraDoc::IsPlanComplete() const
{
    const CDescentData* last = m_Levels.GetTail();
    return m_Levels.GetCount() >= 2 && last->IsAtSurface() && last->m_dRunTime != 0.0;
}

bool CDuvraDoc::IsInDecoPhase(const CDescentData* level) const
{
    POSITION pos = m_Levels.GetHeadPosition();
    const CDescentData* first = m_Levels.GetNext(pos);
    if (!first || first == level)
        return false;
    // The first level is the reference the others are measured against; a
    // stop starts the decompression phase, and going deeper or surfacing
    // ends it.
    bool inDeco = false;
    while (pos) {
        const CDescentData* current = m_Levels.GetNext(pos);
        if (current->m_wKind == kLevelDecoStop || current->m_wKind == kLevelDeepStop)
            inDeco = true;
        else if (current->m_Depth > first->m_Depth || current->IsAtSurface())
            inDeco = false;
        if (current == level)
            return inDeco;
    }
    // A level that is not in the plan would follow its end.
    return inDeco;
}

bool CDuvraDoc::IsGasOptimizationOn()
{
    if (m_bGasOptimized)
        return true;
    for (const CDescentData* level : m_Levels) {
        if (level->m_wKind == kLevelOptimizedGas) {
            m_bGasOptimized = true;
            break;
        }
    }
    return m_bGasOptimized;
}
