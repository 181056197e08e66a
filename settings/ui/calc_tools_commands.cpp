/*
 * Maps each Tools command id to its window. IsToolsCommand answers whether an id is one of them;
 * RunToolsCommand builds that window from the default template's settings and runs it modal.
 */
#include "settings/ui/calc_tools_commands.h"

#include "dialogs/ui/modal.h"
#include "model/template_data.h"
#include "resources/command_ids.h"
#include "settings/ui/calc_conversion_dlgs.h"
#include "settings/ui/calc_gas_mixing_dlgs.h"
#include "settings/ui/calc_oxygen_dlgs.h"
#include "settings/ui/calc_placeholder_dlgs.h"

namespace {

// Builds the dialog on the stack from the given arguments and runs it. The dialog is destroyed on
// return and its result is dropped.
template <class Dialog, class... Args>
void Run(Args... args)
{
    Dialog dlg(args...);
    RunModalDialog(dlg);
}

}  // namespace

bool IsToolsCommand(int command)
{
    // Must list the same ids as RunToolsCommand's switch, or the two disagree about a command.
    switch (command) {
    case ID_TOOLS_CNS_OTU:
    case ID_TOOLS_CNS_OTU_CALC:
    case ID_TOOLS_EAD_END:
    case ID_TOOLS_GAS_CONSUMPTION:
    case ID_TOOLS_IMPORT:
    case ID_TOOLS_PARTIAL_PRESSURES:
    case ID_TOOLS_UNITS_CONVERSION:
    case ID_TOOLS_VOLUMES:
    case ID_TOOLS_GAS_MIXING_PP:
    case ID_TOOLS_GAS_MIXING_MW: return true;
    default: return false;
    }
}

bool RunToolsCommand(int command)
{
    // The calculators work in the default template's units whatever plan is
    // open, and take its word on oxygen narcosis.
    const bool metric = g_DefaultTemplate.m_bMetric == 1;
    const bool oxygenNarcotic = g_DefaultTemplate.m_CnsDefaults.m_bOxygenNarcotic != 0;
    switch (command) {
    case ID_TOOLS_CNS_OTU: Run<CToolsDlg>(metric, oxygenNarcotic); return true;
    case ID_TOOLS_CNS_OTU_CALC: Run<CCnsOtuDlg>(metric); return true;
    case ID_TOOLS_EAD_END: Run<CEadEndDlg>(metric, oxygenNarcotic); return true;
    case ID_TOOLS_GAS_CONSUMPTION: Run<CGasConsumptionDlg>(metric); return true;
    case ID_TOOLS_IMPORT: Run<CImportDlg>(metric); return true;
    case ID_TOOLS_PARTIAL_PRESSURES: Run<CPartialPressuresDlg>(metric); return true;
    case ID_TOOLS_UNITS_CONVERSION: Run<CUnitsConversionDlg>(metric); return true;
    case ID_TOOLS_VOLUMES: Run<CVolumesDlg>(metric); return true;
    case ID_TOOLS_GAS_MIXING_PP: Run<CGasMixPpDlg>(metric); return true;
    case ID_TOOLS_GAS_MIXING_MW: Run<CGasMixMwDlg>(metric); return true;
    default: return false;
    }
}
