#include "model/duvra_doc.h"

#include <algorithm>
#include <iterator>

std::unique_ptr<CDuvraDoc> CDuvraDoc::MakeTrialCopy() const
{
    std::unique_ptr<CDuvraDoc> copy(new CDuvraDoc(CTrialCopyTag{}));
    CDuvraDoc& c = *copy;
    int index = 0;
    int current = -1;
    for (const CDescentData* level : m_Levels) {
        if (level == m_pCurrentLevel)
            current = index;
        c.m_Levels.AddTail(std::make_unique<CDescentData>(*level));
        ++index;
    }
    if (current >= 0)
        c.m_pCurrentLevel = c.m_Levels.GetAt(c.m_Levels.FindIndex(current));
    for (const CCeilingData* sample : m_Ceilings)
        c.m_Ceilings.AddTail(std::make_unique<CCeilingData>(*sample));
    c.m_strPlainTitle = m_strPlainTitle;
    c.m_Altitude = m_Altitude;
    c.m_CalcInterval = m_CalcInterval;
    c.m_MaxDepth = m_MaxDepth;
    c.m_dTotalTime = m_dTotalTime;
    c.m_Template.Copy(m_Template);
    c.m_wFreshWater = m_wFreshWater;
    c.m_nPenetration = m_nPenetration;
    std::copy(std::begin(m_wWarnLeft), std::end(m_wWarnLeft), c.m_wWarnLeft);
    c.m_dSurfacePressure = m_dSurfacePressure;
    c.m_bRecalcPending = m_bRecalcPending;
    c.m_bComputationOK = m_bComputationOK;
    c.m_bDefaultsEnabled = m_bDefaultsEnabled;
    c.m_bWarningsEnabled = m_bWarningsEnabled;
    c.m_bGasOptimized = m_bGasOptimized;
    c.m_dPickedTime = m_dPickedTime;
    c.m_bShowTissueData = m_bShowTissueData;
    c.m_nReportKind = m_nReportKind;
    c.m_dInspiredInert = m_dInspiredInert;
    c.m_dStepAmbient = m_dStepAmbient;
    c.m_dStepLevelFactor = m_dStepLevelFactor;
    c.m_dStepPhysiologyFactor = m_dStepPhysiologyFactor;
    c.m_nStepHalfTimeIndex = m_nStepHalfTimeIndex;
    c.m_nDiveCount = m_nDiveCount;
    c.m_dAscentPressure = m_dAscentPressure;
    c.m_dAscentTarget = m_dAscentTarget;
    std::copy(std::begin(m_TissueTolerated), std::end(m_TissueTolerated), c.m_TissueTolerated);
    std::copy(std::begin(m_Tissue), std::end(m_Tissue), c.m_Tissue);
    std::copy(std::begin(m_wTissueFlag), std::end(m_wTissueFlag), c.m_wTissueFlag);
    c.m_nDeepStopState = m_nDeepStopState;
    c.m_FirstStopDepths = m_FirstStopDepths;
    c.m_NextDeepStop = m_NextDeepStop;
    if (m_bComputedCurrent) {
        CLevelList computed;
        for (const CDescentData* level : m_ComputedLevels)
            computed.AddTail(std::make_unique<CDescentData>(*level));
        c.KeepComputedPlan(computed);
    }
    c.CDocumentBase::SetTitle(GetTitle());
    c.SetPathName(GetPathName());
    return copy;
}
