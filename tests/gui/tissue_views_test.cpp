// The two tissue panes of a dive window on a real display: what they paint,
// the pick that freezes the 2D view, the commands that reach them, and how
// they leave a document that closes.

#include "app_harness.h"
#include "settle.h"

#include "app/ui/duvra_document.h"
#include "app/ui/duvra_frame.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/main_frame.h"
#include "app/ui/paint_now.h"
#include "app/ui/tissue3d_view.h"
#include "app/ui/tissue_view.h"
#include "chart3d/chart3d.h"
#include "dialogs/control_ids.h"
#include "model/duvra_doc.h"
#include "resources/command_ids.h"
#include "tests/app/tissue_test_support.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/evtloop.h>
#include <wx/splitter.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>

namespace fs = std::filesystem;
using gui_test::Settle;

namespace {

// The trimix plan written to a dive file.
std::string WriteTrimixPlan(const fs::path& path)
{
    CDuvraDoc doc;
    AddTrimixPlan(doc);
    doc.m_Template.m_ScalingDefaults.m_bRealTime = 1;
    EXPECT_TRUE(doc.OnSaveDocument(path.string()));
    return doc.GetPathName();
}

// Runs `work` the way a menu command or a click does: inside a running
// event loop, which is what lets paints through.
template <typename Work>
void InsideLoop(Work work)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    work();
}

// What a pane paints, as an image.
template <typename Pane>
wxImage Picture(Pane& pane, wxSize size = wxDefaultSize)
{
    if (size == wxDefaultSize)
        size = pane.GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC dc(bitmap);
        pane.PaintTo(dc, size);
    }
    return bitmap.ConvertToImage();
}

template <typename Test>
int CountPixels(const wxImage& image, Test test)
{
    int count = 0;
    const unsigned char* p = image.GetData();
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3)
        count += test(p[0], p[1], p[2]) ? 1 : 0;
    return count;
}

// Pixels whose red, green and blue differ: the bars and the surface are
// coloured, the text, frames, axes and background are black, grey or white.
int ColouredPixels(const wxImage& image)
{
    return CountPixels(image, [](int r, int g, int b) { return std::max({r, g, b}) - std::min({r, g, b}) > 60; });
}

int InkedPixels(const wxImage& image)
{
    return CountPixels(image, [](int r, int g, int b) { return r + g + b < 3 * 128; });
}

bool SamePicture(const wxImage& a, const wxImage& b)
{
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}

// Keeps the compartment state at the moment the computation reaches the
// picked time.
class CFreezeWitness : public CDocObserver {
public:
    void OnUpdate(CDocObserver*, long hint) override
    {
        if (hint == 4)
            ++freezes;
    }
    int freezes = 0;
};

// Takes `ms` milliseconds at every tissue step of a computation, as a slow
// machine or a long plan does, and times the computation.
class CSlowSteps : public CDocObserver {
public:
    CSlowSteps(CDuvraDoc& doc, int ms) : m_doc(doc), m_ms(ms) { m_doc.AddObserver(this); }
    ~CSlowSteps() override { m_doc.RemoveObserver(this); }
    void OnUpdate(CDocObserver*, long hint) override
    {
        if (hint == 9)
            m_start = std::chrono::steady_clock::now();
        else if (hint == 10)
            m_end = std::chrono::steady_clock::now();
        else if (hint == 1 && m_ms > 0)
            wxMilliSleep(m_ms);
    }
    std::chrono::steady_clock::duration Elapsed() const { return m_end - m_start; }

private:
    CDuvraDoc& m_doc;
    int m_ms;
    std::chrono::steady_clock::time_point m_start{};
    std::chrono::steady_clock::time_point m_end{};
};

// The program with one dive window on the trimix plan, laid out and painted;
// the computation its first paint asks for is left queued, and a test
// computes the plan when it needs it computed.
class TissuePanes : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.commandLine = {WriteTrimixPlan(harness.home / "DIVES" / "trimix")};
        ASSERT_TRUE(harness.Start());
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
        wxDocument* doc = wxGetApp().GetDocManager()->GetDocumentsVector().at(0);
        document = dynamic_cast<CDuvraDocument*>(doc);
        ASSERT_NE(document, nullptr);
        frame = dynamic_cast<CDuvraFrame*>(doc->GetFirstView()->GetFrame());
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->GetTissueView(), nullptr);
        ASSERT_NE(frame->Get3DView(), nullptr);
        gui_test::SettleBeforeQueuedWork(300);
    }

    CDuvraDoc& Doc() { return document->GetDoc(); }
    CTissueView& View2D() { return *frame->GetTissueView(); }
    CTissue3DView& View3D() { return *frame->Get3DView(); }

    void Compute()
    {
        InsideLoop([&] { Doc().Recalculate(); });
        ASSERT_TRUE(Doc().IsComputationOK());
        Settle(200);
    }

    CAppHarness harness;
    CDuvraDocument* document = nullptr;
    CDuvraFrame* frame = nullptr;
};

TEST_F(TissuePanes, TheFrameHoldsBothPanesWhereTheLayoutPutsThem)
{
    wxSplitterWindow* inner = frame->GetInnerSplitter();
    EXPECT_EQ(inner->GetWindow1(), frame->Get3DView());
    EXPECT_EQ(inner->GetWindow2(), frame->GetTissueView());
    EXPECT_GT(View2D().GetClientSize().y, 100);
    EXPECT_GT(View3D().GetClientSize().x, 100);
}

TEST_F(TissuePanes, AComputedTrimixPlanShowsBandsAndASurface)
{
    // The bands move while a long plan is computed: with real-time graphics
    // the pane is painted before the computation gives the thread back. A
    // computation that is over within the paint interval paints nothing in
    // between; its panes show once, from the event loop.
    int paintsDuring = 0;
    bool computing = false;
    View2D().Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        paintsDuring += computing ? 1 : 0;
        event.Skip();
    });
    const wxImage before3D = Picture(View3D());
    CSlowSteps slow(Doc(), 0);
    InsideLoop([&] {
        computing = true;
        Doc().Recalculate();
        computing = false;
    });
    ASSERT_TRUE(Doc().IsComputationOK());
    ASSERT_LT(slow.Elapsed(), std::chrono::milliseconds(40)) << "no short computation on this machine";
    EXPECT_EQ(paintsDuring, 0);
    Settle(200);

    // The same plan as a slow machine computes it: a few milliseconds a
    // step.
    CSlowSteps slower(Doc(), 3);
    InsideLoop([&] {
        computing = true;
        Doc().Recalculate();
        computing = false;
    });
    ASSERT_TRUE(Doc().IsComputationOK());
    ASSERT_GT(slower.Elapsed(), std::chrono::milliseconds(200));
    EXPECT_GT(paintsDuring, 1);
    Settle(200);

    // At the end of the dive every compartment holds more than the air at
    // the surface gives: short red bars, the rest black overflow.
    const wxImage bands = Picture(View2D());
    EXPECT_GT(InkedPixels(bands), bands.GetWidth() * bands.GetHeight() / 50);
    EXPECT_GT(CountPixels(bands, [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; }), 32);
    EXPECT_FALSE(View2D().IsThisEnabled());  // a picture only

    // The flat sheet of an empty chart became the plan's surface.
    EXPECT_GT(View3D().GetLogic().GetBoxMax().x, 40.0);
    const wxImage surface = Picture(View3D());
    EXPECT_GT(ColouredPixels(surface), surface.GetWidth() * surface.GetHeight() / 20);
    EXPECT_FALSE(SamePicture(before3D, surface));

    // Panes too low for bands of two pixels, or too narrow for a bar beside
    // the labels, show their background alone.
    for (const wxSize tiny : {wxSize(300, 11), wxSize(8, 300), wxSize(1, 1)}) {
        const wxImage blank = Picture(View2D(), tiny);
        EXPECT_EQ(CountPixels(blank, [](int r, int g, int b) { return r + g + b != 3 * 255; }), 0)
            << tiny.x << " x " << tiny.y;
        EXPECT_EQ(Picture(View3D(), tiny).GetSize(), tiny);
    }
}

TEST_F(TissuePanes, ThePictureOfTheChartIsMadeAgainOnlyWhenItChanged)
{
    Compute();
    Picture(View3D());
    const int builds = View3D().GetBitmapBuildCount();
    const std::uint64_t renders = View3D().GetChartPort().GetChartView()->GetRenderCount();
    Picture(View3D());
    Picture(View3D());
    EXPECT_EQ(View3D().GetBitmapBuildCount(), builds);
    EXPECT_EQ(View3D().GetChartPort().GetChartView()->GetRenderCount(), renders);

    Picture(View3D(), View3D().GetClientSize() - wxSize(10, 10));
    EXPECT_EQ(View3D().GetBitmapBuildCount(), builds + 1);
}

TEST_F(TissuePanes, APickInThe3DPaneFreezesThe2DViewAtThatTime)
{
    Compute();
    CFreezeWitness witness;
    Doc().AddObserver(&witness);
    const wxImage atEnd = Picture(View2D());
    const double total = Doc().GetTotalTime();

    // A click in the middle of the pane picks the middle of the dive.
    const int width = View3D().GetClientSize().x;
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetEventObject(&View3D());
    up.m_x = width / 2;
    up.m_y = 40;
    InsideLoop([&] { View3D().GetEventHandler()->ProcessEvent(up); });
    Doc().RemoveObserver(&witness);

    EXPECT_EQ(witness.freezes, 1);
    EXPECT_TRUE(View2D().GetLogic().IsFrozen());
    EXPECT_TRUE(Doc().Computation().m_bShowTissueData);
    EXPECT_EQ(Doc().Computation().m_dPickedTime, -1.0);
    EXPECT_DOUBLE_EQ(Doc().GetTotalTime(), total);

    // The frozen bands stay however often the pane is painted.
    Settle(200);
    const wxImage frozen = Picture(View2D());
    EXPECT_FALSE(SamePicture(frozen, atEnd));
    View2D().Refresh();
    Settle(200);
    EXPECT_TRUE(SamePicture(Picture(View2D()), frozen));
    EXPECT_GT(ColouredPixels(frozen), 0);

    // A click at the left edge picks nothing.
    witness.freezes = 0;
    Doc().AddObserver(&witness);
    up.m_x = 0;
    InsideLoop([&] { View3D().GetEventHandler()->ProcessEvent(up); });
    Doc().RemoveObserver(&witness);
    EXPECT_EQ(witness.freezes, 0);
}

TEST_F(TissuePanes, TissueScalingCommandsRescaleTheBandsAndMarkTheTemplate)
{
    Compute();
    const wxImage at30 = Picture(View2D());
    Doc().GetTemplateData()->m_bModified = 0;

    frame->ProcessCommand(ToCommandWindowId(ID_TISSUE_SCALING_60));
    EXPECT_EQ(View2D().GetLogic().GetScale(), 60);
    EXPECT_EQ(Doc().GetTemplateData()->m_ScalingDefaults.m_nTissueScale, 60);
    EXPECT_NE(Doc().GetTemplateData()->m_bModified, 0);
    EXPECT_FALSE(SamePicture(Picture(View2D()), at30));

    // The menu item of the scaling in force carries the check mark.
    for (const auto& [command, checked] : {std::pair{ID_TISSUE_SCALING_60, true}, {ID_TISSUE_SCALING_30, false}}) {
        wxUpdateUIEvent update(ToCommandWindowId(command));
        update.SetEventObject(frame);
        ASSERT_TRUE(frame->ProcessWindowEvent(update)) << command;
        EXPECT_TRUE(update.GetEnabled()) << command;
        EXPECT_EQ(update.GetChecked(), checked) << command;
    }
}

TEST_F(TissuePanes, The3DViewSwitchHidesAndShowsTheChart)
{
    Compute();
    ASSERT_TRUE(wxGetApp().Get3DView());
    frame->ProcessCommand(ToCommandWindowId(ID_3D_VIEW));
    ASSERT_FALSE(wxGetApp().Get3DView());
    const wxImage hidden = Picture(View3D());
    EXPECT_EQ(ColouredPixels(hidden), 0);
    EXPECT_EQ(*hidden.GetData(), 255);

    frame->ProcessCommand(ToCommandWindowId(ID_3D_VIEW));
    ASSERT_TRUE(wxGetApp().Get3DView());
    EXPECT_GT(ColouredPixels(Picture(View3D())), 0);
}

TEST_F(TissuePanes, APaneLeavesTheDocumentWithItsWindow)
{
    const std::size_t observers = Doc().GetObservers().size();
    frame->ProcessCommand(ToCommandWindowId(ID_WINDOW_NEW));
    Settle(200);
    ASSERT_EQ(document->GetViewsVector().size(), 2u);
    EXPECT_EQ(Doc().GetObservers().size(), 2 * observers);

    // Closing one of the two windows leaves the other one's panes working.
    frame->Close();
    Settle(200);
    ASSERT_EQ(document->GetViewsVector().size(), 1u);
    EXPECT_EQ(Doc().GetObservers().size(), observers);
    auto* other = dynamic_cast<CDuvraFrame*>(document->GetFirstView()->GetFrame());
    ASSERT_NE(other, nullptr);
    frame = other;
    Compute();
    EXPECT_GT(ColouredPixels(Picture(View3D())), 0);

    // Closing the document takes it down before its last window goes.
    wxWeakRef<wxWindow> pane(&View2D());
    document->Modify(false);
    wxGetApp().GetDocManager()->CloseDocument(document, true);
    Settle(200);
    EXPECT_FALSE(pane);
}

// ---- the pieces ----

TEST(PaintNow, APaintHandlerLetsNoFurtherPaintThrough)
{
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    wxFrame* frame = wxGetApp().GetMainFrame();
    int paints = 0;
    auto* pane = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(200, 200));
    pane->Bind(wxEVT_PAINT, [&paints, pane](wxPaintEvent&) {
        wxPaintDC dc(pane);
        ++paints;
    });
    Settle(300);

    // Work that asks for paints now, then again `later` milliseconds after
    // its first request, all before it gives the thread back.
    auto paintsOf = [&](bool insidePaint, int later) {
        const int before = paints;
        InsideLoop([&] {
            auto request = [&] {
                if (insidePaint) {
                    CPaintScope painting;
                    ApplyViewRefresh(*pane, ViewRefresh::Now);
                } else {
                    ApplyViewRefresh(*pane, ViewRefresh::Now);
                }
            };
            request();
            wxMilliSleep(later);
            request();
        });
        const int during = paints - before;
        Settle(100);  // back in the loop: what waits is painted
        return during;
    };
    EXPECT_EQ(paintsOf(true, 60), 0);
    EXPECT_EQ(paintsOf(false, 5), 0) << "over within the interval: nothing painted in between";
    EXPECT_GT(paintsOf(false, 60), 0) << "past the interval from the first request";
}

// Pictures of both panes for a person to look at. Not part of the test run:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/gui/gui_tests
//       --gtest_also_run_disabled_tests --gtest_filter='*TissueScreenshots*'
// The pictures go to $DUVRA_SHOT_DIR, or /tmp/duvra-shots.
TEST_F(TissuePanes, DISABLED_TissueScreenshots)
{
    const char* folder = std::getenv("DUVRA_SHOT_DIR");
    const fs::path shots = folder ? fs::path(folder) : fs::path("/tmp/duvra-shots");
    fs::create_directories(shots);
    auto shoot = [&](const std::string& name) {
        Settle(600);
        const std::string command = "import -window root " + (shots / (name + ".png")).string();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        for (const auto& [pane, suffix] : {std::pair<wxWindow*, const char*>{&View3D(), "_3d"}, {&View2D(), "_2d"}}) {
            const wxRect r = pane->GetScreenRect();
            const std::string crop = "import -window root -crop " + std::to_string(r.width) + "x" +
                                     std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
                                     std::to_string(r.y) + " " + (shots / (name + suffix + ".png")).string();
            EXPECT_EQ(std::system(crop.c_str()), 0) << crop;
        }
    };
    Compute();
    shoot("tissue_computed");
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetEventObject(&View3D());
    up.m_x = View3D().GetClientSize().x / 3;
    InsideLoop([&] { View3D().GetEventHandler()->ProcessEvent(up); });
    shoot("tissue_picked");

    // The 2D pane as narrow as it still draws its bands: the labels' width
    // and a little bar.
    Compute();
    wxSplitterWindow* inner = frame->GetInnerSplitter();
    inner->SetSashPosition(inner->GetClientSize().x - 190);
    shoot("tissue_narrow");
    inner->SetSashPosition(inner->GetClientSize().x - 60);
    shoot("tissue_narrowest");
}

}  // namespace

// A new plan that has not left the surface yet, its units toggled: the 2D
// pane still shows its first level, labels and ticks included.
TEST(TissuePanesOfANewPlan, TogglingTheUnitsKeepsTheLabels)
{
    CAppHarness harness;
    ASSERT_TRUE(harness.Start());
    wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
    harness.dialogs.On(CNewDiveDlg::kName, [](wxDialog&) { return int(wxID_OK); });
    wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
    wxDocument* doc = wxGetApp().GetDocManager()->GetDocumentsVector().at(0);
    auto* frame = dynamic_cast<CDuvraFrame*>(doc->GetFirstView()->GetFrame());
    ASSERT_NE(frame, nullptr);
    Settle(300);
    CTissueView& pane = *frame->GetTissueView();
    const int before = InkedPixels(Picture(pane));
    EXPECT_GT(before, 0);
    frame->ProcessCommand(ToCommandWindowId(ID_UNITS_TOGGLE));
    Settle(300);
    EXPECT_EQ(InkedPixels(Picture(pane)), before);
}
