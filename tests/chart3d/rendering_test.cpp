/*
 * Draws whole charts through CChartView3D and inspects the resulting pixels. Most tests build a
 * ChartFixture, hand it quads with Show, render with Draw and read the colour at a projected chart
 * point with At. This covers the background, surfaces copied into chart objects, the shared depth
 * buffer, two-sided colours, Lambert shading, clipping to the box, gap-free filling of fine
 * meshes, the render cache and axis text. The UprightQuad arguments are x from, x to, the y of the
 * plane, z from, z to and the colour.
 */
#include "chart_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

TEST(Background, FillsTheWholeImage)
{
    // The image starts with only its size set. Drawing must size rgb itself, and the colour
    // components 0.2, 0.4 and 0.6 scale by 255 to 51, 102 and 153.
    CChartView3D view(nullptr);
    view.SetViewBkColor(SetRGBD(0.2, 0.4, 0.6, 1.0));
    CImageRGB image;
    image.width = 37;
    image.height = 23;
    view.DrawViewScreen(image);
    ASSERT_EQ(image.rgb.size(), 37u * 23u * 3u);
    EXPECT_EQ(CountPixels(image, {51, 102, 153}), 37 * 23);
}

TEST(Background, ShowsAroundAChartPlacedInPartOfTheView)
{
    ChartFixture f;
    f.view.SetViewBkColor(ToColor(kGreen));
    // The chart occupies only the left half, so in a 200-pixel-wide picture every column from 100
    // onwards must show the view's green background.
    f.chart->SetChartPosition(AssignViewR(0.0, 0.0, 0.5, 1.0));
    f.Show({UprightQuad(0, 10, 5, 0, 10, kRed)});
    const CImageRGB image = f.Draw(200, 100);
    EXPECT_EQ(f.At(image, {5, 5, 5}), kRed);
    for (int y = 0; y < image.height; ++y)
        for (int x = 100; x < image.width; ++x)
            ASSERT_EQ(PixelAt(image, x, y), kGreen) << x << ", " << y;
}

TEST(SurfaceCopy, ChartKeepsDrawingAfterTheSurfaceIsDeleted)
{
    ChartFixture f;
    f.Show({UprightQuad(1, 4, 5, 1, 4, kRed)});  // deletes its polysurface
    const CImageRGB first = f.Draw();
    EXPECT_EQ(f.At(first, {2.5, 5, 2.5}), kRed);
    // Only the copy held by the object can be drawing here, since the surface itself is gone.
    EXPECT_EQ(f.object->GetNumPolygons(), 1);

    // A second surface replaces the first rather than joining it.
    f.Show({UprightQuad(6, 9, 5, 6, 9, kGreen), UprightQuad(6, 9, 5, 1, 4, kGreen)});
    const CImageRGB second = f.Draw();
    EXPECT_EQ(f.At(second, {7.5, 5, 7.5}), kGreen);
    // Where the first quad was drawn, the background now shows through.
    EXPECT_EQ(f.At(second, {2.5, 5, 2.5}), kWhite);
    EXPECT_EQ(CountPixels(second, kRed), 0);
    EXPECT_EQ(f.object->GetNumPolygons(), 2);

    // Passing no surface empties the object, so nothing green is left.
    f.object->PolysurfaceChart3D(nullptr);
    EXPECT_EQ(CountPixels(f.Draw(), kGreen), 0);
}

TEST(DepthBuffer, NearQuadHidesFarQuadWhateverTheOrder)
{
    const Quad farQuad = UprightQuad(1, 9, 2, 1, 9, kRed);   // y = 2, at the back
    const Quad nearQuad = UprightQuad(3, 7, 8, 3, 7, kBlue);  // y = 8, in front
    // Both drawing orders are tried, so the result must come from depth and not from which quad is
    // painted last.
    for (bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near drawn first" : "far drawn first");
        ChartFixture f;
        f.Show(nearFirst ? std::vector<Quad>{nearQuad, farQuad} : std::vector<Quad>{farQuad, nearQuad});
        const CImageRGB image = f.Draw();
        EXPECT_EQ(f.At(image, {5, 5, 5}), kBlue);
        // (2, 5, 2) lies inside the far quad's 1..9 square but outside the near quad's 3..7
        // square.
        EXPECT_EQ(f.At(image, {2, 5, 2}), kRed);  // the far quad's rim around it
    }
}

TEST(DepthBuffer, SeparateObjectsShareOneDepthBuffer)
{
    ChartFixture f;
    f.Show({UprightQuad(3, 7, 8, 3, 7, kBlue)});
    // A second object on the same transform is drawn in a separate pass. The near blue quad still
    // wins, which shows the depth buffer is not cleared between objects.
    CChartObj3D* later = f.chart->NewChartObj(f.transform);
    CPolysurface* surface = ChartFixture::MakeSurface({UprightQuad(1, 9, 2, 1, 9, kRed)});
    later->PolysurfaceChart3D(surface);
    delete surface;
    const CImageRGB image = f.Draw();
    EXPECT_EQ(f.At(image, {5, 5, 5}), kBlue);
    EXPECT_EQ(f.At(image, {2, 5, 2}), kRed);
}

TEST(SurfaceColours, EachSideShowsItsOwnColour)
{
    // The cell order the tissue view uses: first colour on top.
    const Quad flat{{{2, 2, 5}, {2, 8, 5}, {8, 8, 5}, {8, 2, 5}}, kRed, kBlue};
    struct SideCase {
        const char* name;
        double tilt;
        Rgb seen;
    };
    for (const SideCase& c : {SideCase{"from above", -30.0, kRed}, SideCase{"from below", 30.0, kBlue}}) {
        SCOPED_TRACE(c.name);
        ChartFixture f(c.tilt);
        f.Show({flat});
        EXPECT_EQ(f.At(f.Draw(), {5, 5, 5}), c.seen);
    }
}

TEST(SurfaceColours, LatticeFromDelaunaySurfaceHasItsFirstColourOnTop)
{
    ChartFixture f(-30.0);
    // Two rows of 11 points at x 0 and x 10 span a 1 x 10 lattice of cells, hence the 10 that
    // DelaunaySurface must report.
    std::vector<point3Dtype> points;
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c <= 10; ++c)
            points.push_back({i * 10.0, static_cast<double>(c), 5.0});
    auto* surface = new CPolysurface(points.data(), 0, static_cast<int>(points.size()));
    ASSERT_EQ(surface->DelaunaySurface(1), 10);
    surface->SetPolysurfaceColors(ToColor(kGreen), ToColor(kBlue));
    f.object->PolysurfaceChart3D(surface);
    delete surface;
    const CImageRGB image = f.Draw();
    EXPECT_EQ(f.At(image, {5, 5, 5}), kGreen);
    // Viewed from above, the second colour must not appear anywhere.
    EXPECT_EQ(CountPixels(image, kBlue), 0);
}

TEST(Shading, LambertFromTheLightDirection)
{
    struct LightCase {
        const char* name;
        point3Dtype light;
        Rgb seen;
    };
    const Rgb colour{200, 0, 0};
    // The expected colours follow 0.3 ambient plus 0.7 times the cosine between the light and the
    // lit side. At 60 degrees, 200 x (0.3 + 0.35) = 130. Light along the surface or from behind
    // leaves only the ambient 60, and a zero vector turns shading off entirely.
    const LightCase cases[] = {
        {"straight onto the lit side", {0, 0, 1}, {200, 0, 0}},
        {"at 60 degrees", {0, std::sqrt(3.0), 1}, {130, 0, 0}},  // 0.3 + 0.7 * 0.5
        {"grazing", {1, 0, 0}, {60, 0, 0}},                      // ambient only
        {"from the hidden side", {0, 0, -1}, {60, 0, 0}},
        {"no light", {0, 0, 0}, {200, 0, 0}},
    };
    for (const LightCase& c : cases) {
        SCOPED_TRACE(c.name);
        ChartFixture f(-30.0);
        f.chart->SetLightPosition(c.light.x, c.light.y, c.light.z);
        f.Show({{{{2, 2, 5}, {2, 8, 5}, {8, 8, 5}, {8, 2, 5}}, colour, colour}});
        EXPECT_EQ(f.At(f.Draw(), {5, 5, 5}), c.seen);
    }
}

TEST(Clipping, OnlyClippingOffDrawsOutsideTheBox)
{
    for (int clip : {1, 0}) {
        SCOPED_TRACE(clip ? "clipping on" : "clipping off");
        ChartFixture f;
        // At x 11 the quad lies outside the 0..10 box, so it must only show there when clipping is
        // off.
        f.Show({UprightQuad(6, 12, 5, 2, 8, kRed)});  // x runs past the box's 10
        f.object->SetClipping(clip);
        const CImageRGB image = f.Draw();
        EXPECT_EQ(f.At(image, {8, 5, 5}), kRed);
        EXPECT_EQ(f.At(image, {11, 5, 5}), clip ? kWhite : kRed);
    }
}

TEST(Clipping, CutsAQuadCrossingTheBoxAtTheFace)
{
    ChartFixture f;
    f.Show({UprightQuad(6, 14, 5, 2, 8, kRed)});
    const CImageRGB image = f.Draw();
    // Projecting the box's face at x 10 gives the column where the cut must fall: red one pixel
    // inside, background one pixel outside.
    const CScreenPoint edge = f.chart->ProjectPoint({10, 5, 5}, image.width, image.height);
    const int y = static_cast<int>(edge.y);
    EXPECT_EQ(PixelAt(image, static_cast<int>(edge.x) - 1, y), kRed);
    EXPECT_EQ(PixelAt(image, static_cast<int>(edge.x) + 1, y), kWhite);
}

TEST(Rasteriser, FineIrregularMeshLeavesNoGaps)
{
    // Thousands of columns narrower than a pixel, unevenly spaced, as a long
    // dive's samples are.
    ChartFixture f;
    // Columns are jittered by up to 0.45 of their spacing and clamped to 0..10. The seven z rows
    // are uneven, so DelaunaySurface must report 2999 x 6 cells.
    const int columns = 3000, rows = 7;
    const double zs[rows] = {0.0, 0.7, 2.9, 3.0, 6.1, 8.8, 10.0};
    std::vector<point3Dtype> points;
    for (int j = 0; j < columns; ++j) {
        const double x = 10.0 * (j + 0.45 * std::sin(j * 1.7)) / (columns - 1);
        for (double z : zs)
            points.push_back({std::min(10.0, std::max(0.0, x)), 5.0, z});
    }
    CPolysurface surface(points.data(), 0, static_cast<int>(points.size()));
    ASSERT_EQ(surface.DelaunaySurface(1), (columns - 1) * (rows - 1));
    surface.SetPolysurfaceColors(ToColor(kRed), ToColor(kRed));
    f.object->PolysurfaceChart3D(&surface);

    const CImageRGB image = f.Draw();
    const CScreenPoint lo = f.chart->ProjectPoint({0, 5, 0}, image.width, image.height);
    const CScreenPoint hi = f.chart->ProjectPoint({10, 5, 10}, image.width, image.height);
    int gaps = 0;
    // Only the inside of the projected rectangle is scanned, 2 pixels in from each edge, so edge
    // rounding cannot count as a gap.
    for (int y = static_cast<int>(hi.y) + 2; y < static_cast<int>(lo.y) - 2; ++y)
        for (int x = static_cast<int>(lo.x) + 2; x < static_cast<int>(hi.x) - 2; ++x)
            gaps += PixelAt(image, x, y) == kRed ? 0 : 1;
    EXPECT_EQ(gaps, 0);
}

TEST(ImageCache, PaintsAgainOnlyWhenSomethingChanged)
{
    ChartFixture f;
    f.Show({UprightQuad(1, 9, 5, 1, 9, kRed)});
    const CImageRGB first = f.Draw();
    const CImageRGB again = f.Draw();
    // Two draws with nothing changed between them must render once and return the same pixels.
    EXPECT_EQ(f.view.GetRenderCount(), 1u);
    EXPECT_EQ(again.rgb, first.rgb);

    struct Change {
        const char* name;
        std::function<void(ChartFixture&)> apply;
    };
    const Change changes[] = {
        {"background", [](ChartFixture& c) { c.view.SetViewBkColor(ToColor(kGreen)); }},
        {"rotation", [](ChartFixture& c) { c.transform->SetRotate(-10, 0, 10); }},
        {"scale", [](ChartFixture& c) { c.transform->SetScale({0, 0, 0}, {20, 20, 20}); }},
        {"light", [](ChartFixture& c) { c.chart->SetLightPosition(0, 1, 1); }},
        {"chart position", [](ChartFixture& c) { c.chart->SetChartPosition(AssignViewR(0, 0, 0.5, 0.5)); }},
        {"font size", [](ChartFixture& c) { c.chart->SetFontSize(0.3); }},
        {"axis ticks", [](ChartFixture& c) { c.axes->SetAxisTics(0, 0, 1, 5, 0, 0, 0); }},
        {"axis maximum", [](ChartFixture& c) { c.axes->SetAxisMax(2, 8); }},
        {"plane grid", [](ChartFixture& c) { c.axes->SetPlaneGrid(1, 1, 1, ToColor(kBlue), 1, 0, 0); }},
        {"wall", [](ChartFixture& c) { c.axes->SetWallPlane(0, ToColor(kBlue), ToColor(kBlue)); }},
        {"new object", [](ChartFixture& c) { c.chart->NewChartObj(c.transform); }},
        {"surface", [](ChartFixture& c) { c.Show({UprightQuad(2, 3, 5, 2, 3, kBlue)}); }},
        {"clipping", [](ChartFixture& c) { c.object->SetClipping(0); }},
    };
    std::uint64_t renders = f.view.GetRenderCount();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply(f);
        f.Draw();
        // Each change must cause exactly one new render, and drawing again straight afterwards
        // must reuse it.
        EXPECT_EQ(f.view.GetRenderCount(), ++renders);
        f.Draw();
        EXPECT_EQ(f.view.GetRenderCount(), renders);
    }

    // A new picture size alone must also force a render.
    f.Draw(ChartFixture::kWidth + 1, ChartFixture::kHeight);
    EXPECT_EQ(f.view.GetRenderCount(), ++renders);
}

TEST(AxisText, LabelsAndTitlesAreDrawnInTheirColours)
{
    ChartFixture f(-20.0, 0.0, 20.0);
    f.axes->SetAxisTics(0, 0.0, 1.0, 5, 0.0, 0.0, 0);
    f.axes->SetAxisLabels(0, 1, 0, 0, 0, 7, ToColor(kBlue), nullptr, 0);
    f.axes->SetAxisTitle(2, "Tissue Pressure");
    f.axes->SetAxisTitleColor(2, ToColor(kGreen));
    const CImageRGB shown = f.Draw(400, 300);
    // The counts are lower bounds: labels and title must paint at least some pixels in their own
    // colours.
    EXPECT_GT(CountPixels(shown, kBlue), 20);
    EXPECT_GT(CountPixels(shown, kGreen), 50);

    // Switching labels off with the same call and clearing the title must leave no pixel of either
    // colour.
    f.axes->SetAxisLabels(0, 0, 0, 0, 0, 7, ToColor(kBlue), nullptr, 0);
    f.axes->SetAxisTitle(2, "");
    const CImageRGB hidden = f.Draw(400, 300);
    EXPECT_EQ(CountPixels(hidden, kBlue), 0);
    EXPECT_EQ(CountPixels(hidden, kGreen), 0);
}

}  // namespace
