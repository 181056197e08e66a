/*
 * Builds the two placeholder Tools windows, which show only a caption or a wrapped text above
 * Close, with Enter also closing them.
 */
#include "settings/ui/calc_placeholder_dlgs.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

CGasConsumptionDlg::CGasConsumptionDlg(bool metric) : CCalcDialog(metric, kGasConsumptionCaption, kName)
{
    // The caption says all there is to say.
    FinishLayout(nullptr, true);
}

CImportDlg::CImportDlg(bool metric) : CCalcDialog(metric, kImportCaption, kName)
{
    wxStaticText* text = Text(this, kImportText);
    text->Wrap(FromDIP(320));
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(text);
    FinishLayout(body, true);
}
