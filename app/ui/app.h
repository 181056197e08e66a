#pragma once
// The application object: starts the program in its fixed order (settings,
// the document templates, the main frame, the stored settings of the other
// parts, the liability release, the splash, the file named on the command
// line), routes the application's own commands, offers the model its
// services, and writes the settings back at exit.

#include "app/app_settings.h"
#include "platform/app_services.h"

#include <wx/app.h>
#include <wx/timer.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class CContextHelp;
class CDialogScript;
class CDuvraDocManager;
class CDuvraDocument;
class CMainFrame;
class CProfile;
class CSplashWnd;
class CTemplateData;
class CWxProfile;
class CWxSettingsHost;
class CWxUserInterface;
class UserInterface;
class wxDocManager;
class wxDocTemplate;
class wxHtmlHelpController;
class wxUpdateUIEvent;

class CDuvraApp : public wxApp, public CAppServices {
public:
    CDuvraApp();
    ~CDuvraApp() override;

    // Set before start-up to run the program against stand-ins (a scratch
    // profile, a scripted user interface, a dialog script). Not owned; null
    // means the program's own.
    void UseProfile(CProfile* profile) { m_pProfileOverride = profile; }
    void UseUserInterface(UserInterface* ui) { m_pUIOverride = ui; }
    void UseDialogScript(CDialogScript* script) { m_pDialogScript = script; }
    // The arguments after the program's name, in place of the process's own.
    void UseCommandLine(std::vector<std::string> arguments) { m_commandLine = std::move(arguments); }
    // Where the read-only data (LIABILIT.DAT, the help book) is looked for,
    // in place of the program's own folder.
    void UseProgramFolder(std::string folder) { m_strProgramFolder = std::move(folder); }

    // The toolkit's own start, without OpenGL (see app.cpp).
    bool Initialize(int& argc, wxChar** argv) override;
    bool OnInit() override;
    int OnExit() override;
    // The first key or mouse press takes the splash down; the press still
    // goes where it was going.
    int FilterEvent(wxEvent& event) override;

    CMainFrame* GetMainFrame() const { return m_pMainFrame; }
    wxDocManager* GetDocManager() const;
    CAppSettings& GetSettings() { return m_settings; }
    CSplashWnd* GetSplash() const { return m_pSplash; }
    const wxTimer& GetSplashTimer() const { return m_splashTimer; }
    wxHtmlHelpController* GetHelpController() const;
    wxDocTemplate* GetReportTemplate() const { return m_pReportTemplate; }
    wxDocTemplate* GetWorkBookTemplate() const { return m_pWorkBookTemplate; }

    std::string GetProgramFolder() const;
    // Opens a dive file as File > Open does; null when it could not be read
    // (the person has been told).
    CDuvraDocument* OpenDocumentFile(const std::string& path);
    void CloseSplash();

    // Every open document asks about its unsaved changes, then the default
    // template; false when the person cancelled, and nothing closes.
    bool SaveAllModified();

    // The state of an application command's menu item or button; false for
    // a command the application does not handle.
    bool UpdateAppCommand(wxUpdateUIEvent& event);

    // The template the application's settings commands edit: the active
    // document's, else the program's default template.
    CTemplateData& GetTemplateData();

    // ---- CAppServices ----
    std::string GetHomePath(const std::string& relative) override;
    bool GetIgnoreRGBM() override { return m_settings.m_bIgnoreRGBM; }
    bool Get3DView() override { return m_settings.m_b3DView; }
    void Set3DView(bool on) override { m_settings.m_b3DView = on; }
    std::string GetUserName() override { return m_strUserName; }
    // The unit system of the active dive window's profile graph, once it
    // has taken it from its plan.
    int GetActiveViewUnits(int fallback) override;
    bool OpenReportFrame(CDocumentBase& doc) override;
    bool OpenWorkBookFrame(CDocumentBase& doc) override;
    bool SaveDocument(CDocumentBase& doc, bool askName, const std::string& initialFolder) override;

private:
    void InstallStandIns();
    void ShowSplash();
    void SaveSettings();
    void TearDown();
    bool OpenFrameFrom(wxDocTemplate* docTemplate, CDocumentBase& doc);
    void OnMainFrameDestroyed(wxWindowDestroyEvent& event);
    void OnCommand(wxCommandEvent& event);

    void OnFileOpen();
    void OnFileClose();
    void OnFilePageSetup();
    void OnFilePrintSetup();
    void OnAppAbout();
    void OnRecentFile(int index);
    void OnWindowNew();

    CProfile* m_pProfileOverride = nullptr;
    UserInterface* m_pUIOverride = nullptr;
    CDialogScript* m_pDialogScript = nullptr;
    std::optional<std::vector<std::string>> m_commandLine;
    std::string m_strProgramFolder;

    std::unique_ptr<CWxProfile> m_profile;
    std::unique_ptr<CWxUserInterface> m_ui;
    std::unique_ptr<CDuvraDocManager> m_docManager;
    std::unique_ptr<CWxSettingsHost> m_settingsHost;
    wxDocTemplate* m_pReportTemplate = nullptr;    // owned by the document manager
    wxDocTemplate* m_pWorkBookTemplate = nullptr;  // owned by the document manager
    CMainFrame* m_pMainFrame = nullptr;            // owned by wx
    CSplashWnd* m_pSplash = nullptr;               // owned by wx
    wxTimer m_splashTimer;
    // The help book and the questions asked of it.
    std::unique_ptr<CContextHelp> m_help;
    CAppSettings m_settings;
    std::string m_strUserName;
    bool m_bTornDown = false;
};

wxDECLARE_APP(CDuvraApp);
