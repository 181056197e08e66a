/*
 * Loads, resets, exchanges and saves the reserve rule index, turning any out-of-range value into
 * rule 0.
 */
#include "settings/reserve_gas_rule.h"

#include "platform/profile.h"

namespace {

// Any index outside 0 to kReserveGasRules - 1 becomes 0; for example, 9 or -1.
int ValidRule(int rule) { return rule >= 0 && rule < kReserveGasRules ? rule : 0; }

}  // namespace

void CReserveGasRuleLogic::OnInitDialog()
{
    // The current m_nRule is the fallback when the profile holds no value.
    m_nRule = ValidRule(GetProfileInt(kProfileGasPrediction, kProfileReserveRule, m_nRule));
    InitDialog();
}

void CReserveGasRuleLogic::OnResetDefaults()
{
    m_nRule = 0;
    UpdateData(false);
}

bool CReserveGasRuleLogic::OnOK()
{
    if (!UpdateData(true))
        return false;
    WriteProfileInt(kProfileGasPrediction, kProfileReserveRule, m_nRule);
    return true;
}

void CReserveGasRuleLogic::DoDataExchange(CDataExchange& dx)
{
    dx.PrepareCtrl(kIdcReserveRule);
    if (!dx.IsSaving()) {
        Controls().SetRadioIndex(kIdcReserveRule, m_nRule);
        return;
    }
    // The group always shows a rule; should none be checked, the rule stays.
    const int rule = Controls().GetRadioIndex(kIdcReserveRule);
    // A negative index means no radio is checked; m_nRule is then kept.
    if (rule >= 0)
        m_nRule = ValidRule(rule);
}
