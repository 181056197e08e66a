#pragma once
// Runs the program inside the test process the way wxEntry does (OnInit, the
// main loop, OnExit) with a scratch profile and home folder, a scripted user
// interface and a dialog script, so nothing reads the user's settings or
// waits for a person. The release is agreed to unless a test says otherwise.

#include "app/ui/app.h"
#include "app/ui/duvra_document.h"
#include "app/ui/gtk_layout.h"
#include "app/ui/liability_dlg.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/modal.h"
#include "model/duvra_doc.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/mdi.h>
#include <wx/timer.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

class CAppHarness {
public:
    CMemoryProfile profile;
    CScriptedUserInterface ui;
    CDialogScript dialogs;
    // Dives and templates go here, never to the user's home.
    std::filesystem::path home;
    // The program's read-only data: the built program's folder, with the
    // release text and the help book.
    std::string programFolder = DUVRA_PROGRAM_DIR;
    std::vector<std::string> commandLine;

    CAppHarness()
    {
        home = std::filesystem::temp_directory_path() /
               ("duvra_gui_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "DIVES");
        profile.WriteProfileString("Debug", "HomeDir", home.string());
        dialogs.Answer(CLiabilityDlg::kName, wxID_OK);
    }

    ~CAppHarness()
    {
        if (m_bStarted && !m_bExited)
            Exit();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    // With scriptedUI false the program installs its own wx user interface;
    // its dialogs still go to the dialog script.
    bool Start(bool scriptedUI = true)
    {
        CDuvraApp& app = wxGetApp();
        app.UseProfile(&profile);
        app.UseUserInterface(scriptedUI ? &ui : nullptr);
        app.UseDialogScript(&dialogs);
        app.UseCommandLine(commandLine);
        app.UseProgramFolder(programFolder);
        m_bStarted = app.CallOnInit();
        return m_bStarted;
    }

    // `step` is called from inside the main loop every few milliseconds until
    // it returns true.
    void Poll(std::function<bool()> step)
    {
        m_poll.Bind(wxEVT_TIMER, [this, step](wxTimerEvent&) {
            if (step())
                m_poll.Stop();
        });
        m_poll.Start(10);
    }

    // The main loop, until the program leaves it; a loop that does not end
    // within the time limit fails the test instead of hanging it.
    int RunLoop(int limitMs = 10000)
    {
        wxTimer watchdog;
        watchdog.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            ADD_FAILURE() << "the main loop did not end";
            wxGetApp().ExitMainLoop();
        });
        watchdog.StartOnce(limitMs);
        return wxGetApp().OnRun();
    }

    int Exit()
    {
        m_poll.Stop();
        m_bExited = true;
        return wxGetApp().OnExit();
    }

private:
    wxTimer m_poll;
    bool m_bStarted = false;
    bool m_bExited = false;
};

// The plan the program opened from its command line and its dive window,
// the plan computed; false when either did not come up.
inline bool TakeOpenedPlan(CDuvraDocument*& document, wxFrame*& dive)
{
    const wxDocVector docs = wxGetApp().GetDocManager()->GetDocumentsVector();
    document = docs.empty() ? nullptr : dynamic_cast<CDuvraDocument*>(docs[0]);
    dive = document && document->GetFirstView() ? dynamic_cast<wxFrame*>(document->GetFirstView()->GetFrame())
                                                : nullptr;
    if (!dive)
        return false;
    document->GetDoc().Recalculate();
    return true;
}

// A menu command of one of the main frame's windows, chosen as a person
// chooses it: with the window's tab clicked first, so that its menus are
// the ones shown (a window behind another tab has its menus put away).
inline bool ChooseCommand(wxFrame& window, int command)
{
    if (auto* tab = wxDynamicCast(&window, wxMDIChildFrame))
        BringTabForward(*tab);
    return window.ProcessCommand(ToCommandWindowId(command));
}
