/*
 * Tests the chart structures beneath drawing: how a view hands out its chart, transform and axes,
 * how a chart lists and walks its objects, how a polysurface builds lattice cells and refuses bad
 * polygons, and how axes place ticks and choose major labels.
 */
#include "chart_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ChartObjects, NewChartHandsOutItsOwnTransformAndAxes)
{
    CChartView3D view(nullptr);
    CTransform3D* transform = nullptr;
    CAxes3D* axes = nullptr;
    CChart3D* chart = view.NewChart3D({0, 0, 0}, {50, 32, 50}, transform, axes);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(view.GetChart(), chart);
    EXPECT_EQ(transform, chart->GetTransform());
    EXPECT_EQ(axes, chart->GetAxes());
    // The transform's scale maximum is the far corner of the box given, here y = 32.
    EXPECT_EQ(transform->GetScaleMax().y, 32.0);
    EXPECT_EQ(chart->GetFirstChartObj(), nullptr);
}

TEST(ChartObjects, ListHoldsExactlyTheObjectsAddedAndRewinds)
{
    ChartFixture f;
    EXPECT_EQ(f.chart->GetChartObjCount(), 1);
    // Two passes show that GetFirstChartObj restarts the walk and that GetNextChartObj returns
    // nullptr after the last object.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(f.chart->GetFirstChartObj(), f.object);
        EXPECT_EQ(f.chart->GetNextChartObj(), nullptr);
    }
    EXPECT_EQ(f.object->GetTransform(), f.transform);

    // An object made with a null transform takes the chart's transform.
    CChartObj3D* second = f.chart->NewChartObj(nullptr);
    EXPECT_EQ(second->GetTransform(), f.transform);
    std::vector<CChartObj3D*> walked;
    // The walk returns objects in the order they were added.
    for (CChartObj3D* o = f.chart->GetFirstChartObj(); o; o = f.chart->GetNextChartObj())
        walked.push_back(o);
    EXPECT_EQ(walked, (std::vector<CChartObj3D*>{f.object, second}));
}

TEST(ChartObjects, SecondNewChartReplacesTheFirst)
{
    ChartFixture f;
    CTransform3D* transform = nullptr;
    CAxes3D* axes = nullptr;
    // GetChart now returns the new chart, which starts with no objects and its own transform.
    CChart3D* chart = f.view.NewChart3D({0, 0, 0}, {1, 1, 1}, transform, axes);
    EXPECT_EQ(f.view.GetChart(), chart);
    EXPECT_EQ(chart->GetChartObjCount(), 0);
    EXPECT_EQ(transform, chart->GetTransform());
}

TEST(Polysurface, LatticeBecomesOneCellPerPolygon)
{
    struct LatticeCase {
        const char* name;
        int columns;
        int rows;
        int mode;
        int polygons;
    };
    // A lattice of c columns and r rows gives (c - 1) x (r - 1) quads, or twice that in triangles
    // with mode 0. For example, 5 by 4 gives 12 quads or 24 triangles, and 2 by 32 gives 31 quads.
    const LatticeCase cases[] = {
        {"the tissue view's flat start, quads", 2, 32, 1, 31},
        {"quads", 5, 4, 1, 12},
        {"triangles", 5, 4, 0, 24},
        {"a single column is no surface", 1, 32, 1, 0},
        {"a single row is no surface", 8, 1, 1, 0},
    };
    for (const LatticeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<point3Dtype> points;
        // Points go column by column, with x fixed and y running over the rows.
        for (int i = 0; i < c.columns; ++i)
            for (int r = 0; r < c.rows; ++r)
                points.push_back({static_cast<double>(i), static_cast<double>(r), 0.0});
        CPolysurface surface(points.data(), 0, static_cast<int>(points.size()));
        EXPECT_EQ(surface.DelaunaySurface(c.mode), c.polygons);
        EXPECT_EQ(surface.GetPSNumPolygons(), c.polygons);
    }
}

TEST(Polysurface, PointsOffTheLatticeGiveNoPolygons)
{
    // Both sets break the equal column pattern that DelaunaySurface needs, so it makes no
    // polygons.
    const std::vector<std::vector<point3Dtype>> cases = {
        // columns of unequal length
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {1, 2, 0}},
        // a column whose x changes part way
        {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {2, 1, 0}},
    };
    for (const auto& points : cases) {
        CPolysurface surface(points.data(), 0, static_cast<int>(points.size()));
        EXPECT_EQ(surface.DelaunaySurface(1), 0);
    }
}

TEST(Polysurface, TakesPointsFromTheGivenFirstIndex)
{
    const point3Dtype points[] = {{9, 9, 9}, {0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 0}};
    // Starting at index 1 skips the first point and leaves a 2 by 2 lattice, one cell.
    CPolysurface surface(points, 1, 4);
    EXPECT_EQ(surface.GetPSNumPoints(), 4);
    EXPECT_EQ(surface.DelaunaySurface(1), 1);
}

TEST(Polysurface, RefusesPolygonsItCannotDraw)
{
    const point3Dtype points[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    CPolysurface surface(points, 0, 4);
    const CColor3D red = SetRGBD(1, 0, 0, 1);
    const int quad[4] = {0, 1, 2, 3};
    const int outside[4] = {0, 1, 2, 4};
    const int negative[3] = {0, -1, 2};
    // These calls are refused for, in order, a negative polygon number, only two vertices, a
    // vertex index past the last point and a negative vertex index.
    EXPECT_FALSE(surface.AddPolysurfacePolygon(-1, quad, 4, red, red));
    EXPECT_FALSE(surface.AddPolysurfacePolygon(0, quad, 2, red, red));
    EXPECT_FALSE(surface.AddPolysurfacePolygon(0, outside, 4, red, red));
    EXPECT_FALSE(surface.AddPolysurfacePolygon(0, negative, 3, red, red));
    EXPECT_EQ(surface.GetPSNumPolygons(), 0);

    // A gap in the numbering leaves empty polygons; replacing one by a
    // shorter one keeps the others intact.
    EXPECT_TRUE(surface.AddPolysurfacePolygon(2, quad, 4, red, red));
    EXPECT_EQ(surface.GetPSNumPolygons(), 3);
    EXPECT_TRUE(surface.AddPolysurfacePolygon(0, quad, 4, red, red));
    EXPECT_TRUE(surface.AddPolysurfacePolygon(0, quad, 3, red, red));
    EXPECT_EQ(surface.GetPSNumPolygons(), 3);
}

struct TickCase {
    const char* name;
    double min;
    double max;
    double origin;
    double step;
    int perMajor;
    int decimals;
    int ticks;
    std::vector<std::string> labels;
};

TEST(AxisTicks, MajorTicksCarryTrimmedLabels)
{
    // From 1 to 32 in steps of 8, the ticks are 8, 16, 24 and 32. Every second one counted from
    // origin 0 is major, so only 16 and 32 get labels. From 0 to 60 in steps of 2 there are 31
    // ticks, and labels drop trailing zeros of their five decimals.
    const TickCase cases[] = {
        {"whole minutes with room for decimals", 0.0, 60.0, 0.0, 2.0, 5, 5, 31,
         {"0", "10", "20", "30", "40", "50", "60"}},
        {"an axis starting between ticks", 1.0, 32.0, 0.0, 8.0, 2, 0, 4, {"16", "32"}},
        {"fractional steps rounded to the decimals", 0.0, 8.0, 0.0, 8.0 / 15.0, 3, 1, 16,
         {"0", "1.6", "3.2", "4.8", "6.4", "8"}},
        {"an origin away from the minimum counts majors from itself", 0.0, 10.0, 1.0, 1.0, 3, 0, 11,
         {"1", "4", "7", "10"}},
        {"negative values, no minus zero", -0.3, 0.3, 0.0, 0.1, 1, 1, 7,
         {"-0.3", "-0.2", "-0.1", "0", "0.1", "0.2", "0.3"}},
        {"a step of zero draws nothing", 0.0, 10.0, 0.0, 0.0, 1, 0, 0, {}},
        {"a step far too fine draws nothing", 0.0, 10.0, 0.0, 1e-6, 1, 0, 0, {}},
    };
    for (const TickCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f;
        // Only the x range of the scale follows the case, and the ticks are read from axis 0.
        f.transform->SetScale({c.min, 0, 0}, {c.max, 10, 10});
        f.axes->SetAxisMax(0, c.max);
        f.axes->SetAxisTics(0, c.origin, c.step, c.perMajor, 0.0, 0.0, c.decimals);
        const std::vector<CAxisTick> ticks = f.axes->GetAxisTicks(0);
        EXPECT_EQ(static_cast<int>(ticks.size()), c.ticks);
        std::vector<std::string> labels;
        for (const CAxisTick& t : ticks)
            if (t.major)
                labels.push_back(t.label);
        EXPECT_EQ(labels, c.labels);
    }
}

TEST(AxisTicks, TextLabelsReplaceNumbersInOrder)
{
    ChartFixture f;
    const char* const texts[] = {"Time", "Pressure"};
    f.axes->SetAxisTics(1, 0.0, 2.5, 2, 0.0, 0.0, 0);
    // Axis 1 runs 0 to 10 with majors at 0, 5 and 10. The two texts replace the first two majors
    // in order, and the third keeps its number.
    f.axes->SetAxisLabels(1, 1, 1, 0, 0, 7, SetRGBD(0, 0, 0, 1), texts, 2);
    std::vector<std::string> labels;
    for (const CAxisTick& t : f.axes->GetAxisTicks(1))
        if (t.major)
            labels.push_back(t.label);
    EXPECT_EQ(labels, (std::vector<std::string>{"Time", "Pressure", "10"}));
}

}  // namespace
