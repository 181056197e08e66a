#include "model/plan.h"

#include <memory>

void CopyLevelList(const CLevelList& from, CLevelList& to)
{
    to.RemoveAll();
    for (const CDescentData* level : from)
        to.AddTail(std::make_unique<CDescentData>(*level));
}

CPlan& CPlan::operator=(const CPlan& other)
{
    if (&other == this)
        return *this;
    CopyLevelList(other.m_Levels, m_Levels);
    m_Template.Copy(other.m_Template);
    m_Altitude = other.m_Altitude;
    m_dSurfacePressure = other.m_dSurfacePressure;
    m_wFreshWater = other.m_wFreshWater;
    m_nPenetration = other.m_nPenetration;
    m_dAscentPressure = other.m_dAscentPressure;
    m_dAscentTarget = other.m_dAscentTarget;
    m_bDefaultsEnabled = other.m_bDefaultsEnabled;
    m_bWarningsEnabled = other.m_bWarningsEnabled;
    m_bGasOptimized = other.m_bGasOptimized;
    m_nReportKind = other.m_nReportKind;
    m_CalcInterval = other.m_CalcInterval;
    m_MaxDepth = other.m_MaxDepth;
    m_dTotalTime = other.m_dTotalTime;
    m_dStepAmbient = other.m_dStepAmbient;
    return *this;
}
