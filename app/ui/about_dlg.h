#pragma once
// Help > About and the Credits box it opens, and the splash picture shown at
// a start without a file to open.

#include <wx/dialog.h>
#include <wx/frame.h>

class CAboutDlg : public wxDialog {
public:
    static constexpr const char* kName = "About";
    static constexpr int kVersionText = 6232;
    static constexpr int kCreditsButton = 1001;

    explicit CAboutDlg(wxWindow* parent);

    // The version line, from the version and build date of this build.
    const wxString& GetVersionText() const { return m_strVersion; }

private:
    void OnCredits(wxCommandEvent& event);

    wxString m_strVersion;
};

class CCreditsDlg : public wxDialog {
public:
    static constexpr const char* kName = "Credits";
    explicit CCreditsDlg(wxWindow* parent);
};

// The picture alone, without a caption; the application shows it and takes
// it down (after kSplashMilliseconds, or at the first key or mouse press).
class CSplashWnd : public wxFrame {
public:
    static constexpr const char* kName = "Splash";
    explicit CSplashWnd(wxWindow* owner);
};
