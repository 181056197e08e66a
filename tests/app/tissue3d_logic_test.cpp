/*
 * Drives CTissue3DLogic, the 3D surface of compartment tensions over a computation, through a
 * chart port that records each call as text. Document hints play the computation: 9 before it, 1
 * at each tissue step, 10 at its end. At each step the logic may collect a column of 32 points
 * (time, compartment, tension) taken from the latest ceiling's time and the current level's
 * tissues. At the end it builds quads between neighbouring columns, coloured by tension over the
 * inspired pressure, and resets the axes to a box fitted to the samples. Other tests cover
 * drawing, time picks that freeze the 2D tissue view through hints 4 and 5, and runs on a computed
 * plan and on the real chart.
 */
#include "app/tissue3d_logic.h"

#include "app/tissue_view_logic.h"
#include "chart3d/chart3d.h"
#include "tests/app/tissue_test_support.h"
#include "tests/draw/fixed_measure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Default stream formatting keeps six significant digits, so expected strings for derived steps
// such as 200 / 15 are built with Num as well.
std::string Num(double v)
{
    std::ostringstream os;
    os << v;
    return os.str();
}

// Exact comparisons, so only colours built from exactly these values get a name; every other
// colour is written out as four numbers.
std::string Col(const CColor3D& c)
{
    if (c == CColor3D{0.0, 0.0, 0.0, 1.0})
        return "black";
    if (c == CColor3D{0.5, 0.5, 0.5, 1.0})
        return "grey";
    return "(" + Num(c.r) + " " + Num(c.g) + " " + Num(c.b) + " " + Num(c.a) + ")";
}

std::string Pt(const point3Dtype& p) { return "(" + Num(p.x) + " " + Num(p.y) + " " + Num(p.z) + ")"; }

// Writes down every chart call; the polysurface's points and polygons are
// kept as data.
class RecordingChartPort : public CTissueChartPort {
public:
    struct Polygon {
        int index;
        std::array<int, 4> vertices;
        CColor3D front;
        CColor3D back;
    };

    // The comma operator logs the call and then returns the flag, so a test can make chart
    // creation fail.
    bool CreateChartView() override { return Call("CreateChartView()"), m_bCanCreate; }
    void SetViewBkColor(const CColor3D& c) override { Call("SetViewBkColor(" + Col(c) + ")"); }
    void NewChart3D(const point3Dtype& min, const point3Dtype& max) override
    {
        Call("NewChart3D(" + Pt(min) + ", " + Pt(max) + ")");
    }
    void SetLightPosition(double x, double y, double z) override
    {
        Call("SetLightPosition(" + Num(x) + ", " + Num(y) + ", " + Num(z) + ")");
    }
    void SetChartPosition(const CViewRect& r) override
    {
        Call("SetChartPosition(" + Num(r.left) + ", " + Num(r.top) + ", " + Num(r.right) + ", " + Num(r.bottom) + ")");
    }
    void SetFontSize(double s) override { Call("SetFontSize(" + Num(s) + ")"); }
    void SetRotate(double x, double y, double z) override
    {
        Call("SetRotate(" + Num(x) + ", " + Num(y) + ", " + Num(z) + ")");
    }
    void SetScale(const point3Dtype& min, const point3Dtype& max) override
    {
        Call("SetScale(" + Pt(min) + ", " + Pt(max) + ")");
    }
    void SetAxisMax(int axis, double max) override { Call("SetAxisMax(" + Num(axis) + ", " + Num(max) + ")"); }
    void SetAxisTics(int axis, double origin, double step, int perMajor, double minorLength, double majorLength,
                     int decimals) override
    {
        Call("SetAxisTics(" + Num(axis) + ", " + Num(origin) + ", " + Num(step) + ", " + Num(perMajor) + ", " +
             Num(minorLength) + ", " + Num(majorLength) + ", " + Num(decimals) + ")");
    }
    void SetAxisColor(int axis, const CColor3D& c) override { Call("SetAxisColor(" + Num(axis) + ", " + Col(c) + ")"); }
    void SetAxisTicColor(int axis, const CColor3D& c) override
    {
        Call("SetAxisTicColor(" + Num(axis) + ", " + Col(c) + ")");
    }
    void SetAxisTitleColor(int axis, const CColor3D& c) override
    {
        Call("SetAxisTitleColor(" + Num(axis) + ", " + Col(c) + ")");
    }
    void SetAxisLabels(int axis, int show, int source, int gap, int reserved, int points, const CColor3D& c,
                       const char* const* texts, int count) override
    {
        Call("SetAxisLabels(" + Num(axis) + ", " + Num(show) + ", " + Num(source) + ", " + Num(gap) + ", " +
             Num(reserved) + ", " + Num(points) + ", " + Col(c) + ", " + (texts ? "texts" : "none") + ", " +
             Num(count) + ")");
    }
    void SetAxisLabelsSize(int axis, double f) override { Call("SetAxisLabelsSize(" + Num(axis) + ", " + Num(f) + ")"); }
    void SetAxisIntercept(int axis, double a, double b) override
    {
        Call("SetAxisIntercept(" + Num(axis) + ", " + Num(a) + ", " + Num(b) + ")");
    }
    void SetPlaneGrid(int plane, int first, int second, const CColor3D& c, double width, int style,
                      int allTicks) override
    {
        Call("SetPlaneGrid(" + Num(plane) + ", " + Num(first) + ", " + Num(second) + ", " + Col(c) + ", " +
             Num(width) + ", " + Num(style) + ", " + Num(allTicks) + ")");
    }
    void SetWallPlane(int plane, const CColor3D& fill, const CColor3D& border) override
    {
        Call("SetWallPlane(" + Num(plane) + ", " + Col(fill) + ", " + Col(border) + ")");
    }
    void NewChartObj() override { Call("NewChartObj()"); }
    // Not logged: it only counts the walks and answers with m_bSingleObject, so it never shows in
    // the call lists.
    bool TakeSingleChartObj() override { return ++m_nWalks, m_bSingleObject; }
    // The points are copied and the polygon record is emptied, so the polygon count logged by
    // PolysurfaceChart3D belongs to this surface alone.
    void NewPolysurface(const point3Dtype* p, int count) override
    {
        Call("NewPolysurface(" + Num(count) + ")");
        points.assign(p, p + count);
        polygons.clear();
        m_nPolygons = 0;
    }
    // Both return 31, the quad count of a flat sheet of two columns of 32 points.
    int DelaunaySurface(int mode) override { return Call("DelaunaySurface(" + Num(mode) + ")"), 31; }
    int GetPSNumPolygons() override { return Call("GetPSNumPolygons()"), 31; }
    void SetPolysurfaceColors(const CColor3D& f, const CColor3D& b) override
    {
        Call("SetPolysurfaceColors(" + Col(f) + ", " + Col(b) + ")");
    }
    // Polygons are counted but not logged; only their total appears, in the PolysurfaceChart3D
    // entry.
    void AddPolysurfacePolygon(int index, const int* v, int count, const CColor3D& f, const CColor3D& b) override
    {
        ASSERT_EQ(count, 4);
        ++m_nPolygons;
        // The big-surface tests turn this off so hundreds of thousands of polygons are not kept.
        if (m_bKeepPolygons)
            polygons.push_back({index, {v[0], v[1], v[2], v[3]}, f, b});
    }
    void PolysurfaceChart3D() override { Call("PolysurfaceChart3D(" + Num(m_nPolygons) + " polygons)"); }
    void DeletePolysurface() override { Call("DeletePolysurface()"); }
    void SetClipping(int clip) override { Call("SetClipping(" + Num(clip) + ")"); }
    void DrawViewScreen(CImageRGB& canvas) override
    {
        Call("DrawViewScreen(" + Num(canvas.width) + " x " + Num(canvas.height) + ")");
    }

    // The calls from `first` on.
    std::vector<std::string> CallsFrom(std::size_t first) const
    {
        // The start is clamped to the size, so a start past the end gives an empty list instead of
        // a bad iterator.
        return {calls.begin() + static_cast<std::ptrdiff_t>(std::min(first, calls.size())), calls.end()};
    }

    std::vector<std::string> calls;
    std::vector<point3Dtype> points;
    std::vector<Polygon> polygons;
    bool m_bCanCreate = true;
    bool m_bSingleObject = true;
    bool m_bKeepPolygons = true;
    int m_nWalks = 0;

private:
    void Call(std::string text) { calls.push_back(std::move(text)); }
    int m_nPolygons = 0;
};

// The axes set-up after a computation, for a box already forced.
std::vector<std::string> AxesCalls(double x, double z, const std::string& xStep, const std::string& zStep)
{
    // The 26 calls that end every surface update, after the surface's own calls: the X and Z
    // maxima follow the samples, while the compartment axis is fixed at 1 to 32.
    const std::string X = Num(x), Z = Num(z);
    return {
        "SetAxisMax(0, " + X + ")",
        "SetAxisMax(1, 32)",
        "SetAxisMax(2, " + Z + ")",
        "SetScale((0 1 0), (" + X + " 32 " + Z + "))",
        "SetAxisTics(0, 0, " + xStep + ", 5, 0, 0, 5)",
        "SetAxisTics(1, 0, 8, 2, 0, 0, 0)",
        "SetAxisTics(2, 0, " + zStep + ", 3, 0, 0, 1)",
        "SetAxisColor(0, black)",
        "SetAxisColor(1, black)",
        "SetAxisColor(2, black)",
        "SetAxisTicColor(0, black)",
        "SetAxisTicColor(1, black)",
        "SetAxisTicColor(2, black)",
        "SetAxisLabelsSize(0, 1)",
        "SetAxisLabelsSize(1, 1)",
        "SetPlaneGrid(0, 1, 1, black, 1, 0, 0)",
        "SetWallPlane(0, grey, grey)",
        "SetPlaneGrid(1, 1, 1, black, 1, 0, 0)",
        "SetAxisIntercept(0, 32, 0)",
        "SetAxisLabels(0, 1, 0, 2, 0, 7, black, none, 0)",
        "SetAxisIntercept(2, 0, 32)",
        "SetAxisLabels(2, 1, 0, 0, 0, 7, black, none, 0)",
        "SetAxisTitleColor(2, black)",
        "SetAxisIntercept(1, " + X + ", 0)",
        "SetAxisTicColor(1, black)",
        "SetAxisLabels(1, 1, 0, 3, 0, 7, black, none, 0)",
    };
}

// One sample of a computation: its time, the tension of every compartment
// and the inspired inert pressure of the current level.
struct Sample {
    double time;
    double tension;
    // Tension and inspired pressure are equal by default, a ratio of 1, which the ramp colours
    // red.
    double inspired = 2.0;
};

class Tissue3DTest : public ::testing::Test {
protected:
    Tissue3DTest()
    {
        // One user level at 100 ft stands as the current level, and a ceiling at time 0 comes
        // before any sample.
        m_doc.m_dSurfacePressure = 1.0;
        m_level = AddLevel(m_doc, kLevelUser, 100.0, 0.0);
        m_doc.Computation().m_pCurrentLevel = m_level;
        m_doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 0.0));
    }

    void SetUpView(bool buffers = true)
    {
        if (buffers) {
            // Create sets up the sample buffers; SetUpView(false) skips it, leaving the logic to
            // build from the levels' snapshots.
            ASSERT_TRUE(m_logic.Create());
        }
        m_logic.OnInitialUpdate();
    }

    ViewRefresh Hint(long hint) { return m_logic.OnUpdate(m_doc, false, hint); }

    // kHintTissueStep after the computation has reached `s`.
    void Step(const Sample& s)
    {
        // The logic takes the sample time from the newest ceiling, so each step appends one at the
        // sample's time.
        m_doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, s.time));
        FillTissues(m_level->m_Tissue, s.tension);
        m_level->m_dInspiredInert = s.inspired;
        Hint(1);
    }

    // A whole computation; the plan's last level ends at the last sample.
    ViewRefresh Compute(const std::vector<Sample>& samples)
    {
        // The run time is set to the last sample so that the 20000-column spacing rule has the
        // plan's length; with no samples it is 0.
        m_level->m_dRunTime = samples.empty() ? 0.0 : samples.back().time;
        Hint(9);
        for (const Sample& s : samples)
            Step(s);
        return Hint(10);
    }

    TissueServices m_services;
    CDuvraDoc m_doc;
    CDescentData* m_level = nullptr;
    RecordingChartPort m_port;
    // Declared after m_port, so the port exists when the logic is constructed with it.
    CTissue3DLogic m_logic{m_port};
};

// ---- chart set-up ----

TEST_F(Tissue3DTest, SetsTheChartUpInTheOrderTheChartExpects)
{
    // With buffers, the initial update sets the view, light, rotation and axes. It then draws a
    // flat sheet of two columns and deletes the polysurface, leaving the chart ready.
    SetUpView();
    const std::vector<std::string> expected = {
        "CreateChartView()",
        "SetViewBkColor((1 1 1 1))",
        "NewChart3D((0 0 0), (50 32 50))",
        "SetLightPosition(0, 1, 1)",
        "SetChartPosition(0, 0, 1, 1)",
        "SetFontSize(0.15)",
        "SetRotate(-20, 0, 20)",
        "SetAxisTics(0, 0, 5, 5, 0.03, 0.05, 2)",
        "SetAxisTics(2, 0, 5, 5, 0.03, 0.05, 0)",
        "SetAxisTics(1, 0, 5, 5, 0.03, 0.05, 3)",
        "SetAxisColor(0, black)",
        "SetAxisColor(1, black)",
        "SetAxisColor(2, black)",
        "SetAxisTicColor(0, black)",
        "SetAxisTicColor(1, black)",
        "SetAxisTicColor(2, black)",
        "SetAxisLabelsSize(0, 1)",
        "SetAxisLabelsSize(1, 1)",
        "SetPlaneGrid(0, 1, 1, black, 1, 0, 0)",
        "SetWallPlane(0, grey, grey)",
        "SetPlaneGrid(1, 1, 1, black, 1, 0, 0)",
        "SetAxisIntercept(0, 32, 0)",
        "SetAxisLabels(0, 1, 0, 2, 0, 7, black, none, 0)",
        "SetAxisIntercept(2, 0, 32)",
        "SetAxisLabels(2, 1, 0, 0, 0, 7, black, none, 0)",
        "SetAxisTitleColor(2, black)",
        "SetAxisIntercept(1, 50, 0)",
        "SetAxisTicColor(1, black)",
        "SetAxisLabels(1, 1, 0, 3, 0, 7, black, none, 0)",
        "NewChartObj()",
        "NewPolysurface(64)",
        "DelaunaySurface(1)",
        "GetPSNumPolygons()",
        "SetPolysurfaceColors((0.15 0.15 1 1), (0.5 0.5 0.8 1))",
        "PolysurfaceChart3D(0 polygons)",
        "SetClipping(0)",
        "DeletePolysurface()",
    };
    EXPECT_EQ(m_port.calls, expected);
    EXPECT_TRUE(m_logic.IsChartReady());

    // The flat sheet: two columns of 32 compartments at height 0.
    ASSERT_EQ(m_port.points.size(), 64u);
    // Each point is (column, compartment, height); the points of one column are stored together,
    // 32 to a column.
    EXPECT_EQ(Pt(m_port.points[0]), "(0 0 0)");
    EXPECT_EQ(Pt(m_port.points[31]), "(0 31 0)");
    EXPECT_EQ(Pt(m_port.points[32]), "(1 0 0)");
    EXPECT_EQ(Pt(m_port.points[63]), "(1 31 0)");
}

TEST_F(Tissue3DTest, WithoutAChartViewNothingIsSetUpCollectedOrDrawn)
{
    m_port.m_bCanCreate = false;
    SetUpView();
    Compute({{1.0, 2.0}, {2.0, 2.0}});
    // When the view cannot be created, nothing after CreateChartView is called, even through a
    // whole computation.
    EXPECT_EQ(m_port.calls, std::vector<std::string>{"CreateChartView()"});
    EXPECT_FALSE(m_logic.IsChartReady());
    CImageRGB canvas;
    EXPECT_FALSE(m_logic.OnDraw(m_doc, canvas));
}

// ---- collecting columns ----

TEST(TissueColumns, AdmissionSpreadsAtMost20000ColumnsOverTheRunTime)
{
    struct Case {
        double time;
        double last;
        int columns;
        double runTime;
        bool admitted;
    };
    // With a run time of 100 the spacing is 100 / 20000 = 0.005 minutes, so column 1 may start at
    // 0.005. 0.004 is refused and 0.005 admitted, though both are after the last column's 0.001.
    // The 20000-column limit holds even when a run time of 0 drops the spacing.
    const Case cases[] = {
        {1.0, 0.0, 0, 100.0, true},
        {0.0, 0.0, 0, 100.0, false},       // the first sample at time 0
        {1.0, 1.0, 1, 100.0, false},       // same time as the last column
        {0.004, 0.001, 1, 100.0, false},   // closer than 100 / 20000 to the start of column 1
        {0.005, 0.001, 1, 100.0, true},
        {100.0, 99.99, 19999, 100.0, true},
        {100.0, 99.99, 20000, 100.0, false},
        {5.0, 4.0, 20000, 0.0, false},     // a run time not yet computed
        {5.0, 4.0, 19999, 0.0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AdmitTissueColumn(c.time, c.last, c.columns, c.runTime), c.admitted)
            << c.time << " " << c.last << " " << c.columns << " " << c.runTime;
}

TEST_F(Tissue3DTest, CollectsOneColumnOf32PointsAtEachNewSampleTime)
{
    SetUpView();
    Hint(9);
    m_level->m_dRunTime = 10.0;
    Step({1.0, 2.0});
    // The same time as the last column is refused even though its tension differs.
    Step({1.0, 2.5});  // same time: no column
    m_doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 2.0));
    FillTissues(m_level->m_Tissue, 3.0);
    // Compartment 7's parts add to 0.1 bar, which is collected as height 0 (point 32 + 7 below).
    m_level->m_Tissue[7] = {0.05, 0.0, 0.0, 0.05};  // 0.1 bar shows as nothing
    Hint(1);
    EXPECT_EQ(m_logic.GetColumnCount(), 2);
    EXPECT_EQ(m_logic.GetPointCount(), 64);
    EXPECT_EQ(m_logic.GetLastColumnTime(), 2.0);

    Hint(10);
    ASSERT_EQ(m_port.points.size(), 64u);
    // Point 3 is column 0 (time 1), compartment 3, at the 2 bar of the first step.
    EXPECT_EQ(Pt(m_port.points[3]), "(1 3 2)");
    EXPECT_EQ(Pt(m_port.points[32 + 7]), "(2 7 0)");
    EXPECT_EQ(Pt(m_port.points[32 + 8]), "(2 8 3)");
    // The end of the computation hands the columns to the chart and empties the collection.
    EXPECT_EQ(m_logic.GetColumnCount(), 0);
    EXPECT_EQ(m_logic.GetPointCount(), 0);
    EXPECT_EQ(m_logic.GetLastColumnTime(), 0.0);
    EXPECT_FALSE(m_logic.IsPending());
}

// A recalculation that changes nothing must not make the pane draw and put
// a new picture on screen; any change of a tension or of a column's
// reference pressure is a new surface.
TEST_F(Tissue3DTest, AComputationThatGivesTheSurfaceShownLeavesTheChartAsItIs)
{
    SetUpView();
    const std::vector<Sample> plan = {{1.0, 2.0}, {2.0, 3.0}, {3.0, 2.5}};
    // The first computation changes the flat sheet, so the pane is asked to refresh.
    ASSERT_EQ(Compute(plan), ViewRefresh::Later);
    std::size_t before = m_port.calls.size();
    EXPECT_EQ(Hint(9), ViewRefresh::None) << "the picture stays until the computation ends";
    EXPECT_EQ(Hint(10), ViewRefresh::None) << "a computation with no samples";
    EXPECT_EQ(Compute(plan), ViewRefresh::None);
    EXPECT_EQ(m_port.CallsFrom(before), std::vector<std::string>{});
    EXPECT_EQ(m_logic.GetColumnCount(), 0) << "the samples of the computation are let go all the same";

    // The first change is a tension, the second the last sample's inspired pressure, and the third
    // an added sample; each one must redraw.
    const std::vector<std::vector<Sample>> changes = {
        {{1.0, 2.0}, {2.0, 3.1}, {3.0, 2.5}},
        {{1.0, 2.0}, {2.0, 3.1}, {3.0, 2.5, 2.1}},
        {{1.0, 2.0}, {2.0, 3.1}, {3.0, 2.5, 2.1}, {4.0, 1.5, 2.1}},
    };
    for (const std::vector<Sample>& changed : changes) {
        before = m_port.calls.size();
        EXPECT_EQ(Compute(changed), ViewRefresh::Later);
        EXPECT_NE(m_port.CallsFrom(before), std::vector<std::string>{});
    }

    // A chart set up again shows its flat sheet, so the same plan is drawn.
    m_logic.OnInitialUpdate();
    before = m_port.calls.size();
    EXPECT_EQ(Compute(changes.back()), ViewRefresh::Later);
    EXPECT_NE(m_port.CallsFrom(before), std::vector<std::string>{});
}

// A further window of a plan is opened with no computation and draws what
// the plan's other window draws: the same points, colours and box; a
// window with only the flat sheet on show gives nothing.
TEST_F(Tissue3DTest, ANewWindowShowsTheSurfaceOfThePlansOtherWindow)
{
    SetUpView();
    RecordingChartPort newPort;
    CTissue3DLogic newWindow{newPort};
    ASSERT_TRUE(newWindow.Create());
    newWindow.OnInitialUpdate();
    std::size_t before = newPort.calls.size();
    // The other window still shows its flat sheet, so there is nothing to copy.
    EXPECT_EQ(newWindow.ShowSurfaceOf(m_logic), ViewRefresh::None) << "nothing computed yet";
    EXPECT_EQ(newPort.CallsFrom(before), std::vector<std::string>{});

    ASSERT_EQ(Compute({{1.0, 2.0}, {2.0, 3.0}, {30.0, 2.5, 2.1}}), ViewRefresh::Later);
    before = newPort.calls.size();
    EXPECT_EQ(newWindow.ShowSurfaceOf(m_logic), ViewRefresh::Later);
    // The calls that drew the surface, the same in the same order.
    const std::size_t drawn = newPort.calls.size() - before;
    ASSERT_GT(drawn, 0u);
    // The new window's calls must equal the last calls of the original window, compared one for
    // one.
    EXPECT_EQ(newPort.CallsFrom(before), m_port.CallsFrom(m_port.calls.size() - drawn));
    ASSERT_EQ(newPort.points.size(), m_port.points.size());
    for (std::size_t i = 0; i < m_port.points.size(); ++i)
        EXPECT_EQ(Pt(newPort.points[i]), Pt(m_port.points[i])) << i;
    ASSERT_EQ(newPort.polygons.size(), m_port.polygons.size());
    for (std::size_t i = 0; i < m_port.polygons.size(); ++i)
        EXPECT_EQ(Col(newPort.polygons[i].front), Col(m_port.polygons[i].front)) << i;
    EXPECT_EQ(Pt(newWindow.GetBoxMax()), Pt(m_logic.GetBoxMax()));
}

TEST_F(Tissue3DTest, ColumnsAreCollectedOnlyDuringAComputationOfAComputedPlanWithOneChartObject)
{
    SetUpView();
    // Without hint 9 the step collects nothing.
    Step({1.0, 2.0});  // no kHintComputationBegins yet
    EXPECT_EQ(m_logic.GetColumnCount(), 0);

    Hint(9);
    m_level->m_dRunTime = 10.0;
    // While a recalculation is pending, steps are not collected.
    m_doc.m_bRecalcPending = true;
    Step({1.0, 2.0});
    m_doc.m_bRecalcPending = false;
    // When the chart does not hold a single object, steps are not collected either.
    m_port.m_bSingleObject = false;
    Step({2.0, 2.0});
    m_port.m_bSingleObject = true;
    // A hint sent by this view itself is ignored and asks for no refresh.
    EXPECT_EQ(m_logic.OnUpdate(m_doc, true, 1), ViewRefresh::None);  // its own hint
    EXPECT_EQ(m_logic.GetColumnCount(), 0);

    // Only this step meets every condition, so it gives the one column.
    Step({4.0, 2.0});
    EXPECT_EQ(m_logic.GetColumnCount(), 1);
}

TEST_F(Tissue3DTest, ColumnsNeverOutgrowTheBuffersWhateverTheRunTimeSaysDuringTheComputation)
{
    SetUpView();
    m_port.m_bKeepPolygons = false;
    // The plan's last level is not computed yet (run time 0), so the spacing
    // rule admits every sample.
    Hint(9);
    m_level->m_dRunTime = 0.0;
    FillTissues(m_level->m_Tissue, 2.0);
    // Samples are 0.01 minutes apart and 50 more than the limit, so the buffers fill and the rest
    // are dropped.
    for (int i = 1; i <= CTissue3DLogic::kMaxColumns + 50; ++i) {
        m_doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, i * 0.01));
        Hint(1);
    }
    EXPECT_EQ(m_logic.GetColumnCount(), 20000);
    EXPECT_EQ(m_logic.GetPointCount(), 640000);
    // 20000 columns of 0.01 minutes end at 200.0.
    EXPECT_DOUBLE_EQ(m_logic.GetLastColumnTime(), 200.0);

    Hint(10);
    EXPECT_EQ(m_port.points.size(), 640000u);
    // 20000 columns give 19999 x 31 = 619969 quads; that entry sits 3 surface calls before the 26
    // axes calls at the end.
    EXPECT_EQ(m_port.calls.at(m_port.calls.size() - AxesCalls(0, 0, "", "").size() - 3),
              "PolysurfaceChart3D(619969 polygons)");
}

TEST_F(Tissue3DTest, APlanWithNoSampleAfterTimeZeroBuildsNoSurface)
{
    SetUpView();
    const std::size_t before = m_port.calls.size();
    // A sample at time 0 is never admitted, so the computation builds and changes nothing.
    EXPECT_EQ(Compute({{0.0, 2.0}}), ViewRefresh::None);
    EXPECT_EQ(m_logic.GetColumnCount(), 0);
    EXPECT_EQ(m_port.calls.size(), before);
    EXPECT_FALSE(m_logic.IsPending());
}

// ---- the surface ----

TEST(TissueRamp, ColoursByTheShareOfTheReferencePressure)
{
    struct Case {
        double ratio;
        CColor3D colour;
    };
    // The ramp runs blue, cyan at 0.25, green at 0.5, yellow at 0.75 and red at 1, changing one
    // channel by steps of 0.5 for each eighth between them. Ratios above 1 stay red.
    const Case cases[] = {
        {0.0, {0.0, 0.0, 1.0, 1.0}},   {0.125, {0.0, 0.5, 1.0, 1.0}}, {0.25, {0.0, 1.0, 1.0, 1.0}},
        {0.375, {0.0, 1.0, 0.5, 1.0}}, {0.5, {0.0, 1.0, 0.0, 1.0}},   {0.625, {0.5, 1.0, 0.0, 1.0}},
        {0.75, {1.0, 1.0, 0.0, 1.0}},  {0.875, {1.0, 0.5, 0.0, 1.0}}, {1.0, {1.0, 0.0, 0.0, 1.0}},
        {1.7, {1.0, 0.0, 0.0, 1.0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Col(TissueRampColour(c.ratio)), Col(c.colour)) << "ratio " << c.ratio;
}

TEST_F(Tissue3DTest, QuadsJoinNeighbouringColumnsAndTakeTheLeftColumnsColour)
{
    SetUpView();
    // Column 0 at its reference pressure, column 1 at half of it; compartment 5
    // of column 0 empty.
    m_level->m_dRunTime = 3.0;
    Hint(9);
    FillTissues(m_level->m_Tissue, 2.0);
    m_level->m_Tissue[5] = {};
    m_doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 1.0));
    m_level->m_dInspiredInert = 2.0;
    // Column 0 at time 1: tension 2 against an inspired pressure of 2, a ratio of 1.
    Hint(1);
    // Column 1 is 2 bar against 4, a ratio of 0.5, which is green.
    Step({2.0, 2.0, 4.0});
    // Column 2 would be red, but as the last column it is never the left side of a quad.
    Step({3.0, 9.0, 0.5});
    EXPECT_EQ(Hint(10), ViewRefresh::Later);

    const auto& quads = m_port.polygons;
    // Three columns give two gaps of 31 quads each.
    ASSERT_EQ(quads.size(), 62u);
    for (int i = 0; i < 62; ++i)
        EXPECT_EQ(quads[i].index, i);
    // Quad k of gap c joins compartments k and k+1 of column c to the same pair of column c+1, so
    // gap 1 starts at {32, 33, 65, 64}.
    EXPECT_EQ(quads[0].vertices, (std::array<int, 4>{0, 1, 33, 32}));
    EXPECT_EQ(quads[30].vertices, (std::array<int, 4>{30, 31, 63, 62}));
    EXPECT_EQ(quads[31].vertices, (std::array<int, 4>{32, 33, 65, 64}));
    EXPECT_EQ(quads[61].vertices, (std::array<int, 4>{62, 63, 95, 94}));
    // Front and back share the left column's colour: red for column 0, blue for its empty
    // compartment 5, and green for quad 31, the first of column 1.
    EXPECT_EQ(Col(quads[0].front), "(1 0 0 1)");
    EXPECT_EQ(Col(quads[0].back), "(1 0 0 1)");
    EXPECT_EQ(Col(quads[5].front), "(0 0 1 1)");
    EXPECT_EQ(Col(quads[31].front), "(0 1 0 1)");

    const std::vector<std::string> tail = {"PolysurfaceChart3D(62 polygons)", "DeletePolysurface()", "SetClipping(0)"};
    // The last 29 calls are these 3 followed by the 26 axes calls.
    const std::vector<std::string> after = m_port.CallsFrom(m_port.calls.size() - 29);
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 3), tail);
}

// One column makes no polygon: it is drawn as a strip, on to the end of
// what was computed, or a minute wide when nothing came after it.
TEST_F(Tissue3DTest, ASingleColumnIsDrawnAsAStrip)
{
    SetUpView();
    // Compute sets the run time to the sample's 5 minutes, so nothing was computed after the
    // column and the strip is one minute wide.
    EXPECT_EQ(Compute({{5.0, 2.0, 2.0}}), ViewRefresh::Later);
    ASSERT_EQ(m_port.points.size(), 64u);
    ASSERT_EQ(m_port.polygons.size(), 31u);
    for (int c = 0; c < 32; ++c) {
        EXPECT_EQ(m_port.points[c].x, 5.0);
        EXPECT_EQ(m_port.points[32 + c].x, 6.0);
        // The second column of the strip repeats the first's heights, giving 31 quads.
        EXPECT_EQ(m_port.points[32 + c].z, m_port.points[c].z);
    }
}

TEST_F(Tissue3DTest, TheBoxFollowsTheSamplesWithinItsLimits)
{
    struct Case {
        double time;
        double tension;
        double boxX;
        double boxZ;
        std::string xStep;
        std::string zStep;
    };
    // Each case's X step is its box X over 25 and its Z step its box Z over 15. The cases keep the
    // box at least 25 minutes and 6 bar and cap it at 50000 minutes and 200 bar.
    const Case cases[] = {
        {10.0, 3.0, 25.0, 6.0, "1", "0.4"},  // a 10-minute dive: 25 minutes with a tick a minute
        {100.0, 45.0, 100.0, 45.0, "4", "3"},
        {60000.0, 300.0, 50000.0, 200.0, "2000", Num(200.0 / 15.0)},
    };
    SetUpView();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " minutes, " << c.tension << " bar");
        const std::size_t before = m_port.calls.size();
        Compute({{c.time / 2, 1.0}, {c.time, c.tension}});
        const std::vector<std::string> expected = AxesCalls(c.boxX, c.boxZ, c.xStep, c.zStep);
        // Past the 4 surface calls, every remaining call is the axes set-up.
        EXPECT_EQ(m_port.CallsFrom(before + 4), expected);
        EXPECT_EQ(Pt(m_logic.GetBoxMin()), "(0 1 0)");
        EXPECT_EQ(Pt(m_logic.GetBoxMax()), Pt({c.boxX, 32.0, c.boxZ}));
    }
}

// Without the sample buffers the surface comes from the levels' snapshots,
// five columns stepping from each level to the next.
TEST_F(Tissue3DTest, WithoutBuffersTheSurfaceIsBuiltFromTheLevels)
{
    SetUpView(false);
    ASSERT_FALSE(m_logic.HasBuffers());
    // The fixture's level is removed, so the four rows are the whole plan.
    m_doc.m_Levels.RemoveAll();
    struct LevelRow {
        double runTime;
        double tension;
        double inspired;
    };
    const LevelRow rows[] = {{0.0, 1.0, 0.5}, {10.0, 3.0, 3.0}, {20.0, 0.05, 1.0}, {30.0, 2.0, 5.0}};
    for (const LevelRow& r : rows) {
        CDescentData* level = AddLevel(m_doc, kLevelUser, 50.0, r.runTime);
        FillTissues(level->m_Tissue, r.tension);
        level->m_dInspiredInert = r.inspired;
    }
    // With no current level, the fixture's level is not read.
    m_doc.Computation().m_pCurrentLevel = nullptr;
    const std::size_t before = m_port.calls.size();
    Hint(9);
    EXPECT_EQ(Hint(10), ViewRefresh::Later);

    // The first level one column, the second five, the third (never
    // computed) none, the fourth five.
    ASSERT_EQ(m_port.points.size(), 11u * 32);
    const double times[] = {0, 2, 4, 6, 8, 10, 14, 18, 22, 26, 30};
    // From the second level to the fourth the heights fall from 3 to 2 in steps of 0.2, while the
    // times step by 4.
    const double heights[] = {1, 1.4, 1.8, 2.2, 2.6, 3, 2.8, 2.6, 2.4, 2.2, 2};
    for (int j = 0; j < 11; ++j) {
        EXPECT_NEAR(m_port.points[j * 32 + 9].x, times[j], 1e-12) << "column " << j;
        EXPECT_EQ(m_port.points[j * 32 + 9].y, 9.0) << "column " << j;
        EXPECT_NEAR(m_port.points[j * 32 + 9].z, heights[j], 1e-12) << "column " << j;
    }
    // Eleven columns give ten gaps of 31 quads.
    ASSERT_EQ(m_port.polygons.size(), 10u * 31);
    // Column 6 steps from the second level's reference (3 bar) towards the
    // fourth's (5 bar): 3.4 bar, and 2.8 / 3.4 of it lies in the yellow run.
    const CColor3D c6 = m_port.polygons[6 * 31].front;
    EXPECT_EQ(c6.r, 1.0);
    EXPECT_NEAR(c6.g, 1.0 - (2.8 / 3.4 - 0.75) / 0.25, 1e-12);
    // Column 1 (1.4 bar over 0.75 + 0.45 bar) is red.
    EXPECT_EQ(Col(m_port.polygons[31].front), "(1 0 0 1)");

    // A 30-minute plan is above the 25-minute floor, so the box is 30 across, and 3 bar gives the
    // 6 bar floor.
    EXPECT_EQ(m_port.CallsFrom(before + 4), AxesCalls(30.0, 6.0, "1", "0.4"));
}

TEST_F(Tissue3DTest, WithoutBuffersAPlanOfOneLevelBuildsNothing)
{
    SetUpView(false);
    const std::size_t before = m_port.calls.size();
    Hint(9);
    // A single level has no next level to step towards, so no columns and no chart calls.
    EXPECT_EQ(Hint(10), ViewRefresh::None);
    EXPECT_EQ(m_port.calls.size(), before);
}

TEST_F(Tissue3DTest, HintsOutsideAComputationOnlyAskForRepaints)
{
    SetUpView();
    struct Case {
        long hint;
        ViewRefresh refresh;
    };
    // Without hint 9 first, no hint builds anything: some of these hints ask for no refresh, the
    // others for a later one.
    const Case cases[] = {{2, ViewRefresh::None},  {5, ViewRefresh::None},  {8, ViewRefresh::None},
                          {0, ViewRefresh::Later}, {11, ViewRefresh::Later}, {13, ViewRefresh::Later}};
    for (const Case& c : cases)
        EXPECT_EQ(Hint(c.hint), c.refresh) << "hint " << c.hint;
    // The view's own hint 9 does not start a collection.
    EXPECT_EQ(m_logic.OnUpdate(m_doc, true, 9), ViewRefresh::None);
    EXPECT_FALSE(m_logic.IsPending());
    // A computation starting changes nothing on show yet.
    EXPECT_EQ(Hint(9), ViewRefresh::None);
    EXPECT_TRUE(m_logic.IsPending());
}

// ---- drawing ----

TEST_F(Tissue3DTest, DrawsTheChartOnlyWithTheOptionOnAndACompartmentModel)
{
    SetUpView();
    CImageRGB canvas;
    canvas.width = 40;
    canvas.height = 30;
    // The drawing is handed to the chart at the canvas's size.
    EXPECT_TRUE(m_logic.OnDraw(m_doc, canvas));
    EXPECT_EQ(m_port.calls.back(), "DrawViewScreen(40 x 30)");
    // Turning the 3D option off stops the drawing, and so does algorithm 3 even with the option
    // back on.
    m_services.app.m_b3DView = false;
    EXPECT_FALSE(m_logic.OnDraw(m_doc, canvas));
    m_services.app.m_b3DView = true;
    m_doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3;
    EXPECT_FALSE(m_logic.OnDraw(m_doc, canvas));
}

// ---- picking a time ----

TEST(TissuePick, MapsTheClickAcrossThePaneToTheTotalTime)
{
    struct Case {
        int x;
        int width;
        double time;
    };
    // The time is the click's share of the width times the total: 50 of 200 is 25 of 100 minutes.
    // Clicks at 0, at or past the width, to the left, or in a pane of no width give 0.
    const Case cases[] = {{0, 200, 0.0},  {1, 200, 0.5},   {50, 200, 25.0}, {199, 200, 99.5},
                          {200, 200, 0.0}, {260, 200, 0.0}, {-4, 200, 0.0},  {10, 0, 0.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(PickTissueTime(100.0, c.x, c.width), c.time) << c.x << " of " << c.width;
}

// Receives the hints the document sends.
class HintLog : public CDocObserver {
public:
    void OnUpdate(CDocObserver*, long hint) override { hints.push_back(hint); }
    std::vector<long> hints;
};

class TissuePickTest : public Tissue3DTest {
protected:
    TissuePickTest()
    {
        m_doc.SetTotalTime(100.0);
        m_doc.AddObserver(&m_self);
        m_doc.AddObserver(&m_other);
        // The pick callback counts calls, keeps the minutes asked for, and returns no frame when
        // m_bFrame is cleared.
        m_logic.SetPick([this](const CDuvraDoc&, double minutes) -> std::optional<CTissueFrame> {
            ++m_nPicks;
            m_seenPicked = minutes;
            if (!m_bFrame)
                return std::nullopt;
            return CTissueFrame{};
        });
    }
    ~TissuePickTest() override
    {
        m_doc.RemoveObserver(&m_other);
        m_doc.RemoveObserver(&m_self);
    }

    HintLog m_self;
    HintLog m_other;
    int m_nPicks = 0;
    double m_seenPicked = 0.0;
    bool m_bFrame = true;
};

// The state at the picked time comes from a copy of the plan; the plan's
// views hear of the frame (kHintPickedTimeReached) and of the pick
// (kHintTimePicked), and nothing of the document changes.
TEST_F(TissuePickTest, APickHandsTheViewsTheStateAtThePickedTimeAndLeavesThePlan)
{
    m_doc.Computation().m_dPickedTime = 7.0;
    // x 30 of a 120-pixel pane is a quarter of the 100-minute total: 25 minutes.
    m_logic.OnLButtonUp(m_doc, 30, 120, &m_self);
    EXPECT_EQ(m_nPicks, 1);
    EXPECT_DOUBLE_EQ(m_seenPicked, 25.0);
    // The document's own picked time and recalculation flag are left untouched.
    EXPECT_EQ(m_doc.Computation().m_dPickedTime, 7.0);
    EXPECT_FALSE(m_doc.m_bRecalcPending);
    EXPECT_EQ(m_other.hints, (std::vector<long>{4, 5}));
    // The clicking view is the sender, so only the other observer hears hints 4 and 5.
    EXPECT_TRUE(m_self.hints.empty());

    // A plan whose computation shows no tissue steps has no state to hand.
    m_bFrame = false;
    m_other.hints.clear();
    m_logic.OnLButtonUp(m_doc, 30, 120, &m_self);
    // With no frame, hint 4 is not sent, but hint 5 still is.
    EXPECT_EQ(m_other.hints, std::vector<long>{5});
}

TEST_F(TissuePickTest, AClickAtTheEdgesPicksNothing)
{
    // Clicks at the edge, at the width and past it pick nothing, and neither does any click once
    // the total time is 0.
    for (int x : {0, 120, 400})
        m_logic.OnLButtonUp(m_doc, x, 120, &m_self);
    m_doc.SetTotalTime(0.0);
    m_logic.OnLButtonUp(m_doc, 60, 120, &m_self);
    EXPECT_EQ(m_nPicks, 0);
    EXPECT_TRUE(m_other.hints.empty());
    EXPECT_FALSE(m_doc.m_bRecalcPending);
}

TEST_F(TissuePickTest, AClickInAPaneWithNoWidthDoesNothing)
{
    m_doc.Computation().m_dPickedTime = 7.0;
    m_logic.OnLButtonUp(m_doc, 0, 0, &m_self);
    m_logic.OnLButtonUp(m_doc, 5, 0, &m_self);
    EXPECT_EQ(m_nPicks, 0);
    EXPECT_EQ(m_doc.Computation().m_dPickedTime, 7.0);
    EXPECT_FALSE(m_doc.m_bRecalcPending);
    EXPECT_TRUE(m_other.hints.empty());
}

TEST_F(TissuePickTest, TheBubbleModelStillPicksTimes)
{
    m_doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3;
    // Algorithm 3 stops the drawing but not picking: 60 of 120 is 50 minutes.
    m_logic.OnLButtonUp(m_doc, 60, 120, &m_self);
    EXPECT_EQ(m_nPicks, 1);
    EXPECT_DOUBLE_EQ(m_seenPicked, 50.0);
}

// Both tissue views on one document, as a dive window holds them.
class TwoViews {
public:
    // The 2D view is added first and removed last.
    explicit TwoViews(CDuvraDoc& doc, CTissue3DLogic& view3d) : m_doc(doc), m_3d(view3d, doc), m_2d(doc)
    {
        doc.AddObserver(&m_2d);
        doc.AddObserver(&m_3d);
    }
    ~TwoViews()
    {
        m_doc.RemoveObserver(&m_3d);
        m_doc.RemoveObserver(&m_2d);
    }

    struct View2D : CDocObserver {
        explicit View2D(CDuvraDoc& d) : doc(d) {}
        void OnUpdate(CDocObserver*, long hint) override { logic.OnUpdate(doc, hint); }
        void OnUpdateWith(CDocObserver*, long hint, const CHintPayload* payload) override
        {
            logic.OnUpdate(doc, hint, payload);
        }
        CDuvraDoc& doc;
        CTissueViewLogic logic;
    };
    struct View3D : CDocObserver {
        View3D(CTissue3DLogic& l, CDuvraDoc& d) : logic(l), doc(d) {}
        // The 3D logic is told whether the hint came from this view, so it can ignore its own.
        void OnUpdate(CDocObserver* sender, long hint) override { logic.OnUpdate(doc, sender == this, hint); }
        CTissue3DLogic& logic;
        CDuvraDoc& doc;
    };

    CDuvraDoc& m_doc;
    View3D m_3d;
    View2D m_2d;
};

std::string FormatTension(double bar)
{
    char text[32];
    // The band text format of the 2D view, two decimals with padding, so tensions can be compared
    // as shown.
    std::snprintf(text, sizeof text, " %.2f  ", bar);
    return text;
}

TEST_F(Tissue3DTest, APickFreezesThe2DViewAtThePickedTime)
{
    SetUpView();
    TwoViews views(m_doc, m_logic);
    // A computation of ten one-minute steps; compartment tensions equal the
    // minutes. Steps are shown until the picked time is reached.
    const auto compute = [this](CDuvraDoc& doc) {
        // The lambda plays a computation: hint 9, then one tissue step a minute. Once the picked
        // time is reached it sends hint 4 and stops showing tissue data, and it ends with hint 10.
        doc.UpdateAllViews(nullptr, 9);
        doc.m_bRecalcPending = false;
        doc.Computation().m_Ceilings.RemoveAll();
        doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 0.0));
        m_level->m_dRunTime = 10.0;
        for (int minute = 1; minute <= 10; ++minute) {
            FillTissues(doc.Computation().m_Tissue, minute);
            FillTissues(m_level->m_Tissue, minute);
            doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, minute));
            if (!doc.Computation().m_bShowTissueData)
                continue;
            doc.UpdateAllViews(nullptr, 1);
            // The computation stops showing tissue steps once a positive picked time is reached.
            if (doc.Computation().m_dPickedTime > 0.0 && minute >= doc.Computation().m_dPickedTime) {
                doc.UpdateAllViews(nullptr, 4);
                doc.Computation().m_bShowTissueData = false;
            }
        }
        doc.UpdateAllViews(nullptr, 10);
    };
    // The state a copy of the plan reaches at the picked minute: tensions
    // equal to the minutes.
    m_logic.SetPick([](const CDuvraDoc& doc, double minutes) -> std::optional<CTissueFrame> {
        // The frame is the document's own, with every band's tension set to the picked minutes.
        CTissueFrame frame = CaptureTissueFrame(doc, false);
        for (CTissueBandFigures& band : frame.bands)
            band.dTension = minutes;
        return frame;
    });
    m_doc.SetTotalTime(10.0);
    compute(m_doc);  // the plan as first computed
    // Ten one-minute steps give ten columns.
    ASSERT_EQ(m_port.points.size(), 10u * 32);
    const std::size_t before = m_port.calls.size();
    // x 30 of a 100-pixel pane of a 10-minute plan is minute 3, so the frame's bands show 3.00
    // below.
    m_logic.OnLButtonUp(m_doc, 30, 100, &views.m_3d);

    // After the pick the document still shows tissue data.
    EXPECT_TRUE(m_doc.Computation().m_bShowTissueData);
    const CTissueDrawing shown = views.m_2d.logic.OnDraw(m_doc, 400, 320, CFixedMeasure());
    ASSERT_FALSE(shown.IsEmpty());
    EXPECT_EQ(shown.bands[0].strTension, " 3.00  ");
    // The 3D view keeps the surface of the whole plan rather than one that
    // ends at the picked time.
    EXPECT_EQ(m_port.calls.size(), before);
    EXPECT_EQ(m_logic.GetColumnCount(), 0);
    EXPECT_FALSE(m_logic.IsPending());
}

// ---- on a computed plan ----

// Keeps the compartment state at the moment the computation reaches the
// picked time.
class FreezeWitness : public CDocObserver {
public:
    // Copies the compartment state and the newest ceiling's time at hint 4, the moment the
    // computation reaches the picked time.
    explicit FreezeWitness(CDuvraDoc& doc) : m_doc(doc) {}
    void OnUpdate(CDocObserver*, long hint) override
    {
        if (hint != 4)
            return;
        ++freezes;
        std::copy(std::begin(m_doc.Computation().m_Tissue), std::end(m_doc.Computation().m_Tissue), tissue.begin());
        sampleTime = m_doc.Computation().m_Ceilings.GetTail()->m_dTime;
    }
    CDuvraDoc& m_doc;
    int freezes = 0;
    std::array<CTissueLoad, kTissueCompartments> tissue{};
    double sampleTime = 0.0;
};

TEST(TissueViewsOnAComputedPlan, ATrimixPlanGivesASurfaceAndAPickFreezesTheBandsAtItsTime)
{
    TissueServices services;
    CDuvraDoc doc;
    doc.m_Template.m_ScalingDefaults.m_bRealTime = 1;
    AddTrimixPlan(doc);
    RecordingChartPort port;
    port.m_bKeepPolygons = false;
    CTissue3DLogic view3d(port);
    ASSERT_TRUE(view3d.Create());
    view3d.OnInitialUpdate();
    TwoViews views(doc, view3d);
    FreezeWitness witness(doc);
    doc.AddObserver(&witness);

    // A real computation of the trimix plan, whose hints reach both views and the witness.
    doc.Recalculate();
    ASSERT_TRUE(doc.IsComputationOK());
    const double total = doc.GetTotalTime();
    ASSERT_GT(total, 40.0);  // a plan with decompression stops
    const std::size_t columns = port.points.size() / 32;
    EXPECT_GT(columns, 50u);
    EXPECT_EQ(port.points.size() % 32, 0u);
    // Every column is later than the one before, so the surface never folds back in time.
    for (std::size_t j = 1; j < columns; ++j)
        ASSERT_GT(port.points[j * 32].x, port.points[(j - 1) * 32].x) << "column " << j;
    EXPECT_GT(view3d.GetBoxMax().z, 6.0 - 1e-9);
    EXPECT_EQ(witness.freezes, 0);

    // The pick computes a copy of the plan: the plan hears of the frame and
    // the pick alone, and keeps its own state.
    const std::array<CTissueLoad, kTissueCompartments> atEnd = [&doc] {
        std::array<CTissueLoad, kTissueCompartments> t{};
        std::copy(std::begin(doc.Computation().m_Tissue), std::end(doc.Computation().m_Tissue), t.begin());
        return t;
    }();
    HintLog plan;
    doc.AddObserver(&plan);
    view3d.OnLButtonUp(doc, 100, 200, &views.m_3d);
    doc.RemoveObserver(&plan);
    EXPECT_EQ(plan.hints, (std::vector<long>{4, 5}));
    ASSERT_EQ(witness.freezes, 1);
    EXPECT_TRUE(doc.Computation().m_bShowTissueData);
    // After the pick, the document's picked time is -1.
    EXPECT_EQ(doc.Computation().m_dPickedTime, -1.0);
    EXPECT_EQ(port.points.size(), columns * 32);  // the surface of the whole plan stays
    for (int c = 0; c < kTissueCompartments; ++c)
        EXPECT_EQ(doc.Computation().m_Tissue[c].m_dN2, atEnd[c].m_dN2) << c;

    // What the plan's computation reaches at the picked time.
    const std::unique_ptr<CDuvraDoc> copy = doc.MakeTrialCopy();
    // The same pick replayed on a trial copy: x 100 of 200 is half the total, so the freeze falls
    // at or after half of it but before the end.
    copy->Computation().m_dPickedTime = PickTissueTime(total, 100, 200);
    FreezeWitness atPick(*copy);
    copy->AddObserver(&atPick);
    copy->Recalculate();
    copy->RemoveObserver(&atPick);
    ASSERT_EQ(atPick.freezes, 1);
    EXPECT_GE(atPick.sampleTime, total / 2);
    EXPECT_LT(atPick.sampleTime, total);

    const CTissueDrawing shown = views.m_2d.logic.OnDraw(doc, 400, 640, CFixedMeasure());
    ASSERT_EQ(shown.bands.size(), 32u);
    for (int c = 0; c < 32; ++c) {
        EXPECT_EQ(shown.bands[c].strTension, FormatTension(TotalTension(atPick.tissue[c])))
            << "compartment " << c;
    }
    // The bands show the state at the picked time, which differs from the plan's end state.
    EXPECT_NE(FormatTension(TotalTension(atPick.tissue[0])),
              FormatTension(TotalTension(doc.Computation().m_Tissue[0])));
    doc.RemoveObserver(&witness);
}

TEST(TissueViewsOnAComputedPlan, APlanThatHasNotSurfacedShowsItsBottom)
{
    TissueServices services;
    CDuvraDoc doc;
    AddTrimixPlan(doc);
    // Removing the last level leaves a plan that ends at the bottom.
    doc.RemoveLevelAt(doc.GetLevelTailPosition());  // no ascent yet
    RecordingChartPort port;
    CTissue3DLogic view3d(port);
    ASSERT_TRUE(view3d.Create());
    view3d.OnInitialUpdate();
    TwoViews views(doc, view3d);
    doc.Recalculate();
    ASSERT_TRUE(doc.IsComputationOK());
    ASSERT_GE(port.points.size(), 64u);
    // Every gap between neighbouring columns gives 31 quads, and the last column is at the last
    // level's run time.
    EXPECT_EQ(port.polygons.size(), (port.points.size() / 32 - 1) * 31);
    EXPECT_DOUBLE_EQ(port.points.back().x, doc.GetLastLevel()->m_dRunTime);
}

// ---- on the real chart ----

TEST(TissueChart, TheChartPortDrawsTheSurfaceTheLogicBuilds)
{
    TissueServices services;
    CDuvraDoc doc;
    doc.m_dSurfacePressure = 1.0;
    CDescentData* level = AddLevel(doc, kLevelUser, 100.0, 40.0);
    doc.Computation().m_pCurrentLevel = level;
    CChart3DTissuePort port;
    CTissue3DLogic logic(port);
    ASSERT_TRUE(logic.Create());
    logic.OnInitialUpdate();
    ASSERT_NE(port.GetChart(), nullptr);
    // The real chart holds one object; the flat sheet already has its 31 polygons and clipping is
    // off.
    EXPECT_EQ(port.GetChart()->GetChartObjCount(), 1);
    EXPECT_EQ(port.GetSurfaceObj()->GetNumPolygons(), 31);
    EXPECT_EQ(port.GetSurfaceObj()->GetClipping(), 0);

    logic.OnUpdate(doc, false, 9);
    for (int minute = 1; minute <= 40; ++minute) {
        doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, minute));
        // Tensions rise from 0.8 to 2.75 bar over 40 minutes, under the 6 bar floor of the box.
        FillTissues(level->m_Tissue, 0.75 + minute * 0.05);
        level->m_dInspiredInert = 3.0;
        logic.OnUpdate(doc, false, 1);
    }
    logic.OnUpdate(doc, false, 10);
    EXPECT_EQ(port.GetChart()->GetChartObjCount(), 1);
    // Forty one-minute columns give 39 gaps of 31 quads, in a box 40 minutes across and 6 bar
    // high.
    EXPECT_EQ(port.GetSurfaceObj()->GetNumPolygons(), 39 * 31);
    EXPECT_EQ(Pt(port.GetChart()->GetTransform()->GetScaleMax()), "(40 32 6)");
    EXPECT_EQ(Pt(port.GetChart()->GetTransform()->GetScaleMin()), "(0 1 0)");

    CImageRGB image;
    image.width = 320;
    image.height = 240;
    ASSERT_TRUE(logic.OnDraw(doc, image));
    ASSERT_EQ(image.rgb.size(), 320u * 240 * 3);
    int coloured = 0;
    for (std::size_t i = 0; i < image.rgb.size(); i += 3)
        coloured += image.rgb[i] != image.rgb[i + 1] || image.rgb[i + 1] != image.rgb[i + 2] ? 1 : 0;
    EXPECT_GT(coloured, 320 * 240 / 20);  // the surface covers a good part of the pane
}

}  // namespace
