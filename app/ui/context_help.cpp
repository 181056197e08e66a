#include "app/ui/context_help.h"

#include "app/about_text.h"
#include "app/ui/gtk_layout.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/default_dialog.h"
#include "dialogs/ui/modal.h"
#include "dialogs/ui/wx_string.h"
#include "draw/ui/first_show.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/log.h>
#include <wx/mdi.h>
#include <wx/notebook.h>
#include <wx/propdlg.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>

#include <gtk/gtk.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr char kHelpBookFile[] = "duvra.hhp";

constexpr int kBookWindowWidth = 900;
constexpr int kBookWindowHeight = 650;

// Scrolls `html` to `anchor` on its page as a link to it does; the window
// keeps that to its own kind.
void ScrollToAnchor(wxHtmlWindow& html, const wxString& anchor)
{
    struct CAnchorScroll : wxHtmlWindow {
        using wxHtmlWindow::ScrollToAnchor;
    };
    bool (wxHtmlWindow::*scroll)(const wxString&) = &CAnchorScroll::ScrollToAnchor;
    (html.*scroll)(anchor);
}

void AddSubjectsOf(wxWindow& window, std::vector<CHelpSubject>& subjects)
{
    if (auto* page = dynamic_cast<CDefaultPage*>(&window); page && page->GetDialogId() > 0)
        subjects.push_back(CHelpSubject::OfPage(page->GetDialogId()));
    subjects.push_back(CHelpSubject::OfWindow(FromWx(window.GetName())));
}

// The program's window whose widget holds `target`, the deepest one.
wxWindow* WindowHolding(GtkWidget* toplevel, GtkWidget* target)
{
    wxWindow* found = nullptr;
    for (wxWindow* top : wxTopLevelWindows)
        if (top->GetHandle() == toplevel)
            found = top;
    for (bool deeper = found && target; deeper;) {
        deeper = false;
        for (wxWindow* child : found->GetChildren()) {
            auto* widget = static_cast<GtkWidget*>(child->GetHandle());
            if (child->IsShown() && !child->IsTopLevel() && widget &&
                (widget == target || gtk_widget_is_ancestor(target, widget))) {
                found = child;
                deeper = true;
                break;
            }
        }
    }
    return found;
}

// The command of the toolbar button whose widget holds `target`; 0 off
// every button.
int ToolCommandAt(wxToolBar& toolbar, GtkWidget* target)
{
    for (GtkWidget* w = target; w; w = gtk_widget_get_parent(w)) {
        GtkWidget* bar = gtk_widget_get_parent(w);
        if (!GTK_IS_TOOL_ITEM(w) || !bar || !GTK_IS_TOOLBAR(bar))
            continue;
        // The toolkit's buttons stand in the order of the toolbar's tools.
        const int index = gtk_toolbar_get_item_index(GTK_TOOLBAR(bar), GTK_TOOL_ITEM(w));
        if (index < 0 || static_cast<size_t>(index) >= toolbar.GetToolsCount())
            return 0;
        const wxToolBarToolBase* tool = toolbar.GetToolByPos(index);
        const int id = tool && !tool->IsSeparator() ? tool->GetId() : 0;
        return id >= kFirstCommandWindowId && id < kFirstCommandId ? FromCommandWindowId(id) : 0;
    }
    return 0;
}

bool IsDoubleClick(wxEventType type)
{
    return type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DCLICK || type == wxEVT_MIDDLE_DCLICK;
}

bool IsMouseEvent(wxEventType type)
{
    return IsDoubleClick(type) || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN ||
           type == wxEVT_LEFT_UP || type == wxEVT_RIGHT_UP || type == wxEVT_MIDDLE_UP || type == wxEVT_MOTION;
}

wxWindow* WindowOf(const wxEvent& event) { return wxDynamicCast(event.GetEventObject(), wxWindow); }

}  // namespace

// The help book's window, made and shown by the toolkit's controller before
// it opens the page asked for. Under a window manager GTK would meanwhile
// know the window as one of a pixel or two: the page laid out in that, the
// scroll to its anchor lost to a scroll range of nothing (the page opened at
// its top) and the toolbar squeezed in, which GTK reports on the console. So
// the window is placed over the main frame and laid out at its own size
// before it shows. The window manager's borders, and with them a little less
// room, come only once it shows, and each later layout moves the text under
// the scroll position: the section asked for is scrolled to again after
// every layout, until the person scrolls or opens another place.
//
// The side panel lays out the Index and Search pages only when they are
// first shown; until then GTK is handed their lists in pages of the
// toolkit's default 20 x 20 pixels, too small for the lists' scroll bars:
// each page is laid out at the size of the page on view.
class CContextHelp::CHelpController : public wxHtmlHelpController {
public:
    using wxHtmlHelpController::wxHtmlHelpController;

    // The book at `place` ("page#anchor"), or at its first page when
    // `place` is empty.
    void ShowPlace(const wxString& place)
    {
        // The control that asked gets the keys back when the window goes;
        // a question asked in the book's own window keeps the last one.
        wxWindow* asking = wxWindow::FindFocus();
        if (asking && (!GetFrame() || wxGetTopLevelParent(asking) != GetFrame()))
            *m_asker = asking;
        // Not through the controller's Display: asked from a modal dialog,
        // that holds the book's window modal in an event loop of its own,
        // with every other window dead, until the window closes.
        CreateHelpWindow();
        wxHtmlHelpWindow* window = GetHelpWindow();
        wxHtmlHelpFrame* frame = GetFrame();
        if (!window || !frame)
            return;
        if (place.empty())
            window->DisplayContents();
        else
            window->Display(place);
        // A modal dialog that came up while the window was open made it
        // dead with the program's other windows.
        frame->Enable();
        frame->Raise();
        wxHtmlWindow* html = window->GetHtmlWindow();
        *m_kept = html && !html->GetOpenedAnchor().empty()
                      ? CKeptSection{html->GetOpenedPage(), html->GetOpenedAnchor(), ViewTop(*html)}
                      : CKeptSection{};
    }

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* data) override
    {
        wxHtmlHelpFrame* frame = wxHtmlHelpController::CreateHelpFrame(data);
        if (!frame)
            return frame;
        // The panel's controls (the contents, the tabs, the bookmarks) have
        // ids in the range of the program's commands: passed on to the main
        // frame, their update events would find no command enabling them
        // while no plan is open, and the frame would disable them.
        frame->SetExtraStyle(frame->GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
        PlaceOverOwner(*frame, GetParentWindow());
        frame->Layout();
        LayOutNotebookPages(*frame);
        AllocateBeforeShowing(*frame);
        // A window of a group of its own: the person reads and scrolls the
        // book while a modal dialog waits, whose hold on the program's
        // windows is on those of its group.
        GtkWindowGroup* group = gtk_window_group_new();
        gtk_window_group_add_window(group, GTK_WINDOW(frame->GetHandle()));
        g_object_unref(group);
        // Its close button closes it then too; wx would leave it up until
        // the dialog closed.
        g_signal_connect(frame->GetHandle(), "event", G_CALLBACK(CloseWhenAsked), frame);
        // A window manager gives the keys, once the window is gone, to the
        // main frame it stands over, which is dead while a dialog or the
        // print preview waits: they go back to the window that asked.
        frame->Bind(wxEVT_DESTROY, [frame, asker = m_asker](wxWindowDestroyEvent& event) {
            event.Skip();
            if (event.GetEventObject() == frame && *asker)
                (*asker)->CallAfter([asker] { GiveKeysBack(*asker); });
        });
        // Each window keeps its own section: a call still waiting when the
        // window goes, goes with it.
        m_kept = std::make_shared<CKeptSection>();
        if (wxHtmlWindow* html = frame->GetHelpWindow() ? frame->GetHelpWindow()->GetHtmlWindow() : nullptr)
            html->Bind(wxEVT_SIZE, [html, kept = m_kept](wxSizeEvent& event) {
                event.Skip();
                // Once the window has laid the page out again.
                html->CallAfter([html, kept] { KeepSection(*html, *kept); });
            });
        return frame;
    }

private:
    // The section asked for, and where the window's top stood on its page
    // when it was last scrolled there.
    struct CKeptSection {
        wxString page;
        wxString anchor;
        int top = 0;
    };

    static gboolean CloseWhenAsked(GtkWidget*, GdkEvent* event, gpointer frame)
    {
        if (event->type != GDK_DELETE)
            return FALSE;
        static_cast<wxFrame*>(frame)->Close();
        return TRUE;
    }

    static int ViewTop(wxHtmlWindow& html)
    {
        int top = 0;
        html.GetViewStart(nullptr, &top);
        return top;
    }

    static void KeepSection(wxHtmlWindow& html, CKeptSection& kept)
    {
        if (kept.anchor.empty())
            return;
        if (html.GetOpenedPage() != kept.page || html.GetOpenedAnchor() != kept.anchor || ViewTop(html) != kept.top) {
            kept = CKeptSection{};
            return;
        }
        ScrollToAnchor(html, kept.anchor);
        kept.top = ViewTop(html);
    }

    // The window opens where the toolkit or the window manager puts it,
    // which can be partly off the screen: it goes over the main frame, on
    // that frame's screen.
    static void PlaceOverOwner(wxFrame& frame, wxWindow* owner)
    {
        if (!owner)
            return;
        const int index = wxDisplay::GetFromWindow(owner);
        const wxRect area = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
        const wxRect over = owner->GetRect();
        const CScreenRect placed = PlaceOnScreen({0, 0, kBookWindowWidth, kBookWindowHeight},
                                                 {over.x, over.y, over.width, over.height},
                                                 {area.x, area.y, area.width, area.height});
        frame.SetSize(placed.x, placed.y, placed.width, placed.height);
    }

    static void LayOutNotebookPages(wxWindow& window)
    {
        for (wxWindow* child : window.GetChildren()) {
            if (auto* notebook = dynamic_cast<wxNotebook*>(child)) {
                wxWindow* shown = notebook->GetCurrentPage();
                const wxSize size = shown ? shown->GetSize() : notebook->GetClientSize();
                for (size_t i = 0; i < notebook->GetPageCount(); ++i) {
                    wxWindow* page = notebook->GetPage(i);
                    if (page != shown)
                        page->SetSize(size);
                    page->Layout();
                }
            }
            LayOutNotebookPages(*child);
        }
    }

    std::shared_ptr<CKeptSection> m_kept = std::make_shared<CKeptSection>();
    // The control with the keys when the book was last asked, shared with
    // the window's end.
    std::shared_ptr<wxWeakRef<wxWindow>> m_asker = std::make_shared<wxWeakRef<wxWindow>>();
};

// A press gesture on each of the program's top-level windows, in the phase
// the toolkit runs before it hands an event to the window under the
// pointer. A gesture that stops itself as it begins takes the press from
// every window; the rest of the click is the filter's (FilterEvent).
class CContextHelp::CClickHook {
public:
    explicit CClickHook(CContextHelp& help) : m_help(help)
    {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* widget = static_cast<GtkWidget*>(window->GetHandle());
            if (!widget || !GTK_IS_WINDOW(widget))
                continue;
            GtkGesture* press = gtk_gesture_multi_press_new(widget);
            gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(press), 0);
            gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(press), GTK_PHASE_CAPTURE);
            g_signal_connect(press, "pressed", G_CALLBACK(OnPressed), this);
            m_presses.push_back(press);
        }
    }
    ~CClickHook()
    {
        for (GtkGesture* press : m_presses) {
            g_signal_handlers_disconnect_by_data(press, this);
            g_object_unref(press);
        }
    }
    CClickHook(const CClickHook&) = delete;
    CClickHook& operator=(const CClickHook&) = delete;

    // From a press that asked until the answer: the hook is in use.
    bool IsAnswering() const { return m_bAnswering; }

private:
    static void OnPressed(GtkGestureMultiPress* press, gint, gdouble, gdouble, gpointer hook)
    {
        static_cast<CClickHook*>(hook)->Pressed(GTK_GESTURE(press));
    }

    void Pressed(GtkGesture* press)
    {
        const GdkEvent* event =
            gtk_gesture_get_last_event(press, gtk_gesture_single_get_current_sequence(GTK_GESTURE_SINGLE(press)));
        GtkWidget* target = event ? gtk_get_event_widget(const_cast<GdkEvent*>(event)) : nullptr;
        // The menus open as ever, so that a command can be asked about. The
        // menu bar on show is a window's of the main frame's tabs, whose
        // child it is for wx, not the main frame's where it shows.
        const bool onMenuBar = target && gtk_widget_get_ancestor(target, GTK_TYPE_MENU_BAR);
        wxWindow* clicked = m_help.m_bHelpMode && !m_bAnswering && !onMenuBar
                                ? WindowHolding(gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(press)), target)
                                : nullptr;
        if (!clicked) {
            gtk_gesture_set_state(press, GTK_EVENT_SEQUENCE_DENIED);
            return;
        }
        std::vector<CHelpSubject> subjects;
        if (auto* toolbar = wxDynamicCast(clicked, wxToolBar))
            if (const int command = ToolCommandAt(*toolbar, target))
                subjects.push_back(CHelpSubject::OfCommand(command));
        gdouble x = 0, y = 0;
        gdk_event_get_root_coords(event, &x, &y);
        for (CHelpSubject& subject : SubjectsAround(clicked, wxPoint(static_cast<int>(x), static_cast<int>(y))))
            subjects.push_back(std::move(subject));
        guint button = 0;
        gdk_event_get_button(event, &button);
        m_bAnswering = true;
        m_help.EndHelpMode();
        m_help.m_swallowUntil = button == 3 ? wxEVT_RIGHT_UP : button == 2 ? wxEVT_MIDDLE_UP : wxEVT_LEFT_UP;
        gtk_event_controller_reset(GTK_EVENT_CONTROLLER(press));
        // The answer, and the hook's end, once the toolkit is done with the
        // gesture.
        CContextHelp* help = &m_help;
        wxTheApp->CallAfter([help, subjects] {
            help->m_clicks.reset();
            help->Answer(subjects);
        });
    }

    CContextHelp& m_help;
    std::vector<GtkGesture*> m_presses;
    bool m_bAnswering = false;
};

CContextHelp::CContextHelp(std::function<wxWindow*()> owner, std::function<std::string()> bookFolder)
    : m_owner(std::move(owner)), m_bookFolder(std::move(bookFolder))
{
}

CContextHelp::~CContextHelp() = default;

wxHtmlHelpController* CContextHelp::GetController() const { return m_help.get(); }

void CContextHelp::Close()
{
    m_clicks.reset();
    EndHelpMode();
    m_help.reset();
    m_contexts = CHelpContexts();
}

bool CContextHelp::FilterEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    // F1 and the Help buttons: the book at the place of what they ask about.
    if (type == wxEVT_HELP) {
        EndHelpMode();
        Answer(SubjectsAround(WindowOf(event), std::nullopt));
        return true;
    }
    if (type == wxEVT_CHAR_HOOK) {
        const auto& key = static_cast<const wxKeyEvent&>(event);
        if (key.GetKeyCode() == WXK_F1 && key.GetModifiers() == wxMOD_SHIFT) {
            StartHelpMode();
            return true;
        }
        if (key.GetKeyCode() == WXK_F1 && key.GetModifiers() == wxMOD_NONE) {
            // About the control with the focus, when it is in the window
            // the key was pressed in.
            wxWindow* about = WindowOf(event);
            wxWindow* focus = wxWindow::FindFocus();
            if (focus && (!about || wxGetTopLevelParent(focus) == wxGetTopLevelParent(about)))
                about = focus;
            EndHelpMode();
            Answer(SubjectsAround(about, std::nullopt));
            return true;
        }
        if (m_bHelpMode && key.GetKeyCode() == WXK_ESCAPE) {
            EndHelpMode();
            return true;
        }
    }
    // The rest of a click that asked: its release, and the pointer's moves
    // while the button is down.
    if (m_swallowUntil != wxEVT_NULL && IsMouseEvent(type)) {
        const auto& mouse = static_cast<const wxMouseEvent&>(event);
        if (type == m_swallowUntil) {
            m_swallowUntil = wxEVT_NULL;
            return true;
        }
        if (type == wxEVT_MOTION ? mouse.ButtonIsDown(wxMOUSE_BTN_ANY) : IsDoubleClick(type))
            return true;
        // Its release went to a window of the toolkit's own.
        m_swallowUntil = wxEVT_NULL;
    }
    // A menu command, or a toolbar button or menu command by its key: the
    // command's place. Clicks never get here (CClickHook takes them).
    if (m_bHelpMode && type == wxEVT_MENU) {
        std::vector<CHelpSubject> subjects;
        const int id = event.GetId();
        if (id >= kFirstCommandWindowId && id < kFirstCommandId)
            subjects.push_back(CHelpSubject::OfCommand(FromCommandWindowId(id)));
        wxWindow* from = WindowOf(event);
        for (CHelpSubject& subject : SubjectsAround(from ? from : m_owner(), std::nullopt))
            subjects.push_back(std::move(subject));
        EndHelpMode();
        Answer(subjects);
        return true;
    }
    return false;
}

std::vector<CHelpSubject> CContextHelp::SubjectsAround(wxWindow* window, std::optional<wxPoint> click)
{
    std::vector<CHelpSubject> subjects;
    wxWindow* from = nullptr;
    for (wxWindow* w = window; w; from = w, w = w->GetParent()) {
        // What a tab book, or a sheet, stands for here: the tab clicked, or
        // the page in front when what was asked about is not in a page.
        wxWindow* standsFor = nullptr;
        const wxPoint at = click ? *click - w->GetScreenPosition() : wxPoint();
        if (auto* book = dynamic_cast<wxBookCtrlBase*>(w)) {
            if (w == window && click) {
                const int tab = book->HitTest(at);
                if (tab != wxNOT_FOUND)
                    standsFor = book->GetPage(static_cast<size_t>(tab));
            }
            if (!standsFor && (!from || from->GetParent() != book))
                standsFor = book->GetCurrentPage();
        } else if (auto* sheet = dynamic_cast<wxPropertySheetDialog*>(w)) {
            if (sheet->GetBookCtrl() && from != sheet->GetBookCtrl())
                standsFor = sheet->GetBookCtrl()->GetCurrentPage();
        } else if (dynamic_cast<wxMDIClientWindow*>(w) && w == window && click) {
            standsFor = TabFrameAt(*w, at.x, at.y);
        }
        if (standsFor)
            AddSubjectsOf(*standsFor, subjects);
        AddSubjectsOf(*w, subjects);
        // A dialog or the book's own window is not inside the frame it
        // belongs to.
        if (w->IsTopLevel())
            break;
    }
    return subjects;
}

void CContextHelp::ShowContents()
{
    EndHelpMode();
    if (!LoadBook())
        return;
    m_help->ShowPlace(wxString());
}

void CContextHelp::StartHelpMode()
{
    // Until the next click, Esc or F1 the pointer is the help pointer.
    m_bHelpMode = true;
    wxSetCursor(wxCursor(wxCURSOR_QUESTION_ARROW));
    if (!m_clicks)
        m_clicks = std::make_unique<CClickHook>(*this);
}

void CContextHelp::EndHelpMode()
{
    // A hook answering a press goes once the toolkit is done with it.
    if (m_clicks && !m_clicks->IsAnswering())
        m_clicks.reset();
    if (!m_bHelpMode)
        return;
    m_bHelpMode = false;
    wxSetCursor(wxNullCursor);
}

void CContextHelp::Answer(const std::vector<CHelpSubject>& subjects)
{
    if (!LoadBook())
        return;
    m_help->ShowPlace(ToWx(m_contexts.PlaceFor(subjects)));
}

bool CContextHelp::LoadBook()
{
    if (m_help)
        return true;
    const std::filesystem::path folder = m_bookFolder();
    auto help = std::make_unique<CHelpController>(wxHF_DEFAULT_STYLE, m_owner());
    const wxFileName book(ToWx((folder / kHelpBookFile).string()));
    std::ifstream table(folder / kHelpContextFile, std::ios::binary);
    bool loaded = false;
    {
        wxLogNull quiet;  // a missing book gets our message, not the toolkit's log window
        loaded = book.FileExists() && table && help->AddBook(book);
    }
    if (!loaded) {
        GetUI().MessageBox(LoadResourceString(IDS_HELP_BOOK_MISSING), MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    std::ostringstream text;
    text << table.rdbuf();
    m_contexts = CHelpContexts::Parse(text.str());
    help->SetTitleFormat("Duvra Help: %s");
    m_help = std::move(help);
    return true;
}
