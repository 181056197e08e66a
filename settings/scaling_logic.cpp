/*
 * Edits a copy of the template's scaling record through the Scaling dialog's controls. FromRecord
 * loads the six control fields from m_Record, and DoDataExchange moves them between those fields
 * and the controls, checking each one. OnOK writes the fields back into m_Record only when every
 * check passes. OnResetDefaults overwrites m_Record before OK, but callers copy m_Record out only
 * after the dialog run returns true.
 */
#include "settings/scaling_logic.h"

#include "model/plan_limits.h"
#include "model/plan_values.h"

#include <climits>

// Shared by OnInitDialog and OnResetDefaults, so both show exactly what m_Record holds.
void CScalingLogic::FromRecord()
{
    m_bAutoScale = m_Record.m_bAutoScale;
    m_DepthPerTick = m_Record.m_DepthPerTick;
    m_dMinutesPerTick = m_Record.m_dMinutesPerTick;
    m_CalcInterval = m_Record.m_CalcInterval;
    m_nTissueScale = m_Record.m_nTissueScale;
    m_bRealTime = m_Record.m_bRealTime;
}

void CScalingLogic::OnInitDialog()
{
    // The fields are filled first so they already hold the record's values when InitDialog runs.
    FromRecord();
    InitDialog();
}

// Only the flag is stored here; the window re-enables the tick edits from GetControlStates after
// every handler.
void CScalingLogic::OnAutoScale() { m_bAutoScale = Controls().GetCheck(kIdcAutoScale) != 0 ? 1 : 0; }

void CScalingLogic::OnResetDefaults()
{
    // The factory record is imperial unless the metric values are applied to it; UpdateData(false)
    // then pushes the reloaded fields to the controls.
    m_Record = CScalingDefaults();
    if (IsMetric())
        m_Record.SetMetricDefaults();
    FromRecord();
    UpdateData(false);
}

bool CScalingLogic::OnOK()
{
    // A failed check in DoDataExchange makes this false, and m_Record keeps its previous values.
    if (!UpdateData(true))
        return false;
    m_Record.m_bAutoScale = m_bAutoScale;
    m_Record.m_DepthPerTick = m_DepthPerTick;
    m_Record.m_dMinutesPerTick = m_dMinutesPerTick;
    m_Record.m_CalcInterval = m_CalcInterval;
    m_Record.m_nTissueScale = m_nTissueScale;
    m_Record.m_bRealTime = m_bRealTime;
    return true;
}

std::vector<CControlState> CScalingLogic::GetControlStates() const
{
    const bool manual = m_bAutoScale == 0;
    return {{kIdcDepthPerTick, manual, true}, {kIdcMinutesPerTick, manual, true}};
}

void CScalingLogic::DoDataExchange(CDataExchange& dx)
{
    const int units = GetUnits();
    DDX_Check(dx, kIdcAutoScale, m_bAutoScale);
    // No tick or step deeper than a plan may go: the template's file would
    // not read back.
    const double deepest = InUnits(CLength(plan_limits::kMaxDepthFeet, 0), units);
    DDX_Length(dx, kIdcDepthPerTick, m_DepthPerTick);
    // Each depth check converts the tick into the dialog's units, so 0 is refused here and
    // anything deeper than the plan limit is refused below.
    DDV_AboveDouble(dx, InUnits(m_DepthPerTick, units), 0.0);
    DDV_MinMaxDouble(dx, InUnits(m_DepthPerTick, units), 0.0, deepest);
    DDX_Number(dx, kIdcMinutesPerTick, m_dMinutesPerTick);
    DDV_AboveDouble(dx, m_dMinutesPerTick, 0.0);
    DDX_Length(dx, kIdcCalcInterval, m_CalcInterval);
    // The computation steps in the template's unit system, which is the
    // dialog's, and replaces a smaller step by the factory one.
    DDV_AtLeastDouble(dx, InUnits(m_CalcInterval, units), kSmallestInterval);
    DDV_MinMaxDouble(dx, InUnits(m_CalcInterval, units), kSmallestInterval,
                     deepest);
    DDX_Text(dx, kIdcTissueScale, m_nTissueScale);
    // The upper bound keeps the scale within a short, so a value of 0 or 40000 is refused.
    DDV_MinMaxInt(dx, m_nTissueScale, 1, SHRT_MAX);
    DDX_Check(dx, kIdcRealTime, m_bRealTime);
}
