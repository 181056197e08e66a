#include "app/ui/app.h"

#include "app/about_text.h"
#include "app/home_path.h"
#include "app/liability_release.h"
#include "app/ui/about_dlg.h"
#include "app/ui/context_help.h"
#include "app/ui/duvra_document.h"
#include "app/ui/duvra_view.h"
#include "app/ui/gtk_layout.h"
#include "app/ui/liability_dlg.h"
#include "app/ui/main_frame.h"
#include "app/ui/outside_destroy.h"
#include "app/ui/menus.h"
#include "app/ui/page_setup_dlg.h"
#include "app/ui/settings_host.h"
#include "app/ui/simple_bubble.h"
#include "app/ui/wx_profile.h"
#include "app/ui/wx_user_interface.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/modal.h"
#include "dialogs/ui/wx_string.h"
#include "draw/ui/print_data.h"
#include "model/duvra_doc.h"
#include "model/template_data.h"
#include "platform/cmd_ui.h"
#include "platform/profile.h"
#include "platform/ui.h"
#include "reports/ui/report_commands.h"
#include "workbook/ui/workbook_template.h"
#include "resources/command_ids.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "settings/settings_commands.h"
#include "settings/ui/calc_tools_commands.h"

#include <wx/config.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/printdlg.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <filesystem>

namespace {

// Every command the menus and the toolbar can send.
constexpr int kLastCommandWindowId = 32767;

constexpr char kHelpFolder[] = "help";

std::vector<FileFilter> DiveFileFilters()
{
    return {{LoadResourceString(IDS_DPD_FILES), "*.DPD"}, {LoadResourceString(IDS_ALL_FILES), "*.*"}};
}

bool IsRecentFileCommand(int id) { return id >= ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + kRecentFileCount; }

// A report or workbook window shows the menus of a dive window: the
// document's commands, printing and the rest of the program's.
void GiveDiveMenus(wxWindow* window)
{
    auto* frame = wxDynamicCast(window, wxFrame);
    if (frame && !frame->GetMenuBar())
        SetFrameMenuBar(*frame, GetDiveMenu());
}

}  // namespace

CDuvraApp::CDuvraApp()
    : m_help(std::make_unique<CContextHelp>([this] { return m_pMainFrame; },
                                            [this] { return JoinHomePath(GetProgramFolder(), kHelpFolder); }))
{
    SetAppName("duvra");
    SetAppDisplayName("Duvra");
    m_splashTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { CloseSplash(); });
}

CDuvraApp::~CDuvraApp() = default;

wxHtmlHelpController* CDuvraApp::GetHelpController() const { return m_help->GetController(); }

wxDocManager* CDuvraApp::GetDocManager() const { return m_docManager.get(); }

void CDuvraApp::InstallStandIns()
{
    if (m_pProfileOverride) {
        SetProfile(m_pProfileOverride);
    } else {
        m_profile = std::make_unique<CWxProfile>();
        SetProfile(m_profile.get());
    }
    if (m_pUIOverride) {
        SetUI(m_pUIOverride);
    } else {
        m_ui = std::make_unique<CWxUserInterface>();
        SetUI(m_ui.get());
    }
    SetDialogScript(m_pDialogScript);
    SetAppServices(this);
}

bool CDuvraApp::Initialize(int& argc, wxChar** argv)
{
    // GTK 3 on X11 opens OpenGL as it starts, only to choose its visuals;
    // with no graphics card that loads the whole software renderer and
    // costs about half the time before the main frame shows. Nothing here
    // draws with OpenGL. A setting the person made stays theirs, and
    // programs started from here get the environment as it was.
    const bool setHere = !wxGetEnv("GDK_GL", nullptr);
    if (setHere)
        wxSetEnv("GDK_GL", "disable");
    const bool started = wxApp::Initialize(argc, argv);
    if (setHere)
        wxUnsetEnv("GDK_GL");
    return started;
}

bool CDuvraApp::OnInit()
{
    m_bTornDown = false;
    // Settings go through CProfile only; wx must not make a config file of
    // its own behind our back.
    wxConfigBase::DontCreateOnDemand();
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    InstallStandIns();
    SurviveWindowsDestroyedFromOutside();
    StopScrollBarFades();
    m_strUserName = FromWx(wxGetUserName());

    try {
        m_settings = CAppSettings();
        m_settings.ReadSwitches();

        m_docManager = std::make_unique<CDuvraDocManager>();
        m_settingsHost = std::make_unique<CWxSettingsHost>(m_docManager.get());
        SetSettingsHost(m_settingsHost.get());
        const std::vector<std::string> recent = LoadRecentFiles(kRecentFileCount);
        // The history puts each file it is given first.
        for (auto it = recent.rbegin(); it != recent.rend(); ++it)
            m_docManager->AddFileToHistory(ToWx(*it));

        // Only the dive template opens files and makes new documents; the
        // report and workbook templates open further windows on a document.
        new CDiveDocTemplate(m_docManager.get(), wxCLASSINFO(CDuvraView), true);
        m_pReportTemplate = new CDiveDocTemplate(m_docManager.get(), GetReportViewClass(), false);
        m_pWorkBookTemplate = new CDiveDocTemplate(m_docManager.get(), GetWorkBookViewClass(), false);

        m_pMainFrame = new CMainFrame(m_docManager.get());
        m_pMainFrame->Bind(wxEVT_DESTROY, &CDuvraApp::OnMainFrameDestroyed, this);
        m_pMainFrame->Bind(wxEVT_MENU, &CDuvraApp::OnCommand, this, kFirstCommandWindowId, kLastCommandWindowId);
        SetTopWindow(m_pMainFrame);
        m_pMainFrame->RestoreWindowPlacement(SW_SHOWNORMAL);
        m_pMainFrame->Update();

        m_settings.LoadStoredSettings();

        bool agreed = false;
        {
            // Modal over the main frame, so that every window manager keeps
            // it above the frame the person cannot use until they answer. As
            // a child of the frame it is gone before the frame may go.
            CLiabilityDlg release(0, m_pMainFrame, JoinHomePath(GetProgramFolder(), kLiabilityFileName));
            agreed = release.LoadRelease() && RunModalDialog(release) == wxID_OK;
        }
        if (!agreed) {
            TearDown();
            return false;
        }

        std::vector<std::string> arguments;
        if (m_commandLine) {
            arguments = *m_commandLine;
        } else {
            for (int i = 1; i < argc; ++i)
                arguments.push_back(FromWx(argv[i]));
        }
        const std::optional<std::string> file = GetCommandLineFile(arguments);
        if (!file)
            ShowSplash();
        else
            OpenDocumentFile(*file);
    } catch (...) {
        TearDown();
        throw;
    }
    return true;
}

int CDuvraApp::OnExit()
{
    TearDown();
    return wxApp::OnExit();
}

void CDuvraApp::TearDown()
{
    if (m_bTornDown)
        return;
    m_bTornDown = true;
    CloseSplash();
    m_help->Close();

    // The person was asked about unsaved work when the main frame closed; a
    // frame taken down without closing asks nothing.
    if (m_docManager) {
        for (wxDocument* doc : m_docManager->GetDocumentsVector())
            doc->Modify(false);
        m_docManager->CloseDocuments(true);
    }
    // The frame routes its events through the document manager, so it goes
    // before the manager. A frame taken down without closing still leaves
    // its placement for the next start.
    if (m_pMainFrame) {
        WriteWindowPlacement(m_pMainFrame->GetWindowPlacement());
        m_pMainFrame->Destroy();
    }
    DeletePendingObjects();

    SaveSettings();
    m_docManager.reset();
    m_pReportTemplate = m_pWorkBookTemplate = nullptr;

    // Code that runs after the application (tests, static destructors) meets
    // the platform's stand-ins, never a dangling pointer to ours.
    SetAppServices(nullptr);
    SetSettingsHost(nullptr);
    m_settingsHost.reset();
    SetDialogScript(nullptr);
    SetUI(nullptr);
    SetProfile(nullptr);
    m_ui.reset();
    m_profile.reset();
}

void CDuvraApp::SaveSettings()
{
    m_settings.SaveAtExit();
    if (wxFileHistory* history = m_docManager ? m_docManager->GetFileHistory() : nullptr) {
        std::vector<std::string> files;
        for (size_t i = 0; i < history->GetCount(); ++i)
            files.push_back(FromWx(history->GetHistoryFile(i)));
        SaveRecentFiles(files, kRecentFileCount);
    }
}

void CDuvraApp::OnMainFrameDestroyed(wxWindowDestroyEvent& event)
{
    if (event.GetEventObject() == m_pMainFrame) {
        m_pMainFrame = nullptr;
        m_pSplash = nullptr;  // a child of the frame, gone with it
    }
    event.Skip();
}

std::string CDuvraApp::GetProgramFolder() const
{
    return m_strProgramFolder.empty() ? ::GetProgramFolder() : m_strProgramFolder;
}

// ---- splash ----

void CDuvraApp::ShowSplash()
{
    m_pSplash = new CSplashWnd(m_pMainFrame);
    m_pSplash->Show();
    m_pSplash->Update();
    m_splashTimer.StartOnce(kSplashMilliseconds);
}

void CDuvraApp::CloseSplash()
{
    m_splashTimer.Stop();
    if (!m_pSplash)
        return;
    m_pSplash->Destroy();
    m_pSplash = nullptr;
    if (m_pMainFrame)
        m_pMainFrame->Update();
}

int CDuvraApp::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // F1, Shift+F1, a Help button, and every click and command in help mode.
    if (m_help->FilterEvent(event))
        return Event_Processed;
    if (type == wxEVT_SHOW && static_cast<wxShowEvent&>(event).IsShown())
        if (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow))
            WatchForDestructionFromOutside(*window);
    if (type == wxEVT_SHOW && wxDynamicCast(event.GetEventObject(), wxDialog)) {
        if (static_cast<wxShowEvent&>(event).IsShown())
            // A read-out beside the pointer would stand over the dialog.
            CSimpleBubble::HideAll();
        else
            // The commands may have changed while it was up.
            RefreshCommandStatesLater();
    } else if (type == wxEVT_MENU_OPEN ||
               (type == wxEVT_ACTIVATE_APP && !static_cast<wxActivateEvent&>(event).GetActive())) {
        CSimpleBubble::HideAll();
    }
    if (m_pSplash) {
        if (type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
            type == wxEVT_MIDDLE_DOWN)
            CloseSplash();
    }
    return Event_Skip;
}

// ---- documents ----

CDuvraDocument* CDuvraApp::OpenDocumentFile(const std::string& path)
{
    std::error_code ignored;
    const std::filesystem::path full = std::filesystem::absolute(path, ignored);
    wxDocument* doc = m_docManager->CreateDocument(ToWx(full.empty() ? path : full.string()), wxDOC_SILENT);
    return dynamic_cast<CDuvraDocument*>(doc);
}

bool CDuvraApp::SaveAllModified()
{
    const wxDocVector docs = m_docManager->GetDocumentsVector();
    for (wxDocument* doc : docs) {
        if (!doc->OnSaveModified())
            return false;
    }
    if (!g_DefaultTemplate.SaveModified())
        return false;
    // Everyone has answered; closing the documents must not ask again.
    for (wxDocument* doc : docs)
        doc->Modify(false);
    return true;
}

bool CDuvraApp::OpenFrameFrom(wxDocTemplate* docTemplate, CDocumentBase& doc)
{
    CDuvraDocument* document = CDuvraDocument::FindFor(doc);
    wxView* view = docTemplate && document ? docTemplate->CreateView(document, 0) : nullptr;
    if (!view)
        return false;
    GiveDiveMenus(view->GetFrame());
    document->UpdateWindowTitles();
    if (auto* frame = wxDynamicCast(view->GetFrame(), wxMDIChildFrame))
        BringTabForward(*frame);
    return true;
}

bool CDuvraApp::OpenReportFrame(CDocumentBase& doc) { return OpenFrameFrom(m_pReportTemplate, doc); }

bool CDuvraApp::OpenWorkBookFrame(CDocumentBase& doc) { return OpenFrameFrom(m_pWorkBookTemplate, doc); }

bool CDuvraApp::SaveDocument(CDocumentBase& doc, bool askName, const std::string& initialFolder)
{
    auto* duvra = dynamic_cast<CDuvraDoc*>(&doc);
    if (!duvra)
        return false;
    std::string path = doc.GetPathName();
    if (askName || path.empty()) {
        FilePrompt prompt;
        prompt.title = LoadResourceString(IDS_FILE_SAVE_AS);
        prompt.filters = DiveFileFilters();
        prompt.initialFolder = initialFolder;
        prompt.initialName = path.empty() ? duvra->m_strPlainTitle : std::filesystem::path(path).filename().string();
        prompt.defaultExtension = ".DPD";
        const std::optional<std::string> chosen = GetUI().PromptSaveFile(prompt);
        if (!chosen)
            return false;
        path = *chosen;
    }
    if (CDuvraDocument* document = CDuvraDocument::FindFor(doc))
        return document->OnSaveDocument(ToWx(path));
    return duvra->OnSaveDocument(path);
}

int CDuvraApp::GetActiveViewUnits(int fallback)
{
    const auto* view = m_docManager ? dynamic_cast<CDuvraView*>(m_docManager->GetCurrentView()) : nullptr;
    if (!view || !view->HasUnits())
        return fallback;
    return view->IsMetric() ? 1 : 0;
}

std::string CDuvraApp::GetHomePath(const std::string& relative)
{
    const std::string setting = GetProfileString("Debug", "HomeDir", "");
    const std::string folder = GetHomeFolder(setting, ProcessEnvironment());
    // The user's data folder is made on first use; a folder named in the
    // profile is the developer's to provide.
    if (setting.empty())
        EnsureHomeFolders(folder);
    return JoinHomePath(folder, relative);
}

// ---- application commands ----

void CDuvraApp::OnCommand(wxCommandEvent& event)
{
    const int id = FromCommandWindowId(event.GetId());
    switch (id) {
    case ID_FILE_NEW: m_docManager->CreateNewDocument(); break;
    case ID_FILE_OPEN: OnFileOpen(); break;
    case ID_FILE_CLOSE: OnFileClose(); break;
    case ID_FILE_PAGE_SETUP: OnFilePageSetup(); break;
    case ID_FILE_PRINT_SETUP: OnFilePrintSetup(); break;
    case ID_APP_ABOUT: OnAppAbout(); break;
    case ID_APP_EXIT:
        if (m_pMainFrame)
            m_pMainFrame->Close();
        break;
    case ID_HELP_CONTENTS:
    case ID_HELP_INDEX:
    case ID_HELP_USING:
    case ID_HELP:
    case ID_DEFAULT_HELP: m_help->ShowContents(); break;
    case ID_CONTEXT_HELP: m_help->StartHelpMode(); break;
    // With a dive window active its document takes the command first.
    case ID_3D_VIEW: m_settings.m_b3DView = !m_settings.m_b3DView; break;
    case ID_WINDOW_NEW: OnWindowNew(); break;
    // Dive windows are tabs: there is nothing to arrange.
    case ID_WINDOW_ARRANGE:
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ: break;
    default:
        if (IsRecentFileCommand(id))
            OnRecentFile(id - ID_FILE_MRU_FILE1);
        else if (IsSettingsCommand(id))
            RunAppSettingsCommand(id, GetTemplateData(), GetSettingsHost().Dialogs());
        else if (!RunToolsCommand(id))
            event.Skip();
        break;
    }
}

bool CDuvraApp::UpdateAppCommand(wxUpdateUIEvent& event)
{
    const int id = FromCommandWindowId(event.GetId());
    switch (id) {
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_FILE_PAGE_SETUP:
    case ID_FILE_PRINT_SETUP:
    case ID_APP_ABOUT:
    case ID_APP_EXIT:
    case ID_HELP_CONTENTS:
    case ID_HELP_INDEX:
    case ID_HELP_USING:
    case ID_CONTEXT_HELP:
    case ID_HELP:
    case ID_DEFAULT_HELP:
    case ID_WINDOW_ARRANGE:
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE_HORZ: event.Enable(true); return true;
    case ID_FILE_CLOSE:
    case ID_WINDOW_NEW: event.Enable(m_docManager->GetCurrentDocument() != nullptr); return true;
    case ID_3D_VIEW:
        event.Enable(true);
        event.Check(m_settings.m_b3DView);
        return true;
    default:
        if (IsSettingsCommand(id)) {
            CCmdUI ui;
            UpdateAppSettingsCommand(id, GetTemplateData(), GetSettingsHost().Dialogs(), ui);
            event.Enable(ui.m_bEnabled);
            if (IsCheckCommand(id))
                event.Check(ui.m_bChecked);
            return true;
        }
        // The Tools calculators serve with or without a plan.
        if (!IsRecentFileCommand(id) && !IsToolsCommand(id))
            return false;
        event.Enable(true);
        return true;
    }
}

CTemplateData& CDuvraApp::GetTemplateData()
{
    auto* doc = dynamic_cast<CDuvraDocument*>(m_docManager ? m_docManager->GetCurrentDocument() : nullptr);
    return doc ? *doc->GetDoc().GetTemplateData() : g_DefaultTemplate;
}

void CDuvraApp::OnFileOpen()
{
    FilePrompt prompt;
    prompt.title = LoadResourceString(IDS_FILE_OPEN);
    prompt.filters = DiveFileFilters();
    prompt.initialFolder = GetHomePath("DIVES");
    if (const std::optional<std::string> path = GetUI().PromptOpenFile(prompt))
        OpenDocumentFile(*path);
}

void CDuvraApp::OnFileClose()
{
    if (wxDocument* doc = m_docManager->GetCurrentDocument())
        m_docManager->CloseDocument(doc);
}

void CDuvraApp::OnFilePageSetup()
{
    // The dialog edits a copy; Cancel leaves the settings as they were.
    CPageSetupDlg dlg(m_pMainFrame, m_settings.m_pageSetup);
    if (RunModalDialog(dlg) == wxID_OK)
        m_settings.m_pageSetup = dlg.GetSettings();
}

void CDuvraApp::OnFilePrintSetup()
{
    wxPageSetupDialogData data(GetProgramPrintData());
    wxPageSetupDialog dlg(m_pMainFrame, &data);
    if (dlg.ShowModal() == wxID_OK)
        GetProgramPrintData() = dlg.GetPageSetupDialogData().GetPrintData();
}

void CDuvraApp::OnAppAbout()
{
    CAboutDlg about(m_pMainFrame);
    RunModalDialog(about);
}

void CDuvraApp::OnRecentFile(int index)
{
    wxFileHistory* history = m_docManager->GetFileHistory();
    if (!history || index >= static_cast<int>(history->GetCount()))
        return;
    const std::string path = FromWx(history->GetHistoryFile(static_cast<size_t>(index)));
    // A file that is gone is not offered again.
    if (!OpenDocumentFile(path))
        history->RemoveFileFromHistory(static_cast<size_t>(index));
}

void CDuvraApp::OnWindowNew()
{
    wxDocument* doc = m_docManager->GetCurrentDocument();
    if (!doc || !doc->GetDocumentTemplate() || !doc->GetDocumentTemplate()->CreateView(doc, 0))
        return;
    if (auto* document = dynamic_cast<CDuvraDocument*>(doc))
        document->UpdateWindowTitles();
}
