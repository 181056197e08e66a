#pragma once
// Every dialog of the program, and how a person opens it from a dive window:
// by its command, sent as its menu item sends it (some have none), or built
// the way their caller builds them: New Dive Profile without the plan File >
// New would make, and the few a command reaches only deep in a dive (the
// bubble model's, the repetitive dive's, the credits).
// A dialog script answers each by its name; the tests that walk them say
// what to do there.

#include "settle.h"

#include "app/repetitive_dive.h"
#include "app/ui/about_dlg.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/page_setup_dlg.h"
#include "app/ui/repetitive_dive_dlg.h"
#include "app/new_dive_logic.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/modal.h"
#include "model/template_data.h"
#include "resources/command_ids.h"
#include "settings/rgbm_logic.h"
#include "settings/ui/algorithm_dlg.h"
#include "settings/ui/calc_conversion_dlgs.h"
#include "settings/ui/calc_gas_mixing_dlgs.h"
#include "settings/ui/calc_oxygen_dlgs.h"
#include "settings/ui/calc_placeholder_dlgs.h"
#include "settings/ui/compartment_dlg.h"
#include "settings/ui/default_sheets.h"
#include "settings/ui/gas_list_dlg.h"
#include "settings/ui/reserve_gas_rule_dlg.h"
#include "settings/ui/scaling_dlg.h"

#include <wx/frame.h>
#include <wx/timer.h>

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

struct CProgramDialog {
    const char* name;
    int command;  // 0: built by OpenProgramDialog
};

// In the order of the menus, then the ones built. Not here: the release
// (every start shows it), Modify Waypoint (a level's marker or the graph's
// F key), Contingency (after the reserve gas rule) and the worksheet's page
// set-up (in a worksheet window).
inline const std::vector<CProgramDialog>& ProgramDialogs()
{
    static const std::vector<CProgramDialog> dialogs = {
        {CNewStopDlg::kName, ID_INSERT_WAYPOINT},
        {CPageSetupDlg::kName, ID_FILE_PAGE_SETUP},
        {CScalingDlg::kName, ID_FILE_SCALING},
        {CReserveGasRuleDlg::kName, ID_SHORT_PROFILE_TABLE},
        {CCustomGasDlg::kName, ID_DEFAULTS_CUSTOM_GASES},
        {CNitroxDlg::kName, ID_DEFAULTS_NITROX},
        {CTrimixDlg::kName, ID_DEFAULTS_TRIMIX},
        {CHelioxDlg::kName, ID_DEFAULTS_HELIOX},
        {CJFactorDlg::kName, ID_DEFAULTS_JFACTORS},
        {CHalfTimeDlg::kName, ID_DEFAULTS_HALF_TIMES},
        {CABValuesDlg::kName, ID_DEFAULTS_AB_VALUES},
        {CAlgorithmDlg::kName, ID_DEFAULTS_ALGORITHM},
        {CCnsSheet::kName, ID_DEFAULTS_CNS_LIMITS},
        {CEndSheet::kName, ID_DEFAULTS_END_LIMITS},
        {CPpo2Sheet::kName, ID_DEFAULTS_PPO2_LIMITS},
        {CGasOptSheet::kName, ID_DEFAULTS_GAS_OPTIMIZATION},
        {CDecoSheet::kName, ID_DEFAULTS_DECOMPRESSION},
        {CPersonalSheet::kName, ID_DEFAULTS_PERSONAL},
        {CRmvSheet::kName, ID_DEFAULTS_RMV},
        {CThermalSheet::kName, ID_DEFAULTS_THERMAL},
        {CWorkloadSheet::kName, ID_DEFAULTS_WORKLOAD},
        {CAscDescSheet::kName, ID_DEFAULTS_ASCENT_DESCENT},
        {CAltitudeSheet::kName, ID_DEFAULTS_ALTITUDE},
        {CToolsDlg::kName, ID_TOOLS_CNS_OTU},
        {CCnsOtuDlg::kName, ID_TOOLS_CNS_OTU_CALC},
        {CEadEndDlg::kName, ID_TOOLS_EAD_END},
        {CPartialPressuresDlg::kName, ID_TOOLS_PARTIAL_PRESSURES},
        {CGasMixPpDlg::kName, ID_TOOLS_GAS_MIXING_PP},
        {CGasMixMwDlg::kName, ID_TOOLS_GAS_MIXING_MW},
        {CUnitsConversionDlg::kName, ID_TOOLS_UNITS_CONVERSION},
        {CVolumesDlg::kName, ID_TOOLS_VOLUMES},
        {CImportDlg::kName, ID_TOOLS_IMPORT},
        {CGasConsumptionDlg::kName, ID_TOOLS_GAS_CONSUMPTION},
        {CAboutDlg::kName, ID_APP_ABOUT},
        {CNewDiveDlg::kName, 0},
        {CRgbmDlg::kName, 0},
        {CRgbmWarningDlg::kName, 0},
        {CRepetitiveDiveDlg::kName, 0},
        {CCreditsDlg::kName, 0},
    };
    return dialogs;
}

// Opens `dialog` over `dive`; returns when the script has answered it.
inline void OpenProgramDialog(const CProgramDialog& dialog, wxFrame& dive)
{
    const std::string name = dialog.name;
    if (dialog.command) {
        wxCommandEvent command(wxEVT_MENU, ToCommandWindowId(dialog.command));
        command.SetEventObject(&dive);
        dive.GetEventHandler()->ProcessEvent(command);
    } else if (name == CNewDiveDlg::kName) {
        CNewDiveLogic logic(false, true, g_DefaultTemplate);
        CNewDiveDlg dlg(&dive, logic);
        RunModalDialog(dlg);
    } else if (name == CRgbmDlg::kName) {
        CRgbmLogic logic;
        CRgbmDlg dlg(&dive, logic);
        RunModalDialog(dlg);
    } else if (name == CRgbmWarningDlg::kName) {
        CRgbmWarningLogic logic;
        CRgbmWarningDlg dlg(&dive, logic);
        RunModalDialog(dlg);
    } else if (name == CRepetitiveDiveDlg::kName) {
        CRepetitiveDiveLogic logic(true);
        CRepetitiveDiveDlg dlg(&dive, logic);
        RunModalDialog(dlg);
    } else if (name == CCreditsDlg::kName) {
        CCreditsDlg dlg(&dive);
        RunModalDialog(dlg);
    }
}

// The dialog shown modally as a person meets it; `during` happens once it
// is on the screen and has done what it does as it comes up. A dialog still
// up seconds later is closed with wxID_ABORT, which no test expects.
inline int ShowModalWhile(wxDialog& dlg, const std::function<void(wxDialog&)>& during)
{
    wxTimer now;
    now.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        GdkWindow* window = gtk_widget_get_window(static_cast<GtkWidget*>(dlg.GetHandle()));
        if (!window || !gdk_window_is_viewable(window)) {
            now.StartOnce(20);
            return;
        }
        gui_test::Settle(100);
        during(dlg);
    });
    now.StartOnce(20);
    wxTimer late;
    late.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (dlg.IsModal())
            dlg.EndModal(wxID_ABORT);
    });
    late.StartOnce(5000);
    return dlg.ShowModal();
}
