/*
 * Each dialog is parented to the application's top window, or to none when no application object
 * exists. The Reserve Gas Rule and Contingency answers count only when RunModalDialog returns
 * wxID_OK and the dialog also reports itself accepted.
 */
#include "reports/ui/table_command_port.h"

#include "dialogs/ui/modal.h"
#include "settings/ui/defaults_sheet_commands.h"
#include "settings/ui/reserve_gas_rule_dlg.h"
#include "settings/ui/scaling_dlg.h"

#include <wx/app.h>

namespace {

wxWindow* Parent() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }

}  // namespace

std::optional<int> CWxTableCommandPort::AskReserveGasRule()
{
    CReserveGasRuleDlg dlg(Parent());
    if (RunModalDialog(dlg) == wxID_OK && dlg.IsAccepted())
        return dlg.m_nRule;
    return std::nullopt;
}

bool CWxTableCommandPort::EditRmv(CRmvDefaults& rmv, bool metric)
{
    // The unit flag becomes the sheet's index: 1 for metric, 0 for imperial.
    return RunDefaultsSheet(rmv, metric ? 1 : 0, Parent());
}

bool CWxTableCommandPort::RunContingency(CContingencyLogic& logic)
{
    CContingencyDlg dlg(Parent(), logic);
    return RunModalDialog(dlg) == wxID_OK && dlg.IsAccepted();
}
