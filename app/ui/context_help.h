#pragma once
// The help book and every way a person asks it about something: Help >
// Contents; help mode, started by the toolbar's context-help button or
// Shift+F1, in which the next click on a window, pane, tab, toolbar button,
// menu command or control only opens the book at its place and ends the
// mode (Esc ends it with nothing opened); F1, about the control with the
// focus; and a dialog's Help button, which sends a help event about its
// dialog. Which place answers is the book's own table (CHelpContexts); this
// names what was asked about and the windows around it. Each answer brings
// the book's window to the front at the section asked for, opened or
// already open, and leaves a modal dialog that asked it as it was.
//
// A book that cannot be read is told each time it is asked for, and opens
// nothing.

#include "resources/help_contexts.h"

#include <wx/event.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class wxHtmlHelpController;
class wxPoint;
class wxWindow;

class CContextHelp {
public:
    // `owner` gives the main frame (the book's window goes over it) or null;
    // `bookFolder` the folder the book is read from.
    CContextHelp(std::function<wxWindow*()> owner, std::function<std::string()> bookFolder);
    ~CContextHelp();
    CContextHelp(const CContextHelp&) = delete;
    CContextHelp& operator=(const CContextHelp&) = delete;

    // Sees every event of the program first. True when the event asked the
    // book something (or was the rest of a click that did) and is done with.
    bool FilterEvent(wxEvent& event);

    void ShowContents();
    void StartHelpMode();

    // The book's window and the book go; the next question reads it again.
    void Close();
    wxHtmlHelpController* GetController() const;

private:
    // The toolkit's help controller, with the book's window laid out before
    // it shows and the section asked for kept in view.
    class CHelpController;
    // Takes the press of the next click in any of the program's windows
    // before the toolkit hands it to a window, while help mode waits.
    class CClickHook;

    // What a question about `window` asks about, innermost first: `window`
    // (for a click on a tab, at `click` on the screen, the tab's window;
    // for a DEFAULTS sheet, its page in front), then the windows around it
    // up to its top-level window.
    static std::vector<CHelpSubject> SubjectsAround(wxWindow* window, std::optional<wxPoint> click);
    void EndHelpMode();
    void Answer(const std::vector<CHelpSubject>& subjects);
    bool LoadBook();

    std::function<wxWindow*()> m_owner;
    std::function<std::string()> m_bookFolder;
    std::unique_ptr<CHelpController> m_help;
    CHelpContexts m_contexts;
    bool m_bHelpMode = false;
    std::unique_ptr<CClickHook> m_clicks;
    // After a click that asked, the rest of it (the button's release, the
    // pointer's moves meanwhile) is the question's too: no window acts on it.
    wxEventType m_swallowUntil = wxEVT_NULL;
};
