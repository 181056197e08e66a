// The profile graph driven as a diver drives it: File > New through the New
// Dive Profile dialog, a stop added with the mouse, a waypoint dragged
// deeper, the ascent to the surface; after each step the plan and the
// picture the graph paints agree.

#include "app_harness.h"
#include "diver_actions.h"
#include "settle.h"

#include "app/profile_picture.h"
#include "app/repetitive_dive.h"
#include "app/ui/duvra_document.h"
#include "app/ui/duvra_frame.h"
#include "app/ui/gtk_layout.h"
#include "app/ui/tissue_view.h"
#include "app/ui/duvra_view.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/main_frame.h"
#include "app/ui/repetitive_dive_dlg.h"
#include "app/ui/simple_bubble.h"
#include "app/waypoint_logic.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_controls.h"
#include "dialogs/ui/wx_string.h"
#include "model/duvra_doc.h"
#include "model/template_data.h"
#include "resources/command_ids.h"
#include "settings/ui/reserve_gas_rule_dlg.h"

#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/imagpng.h>
#include <wx/uiaction.h>
#include <wx/radiobut.h>
#include <wx/scrolbar.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>
#include <map>
#include <cmath>
#include <cstdlib>
#include <tuple>

namespace fs = std::filesystem;
using gui_test::Settle;

namespace {

double Feet(const CLength& length)
{
    CLength copy(length);
    return copy.GetValueIn(0);
}

// ---- a person at a dialog ----

// ---- the program ----

class ProfileGraph : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.Start());
        wxGetApp().CloseSplash();
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
    }

    // File > New, answered by `answers`.
    void NewDive(std::function<void(wxDialog&)> answers)
    {
        harness.dialogs.On(CNewDiveDlg::kName, [answers](wxDialog& dlg) {
            answers(dlg);
            return int(wxID_OK);
        });
        wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
        ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
        document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
        ASSERT_NE(document, nullptr);
        Settle(300);
    }

    CDuvraDoc& Doc() { return document->GetDoc(); }
    CDuvraView& View() { return *dynamic_cast<CDuvraView*>(document->GetFirstView()); }
    wxFrame* DiveFrame() { return dynamic_cast<wxFrame*>(document->GetFirstView()->GetFrame()); }
    CProfileScale& Scale() { return *View().GetScale(); }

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
    void Press(CPoint at) { Mouse(wxEVT_LEFT_DOWN, at, true); }
    void Move(CPoint at, bool leftDown) { Mouse(wxEVT_MOTION, at, leftDown); }
    void Release(CPoint at) { Mouse(wxEVT_LEFT_UP, at, false); }

    // Where the graph draws a level's marker.
    CPoint MarkerOf(const CDescentData& level)
    {
        return Scale().PlanToClient(ArrivalTime(Doc(), level), ShownDepthFeet(Doc(), level));
    }

    // The graph painted into a bitmap, as the window paints it.
    wxImage Picture()
    {
        const wxSize size = View().GetGraphWindow()->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            View().PaintGraph(dc);
        }
        return bitmap.ConvertToImage();
    }

    // Every level of the plan shows as a marker of its kind's colour where
    // its time and depth put it; the ceiling is drawn in red.
    void ExpectPictureShowsThePlan()
    {
        const wxImage image = Picture();
        const CProfilePicture& drawn = View().GetLastPicture();
        ASSERT_EQ(static_cast<int>(drawn.levels.size()), Doc().GetLevelCount());
        const CDescentData* previous = nullptr;
        int index = 0;
        for (const CDescentData* level : Doc().m_Levels) {
            SCOPED_TRACE("level " + std::to_string(index) + " at " + std::to_string(Feet(level->m_Depth)) + " ft");
            const CLevelShape expected = BuildLevelShape(Doc(), Scale(), *level, previous, 125);
            const CPoint at = MarkerOf(*level);
            EXPECT_EQ(drawn.levels[index].centre, at);
            // The marker's middle, as far as it lies in the plot: lines and
            // the next markers may cross it, never cover it.
            const CRect& plot = drawn.axes.plotArea;
            int inPlot = 0, matching = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const CPoint p{at.x + dx, at.y + dy};
                    if (!plot.Contains(p) || p.x >= image.GetWidth() || p.y >= image.GetHeight())
                        continue;
                    ++inPlot;
                    matching += image.GetRed(p.x, p.y) == expected.fill.r &&
                                image.GetGreen(p.x, p.y) == expected.fill.g &&
                                image.GetBlue(p.x, p.y) == expected.fill.b;
                }
            EXPECT_GT(inPlot, 0);
            EXPECT_GE(2 * matching, inPlot);
            previous = level;
            ++index;
        }
        int red = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = Scale().GetOrgX(); x < image.GetWidth(); ++x)
                red += image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
        EXPECT_GT(red, 20) << "the ceiling curve";
    }

    // Modify Waypoint from the first waypoint on, as the 'F' key opens it.
    void WalkFromTheFirstWaypoint()
    {
        TypeKey(*View().GetGraphWindow(), 'F');
    }

    // The depth Modify Waypoint shows of each level, walked with Next from
    // the first to the end.
    std::vector<double> DepthsShownWalkingThePlan()
    {
        std::vector<double> depths;
        harness.dialogs.On(CModifyWaypointDlg::kName, [&](wxDialog& dlg) {
            depths.push_back(Number(dlg, kIdcDepth));
            return kIdcNext;
        });
        WalkFromTheFirstWaypoint();
        return depths;
    }

    // A new plan with a depth J-factor of +10 %, 130 ft for 25 minutes and
    // up to the surface.
    void DepthFactorPlan()
    {
        NewDive([](wxDialog&) {});
        Doc().m_Template.m_JFactorDefaults.m_DepthFactor = CLength(0.10, 0);
        Doc().m_bDefaultsEnabled = true;
        harness.dialogs.On(CNewStopDlg::kName, [](wxDialog& dlg) {
            Type(dlg, kIdcDepth, "130");
            Type(dlg, kIdcTimeAtDepth, "25");
            return int(wxID_OK);
        });
        DiveFrame()->ProcessCommand(ToCommandWindowId(ID_INSERT_WAYPOINT));
        DiveFrame()->ProcessCommand(ToCommandWindowId(ID_ASCENT_TO_SURFACE));
    }

    const CDescentData* LastUserLevel()
    {
        const CDescentData* found = nullptr;
        for (const CDescentData* level : Doc().m_Levels)
            if (level->m_wKind == kLevelUser)
                found = level;
        return found;
    }

    CAppHarness harness;
    CDuvraDocument* document = nullptr;
};

TEST_F(ProfileGraph, ANewDiveAStopADragAndTheAscentShowAsThePlan)
{
    // ---- the new dive, on the template's first trimix ----
    const CTrimixMix& trimix = g_DefaultTemplate.m_TrimixMixes[0];
    NewDive([&](wxDialog& dlg) {
        EXPECT_EQ(dlg.GetTitle(), "New Dive Profile [DEFAULT]");
        Click(dlg, kIdcGasFamily + kGasFamilyTrimix);
        Choose(dlg, kIdcGasList[1], 1);
        EXPECT_NEAR(Number(dlg, kIdcFraction[kGasO2]), trimix.m_dOxygen * 100, 0.05);
        EXPECT_NEAR(Number(dlg, kIdcFraction[kGasHe]), (1 - trimix.m_dOxygen - trimix.m_dNitrogen) * 100, 0.05);
        EXPECT_TRUE(dlg.FindWindow(ToWindowId(kIdcFraction[kGasHe]))->IsEnabled());
        EXPECT_FALSE(dlg.FindWindow(ToWindowId(kIdcFraction[kGasNe]))->IsEnabled());
        EXPECT_EQ(TextOf(dlg, kIdcFractionTotal), "100.0%");
        Type(dlg, kIdcTemperature, "60");
    });
    ASSERT_EQ(Doc().GetLevelCount(), 1);
    const CDescentData& surface = *Doc().GetLastLevel();
    EXPECT_NEAR(surface.m_dFraction[kGasO2], trimix.m_dOxygen, 1e-9);
    EXPECT_EQ(surface.m_wOptions[2], kGasFamilyTrimix);
    EXPECT_NEAR(surface.m_dTemperature, 60.0, 1e-9);
    EXPECT_EQ(View().GetLastPicture().levels.size(), 1u);

    // ---- a stop: a rubber band from the plan's end down to 100 ft ----
    const CPoint stopAt = Scale().PlanToClient(6.0, 100.0);
    ASSERT_LT(stopAt.y, View().GetGraphWindow()->GetClientSize().y);
    Move(stopAt, false);
    ASSERT_NE(View().GetBubble(), nullptr);
    EXPECT_TRUE(View().GetBubble()->IsShown());
    EXPECT_EQ(View().GetBubble()->GetState().GetText().substr(0, 4), "100.");
    Press(stopAt);
    Move({stopAt.x, stopAt.y + 1}, true);
    ASSERT_TRUE(View().GetEditor()->IsRubberBand());
    Settle(100);
    ASSERT_TRUE(View().GetLastPicture().tentative) << "the stop being placed is drawn";
    int stops = 0;
    harness.dialogs.On(CNewStopDlg::kName, [&](wxDialog& dlg) {
        ++stops;
        EXPECT_NEAR(Number(dlg, kIdcDepth), 100.0, 1.0);
        Type(dlg, kIdcDepth, "100");
        Type(dlg, kIdcTimeAtDepth, "20");
        return int(wxID_OK);
    });
    Release({stopAt.x, stopAt.y + 1});
    EXPECT_EQ(stops, 1);
    const CDescentData* bottom = LastUserLevel();
    ASSERT_NE(bottom, Doc().m_Levels.GetHead());
    EXPECT_NEAR(Feet(bottom->m_Depth), 100.0, 1e-6);
    EXPECT_NEAR(bottom->m_dStayTime, 20.0, 1e-6);
    Settle(200);
    EXPECT_FALSE(View().GetLastPicture().tentative);
    ExpectPictureShowsThePlan();

    // ---- the stop dragged down to 130 ft ----
    const CPoint grab = MarkerOf(*bottom);
    Press(grab);
    Move({grab.x + 2, grab.y + 2}, true);
    EXPECT_TRUE(View().GetEditor()->IsGrabPending()) << "two pixels are a click, not a drag";
    const CPoint drop = {grab.x, Scale().PlanToClient(0.0, 130.0).y};
    Move(drop, true);
    ASSERT_TRUE(View().GetEditor()->IsDragging());
    EXPECT_EQ(View().GetBubble()->GetState().GetText().substr(0, 4), "130.");
    std::vector<std::string> asked;
    harness.dialogs.On(CModifyWaypointDlg::kName, [&](wxDialog& dlg) {
        asked.push_back("modify");
        EXPECT_NEAR(Number(dlg, kIdcDepth), 130.0, 1.0);
        EXPECT_FALSE(dlg.FindWindow(ToWindowId(kIdcFraction[kGasO2]))->IsEnabled()) << "shown, not edited";
        return kIdcModify;
    });
    harness.dialogs.On(CNewStopDlg::kName, [&](wxDialog& dlg) {
        asked.push_back("stop");
        EXPECT_NEAR(Number(dlg, kIdcDepth), 130.0, 1.0);
        return int(wxID_OK);
    });
    Release(drop);
    EXPECT_EQ(asked, (std::vector<std::string>{"modify", "stop"}));
    const CDescentData* dragged = LastUserLevel();
    EXPECT_NEAR(Feet(dragged->m_Depth), 130.0, 1.0 / Scale().GetPixPerFoot() + 1e-6);
    Settle(200);
    ExpectPictureShowsThePlan();

    // ---- the ascent to the surface, with its stops ----
    wxFrame* dive = DiveFrame();
    auto enabled = [dive](int id) {
        wxUpdateUIEvent update(ToCommandWindowId(id));
        update.SetEventObject(dive);
        dive->ProcessWindowEvent(update);
        return update.GetEnabled();
    };
    EXPECT_TRUE(enabled(ID_ASCENT_TO_SURFACE));
    dive->ProcessCommand(ToCommandWindowId(ID_ASCENT_TO_SURFACE));
    EXPECT_TRUE(Feet(Doc().GetLastLevel()->m_Depth) == 0.0);
    EXPECT_TRUE(View().GetEditor()->HasSurfaced());
    EXPECT_FALSE(enabled(ID_ASCENT_TO_SURFACE));
    int decoStops = 0;
    for (const CDescentData* level : Doc().m_Levels)
        decoStops += level->m_wKind == kLevelDecoStop;
    EXPECT_GT(decoStops, 0) << "20 minutes at 130 ft on trimix";
    Settle(200);
    ExpectPictureShowsThePlan();

    // A surfaced plan takes no new stop from the mouse.
    const CPoint beyond = Scale().PlanToClient(Doc().GetTotalTime() + 3.0, 20.0);
    harness.ui.Clear();
    Press(beyond);
    Release(beyond);
    EXPECT_EQ(harness.ui.Messages(), std::vector<std::string>{"You're already at the surface"});
}

// A click on an axis title halves that axis's tick and stops automatic
// scaling; the scroll bar moves the time axis by whole ticks.
TEST_F(ProfileGraph, TitlesZoomAndTheScrollBarMovesTheTimeAxis)
{
    NewDive([](wxDialog&) {});
    const CProfileAxes& axes = View().GetLastPicture().axes;
    const int minutes = Scale().GetMinutesPerTic();
    const CPoint time = {(axes.timeTitleHit.left + axes.timeTitleHit.right) / 2,
                              (axes.timeTitleHit.top + axes.timeTitleHit.bottom) / 2};
    Press(time);
    Release(time);
    EXPECT_FALSE(Scale().IsAutoScale());
    EXPECT_EQ(Scale().GetMinutesPerTic(), std::max(1, minutes / 2));
    Mouse(wxEVT_RIGHT_UP, time, false);
    Mouse(wxEVT_RIGHT_UP, time, false);
    EXPECT_EQ(Scale().GetMinutesPerTic(), std::max(1, minutes / 2) * 4);

    // A long plan scrolls; the labels start where the plot is scrolled to.
    Doc().SetTotalTime(600.0);
    View().ScrollGraph(GraphScroll::LineDown);
    EXPECT_EQ(Scale().GetScrollX(), Scale().GetTimeSpacing());
    wxScrollBar* bar = View().GetScrollBar();
    EXPECT_TRUE(bar->IsEnabled());
    EXPECT_EQ(bar->GetThumbPosition(), Scale().GetScrollX());
    wxScrollEvent page(wxEVT_SCROLL_PAGEDOWN, bar->GetId(), bar->GetThumbPosition(), wxHORIZONTAL);
    page.SetEventObject(bar);
    bar->GetEventHandler()->ProcessEvent(page);
    EXPECT_EQ(Scale().GetScrollX() % Scale().GetTimeSpacing(), 0);
    EXPECT_GT(Scale().GetScrollX(), Scale().GetTimeSpacing());
    Settle(100);
    const std::string first = View().GetLastPicture().axes.labels.front().text;
    EXPECT_EQ(first, std::to_string(Scale().GetScrollX() / Scale().GetTimeSpacing() * Scale().GetMinutesPerTic()));
}

// A plan that grows longer gives the scroll bar a new range, and only the
// scroll bar is painted again: the toolkit's layout for it stays inside the
// profile pane instead of repainting the whole main frame and every pane.
TEST_F(ProfileGraph, ANewScrollRangeRepaintsTheScrollBarAlone)
{
    NewDive([](wxDialog&) {});
    Settle(200);
    // Where each window was painted from here on.
    class CPaints : public wxEventFilter {
    public:
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_PAINT)
                if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
                    painted[window->GetName().ToStdString()].Union(window->GetUpdateRegion());
            return Event_Skip;
        }
        std::map<std::string, wxRegion> painted;
    } paints;
    wxEvtHandler::AddFilter(&paints);
    Doc().SetTotalTime(600.0);
    View().PlanExtentChanged();
    Settle(200);
    wxEvtHandler::RemoveFilter(&paints);

    wxScrollBar* bar = View().GetScrollBar();
    const int max = Scale().GetScrollMax(600.0);
    ASSERT_GT(max, 0);
    EXPECT_TRUE(bar->IsEnabled());
    EXPECT_EQ(bar->GetRange() - bar->GetThumbSize(), max);
    EXPECT_EQ(bar->GetThumbPosition(), 0);
    for (const char* pane : {"ProfileGraph", "TissueView", "Tissue3DView"})
        EXPECT_EQ(paints.painted.count(pane), 0u) << pane << " painted again";
    // The scroll bar's strip, below the graph, is what the profile pane
    // painted, and all its frames painted around it.
    ASSERT_EQ(paints.painted.count("ProfilePane"), 1u);
    const wxRect strip = paints.painted["ProfilePane"].GetBox();
    EXPECT_GE(strip.y, View().GetGraphWindow()->GetSize().y);
    for (const char* frame : {"MainFrame", "DiveFrame"})
        EXPECT_LE(paints.painted[frame].GetBox().height, strip.height) << frame;
}

// The scroll bar as it stands on the screen: after every change of the plan
// the thumb's length is the share of the plan the graph shows.
TEST_F(ProfileGraph, TheScrollBarShowsThePlansLengthOnTheScreen)
{
    NewDive([](wxDialog&) {});
    Settle(200);
    wxScrollBar* bar = View().GetScrollBar();
    // The thumb's length in pixels, read off the screen along the bar's
    // middle. The X server's own picture: the toolkit's copy of the screen
    // can lag behind it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    const fs::path shot = fs::temp_directory_path() / ("duvra_scrollbar_" + std::to_string(::getpid()) + ".png");
    auto drawnThumb = [bar, &shot] {
        const std::string command = "import -window root " + shot.string();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        wxImage screen;
        EXPECT_TRUE(screen.LoadFile(shot.string(), wxBITMAP_TYPE_PNG));
        const wxRect at = bar->GetScreenRect();
        const int y = at.y + at.height / 2;
        int lightest = 0, darkest = 255;
        for (int x = at.x; x < at.GetRight(); ++x) {
            lightest = std::max(lightest, int(screen.GetRed(x, y)));
            darkest = std::min(darkest, int(screen.GetRed(x, y)));
        }
        int thumb = 0;
        for (int x = at.x; x < at.GetRight(); ++x)
            thumb += screen.GetRed(x, y) < (lightest + darkest) / 2;
        return std::pair{thumb, at.width};
    };
    auto expectDrawnAsSet = [&] {
        Settle(300);
        ASSERT_GT(bar->GetRange(), bar->GetThumbSize());
        const auto [thumb, width] = drawnThumb();
        const double expected = double(width) * bar->GetThumbSize() / bar->GetRange();
        EXPECT_NEAR(thumb, expected, 0.05 * width) << "range " << bar->GetRange() << " thumb " << bar->GetThumbSize();
    };
    // The plan grows as it is computed, the scales follow it.
    for (const char* minutes : {"20", "60"}) {
        SCOPED_TRACE(minutes);
        harness.dialogs.On(CNewStopDlg::kName, [minutes](wxDialog& dlg) {
            Type(dlg, kIdcDepth, "60");
            Type(dlg, kIdcTimeAtDepth, minutes);
            return int(wxID_OK);
        });
        DiveFrame()->ProcessCommand(ToCommandWindowId(ID_INSERT_WAYPOINT));
        expectDrawnAsSet();
    }
    DiveFrame()->ProcessCommand(ToCommandWindowId(ID_ASCENT_TO_SURFACE));
    expectDrawnAsSet();
    fs::remove(shot);
}

// 'F' opens the first waypoint; Next walks on and stops at the end with its
// message; Esc ends a drag and recomputes.
TEST_F(ProfileGraph, KeysWalkTheWaypointsAndEscCancelsADrag)
{
    NewDive([](wxDialog&) {});
    harness.dialogs.On(CNewStopDlg::kName, [](wxDialog& dlg) {
        Type(dlg, kIdcDepth, "66");
        Type(dlg, kIdcTimeAtDepth, "10");
        return int(wxID_OK);
    });
    DiveFrame()->ProcessCommand(ToCommandWindowId(ID_INSERT_WAYPOINT));
    ASSERT_NEAR(Feet(LastUserLevel()->m_Depth), 66.0, 1e-6);
    Settle(200);

    const std::vector<double> depths = DepthsShownWalkingThePlan();
    ASSERT_EQ(static_cast<int>(depths.size()), Doc().GetLevelCount());
    EXPECT_EQ(depths.front(), 0.0);
    EXPECT_EQ(depths.back(), 66.0);
    EXPECT_EQ(harness.ui.Messages().back(), "At end - no next entry");

    const CPoint grab = MarkerOf(*LastUserLevel());
    Press(grab);
    Move({grab.x, grab.y + 40}, true);
    ASSERT_TRUE(View().GetEditor()->IsDragging());
    ASSERT_TRUE(View().GetGraphWindow()->HasCapture());
    wxKeyEvent esc(wxEVT_CHAR);
    esc.m_keyCode = WXK_ESCAPE;
    esc.SetEventObject(View().GetGraphWindow());
    View().GetGraphWindow()->GetEventHandler()->ProcessEvent(esc);
    EXPECT_FALSE(View().GetEditor()->IsDragging());
    EXPECT_FALSE(View().GetGraphWindow()->HasCapture());
    EXPECT_FALSE(View().GetBubble()->IsShown());
    EXPECT_NEAR(Feet(LastUserLevel()->m_Depth), 66.0, 1e-6) << "nothing dropped";
}

// With a depth J-factor the computation runs deeper than the plan: walking
// the plan in Modify Waypoint shows each level at the depth the plan holds
// (a waypoint as entered, a stop as computed), as the tables print it.
TEST_F(ProfileGraph, WithADepthFactorModifyWaypointShowsEachLevelAtItsOwnDepth)
{
    DepthFactorPlan();
    ASSERT_TRUE(Doc().IsComputationOK());
    Settle(200);

    const std::vector<double> shown = DepthsShownWalkingThePlan();
    ASSERT_EQ(static_cast<int>(shown.size()), Doc().GetLevelCount());
    int stops = 0;
    std::size_t i = 0;
    for (const CDescentData* level : Doc().m_Levels) {
        SCOPED_TRACE("level " + std::to_string(i));
        EXPECT_EQ(shown[i], std::round(Feet(level->m_Depth)));
        if (level->m_wKind == kLevelDecoStop) {
            ++stops;
            EXPECT_EQ(std::fmod(shown[i], 10.0), 0.0) << "a stop reads at its stop depth";
        }
        if (level->m_wKind == kLevelUser && level->m_Depth > CLength()) {
            EXPECT_EQ(shown[i], 130.0) << "the waypoint reads as entered";
        }
        ++i;
    }
    EXPECT_GT(stops, 0);
}

// Surfacing through New Stop Data after a dive asks about a repetitive dive;
// the Repetitive Dive dialog's answers become the waypoint's factors.
TEST_F(ProfileGraph, SurfacingAfterADiveAsksForTheRepetitiveDive)
{
    NewDive([](wxDialog&) {});
    harness.dialogs.On(CNewStopDlg::kName, [](wxDialog& dlg) {
        Type(dlg, kIdcDepth, "60");
        Type(dlg, kIdcTimeAtDepth, "5");
        return int(wxID_OK);
    });
    DiveFrame()->ProcessCommand(ToCommandWindowId(ID_INSERT_WAYPOINT));

    harness.dialogs.On(CNewStopDlg::kName, [](wxDialog& dlg) {
        Type(dlg, kIdcDepth, "0");
        Type(dlg, kIdcTimeAtDepth, "30");
        return int(wxID_OK);
    });
    harness.dialogs.On(CRepetitiveDiveDlg::kName, [](wxDialog& dlg) {
        EXPECT_EQ(TextOf(dlg, kIdcSurfaceInterval), "30.00");
        Type(dlg, kIdcNextMaxDepth, "40");
        return int(wxID_OK);
    });
    harness.ui.AnswerMessage(MsgResult::Yes, "repetitive dive");
    DiveFrame()->ProcessCommand(ToCommandWindowId(ID_INSERT_WAYPOINT));
    EXPECT_TRUE(harness.ui.AllAnswersUsed());
    const CDescentData* surfaced = LastUserLevel();
    ASSERT_NE(surfaced, nullptr);
    EXPECT_EQ(Feet(surfaced->m_Depth), 0.0);

    CRepetitiveDiveInputs in;
    in.surfaceInterval = 30.0;
    in.nextMaxDepthFeet = 40.0;
    in.lastMaxDepthFeet = 60.0;
    in.lastRunTime = 0.0;
    double repetitive = 1.0, carryOver = 1.0;
    for (const CDescentData* level : Doc().m_Levels)
        if (level->m_wKind == kLevelUser && Feet(level->m_Depth) == 60.0)
            in.lastRunTime = level->m_dRunTime;
    in.cnsHalfTime = Doc().GetTemplateData()->m_CnsDefaults.m_dHalfTime;
    ComputeRepetitiveFactors(in, repetitive, carryOver);
    CLevelData entered;
    CopyLevelToLevelData(*surfaced, entered);
    EXPECT_NEAR(entered.m_dRepetitiveFactor, repetitive, 1e-9);
    EXPECT_NE(entered.m_dRepetitiveFactor, 1.0);
}

// New Dive Profile refuses a mix that does not total 100 %.
TEST_F(ProfileGraph, ANewDiveWithAMixShortOf100PercentIsRefused)
{
    bool accepted = true;
    harness.dialogs.On(CNewDiveDlg::kName, [&accepted](wxDialog& dlg) {
        Click(dlg, kIdcGasFamily + kGasFamilyCustom);
        Type(dlg, kIdcFraction[kGasO2], "30");
        Type(dlg, kIdcFraction[kGasN2], "69.4");
        EXPECT_EQ(TextOf(dlg, kIdcFractionTotal), "99.4%");
        accepted = dlg.TransferDataFromWindow();
        Type(dlg, kIdcFraction[kGasN2], "69.6");
        return int(wxID_OK);
    });
    wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
    EXPECT_FALSE(accepted);
    EXPECT_EQ(harness.ui.Messages().front(), "Mix total must be 100%.");
    ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u) << "99.6 % rounds to 100";
    document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
    EXPECT_NEAR(Doc().GetLastLevel()->m_dFraction[kGasO2], 0.30, 1e-9);
    EXPECT_NEAR(Doc().GetLastLevel()->m_dFraction[kGasN2], 0.696, 1e-9);
}

// Shown to a person rather than scripted, OK closes New Dive Profile only
// once the mix adds up.
TEST_F(ProfileGraph, ShownModallyTheNewDiveDialogClosesOnlyOnAMixThatAddsUp)
{
    SetDialogScript(nullptr);
    int presses = 0;
    wxTimer person;
    person.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        auto* dlg = dynamic_cast<wxDialog*>(wxWindow::FindWindowByName(CNewDiveDlg::kName));
        if (!dlg || !dlg->IsModal())
            return;
        if (++presses > 5) {
            dlg->EndModal(wxID_CANCEL);
            return;
        }
        if (presses == 1) {
            Click(*dlg, kIdcGasFamily + kGasFamilyCustom);
            Type(*dlg, kIdcFraction[kGasO2], "30");
        } else {
            Type(*dlg, kIdcFraction[kGasO2], "21");
        }
        wxWindow* ok = dlg->FindWindow(wxID_OK);
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(ok);
        ok->GetEventHandler()->ProcessEvent(click);
    });
    person.Start(50);
    wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
    person.Stop();
    SetDialogScript(&harness.dialogs);

    EXPECT_EQ(presses, 2);
    EXPECT_EQ(harness.ui.Messages(), std::vector<std::string>{"Mix total must be 100%."});
    ASSERT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
    document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector()[0]);
    EXPECT_EQ(Doc().GetLastLevel()->m_wOptions[2], kGasFamilyCustom);
    EXPECT_NEAR(Doc().GetLastLevel()->m_dFraction[kGasO2], 0.21, 1e-9);
}

// A plan read from a file is computed before the graph draws it: the first
// paint draws nothing and says so, the computation follows outside the paint.
TEST(ProfileGraphFile, AnOpenedPlanIsRecalculatedBeforeItIsDrawn)
{
    CAppHarness harness;
    {
        CDuvraDoc plan;
        for (double feet : {0.0, 90.0}) {
            auto level = std::make_unique<CDescentData>();
            level->m_Depth = CLength(feet, 0);
            level->m_Rate = CLength(60.0, 0);
            level->m_dStayTime = feet > 0 ? 25.0 : 0.0;
            level->m_dFraction[kGasO2] = 0.21;
            level->m_dFraction[kGasN2] = 0.79;
            plan.m_Levels.AddTail(std::move(level));
        }
        ASSERT_TRUE(plan.OnSaveDocument((harness.home / "DIVES" / "reef").string()));
        harness.commandLine = {plan.GetPathName()};
    }
    ASSERT_TRUE(harness.Start());
    auto* document = dynamic_cast<CDuvraDocument*>(wxGetApp().GetDocManager()->GetDocumentsVector().at(0));
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->GetDoc().m_bRecalcPending);
    Settle(300);
    const std::vector<std::string> messages = harness.ui.Messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Re-calculating an existing dive profile");
    EXPECT_EQ(std::count(messages.begin(), messages.end(), messages.front()), 1);
    EXPECT_FALSE(document->GetDoc().m_bRecalcPending);
    EXPECT_TRUE(document->GetDoc().IsComputationOK());
    EXPECT_GT(document->GetDoc().GetTotalTime(), 25.0);
    auto* view = dynamic_cast<CDuvraView*>(document->GetFirstView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(static_cast<int>(view->GetLastPicture().levels.size()), document->GetDoc().GetLevelCount());
}

// The active graph's unit system is the one the plan reports; a units hint
// changes the depth scale only.
TEST_F(ProfileGraph, AUnitsHintRescalesDepthAndThePlanReportsTheGraphsUnits)
{
    NewDive([](wxDialog&) {});
    EXPECT_TRUE(View().HasUnits());
    EXPECT_FALSE(Doc().IsMetric());
    const int minutes = Scale().GetMinutesPerTic();
    Doc().GetTemplateData()->m_bMetric = 1;
    Doc().UpdateAllViews(nullptr, 3);
    EXPECT_TRUE(View().IsMetric());
    Doc().GetTemplateData()->m_bMetric = 0;
    EXPECT_TRUE(Doc().IsMetric()) << "the graph's units, not the template's";
    EXPECT_EQ(Scale().GetMinutesPerTic(), minutes);
    Move(Scale().PlanToClient(1.0, 3.0 / 0.3048), false);
    const std::string readout = View().GetBubble()->GetState().GetText();
    EXPECT_NEAR(std::atof(readout.c_str()), 3.0, 0.3048 / Scale().GetPixPerFoot() + 0.05) << readout;
    EXPECT_EQ(readout.substr(readout.find(' '), 3), " m ") << readout;
}

// The whole virtual screen, once the windows have painted, as a picture in
// $DUVRA_SHOT_DIR, or /tmp/duvra-shots.
void ShootScreen(const std::string& name)
{
    const char* folder = std::getenv("DUVRA_SHOT_DIR");
    const fs::path shots = folder ? fs::path(folder) : fs::path("/tmp/duvra-shots");
    fs::create_directories(shots);
    Settle(500);
    const std::string command = "import -window root " + (shots / (name + ".png")).string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// Pictures of the graph and its dialogs for a person to look at. Not part
// of the test run:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/gui/gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*ProfileScreenshots*'
// The pictures go to $DUVRA_SHOT_DIR, or /tmp/duvra-shots.
TEST_F(ProfileGraph, DISABLED_ProfileScreenshots)
{
    const auto shoot = [](const std::string& name) { ShootScreen(name); };
    auto shootDialog = [&](wxDialog& dlg, const std::string& name) {
        dlg.Show();
        shoot(name);
        dlg.Hide();
    };

    NewDive([&](wxDialog& dlg) {
        Click(dlg, kIdcGasFamily + kGasFamilyTrimix);
        Choose(dlg, kIdcGasList[1], 1);
        shootDialog(dlg, "profile_01_new_dive");
    });
    shoot("profile_02_new_plan");

    const CPoint stopAt = Scale().PlanToClient(6.0, 100.0);
    Press(stopAt);
    Move({stopAt.x + 1, stopAt.y}, true);
    shoot("profile_03_rubber_band");
    harness.dialogs.On(CNewStopDlg::kName, [&](wxDialog& dlg) {
        Type(dlg, kIdcTimeAtDepth, "20");
        Click(dlg, kIdcBestGas);
        shootDialog(dlg, "profile_04_new_stop");
        return int(wxID_OK);
    });
    Release({stopAt.x + 1, stopAt.y});
    shoot("profile_05_stop_added");

    const CPoint grab = MarkerOf(*LastUserLevel());
    Press(grab);
    const CPoint drop = {grab.x, Scale().PlanToClient(0.0, 130.0).y};
    Move(drop, true);
    shoot("profile_06_dragging");
    harness.dialogs.On(CModifyWaypointDlg::kName, [&](wxDialog& dlg) {
        shootDialog(dlg, "profile_07_modify_waypoint");
        return kIdcModify;
    });
    harness.dialogs.On(CNewStopDlg::kName, [](wxDialog&) { return int(wxID_OK); });
    Release(drop);
    shoot("profile_08_dragged");

    DiveFrame()->ProcessCommand(ToCommandWindowId(ID_ASCENT_TO_SURFACE));
    const CPoint hover = Scale().PlanToClient(Doc().GetTotalTime() / 3, 40.0);
    Move(hover, false);  // the first move after a drop only ends it
    Move(hover, false);
    shoot("profile_09_surfaced");

    CRepetitiveDiveLogic repetitive(0);
    repetitive.m_dSurfaceInterval = 45;
    harness.dialogs.On(CRepetitiveDiveDlg::kName, [&](wxDialog& dlg) {
        shootDialog(dlg, "profile_10_repetitive_dive");
        return int(wxID_CANCEL);
    });
    View().RunRepetitiveDive(repetitive);
}

// A multi-level descent planned in metres as a diver plans it: a waypoint at
// 30 m, the bottom at 60 m (descended to at the descent rate), the ascent.
TEST_F(ProfileGraph, DISABLED_MultiLevelDescentScreenshots)
{
    const char* folder = std::getenv("DUVRA_SHOT_DIR");
    const fs::path shots = folder ? fs::path(folder) : fs::path("/tmp/duvra-shots");
    fs::create_directories(shots);
    CTemplateData imperial;
    imperial.Copy(g_DefaultTemplate);
    g_DefaultTemplate.m_bMetric = 1;
    g_DefaultTemplate.ResetToDefaults();
    NewDive([](wxDialog&) {});
    for (const auto& [depth, minutes, time] : {std::tuple{"30", "1", 3.0}, std::tuple{"60", "20", 8.0}}) {
        const CPoint at = Scale().PlanToClient(Doc().GetTotalTime() + time, 50.0);
        harness.dialogs.On(CNewStopDlg::kName, [&](wxDialog& dlg) {
            Type(dlg, kIdcDepth, depth);
            Type(dlg, kIdcTimeAtDepth, minutes);
            return int(wxID_OK);
        });
        Move(at, false);
        Move(at, false);
        Press(at);
        Release(at);
    }
    DiveFrame()->ProcessCommand(ToCommandWindowId(ID_ASCENT_TO_SURFACE));
    Settle(500);
    const std::string command = "import -window root " + (shots / "plan_30m_60m.png").string();
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    for (const CDescentData* level : Doc().m_Levels)
        std::printf("kind %d depth %.1f m rate %.1f travel %.3f stay %.2f run %.2f\n", level->m_wKind,
                    Feet(level->m_Depth) * 0.3048, Feet(level->m_Rate) * 0.3048, level->m_dTravelTime,
                    level->m_dStayTime, level->m_dRunTime);
    g_DefaultTemplate.Copy(imperial);
}

}  // namespace

// The plan above, with a depth factor, in pictures: the graph, Modify
// Waypoint on the waypoint and on the first stop, and the long table.
TEST_F(ProfileGraph, DISABLED_DepthFactorScreenshots)
{
    const auto shoot = [](const std::string& name) { ShootScreen(name); };
    DepthFactorPlan();
    shoot("jfactor_01_graph");

    int seen = 0;
    harness.dialogs.On(CModifyWaypointDlg::kName, [&](wxDialog& dlg) {
        ++seen;
        if (seen == 2 || seen == 4) {
            dlg.Show();
            shoot("jfactor_0" + std::to_string(seen) + "_modify_waypoint");
            dlg.Hide();
        }
        return seen < 4 ? kIdcNext : kIdcCancel;
    });
    WalkFromTheFirstWaypoint();

    harness.dialogs.On(CReserveGasRuleDlg::kName, [](wxDialog&) { return int(wxID_OK); });
    DiveFrame()->ProcessCommand(ToCommandWindowId(ID_LONG_PROFILE_TABLE));
    shoot("jfactor_05_long_table");
}

