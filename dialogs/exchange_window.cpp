/*
 * A window's exchanges run through the free UpdateData; a page loads its controls when shown and
 * saves them when left.
 */
#include "dialogs/exchange_window.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

void CExchangeWindow::DoDataExchange(CDataExchange&) {}

bool CExchangeWindow::UpdateData(bool save)
{
    return ::UpdateData(Controls(), save, [this](CDataExchange& dx) { DoDataExchange(dx); });
}

void CExchangeWindow::InitDialog()
{
    // Labels come after the values, so they win over any exchange that wrote into a label control.
    UpdateData(false);
    SetUnitLabels(Controls());
}

const std::string& GetSheetResetLabel() { return LoadResourceString(kResetLabel); }

void CExchangePage::OnSetActive() { InitDialog(); }

bool CExchangePage::OnKillActive() { return UpdateData(true); }

std::optional<COkRefusal> CExchangePage::CheckOnOK() const { return std::nullopt; }
