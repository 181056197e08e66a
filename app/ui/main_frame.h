#pragma once
// The program's main window: menu bar, status bar and, later, the document
// windows as tabs inside it.

#include <wx/docmdi.h>

#include <string>

class wxDocManager;

class CMainFrame : public wxDocMDIParentFrame {
public:
    explicit CMainFrame(wxDocManager* manager);

    // Sets the text and repaints the bar; showing it while the thread stays
    // busy is the caller's part (CWxUserInterface lets paint events through).
    void SetStatusBarText(const std::string& text);
    std::string GetStatusBarText() const;

private:
    void CreateMenuBar();
};
