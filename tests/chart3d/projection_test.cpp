/*
 * Checks how CChart3D::ProjectPoint maps chart points to a screen x, y and a depth for a given
 * picture size. Each test builds a ChartFixture, optionally turned by up to three angles, and
 * compares projections against numbers worked out by hand. The expected corners place the
 * fixture's unturned box at 0..10 on every axis, with x to the right, z upwards and y towards the
 * viewer. ExpectCorners runs a whole list of points through one picture size at once.
 */
#include "chart_fixture.h"

#include <gtest/gtest.h>

namespace {

// A chart point and the screen x and y it must land on.
struct CornerCase {
    point3Dtype p;
    double x;
    double y;
};

// Projects every case into a width x height picture and compares both screen coordinates to within
// 1e-9; the trace names the point and size of any case that fails.
void ExpectCorners(const CChart3D& chart, int width, int height, std::initializer_list<CornerCase> cases)
{
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "point (" << c.p.x << ", " << c.p.y << ", " << c.p.z << ") in "
                                        << width << " x " << height);
        const CScreenPoint s = chart.ProjectPoint(c.p, width, height);
        EXPECT_NEAR(s.x, c.x, 1e-9);
        EXPECT_NEAR(s.y, c.y, 1e-9);
    }
}

TEST(Projection, FrontViewFillsThePlotArea)
{
    // The margins follow from the numbers: 52 is 13% of 400 and 22 is 11% of 200. The centre point
    // (5, 3, 5) lands at (200, 100) whatever its y.
    ChartFixture f;
    // 400 x 200: plot area x 52..348, y 22..178; wider than tall, so the x
    // edge is stretched until the front face is the plot area.
    ExpectCorners(*f.chart, 400, 200,
                  {{{0.0, 0.0, 0.0}, 52.0, 178.0},
                   {{10.0, 0.0, 0.0}, 348.0, 178.0},
                   {{0.0, 10.0, 10.0}, 52.0, 22.0},
                   {{10.0, 10.0, 10.0}, 348.0, 22.0},
                   {{5.0, 3.0, 5.0}, 200.0, 100.0}});
    // 200 x 200: plot area 148 wide, 156 tall; no stretch, a centred square.
    ExpectCorners(*f.chart, 200, 200,
                  {{{0.0, 0.0, 0.0}, 26.0, 174.0},
                   {{10.0, 10.0, 10.0}, 174.0, 26.0},
                   {{10.0, 0.0, 0.0}, 174.0, 174.0}});

    // y only moves a point towards the viewer.
    const CScreenPoint back = f.chart->ProjectPoint({2.0, 0.0, 7.0}, 200, 200);
    // A smaller depth means nearer the viewer, so raising y from 0 to 10 must shrink depth while
    // leaving the screen position unchanged.
    const CScreenPoint front = f.chart->ProjectPoint({2.0, 10.0, 7.0}, 200, 200);
    EXPECT_NEAR(back.x, front.x, 1e-9);
    EXPECT_NEAR(back.y, front.y, 1e-9);
    EXPECT_LT(front.depth, back.depth);
}

TEST(Projection, FollowsTheScaleAndTheChartPosition)
{
    ChartFixture f;
    // Each axis now spans its own range. The midpoint (200, 0, 1.5) must land on the centre of the
    // right half, x 300. The 148-pixel square is centred on y 100, giving 26..174.
    f.transform->SetScale({100.0, -5.0, 1.0}, {300.0, 5.0, 2.0});
    f.chart->SetChartPosition(AssignViewR(0.5, 0.0, 1.0, 1.0));
    // Right half of 400 x 200: plot area x 226..374, y 22..178 (no stretch).
    ExpectCorners(*f.chart, 400, 200,
                  {{{100.0, 0.0, 1.0}, 226.0, 174.0},
                   {{300.0, 0.0, 2.0}, 374.0, 26.0},
                   {{200.0, 0.0, 1.5}, 300.0, 100.0}});
}

// Each case pairs a turn with two points and a relation their projections must satisfy. The
// 10-pixel margins demand a clear separation rather than a rounding difference.
TEST(Projection, TurnsFollowTheDocumentedSenses)
{
    struct TurnCase {
        const char* name;
        point3Dtype rotate;
        point3Dtype a;
        point3Dtype b;
        // What must hold between the projections of a and b.
        bool (*holds)(const CScreenPoint& a, const CScreenPoint& b);
    };
    const TurnCase cases[] = {
        {"positive z turn brings the x maximum nearer", {0, 0, 30}, {10, 5, 5}, {0, 5, 5},
         [](const CScreenPoint& a, const CScreenPoint& b) { return a.depth < b.depth && a.x > b.x; }},
        {"z turn of 90 puts the y maximum on the left", {0, 0, 90}, {5, 10, 5}, {5, 0, 5},
         [](const CScreenPoint& a, const CScreenPoint& b) { return a.x < b.x - 10.0; }},
        {"negative x turn looks from above", {-20, 0, 0}, {5, 0, 0}, {5, 10, 0},
         [](const CScreenPoint& a, const CScreenPoint& b) { return a.y < b.y; }},
        {"negative x turn brings the top nearer", {-20, 0, 0}, {5, 5, 10}, {5, 5, 0},
         [](const CScreenPoint& a, const CScreenPoint& b) { return a.depth < b.depth; }},
        {"positive y turn raises the x maximum", {0, 90, 0}, {10, 5, 5}, {0, 5, 5},
         [](const CScreenPoint& a, const CScreenPoint& b) { return a.y < b.y - 10.0 && std::fabs(a.x - b.x) < 1e-6; }},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's three arguments are the turns about x, y and z, in that order.
        ChartFixture f(c.rotate.x, c.rotate.y, c.rotate.z);
        const CScreenPoint a = f.chart->ProjectPoint(c.a, 200, 200);
        const CScreenPoint b = f.chart->ProjectPoint(c.b, 200, 200);
        EXPECT_TRUE(c.holds(a, b)) << "a (" << a.x << ", " << a.y << ", " << a.depth << "), b (" << b.x << ", "
                                   << b.y << ", " << b.depth << ")";
    }
}

TEST(Projection, TurnedBoxStaysInsideThePlotArea)
{
    // The picture is 800 x 400, so the plot area is 0.13 x 800 = 104 to 696 across and 0.11 x 400
    // = 44 to 356 down.
    ChartFixture f(-20.0, 0.0, 20.0);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick 0 or 10 for x, y and z, so the loop visits all eight box
        // corners.
        const CScreenPoint s = f.chart->ProjectPoint({i & 1 ? 10.0 : 0.0, i & 2 ? 10.0 : 0.0, i & 4 ? 10.0 : 0.0},
                                                     800, 400);
        minX = std::min(minX, s.x);
        maxX = std::max(maxX, s.x);
        minY = std::min(minY, s.y);
        maxY = std::max(maxY, s.y);
    }
    // Plot area 104..696 x 44..356; the box touches it on one side pair and
    // is centred.
    EXPECT_GE(minX, 104.0 - 1e-9);
    EXPECT_LE(maxX, 696.0 + 1e-9);
    EXPECT_GE(minY, 44.0 - 1e-9);
    EXPECT_LE(maxY, 356.0 + 1e-9);
    // The box must be as large as fits, so it meets the plot area either on its left and right or
    // on its top and bottom.
    EXPECT_TRUE(std::fabs(minX - 104.0) < 1e-9 || std::fabs(minY - 44.0) < 1e-9);
    EXPECT_NEAR((minX + maxX) / 2.0, 400.0, 1e-9);
    EXPECT_NEAR((minY + maxY) / 2.0, 200.0, 1e-9);
    // The box is drawn wider than deep or tall for the wide picture.
    EXPECT_GT(maxX - minX, 1.5 * (maxY - minY));
}

}  // namespace
