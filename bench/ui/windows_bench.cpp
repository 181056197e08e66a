// The dive window driven in-process as a diver drives it, timed from the
// last OK of an edit until the profile graph, the 2D tissue bars and the 3D
// surface have each painted the new plan, on the 79 m trimix plan with its
// warnings on. Also the start of the program until the main frame paints,
// the program itself started until its main frame is mapped, and the
// computation alone. Runs on a display with no window manager: start it
// under xvfb-run.
//
// A pane counts as shown once the event dispatch that painted it returned;
// the loop then waits until nothing more is painted for a while, and the
// last paint of any of the three panes ends the measurement, so live paints
// in the middle of a computation never end it early. Counters say when each
// pane last showed and when the edit gave the thread back, in milliseconds
// after the OK.
//
// The commands that open a window (the tables, Bail-Out, the worksheet, the
// print previews of the dive window and of the long table, File > Open) and
// a resize of the main frame are timed the same way from their last OK
// until every window has painted and nothing more paints; their counters
// say when the new window first and last painted, and how often it and the
// windows already there painted. With DUVRA_TRACE_PAINTS set every such
// paint is written to stderr.

#include "app/ui/app.h"
#include "app/ui/duvra_document.h"
#include "app/ui/duvra_view.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/main_frame.h"
#include "app/ui/liability_dlg.h"
#include "settings/contingency_logic.h"
#include "settings/ui/reserve_gas_rule_dlg.h"
#include "settings/ui/scaling_dlg.h"
#include "app/waypoint_logic.h"
#include "shared/sample_plans.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/modal.h"
#include "model/duvra_doc.h"
#include "model/template_data.h"
#include "platform/profile.h"
#include "platform/ui.h"
#include "resources/command_ids.h"

#include <benchmark/benchmark.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/docmdi.h>
#include <wx/prntbase.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

wxIMPLEMENT_APP_NO_MAIN(CDuvraApp);

namespace {

using Clock = std::chrono::steady_clock;

// Paints seen by the filter, by the window they went to.
class CPaintFilter : public wxEventFilter {
public:
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT) {
            auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
            for (int i = 0; i < 3; ++i)
                if (window && window == m_watched[i])
                    m_painted[i] = true;
            if (window && m_frame && wxGetTopLevelParent(window) == m_frame)
                m_framePainted = true;
            if (window && m_pPainted)
                m_pPainted->push_back(window);
        }
        return Event_Skip;
    }

    void Watch(wxWindow* graph, wxWindow* bars, wxWindow* surface)
    {
        m_watched[0] = graph;
        m_watched[1] = bars;
        m_watched[2] = surface;
        Reset();
    }
    void WatchFrame(wxWindow* frame)
    {
        m_frame = frame;
        m_framePainted = false;
    }
    void Reset() { m_painted[0] = m_painted[1] = m_painted[2] = m_any = false; }

    bool m_painted[3] = {false, false, false};
    bool m_any = false;
    bool m_framePainted = false;
    // Every painted window, while set.
    std::vector<wxWindow*>* m_pPainted = nullptr;

private:
    wxWindow* m_watched[3] = {nullptr, nullptr, nullptr};
    wxWindow* m_frame = nullptr;
};

CPaintFilter g_filter;

// What the main loop does between events, once.
void PumpOnce(wxGUIEventLoop& loop)
{
    while (loop.Pending())
        loop.Dispatch();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->ProcessIdle();
}

// When each of the three panes last finished painting.
struct CShown {
    Clock::time_point pane[3];
    Clock::time_point Last() const { return std::max({pane[0], pane[1], pane[2]}); }
};

// Runs the loop until the three watched panes have painted and nothing has
// been painted for `quietMs`.
CShown UntilShown(int quietMs = 60, int limitMs = 3000)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const Clock::time_point start = Clock::now();
    CShown shown{{start, start, start}};
    Clock::time_point lastPaint = start;
    bool seen[3] = {false, false, false};
    bool painted = false;
    // Runs one step of the loop and notes the panes it painted.
    auto step = [&](const std::function<void()>& work) {
        g_filter.Reset();
        work();
        const Clock::time_point now = Clock::now();
        for (int i = 0; i < 3; ++i) {
            if (g_filter.m_painted[i]) {
                painted = seen[i] = true;
                shown.pane[i] = now;
            }
        }
    };
    for (;;) {
        painted = false;
        while (loop.Pending())
            step([&] { loop.Dispatch(); });
        // Work done after the event in hand (CallAfter) may paint too.
        step([] { wxTheApp->ProcessPendingEvents(); });
        step([] { wxTheApp->ProcessIdle(); });
        const Clock::time_point now = Clock::now();
        if (painted)
            lastPaint = now;
        const bool all = seen[0] && seen[1] && seen[2];
        if ((all && now - lastPaint > std::chrono::milliseconds(quietMs)) ||
            now - start > std::chrono::milliseconds(limitMs))
            return shown;
        wxMilliSleep(1);
    }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Every window there is, top-level windows and all they hold.
void CollectWindows(wxWindow* window, std::set<wxWindow*>& into)
{
    into.insert(window);
    for (wxWindow* child : window->GetChildren())
        CollectWindows(child, into);
}

std::set<wxWindow*> AllWindows()
{
    std::set<wxWindow*> all;
    for (wxWindow* top : wxTopLevelWindows)
        CollectWindows(top, all);
    return all;
}

// When a command's windows painted: the windows it made (not there before
// it) first and last, and the last paint of any window; with how many
// paints went to the new windows and to the windows that were there.
struct CWindowShown {
    Clock::time_point first;
    Clock::time_point newLast;
    Clock::time_point last;
    int newPaints = 0;
    int oldPaints = 0;
};

// Runs the loop until a window made since `before` was taken has painted
// (any window when `anyWindow`) and nothing has painted for `quietMs`.
CWindowShown UntilWindowShown(const std::set<wxWindow*>& before, bool anyWindow = false, int quietMs = 60,
                              int limitMs = 5000)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const Clock::time_point start = Clock::now();
    CWindowShown shown{start, start, start};
    bool seen = false;
    std::vector<wxWindow*> painted;
    g_filter.m_pPainted = &painted;
    auto step = [&](const std::function<void()>& work) {
        painted.clear();
        work();
        if (painted.empty())
            return;
        const Clock::time_point now = Clock::now();
        shown.last = now;
        // DUVRA_TRACE_PAINTS set: every paint, to find which windows repaint.
        static const bool trace = std::getenv("DUVRA_TRACE_PAINTS") != nullptr;
        if (trace)
            for (wxWindow* window : painted)
                std::fprintf(stderr, "%8.2f ms %s %s %s\n", 1e3 * Seconds(now - start),
                             before.count(window) ? "old" : "NEW", wxString(window->GetClassInfo()->GetClassName()).utf8_str().data(),
                             window->GetName().utf8_str().data());
        for (wxWindow* window : painted) {
            if (anyWindow || before.count(window) == 0) {
                if (!seen)
                    shown.first = now;
                seen = true;
                shown.newLast = now;
                ++shown.newPaints;
            } else {
                ++shown.oldPaints;
            }
        }
    };
    for (;;) {
        while (loop.Pending())
            step([&] { loop.Dispatch(); });
        step([] { wxTheApp->ProcessPendingEvents(); });
        step([] { wxTheApp->ProcessIdle(); });
        const Clock::time_point now = Clock::now();
        if ((seen && now - shown.last > std::chrono::milliseconds(quietMs)) ||
            now - start > std::chrono::milliseconds(limitMs))
            break;
        wxMilliSleep(1);
    }
    g_filter.m_pPainted = nullptr;
    return shown;
}

void Settle(int milliseconds)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    for (int waited = 0; waited < milliseconds; waited += 5) {
        PumpOnce(loop);
        wxMilliSleep(5);
    }
}

// The program started in this process with a scratch profile and home, the
// program's own user interface (status bar and all) and scripted dialogs.
class CBenchApp {
public:
    CMemoryProfile profile;
    CDialogScript dialogs;
    std::filesystem::path home;

    CBenchApp()
    {
        home = std::filesystem::temp_directory_path() / ("duvra_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home / "DIVES");
        profile.WriteProfileString("Debug", "HomeDir", home.string());
        dialogs.Answer(CLiabilityDlg::kName, wxID_OK);
        dialogs.Answer("MessageBox", wxID_OK);
        dialogs.Answer(CNewDiveDlg::kName, wxID_OK);
    }
    ~CBenchApp()
    {
        if (m_bStarted)
            Stop();
        std::error_code ignored;
        std::filesystem::remove_all(home, ignored);
    }

    bool Start()
    {
        CDuvraApp& app = wxGetApp();
        app.UseProfile(&profile);
        app.UseUserInterface(nullptr);
        app.UseDialogScript(&dialogs);
        app.UseCommandLine({});
        app.UseProgramFolder(DUVRA_PROGRAM_DIR);
        m_bStarted = app.CallOnInit();
        return m_bStarted;
    }
    void Stop()
    {
        m_bStarted = false;
        wxGetApp().OnExit();
    }

    // A new dive window in a main frame of 1180 x 860 pixels, the size every
    // edit is timed at, with its three panes watched for paints.
    bool OpenDiveWindow()
    {
        wxGetApp().CloseSplash();
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
        wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
        const wxDocVector docs = wxGetApp().GetDocManager()->GetDocumentsVector();
        if (docs.size() != 1)
            return false;
        document = dynamic_cast<CDuvraDocument*>(docs[0]);
        Settle(300);
        wxWindow* frame = View().GetFrame();
        g_filter.Watch(View().GetGraphWindow(), wxWindow::FindWindowByName("TissueView", frame),
                       wxWindow::FindWindowByName("Tissue3DView", frame));
        return document != nullptr;
    }

    CDuvraDoc& Doc() { return document->GetDoc(); }
    CDuvraView& View() { return *dynamic_cast<CDuvraView*>(document->GetFirstView()); }

    // The 79 m trimix plan, computed and on screen; without its final
    // surface level when `surfaced` is false.
    void LoadPlan(bool surfaced)
    {
        const std::unique_ptr<CDuvraDoc> source = MakeTrimix79mPlan();
        CDuvraDoc& doc = Doc();
        doc.m_Template.Copy(source->m_Template);
        doc.m_CalcInterval = source->m_CalcInterval;
        doc.m_bDefaultsEnabled = source->m_bDefaultsEnabled;
        doc.m_bWarningsEnabled = true;
        doc.UpdateAscentPressure();
        doc.m_Levels.RemoveAll();
        int index = 0;
        const int count = source->GetLevelCount();
        for (const CDescentData* level : source->m_Levels) {
            if (!surfaced && ++index == count)
                break;
            auto copy = std::make_unique<CDescentData>(*level);
            copy->m_wKind = kLevelUser;
            doc.m_Levels.AddTail(std::move(copy));
        }
        doc.Recalculate();
        View().GetGraphWindow()->Refresh();
        Settle(120);
    }

    // The user waypoint at 79 m.
    CDescentData* Bottom()
    {
        for (CDescentData* level : Doc().m_Levels)
            if (level->m_wKind == kLevelUser && level->m_Depth > CLength(70.0, 1))
                return level;
        return nullptr;
    }
    CPoint MarkerOf(const CDescentData& level)
    {
        return View().GetScale()->PlanToClient(level.m_dRunTime - level.m_dStayTime, ShownDepthFeet(Doc(), level));
    }

    void Mouse(wxEventType type, CPoint at, bool leftDown)
    {
        wxWindow* graph = View().GetGraphWindow();
        wxMouseEvent event(type);
        event.SetEventObject(graph);
        event.m_x = at.x;
        event.m_y = at.y;
        event.m_leftDown = leftDown;
        graph->GetEventHandler()->ProcessEvent(event);
    }
    void Click(CPoint at)
    {
        Mouse(wxEVT_LEFT_DOWN, at, true);
        Mouse(wxEVT_LEFT_UP, at, false);
    }

    void Command(int id)
    {
        wxFrame* frame = dynamic_cast<wxFrame*>(View().GetFrame());
        frame->ProcessCommand(ToCommandWindowId(id));
    }

    CDuvraDocument* document = nullptr;

private:
    bool m_bStarted = false;
};

CBenchApp* g_app = nullptr;

// Each iteration: `prepare` (untimed) sets the plan up, `edit` runs the edit
// and returns when its last OK was given; timed from then until shown.
void RunEdit(benchmark::State& state, const std::function<void()>& prepare,
             const std::function<Clock::time_point()> edit)
{
    for (auto _ : state) {
        prepare();
        const Clock::time_point ok = edit();
        const Clock::time_point returned = Clock::now();
        const CShown shown = UntilShown();
        state.SetIterationTime(Seconds(shown.Last() - ok));
        // Until the edit gave the thread back to the loop.
        state.counters["returned_ms"] = 1e3 * Seconds(returned - ok);
        // Which pane was last to show, in milliseconds after the OK.
        state.counters["graph_ms"] = 1e3 * Seconds(shown.pane[0] - ok);
        state.counters["bars_ms"] = 1e3 * Seconds(shown.pane[1] - ok);
        state.counters["surface_ms"] = 1e3 * Seconds(shown.pane[2] - ok);
    }
}

// New Stop Data answered with OK after `fill`; the moment of the OK is kept.
void AnswerNewStop(Clock::time_point& ok, std::function<void(wxDialog&)> fill = {})
{
    g_app->dialogs.On(CNewStopDlg::kName, [&ok, fill](wxDialog& dlg) {
        if (fill)
            fill(dlg);
        ok = Clock::now();
        return int(wxID_OK);
    });
}

void AnswerModify(int button)
{
    g_app->dialogs.On(CModifyWaypointDlg::kName, [button](wxDialog&) { return button; });
}

void TypeInto(wxDialog& dlg, int id, const char* text)
{
    if (auto* edit = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(ToWindowId(id))))
        edit->SetValue(text);
}

void BM_Drop(benchmark::State& state)
{
    Clock::time_point ok;
    RunEdit(
        state, [] { g_app->LoadPlan(true); },
        [&ok] {
            AnswerModify(kIdcModify);
            AnswerNewStop(ok);
            const CPoint grab = g_app->MarkerOf(*g_app->Bottom());
            const CPoint drop{grab.x, g_app->View().GetScale()->PlanToClient(0.0, 82.0 / 0.3048).y};
            g_app->Mouse(wxEVT_LEFT_DOWN, grab, true);
            g_app->Mouse(wxEVT_MOTION, {grab.x, grab.y + 8}, true);
            g_app->Mouse(wxEVT_MOTION, drop, true);
            g_app->Mouse(wxEVT_LEFT_UP, drop, false);
            return ok;
        });
}

void BM_Append(benchmark::State& state)
{
    Clock::time_point ok;
    RunEdit(
        state, [] { g_app->LoadPlan(false); },
        [&ok] {
            AnswerNewStop(ok, [](wxDialog& dlg) { TypeInto(dlg, kIdcTimeAtDepth, "5"); });
            g_app->Command(ID_INSERT_WAYPOINT);
            return ok;
        });
}

void BM_Insert(benchmark::State& state)
{
    Clock::time_point ok;
    RunEdit(
        state, [] { g_app->LoadPlan(true); },
        [&ok] {
            AnswerModify(kIdcAfter);
            AnswerNewStop(ok, [](wxDialog& dlg) {
                TypeInto(dlg, kIdcDepth, "70");
                TypeInto(dlg, kIdcTimeAtDepth, "2");
            });
            g_app->Click(g_app->MarkerOf(*g_app->Bottom()));
            return ok;
        });
}

void BM_ModifyWaypoint(benchmark::State& state)
{
    Clock::time_point ok;
    RunEdit(
        state, [] { g_app->LoadPlan(true); },
        [&ok] {
            AnswerModify(kIdcModify);
            AnswerNewStop(ok, [](wxDialog& dlg) { TypeInto(dlg, kIdcTimeAtDepth, "32"); });
            g_app->Click(g_app->MarkerOf(*g_app->Bottom()));
            return ok;
        });
}

void BM_AscentToSurface(benchmark::State& state)
{
    RunEdit(
        state, [] { g_app->LoadPlan(false); },
        [] {
            const Clock::time_point ok = Clock::now();
            g_app->Command(ID_ASCENT_TO_SURFACE);
            return ok;
        });
}

void BM_RecalcCommand(benchmark::State& state)
{
    RunEdit(
        state, [] { g_app->LoadPlan(true); },
        [] {
            const Clock::time_point ok = Clock::now();
            g_app->Command(ID_RECALC);
            return ok;
        });
}

// The Recalc command until the computation gives the thread back, its live
// paints and status texts included.
void BM_RecalcCommandReturns(benchmark::State& state)
{
    for (auto _ : state) {
        g_app->LoadPlan(true);
        const Clock::time_point start = Clock::now();
        g_app->Command(ID_RECALC);
        state.SetIterationTime(Seconds(Clock::now() - start));
        UntilShown();
    }
}

// The computation alone, on a document no window shows.
void BM_RecalculateAlone(benchmark::State& state)
{
    // Its warnings go to a user interface that shows nothing.
    UserInterface& shown = GetUI();
    SetUI(nullptr);
    const std::unique_ptr<CDuvraDoc> doc = MakeTrimix79mPlan();
    doc->Recalculate();
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        doc->Recalculate();
        state.SetIterationTime(Seconds(Clock::now() - start));
    }
    SetUI(&shown);
}

// A click on the bottom waypoint until Modify Waypoint is ready to show,
// and from its Modify until New Stop Data is.
void BM_ModifyWaypointDialogReady(benchmark::State& state)
{
    g_app->LoadPlan(true);
    Clock::time_point ready;
    g_app->dialogs.On(CModifyWaypointDlg::kName, [&ready](wxDialog&) {
        ready = Clock::now();
        return int(kIdcCancel);
    });
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        g_app->Click(g_app->MarkerOf(*g_app->Bottom()));
        state.SetIterationTime(Seconds(ready - start));
        Settle(30);
    }
}

void BM_NewStopDialogReady(benchmark::State& state)
{
    g_app->LoadPlan(true);
    Clock::time_point modify;
    Clock::time_point ready;
    g_app->dialogs.On(CModifyWaypointDlg::kName, [&modify](wxDialog&) {
        modify = Clock::now();
        return int(kIdcModify);
    });
    g_app->dialogs.On(CNewStopDlg::kName, [&ready](wxDialog&) {
        ready = Clock::now();
        return int(wxID_CANCEL);
    });
    for (auto _ : state) {
        g_app->Click(g_app->MarkerOf(*g_app->Bottom()));
        state.SetIterationTime(Seconds(ready - modify));
        Settle(30);
    }
}

// ---- windows that commands open ----

// Each iteration: `prepare` (untimed), then `command`, which returns when
// its last OK was given (or when it was given, with no dialog); timed from
// then until the windows it made have painted and all is quiet; `close`
// (untimed) puts things back. The first paint of the new windows and
// their last one are counters, with the paints of windows that were there
// before the command.
void RunWindowCommand(benchmark::State& state, const std::function<void()>& prepare,
                      const std::function<Clock::time_point()>& command, const std::function<void()>& close,
                      bool anyWindow = false)
{
    for (auto _ : state) {
        prepare();
        const std::set<wxWindow*> before = AllWindows();
        const Clock::time_point ok = command();
        const Clock::time_point returned = Clock::now();
        const CWindowShown shown = UntilWindowShown(before, anyWindow);
        state.SetIterationTime(Seconds(shown.last - ok));
        state.counters["returned_ms"] = 1e3 * Seconds(returned - ok);
        state.counters["first_ms"] = 1e3 * Seconds(shown.first - ok);
        state.counters["window_last_ms"] = 1e3 * Seconds(shown.newLast - ok);
        state.counters["new_paints"] = shown.newPaints;
        state.counters["old_paints"] = shown.oldPaints;
        close();
        Settle(100);
    }
}

// The reserve gas rule answered with OK; its moment is kept.
void AnswerReserveGas(Clock::time_point& ok)
{
    g_app->dialogs.On(CReserveGasRuleDlg::kName, [&ok](wxDialog&) {
        ok = Clock::now();
        return int(wxID_OK);
    });
}

// The Contingency dialog answered with its defaults, or with Both, the
// first waypoint, 10 iterations and +/-.
void AnswerContingency(bool tenBothWays)
{
    g_app->dialogs.On(CContingencyDlg::kName, [tenBothWays](wxDialog& dlg) {
        if (!tenBothWays)
            return int(wxID_OK);
        auto* radio = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(kIdcContingencyMode + kContingencyBoth)));
        if (radio) {
            radio->SetValue(true);
            wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
            click.SetEventObject(radio);
            radio->ProcessWindowEvent(click);
        }
        if (auto* choice = dynamic_cast<wxChoice*>(dlg.FindWindow(ToWindowId(kIdcWaypoint)))) {
            choice->SetSelection(0);
            wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
            event.SetEventObject(choice);
            event.SetInt(0);
            choice->ProcessWindowEvent(event);
        }
        if (auto* count = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(ToWindowId(kIdcIterations))))
            count->SetValue("10");
        if (auto* both = dynamic_cast<wxCheckBox*>(dlg.FindWindow(ToWindowId(kIdcPlusMinus))))
            both->SetValue(true);
        return int(wxID_OK);
    });
}

// Closes every window the dive's document has but the dive window.
void CloseChildWindows()
{
    for (wxView* view : g_app->document->GetViewsVector())
        if (view != &g_app->View() && view->GetFrame())
            view->GetFrame()->Close(true);
}

void RunTableCommand(benchmark::State& state, int id, int contingency)
{
    Clock::time_point ok;
    RunWindowCommand(
        state, [] { g_app->LoadPlan(true); },
        [&ok, id, contingency] {
            if (contingency >= 0)
                AnswerContingency(contingency == 1);
            AnswerReserveGas(ok);
            g_app->Command(id);
            return ok;
        },
        CloseChildWindows);
}

void BM_ShortTable(benchmark::State& state) { RunTableCommand(state, ID_SHORT_PROFILE_TABLE, -1); }
void BM_LongTable(benchmark::State& state) { RunTableCommand(state, ID_LONG_PROFILE_TABLE, -1); }
void BM_BailOutDefaults(benchmark::State& state) { RunTableCommand(state, ID_BAIL_OUT, 0); }
void BM_BailOutBothTen(benchmark::State& state) { RunTableCommand(state, ID_BAIL_OUT, 1); }
void BM_ProfileWorksheet(benchmark::State& state) { RunTableCommand(state, ID_PROFILE_WORKSHEET, -1); }

// A File > Print Preview, from `prepare` (untimed, which opens the window
// it is asked in) until the preview has painted; `frame` is the window the
// command goes to. The preview and the windows `prepare` opened are closed.
void RunPreviewCommand(benchmark::State& state, const std::function<void()>& prepare,
                       const std::function<wxFrame*()>& frame)
{
    std::set<wxWindow*> tops;
    RunWindowCommand(
        state,
        [&tops, &prepare] {
            prepare();
            tops.clear();
            for (wxWindow* top : wxTopLevelWindows)
                tops.insert(top);
        },
        [&frame] {
            wxFrame* asked = frame();
            const Clock::time_point ok = Clock::now();
            asked->ProcessCommand(ToCommandWindowId(ID_FILE_PRINT_PREVIEW));
            return ok;
        },
        [&tops] {
            for (wxWindow* top : wxTopLevelWindows)
                if (tops.count(top) == 0)
                    top->Close(true);
            CloseChildWindows();
        });
}

// The dive window's File > Print Preview of the plan's profile.
void BM_PrintPreview(benchmark::State& state)
{
    RunPreviewCommand(
        state, [] { g_app->LoadPlan(true); },
        [] { return dynamic_cast<wxFrame*>(g_app->View().GetFrame()); });
}

// The long table's own File > Print Preview, the table open and painted.
void BM_LongTablePreview(benchmark::State& state)
{
    RunPreviewCommand(
        state,
        [] {
            g_app->LoadPlan(true);
            Clock::time_point ok;
            AnswerReserveGas(ok);
            g_app->Command(ID_LONG_PROFILE_TABLE);
            Settle(150);
        },
        [] {
            for (wxView* view : g_app->document->GetViewsVector())
                if (view != &g_app->View())
                    return dynamic_cast<wxFrame*>(view->GetFrame());
            return static_cast<wxFrame*>(nullptr);
        });
}

// File > Open of the plan saved as a .DPD, from the prompt's OK; the
// opened dive is closed again.
void BM_FileOpen(benchmark::State& state)
{
    const std::string path = (g_app->home / "DIVES" / "TRIMIX79.DPD").string();
    if (!MakeTrimix79mPlan()->OnSaveDocument(path)) {
        state.SkipWithError("the plan was not saved");
        return;
    }
    RunWindowCommand(
        state, [] {},
        [&path] {
            const Clock::time_point ok = Clock::now();
            wxGetApp().OpenDocumentFile(path);
            return ok;
        },
        [] {
            for (wxDocument* doc : wxGetApp().GetDocManager()->GetDocumentsVector())
                if (doc != g_app->document)
                    wxGetApp().GetDocManager()->CloseDocument(doc, true);
        });
}

// The main frame made 4 pixels wider and taller, every window it shows
// repainting. Only larger: the tab book asks for the size its pages were
// last given, so GTK does not make the frame smaller again.
void BM_ResizeMainFrame(benchmark::State& state)
{
    g_app->LoadPlan(true);
    Settle(400);
    RunWindowCommand(
        state, [] {},
        [] {
            wxFrame* frame = wxGetApp().GetMainFrame();
            const wxSize size = frame->GetSize() + wxSize(4, 4);
            const Clock::time_point ok = Clock::now();
            frame->SetSize(size);
            return ok;
        },
        [] {}, true);
}

// The program's start until its main frame has painted: settings, document
// templates, the frame, the release (answered at once) and the splash.
void BM_StartUp(benchmark::State& state)
{
    g_app->Stop();
    for (auto _ : state) {
        g_filter.WatchFrame(nullptr);
        const Clock::time_point start = Clock::now();
        if (!g_app->Start()) {
            state.SkipWithError("the program did not start");
            break;
        }
        g_filter.WatchFrame(wxGetApp().GetMainFrame());
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        Clock::time_point painted = start;
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(3);
        while (Clock::now() < limit) {
            g_filter.m_framePainted = false;
            if (loop.Pending())
                loop.Dispatch();
            else
                wxMilliSleep(1);
            if (g_filter.m_framePainted) {
                painted = Clock::now();
                break;
            }
        }
        state.SetIterationTime(Seconds(painted - start));
        Settle(50);
        g_app->Stop();
    }
    g_app->Start();
    g_app->OpenDiveWindow();
}

// The program itself started from its file until the X server maps its
// first window (the main frame), as a person starting it waits for it; the
// program is stopped there. With no window manager every top-level window
// is a child of the root window, whose map the server reports.
void BM_ProgramUntilMapped(benchmark::State& state)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        state.SkipWithError("no display");
        return;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const std::filesystem::path home = g_app->home / "program";
    std::filesystem::create_directories(home);
    const std::string program = std::string(DUVRA_PROGRAM_DIR) + "/duvra";
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const pid_t child = ::fork();
        if (child == 0) {
            ::setenv("HOME", home.c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
            ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        Clock::time_point mapped = start;
        bool seen = false;
        while (!seen && Clock::now() - start < std::chrono::seconds(10)) {
            while (XPending(display)) {
                XEvent event;
                XNextEvent(display, &event);
                if (event.type == MapNotify && !seen) {
                    mapped = Clock::now();
                    seen = true;
                }
            }
            if (!seen)
                ::usleep(200);
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        if (!seen) {
            state.SkipWithError("the program mapped no window");
            break;
        }
        state.SetIterationTime(Seconds(mapped - start));
    }
    XCloseDisplay(display);
}

void Register()
{
    // Medians of 60 runs, one edit a run.
    auto add = [](const char* name, void (*fn)(benchmark::State&)) {
        benchmark::RegisterBenchmark(name, fn)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(60)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    };
    add("RecalculateAlone", BM_RecalculateAlone);
    add("RecalcCommandReturns", BM_RecalcCommandReturns);
    add("RecalcCommandUntilShown", BM_RecalcCommand);
    add("DropUntilShown", BM_Drop);
    add("AppendUntilShown", BM_Append);
    add("InsertUntilShown", BM_Insert);
    add("ModifyWaypointUntilShown", BM_ModifyWaypoint);
    add("AscentToSurfaceUntilShown", BM_AscentToSurface);
    add("ModifyWaypointDialogReady", BM_ModifyWaypointDialogReady);
    add("NewStopDialogReady", BM_NewStopDialogReady);
    // Medians of 15 runs (7 for the 441 cases), one command a run.
    auto addWindow = [](const char* name, void (*fn)(benchmark::State&), int runs) {
        benchmark::RegisterBenchmark(name, fn)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(runs)
            ->ReportAggregatesOnly(true)
            ->Unit(benchmark::kMillisecond);
    };
    addWindow("ShortTableUntilShown", BM_ShortTable, 15);
    addWindow("LongTableUntilShown", BM_LongTable, 15);
    addWindow("BailOutDefaultsUntilShown", BM_BailOutDefaults, 15);
    addWindow("BailOutBothTenPlusMinusUntilShown", BM_BailOutBothTen, 7);
    addWindow("ProfileWorksheetUntilShown", BM_ProfileWorksheet, 15);
    addWindow("PrintPreviewUntilShown", BM_PrintPreview, 15);
    addWindow("LongTablePreviewUntilShown", BM_LongTablePreview, 15);
    addWindow("FileOpenUntilShown", BM_FileOpen, 15);
    addWindow("ResizeMainFrameUntilShown", BM_ResizeMainFrame, 15);
    add("StartUpUntilMainFramePainted", BM_StartUp);
    add("ProgramUntilMapped", BM_ProgramUntilMapped);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    setenv("NO_AT_BRIDGE", "1", 0);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start wx: is there a display (xvfb-run)?\n");
        return 1;
    }
    wxEvtHandler::AddFilter(&g_filter);
    int result = 0;
    {
        CBenchApp app;
        g_app = &app;
        if (!app.Start() || !app.OpenDiveWindow()) {
            std::fprintf(stderr, "the program did not open a dive window\n");
            result = 1;
        } else {
            Register();
            benchmark::RunSpecifiedBenchmarks();
        }
        g_app = nullptr;
    }
    wxEvtHandler::RemoveFilter(&g_filter);
    benchmark::Shutdown();
    wxEntryCleanup();
    return result;
}
