#include "dialogs/ui/default_dialog.h"

#include <wx/event.h>

#include "dialogs/ui/wx_string.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/weakref.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Enter on a closed list presses the default button, as Enter does on the
// dialog's other controls: the toolkit would open the list again, and a
// list just chosen from with the mouse keeps the focus.
void PressDefaultOnEnterInList(wxTopLevelWindow& window, wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    auto* list = dynamic_cast<wxChoice*>(event.GetEventObject());
    auto* button = dynamic_cast<wxButton*>(window.GetDefaultItem());
    if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || event.HasAnyModifiers() || !list ||
        dynamic_cast<wxComboBox*>(list) || !button || !button->IsEnabled()) {
        event.Skip();
        return;
    }
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

}  // namespace

CDefaultDialog::CDefaultDialog(int units, wxWindow* parent, const wxString& title, const wxString& name, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style, name),
      CExchangeWindow(units),
      m_controls(this)
{
    Bind(wxEVT_INIT_DIALOG, &CDefaultDialog::OnInitDialogEvent, this);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) { PressDefaultOnEnterInList(*this, event); });
}

void CDefaultDialog::OnInitDialogEvent(wxInitDialogEvent&) { OnInitDialog(); }

void CDefaultDialog::OnInitDialog()
{
    CExchangeWindow::InitDialog();
    CentreOnParent();
}

bool CDefaultDialog::TransferDataFromWindow() { return wxDialog::TransferDataFromWindow() && UpdateData(true); }

CDefaultPage::CDefaultPage(int units, wxWindow* parent, const wxString& caption, int dialogId)
    : wxPanel(parent), CExchangePage(units), m_controls(this), m_strCaption(caption), m_nDialogId(dialogId)
{
}

namespace {

// Room around a tab's text, around the row of tabs, and beside the caption
// for the window frame's icon and buttons.
constexpr int kTabPadding = 40;
constexpr int kTabsMargin = 40;
constexpr int kCaptionMargin = 150;

}  // namespace

CDefaultSheet::CDefaultSheet(wxWindow* parent, const wxString& title, const wxString& name)
    : wxPropertySheetDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, name)
{
    CreateButtons(wxOK | wxCANCEL | wxAPPLY);
    if (wxButton* reset = GetResetButton())
        reset->SetLabel(ToWx(GetSheetResetLabel()));
    Bind(wxEVT_INIT_DIALOG, &CDefaultSheet::OnInitDialogEvent, this);
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) { PressDefaultOnEnterInList(*this, event); });
    Bind(wxEVT_BUTTON, &CDefaultSheet::OnReset, this, wxID_APPLY);
    Bind(wxEVT_ACTIVATE, &CDefaultSheet::OnActivate, this);
    GetBookCtrl()->Bind(wxEVT_BOOKCTRL_PAGE_CHANGING, &CDefaultSheet::OnPageChanging, this);
}

void CDefaultSheet::AddPage(CDefaultPage* page)
{
    GetBookCtrl()->AddPage(page, page->GetCaption());
    m_pages.AddPage(*page);
}

// GTK sizes a notebook by its pages and scrolls the tabs that do not fit, and
// shortens a title wider than the window: the sheet is made wide enough to
// show every tab and its caption.
void CDefaultSheet::FinishLayout()
{
    wxBookCtrlBase* book = GetBookCtrl();
    int tabs = FromDIP(kTabsMargin);
    for (size_t i = 0; i < book->GetPageCount(); ++i)
        tabs += GetTextExtent(book->GetPageText(i)).x + FromDIP(kTabPadding);
    int captionWidth = 0;
    const wxFont bold = GetFont().Bold();
    GetTextExtent(GetTitle(), &captionWidth, nullptr, nullptr, nullptr, &bold);
    const int caption = captionWidth + FromDIP(kCaptionMargin);
    book->SetMinSize(wxSize(std::max(book->GetBestSize().x, tabs), -1));
    LayoutDialog();
    if (GetSize().x < caption)
        SetSize(wxSize(caption, GetSize().y));
}

wxButton* CDefaultSheet::GetResetButton() const { return dynamic_cast<wxButton*>(FindWindow(wxID_APPLY)); }

CDefaultPage* CDefaultSheet::GetActivePage() const
{
    return dynamic_cast<CDefaultPage*>(GetBookCtrl()->GetCurrentPage());
}

void CDefaultSheet::OnInitDialogEvent(wxInitDialogEvent&)
{
    if (m_pLogic->GetPageCount() != static_cast<int>(GetBookCtrl()->GetPageCount()))
        throw std::logic_error("sheet " + FromWx(GetName()) + " has pages its logic does not know");
    m_bOpened = true;
    m_pLogic->OnInitDialog();
    ShowActiveTab();
    KeepResetEnabled();
    CentreOnParent();
}

bool CDefaultSheet::TransferDataFromWindow()
{
    if (!m_pLogic->OnOK()) {
        ShowActiveTab();
        return false;
    }
    return wxPropertySheetDialog::TransferDataFromWindow();
}

void CDefaultSheet::OnReset(wxCommandEvent&)
{
    m_pLogic->OnReset();
    KeepResetEnabled();
}

void CDefaultSheet::OnActivate(wxActivateEvent& event)
{
    KeepResetEnabled();
    event.Skip();
}

// The page on view writes the data before the chosen one shows it; a page
// whose controls do not read is not left, or its values would be lost.
void CDefaultSheet::OnPageChanging(wxBookCtrlEvent& event)
{
    if (!m_bOpened || m_pLogic->SetActivePage(event.GetSelection()))
        return;
    // The page is brought back, with the focus on the control that failed,
    // once the switch is over. Not vetoed: wxGTK 3.2 switches the tab of a
    // vetoed change all the same, with GLib warnings.
    wxWeakRef<wxWindow> failed(wxWindow::FindFocus());
    CallAfter([this, failed] {
        ShowActiveTab();
        if (failed)
            failed->SetFocus();
    });
}

// The logic's page on view, without the page-changing events: the logic has
// already shown it.
void CDefaultSheet::ShowActiveTab()
{
    const auto active = static_cast<size_t>(m_pLogic->GetActiveIndex());
    if (GetBookCtrl()->GetSelection() != static_cast<int>(active))
        GetBookCtrl()->ChangeSelection(active);
}

void CDefaultSheet::KeepResetEnabled()
{
    if (wxButton* reset = GetResetButton())
        reset->Enable();
}
