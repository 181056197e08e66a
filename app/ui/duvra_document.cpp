#include "app/ui/duvra_document.h"

#include "app/doc_commands.h"
#include "app/window_titles.h"
#include "app/ui/app.h"
#include "app/ui/duvra_view.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/gtk_layout.h"
#include "app/ui/main_frame.h"
#include "app/ui/menus.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/modal.h"
#include "dialogs/ui/wx_string.h"
#include "model/duvra_doc.h"
#include "platform/ui.h"
#include "reports/ui/report_commands.h"
#include "reports/ui/report_view.h"
#include "resources/command_ids.h"
#include "workbook/ui/workbook_view.h"

#include <wx/app.h>
#include <wx/filehistory.h>
#include <wx/filename.h>

#include <algorithm>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(CDuvraDocument, wxDocument);

CDuvraDocument::CDuvraDocument() : m_doc(std::make_unique<CDuvraDoc>())
{
    m_doc->ReadSwitches();
    Bind(wxEVT_MENU, &CDuvraDocument::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &CDuvraDocument::OnUpdateCommand, this);
    // The plan is changed by the model itself (an edit, a computation): the
    // titles' "*" follows every change of the flag.
    m_doc->SetModifiedListener([this](bool modified) {
        wxDocument::Modify(modified);
        UpdateWindowTitles();
    });
}

CDuvraDocument::~CDuvraDocument()
{
    m_doc->SetModifiedListener(nullptr);
    m_doc->WriteSwitches();
}

CDocumentBase& CDuvraDocument::GetHeldDocument() { return *m_doc; }

CDuvraDocument* CDuvraDocument::FindFor(const CDocumentBase& doc)
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!manager)
        return nullptr;
    for (wxDocument* candidate : manager->GetDocumentsVector()) {
        auto* duvra = dynamic_cast<CDuvraDocument*>(candidate);
        if (duvra && &duvra->GetDoc() == &doc)
            return duvra;
    }
    return nullptr;
}

bool CDuvraDocument::OnNewDocument()
{
    m_doc->PrepareNewPlan();
    SetDocumentSaved(false);
    Modify(false);

    // The surface conditions and the first gas make the plan's first level;
    // without them there is no plan, and the document is dropped.
    CNewDiveLogic entry(m_doc->m_bDefaultsEnabled, m_doc->GetTemplateData()->m_bMetric != 0,
                        *m_doc->GetTemplateData());
    CNewDiveDlg dlg(wxTheApp->GetTopWindow(), entry);
    if (RunModalDialog(dlg) != wxID_OK || !dlg.IsAccepted())
        return false;
    m_doc->FillNewPlan(entry.m_Level, entry.GetAltitude());
    // A plan not made takes no number.
    m_doc->SetTitle(FromWx(GetDocumentManager()->MakeNewDocumentName()));
    OnChangeFilename(true);
    UpdateAllViews();
    for (wxView* view : GetViewsVector())
        if (wxWindow* frame = view->GetFrame()) {
            frame->Show();
            if (auto* tab = wxDynamicCast(frame, wxMDIChildFrame))
                BringTabForward(*tab);
        }
    return true;
}

bool CDuvraDocument::OnOpenDocument(const wxString& path)
{
    if (!m_doc->OnOpenDocument(FromWx(path))) {
        // Nothing was read, so there is nothing to ask about saving as the
        // failed document is taken down.
        Modify(false);
        return false;
    }
    SetFilename(path, true);
    SetDocumentSaved(true);
    Modify(false);
    UpdateAllViews();
    return true;
}

bool CDuvraDocument::OnSaveDocument(const wxString& path)
{
    if (!m_doc->OnSaveDocument(FromWx(path)))
        return false;
    SetFilename(ToWx(m_doc->GetPathName()), true);
    SetDocumentSaved(true);
    Modify(false);
    if (wxFileHistory* history = GetDocumentManager()->GetFileHistory())
        history->AddFileToHistory(ToWx(m_doc->GetPathName()));
    return true;
}

bool CDuvraDocument::Save() { return m_doc->OnFileSave(); }

bool CDuvraDocument::SaveAs() { return m_doc->OnFileSaveAs(); }

bool CDuvraDocument::OnSaveModified()
{
    if (!IsModified())
        return true;
    const std::string question = "Save changes to " + m_doc->m_strPlainTitle + "?";
    switch (GetUI().MessageBox(question, MsgButtons::YesNoCancel, MsgIcon::Exclamation)) {
    case MsgResult::Yes: return Save();
    case MsgResult::No: return true;
    default: return false;
    }
}

bool CDuvraDocument::IsModified() const { return m_doc->IsModified(); }

void CDuvraDocument::Modify(bool modified)
{
    m_doc->SetModifiedFlag(modified);
    // The flag may not have changed, and the toolkit's own flag still must.
    wxDocument::Modify(modified);
    UpdateWindowTitles();
}

void CDuvraDocument::UpdateWindowTitles()
{
    std::vector<wxWindow*> windows;
    for (wxView* view : GetViewsVector()) {
        wxWindow* frame = view->GetFrame();
        if (frame && !frame->IsBeingDeleted() && std::find(windows.begin(), windows.end(), frame) == windows.end())
            windows.push_back(frame);
    }
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        const wxString title = ToWx(WindowTitle(m_doc->GetTitle(), WindowNumber(i, count), IsModified()));
        if (windows[i]->GetLabel() != title)
            windows[i]->SetLabel(title);
        if (auto* tab = dynamic_cast<wxMDIChildFrame*>(windows[i]))
            ShowTabCloseButton(*tab);
    }
    if (CMainFrame* main = wxGetApp().GetMainFrame())
        main->UpdateWindowList();
}

void CDuvraDocument::OnChangedViewList()
{
    // With its last view gone the toolkit deletes the document; once its
    // window has let go of the view, the main frame's title and Window menus
    // name what is left.
    if (GetViewsVector().empty()) {
        if (CMainFrame* main = wxGetApp().GetMainFrame())
            main->CallAfter([main] { main->UpdateWindowList(); });
        wxDocument::OnChangedViewList();
        return;
    }
    UpdateWindowTitles();
}

bool CDuvraDocument::DeleteContents()
{
    m_doc->DeleteContents();
    return true;
}

wxString CDuvraDocument::GetUserReadableName() const { return ToWx(m_doc->GetTitle()); }

void CDuvraDocument::OnChangeFilename(bool notifyViews)
{
    const wxString path = GetFilename();
    if (!path.empty()) {
        m_doc->SetPathName(FromWx(path));
        m_doc->SetTitle(FromWx(wxFileName(path).GetFullName()));
    }
    wxDocument::OnChangeFilename(notifyViews);
    UpdateWindowTitles();
}

void CDuvraDocument::OnCommand(wxCommandEvent& event)
{
    const int id = FromCommandWindowId(event.GetId());
    const CDocCommand* command = FindDocCommand(id);
    if (!command) {
        if (!RunReportCommand(id, *m_doc))
            event.Skip();
        return;
    }
    const std::string title = m_doc->GetTitle();
    command->run(*m_doc);
    // The template commands rename the template the title shows.
    if (m_doc->GetTitle() != title)
        UpdateWindowTitles();
}

void CDuvraDocument::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const int id = FromCommandWindowId(event.GetId());
    const CDocCommand* command = FindDocCommand(id);
    if (!command) {
        CCmdUI ui;
        if (UpdateReportCommand(id, *m_doc, ui))
            event.Enable(ui.m_bEnabled);
        else
            event.Skip();
        return;
    }
    CCmdUI ui;
    command->update(*m_doc, ui);
    event.Enable(ui.m_bEnabled);
    if (IsCheckCommand(id))
        event.Check(ui.m_bChecked);
}

CDiveDocTemplate::CDiveDocTemplate(wxDocManager* manager, wxClassInfo* viewClass, bool opensFiles)
    : wxDocTemplate(manager, "Dive Profile", opensFiles ? "*.DPD" : "", "", opensFiles ? "DPD" : "", "Dive Profile",
                    viewClass->GetClassName(), wxCLASSINFO(CDuvraDocument), viewClass,
                    opensFiles ? wxTEMPLATE_VISIBLE : wxTEMPLATE_INVISIBLE),
      m_bOpensFiles(opensFiles)
{
}

bool CDiveDocTemplate::FileMatchesTemplate(const wxString&) { return m_bOpensFiles; }

CDuvraDocManager::CDuvraDocManager() : wxDocManager(0, false)
{
    Initialize();
}

wxFileHistory* CDuvraDocManager::OnCreateFileHistory()
{
    return new wxFileHistory(kRecentFileCount, ToCommandWindowId(ID_FILE_MRU_FILE1));
}

wxString CDuvraDocManager::MakeNewDocumentName() { return wxString::Format("Dive%d", ++m_nUntitled); }

namespace {

// The window of a view that takes the keys: the graph, the table, the sheet.
wxWindow* KeyWindowOf(wxView& view)
{
    if (auto* dive = dynamic_cast<CDuvraView*>(&view))
        return dive->GetGraphWindow();
    if (auto* report = dynamic_cast<CReportView*>(&view))
        return report->GetReportWindow();
    if (auto* workbook = dynamic_cast<CWorkBookView*>(&view))
        return workbook->GetSheetWindow();
    return nullptr;
}

// GTK leaves the keyboard focus nowhere when a new tab comes forward or the
// tab that held it closes, and the keys (Ctrl+F4, the graph's own) then
// reach no window until one is clicked. The window brought forward takes
// them, unless they are already in it, or in a dialog or another window.
void GiveKeysTo(wxView& view)
{
    wxWindow* frame = view.GetFrame();
    wxWindow* keys = KeyWindowOf(view);
    if (!frame || !keys || frame->IsBeingDeleted())
        return;
    wxWindow* focus = wxWindow::FindFocus();
    if (focus && wxGetTopLevelParent(focus) != wxGetTopLevelParent(frame))
        return;
    for (wxWindow* window = focus; window && focus != frame; window = window->GetParent())
        if (window == frame)
            return;
    keys->SetFocus();
}

}  // namespace

void CDuvraDocManager::ActivateView(wxView* view, bool activate)
{
    wxDocManager::ActivateView(view, activate);
    if (view && activate)
        GiveKeysTo(*view);
    if (CMainFrame* main = wxGetApp().GetMainFrame())
        main->UpdateWindowList();
}
