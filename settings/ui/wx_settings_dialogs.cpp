/*
 * Implements ISettingsDialogs with wx windows. Each Run method builds the matching dialog around
 * the logic it is given, parents it on the application's top window, and runs it through
 * RunModalDialog. It reports true only when the dialog closed with OK and its rules took that OK.
 * The defaults sheets go to RunDefaultsSheet, whose overload is picked by the record's type.
 */
#include "settings/ui/wx_settings_dialogs.h"

#include "dialogs/ui/modal.h"
#include "settings/rgbm_logic.h"
#include "settings/ui/algorithm_dlg.h"
#include "settings/ui/compartment_dlg.h"
#include "settings/ui/defaults_sheet_commands.h"
#include "settings/ui/gas_list_dlg.h"
#include "settings/ui/reserve_gas_rule_dlg.h"
#include "settings/ui/scaling_dlg.h"

#include <wx/app.h>

namespace {

// The dialog lives on the stack and is destroyed on return, which unlinks it from the logic; the
// logic itself stays with the caller.
template <typename Dialog, typename Logic>
bool Run(wxWindow* parent, Logic& logic)
{
    Dialog dlg(parent, logic);
    // Both checks are needed: a dialog script presses OK even when the rules refuse it, so wxID_OK
    // alone could report a refused dialog as accepted.
    return RunModalDialog(dlg) == wxID_OK && dlg.IsAccepted();
}

}  // namespace

// With no wxApp there is no parent, and the dialog is shown unparented.
wxWindow* CWxSettingsDialogs::Parent() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }

bool CWxSettingsDialogs::RunAlgorithm(CAlgorithmLogic& dlg) { return Run<CAlgorithmDlg>(Parent(), dlg); }

void CWxSettingsDialogs::RunRgbmWarnings()
{
    // The warnings logic is made and dropped here; whatever the dialog returns is ignored.
    CRgbmWarningLogic logic;
    Run<CRgbmWarningDlg>(Parent(), logic);
}

bool CWxSettingsDialogs::RunRgbm(CRgbmLogic& dlg) { return Run<CRgbmDlg>(Parent(), dlg); }
bool CWxSettingsDialogs::RunJFactor(CJFactorLogic& dlg) { return Run<CJFactorDlg>(Parent(), dlg); }
bool CWxSettingsDialogs::RunHalfTime(CHalfTimeLogic& dlg) { return Run<CHalfTimeDlg>(Parent(), dlg); }
bool CWxSettingsDialogs::RunABValues(CABValuesLogic& dlg) { return Run<CABValuesDlg>(Parent(), dlg); }
bool CWxSettingsDialogs::RunScaling(CScalingLogic& dlg) { return Run<CScalingDlg>(Parent(), dlg); }
bool CWxSettingsDialogs::RunCustomGas(CCustomGasLogic& dlg) { return Run<CCustomGasDlg>(Parent(), dlg); }
bool CWxSettingsDialogs::RunNitrox(CNitroxLogic& dlg) { return Run<CNitroxDlg>(Parent(), dlg); }
bool CWxSettingsDialogs::RunTrimix(CTrimixLogic& dlg) { return Run<CTrimixDlg>(Parent(), dlg); }
bool CWxSettingsDialogs::RunHeliox(CHelioxLogic& dlg) { return Run<CHelioxDlg>(Parent(), dlg); }
bool CWxSettingsDialogs::RunContingency(CContingencyLogic& dlg) { return Run<CContingencyDlg>(Parent(), dlg); }
bool CWxSettingsDialogs::RunReserveGasRule(CReserveGasRuleLogic& dlg)
{
    return Run<CReserveGasRuleDlg>(Parent(), dlg);
}

// Whether a command has a defaults sheet is decided by IsDefaultsSheetCommand alone.
bool CWxSettingsDialogs::HasDefaultsSheet(int command) const { return IsDefaultsSheetCommand(command); }

bool CWxSettingsDialogs::RunCnsSheet(int units, CCnsDefaults& record)
{
    // The record's type picks the RunDefaultsSheet overload; each sheet method differs from the
    // others only in that type.
    return RunDefaultsSheet(record, units, Parent());
}

bool CWxSettingsDialogs::RunDecoSheet(int units, CDecoDefaults& record)
{
    return RunDefaultsSheet(record, units, Parent());
}

bool CWxSettingsDialogs::RunGasOptSheet(int units, CGasOptDefaults& record)
{
    return RunDefaultsSheet(record, units, Parent());
}

bool CWxSettingsDialogs::RunPersonalSheet(int units, CPersonalDefaults& record)
{
    return RunDefaultsSheet(record, units, Parent());
}

bool CWxSettingsDialogs::RunEndSheet(int units, CEndDefaults& record)
{
    return RunDefaultsSheet(record, units, Parent());
}

bool CWxSettingsDialogs::RunPpo2Sheet(int units, CPpo2Defaults& record)
{
    return RunDefaultsSheet(record, units, Parent());
}

bool CWxSettingsDialogs::RunAscDescSheet(int units, CAscDescDefaults& record)
{
    return RunDefaultsSheet(record, units, Parent());
}

bool CWxSettingsDialogs::RunRebreatherSheet(int units, CRebreatherDefaults& record)
{
    return RunDefaultsSheet(record, units, Parent());
}

bool CWxSettingsDialogs::RunRmvSheet(int units, CRmvDefaults& record)
{
    return RunDefaultsSheet(record, units, Parent());
}

bool CWxSettingsDialogs::RunThermalSheet(int units, CThermalDefaults& record)
{
    return RunDefaultsSheet(record, units, Parent());
}

bool CWxSettingsDialogs::RunWorkloadSheet(int units, CWorkloadDefaults& record)
{
    return RunDefaultsSheet(record, units, Parent());
}

bool CWxSettingsDialogs::RunAltitudeSheet(int units, CAltitudeDefaults& record)
{
    return RunDefaultsSheet(record, units, Parent());
}
