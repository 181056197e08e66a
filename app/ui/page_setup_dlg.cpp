#include "app/ui/page_setup_dlg.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// "&Header:" or "&Footer:" with its text and its two time buttons.
wxSizer* TextWithTime(wxWindow* parent, const wxString& label, int textId, int firstTimeId)
{
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    line->Add(new wxStaticText(parent, wxID_STATIC, label), wxSizerFlags().CentreVertical().Border(wxRIGHT));
    line->Add(new wxTextCtrl(parent, textId, wxEmptyString, wxDefaultPosition, parent->FromDIP(wxSize(220, -1)),
                             wxTE_DONTWRAP),
              wxSizerFlags(1).CentreVertical());

    auto* times = new wxBoxSizer(wxHORIZONTAL);
    times->Add(new wxRadioButton(parent, firstTimeId, "File Time", wxDefaultPosition, wxDefaultSize, wxRB_GROUP),
               wxSizerFlags().Border(wxRIGHT, parent->FromDIP(16)));
    times->Add(new wxRadioButton(parent, firstTimeId + 1, "System Time"));
    AddNoChoiceRadio(parent);

    auto* block = new wxBoxSizer(wxVERTICAL);
    block->Add(line, wxSizerFlags().Expand());
    block->Add(times, wxSizerFlags().Border(wxTOP));
    return block;
}

}  // namespace

CPageSetupDlg::CPageSetupDlg(wxWindow* parent, const CPageSetupSettings& settings)
    : CDefaultDialog(0, parent, "Page Setup", kName), m_settings(settings)
{
    auto* fields = new wxBoxSizer(wxVERTICAL);
    fields->Add(TextWithTime(this, "&Header:", kPageSetupHeader, kPageSetupHeaderFileTime),
                wxSizerFlags().Expand().Border(wxBOTTOM, FromDIP(14)));
    fields->Add(TextWithTime(this, "&Footer:", kPageSetupFooter, kPageSetupFooterFileTime), wxSizerFlags().Expand());

    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, wxSizerFlags().Expand().Border(wxBOTTOM));
    buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), wxSizerFlags().Expand());

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(fields, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(12)));
    top->Add(buttons, wxSizerFlags().Border(wxALL, FromDIP(12)));
    SetSizerAndFit(top);
}
