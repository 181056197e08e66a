#include "dialogs/ui/default_dialog.h"

#include "dialogs/ui/wx_string.h"

#include <wx/bookctrl.h>
#include <wx/button.h>

CDefaultDialog::CDefaultDialog(int units, wxWindow* parent, const wxString& title, const wxString& name, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style, name),
      CExchangeWindow(units),
      m_controls(this)
{
    Bind(wxEVT_INIT_DIALOG, &CDefaultDialog::OnInitDialogEvent, this);
}

void CDefaultDialog::OnInitDialogEvent(wxInitDialogEvent&) { OnInitDialog(); }

void CDefaultDialog::OnInitDialog()
{
    CExchangeWindow::InitDialog();
    CentreOnParent();
}

bool CDefaultDialog::TransferDataFromWindow() { return wxDialog::TransferDataFromWindow() && UpdateData(true); }

CDefaultPage::CDefaultPage(int units, wxWindow* parent, const wxString& caption)
    : wxPanel(parent), CExchangePage(units), m_controls(this), m_strCaption(caption)
{
}

CDefaultSheet::CDefaultSheet(wxWindow* parent, const wxString& title, const wxString& name)
    : wxPropertySheetDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, name)
{
    CreateButtons(wxOK | wxCANCEL | wxAPPLY);
    if (wxButton* reset = GetResetButton())
        reset->SetLabel(ToWx(GetSheetResetLabel()));
    Bind(wxEVT_INIT_DIALOG, &CDefaultSheet::OnInitDialogEvent, this);
    Bind(wxEVT_BUTTON, &CDefaultSheet::OnReset, this, wxID_APPLY);
    Bind(wxEVT_ACTIVATE, &CDefaultSheet::OnActivate, this);
    GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &CDefaultSheet::OnPageChanging, this);
}

void CDefaultSheet::AddPage(CDefaultPage* page) { GetBookCtrl()->AddPage(page, page->GetCaption()); }

void CDefaultSheet::FinishLayout() { LayoutDialog(); }

wxButton* CDefaultSheet::GetResetButton() const { return dynamic_cast<wxButton*>(FindWindow(wxID_APPLY)); }

CDefaultPage* CDefaultSheet::GetActivePage() const
{
    return dynamic_cast<CDefaultPage*>(GetBookCtrl()->GetCurrentPage());
}

void CDefaultSheet::OnInitDialogEvent(wxInitDialogEvent&)
{
    for (size_t i = 0; i < GetBookCtrl()->GetPageCount(); ++i) {
        if (auto* page = dynamic_cast<CDefaultPage*>(GetBookCtrl()->GetPage(i)))
            page->CExchangeWindow::InitDialog();
    }
    KeepResetEnabled();
    CentreOnParent();
}

bool CDefaultSheet::TransferDataFromWindow()
{
    for (size_t i = 0; i < GetBookCtrl()->GetPageCount(); ++i) {
        auto* page = dynamic_cast<CDefaultPage*>(GetBookCtrl()->GetPage(i));
        if (page && !page->UpdateData(true)) {
            GetBookCtrl()->ChangeSelection(i);
            return false;
        }
    }
    return wxPropertySheetDialog::TransferDataFromWindow();
}

void CDefaultSheet::OnReset(wxCommandEvent&)
{
    OnSheetApplyNow(GetActivePage());
    KeepResetEnabled();
}

void CDefaultSheet::OnActivate(wxActivateEvent& event)
{
    KeepResetEnabled();
    event.Skip();
}

// A page whose controls do not read is not left: its values would be lost.
void CDefaultSheet::OnPageChanging(wxBookCtrlEvent& event)
{
    CDefaultPage* page = GetActivePage();
    if (page && !page->UpdateData(true))
        event.Veto();
}

void CDefaultSheet::KeepResetEnabled()
{
    if (wxButton* reset = GetResetButton())
        reset->Enable();
}
