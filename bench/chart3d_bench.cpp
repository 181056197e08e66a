/*
 * Benchmarks the 3D chart on a tissue-style surface. TissuePoints makes a grid of points,
 * TissueSurface joins them into coloured quads, and TissueChart sets up a view with axes and one
 * chart object holding that surface. The three benchmarks time full repaints, repaints of an
 * unchanged view, and rebuilding the surface on an existing object.
 */
#include "chart3d/chart3d.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// A tissue surface as the 3D tissue view builds it: columns of 32
// compartment tensions over time, one quad per cell, coloured by the ratio
// to a reference pressure.
std::vector<point3Dtype> TissuePoints(int columns)
{
    std::vector<point3Dtype> points;
    points.reserve(static_cast<std::size_t>(columns) * 32);
    for (int j = 0; j < columns; ++j) {
        // Time runs evenly from 0 to 120 across the columns, so `columns` must be at least 2; with
        // 2000 columns, j = 1999 gives 120.
        const double t = 120.0 * j / (columns - 1);
        for (int c = 0; c < 32; ++c) {
            // The half-time grows by 17% per compartment: 4 for c = 0 and about 520 for c = 31.
            const double half = 4.0 * std::pow(1.17, c);
            // z starts at 1 when t is 0, and the two factors keep it below 5.
            points.push_back({t, static_cast<double>(c), 1.0 + 4.0 * (1.0 - std::exp(-t / half)) * std::exp(-t / 200.0)});
        }
    }
    return points;
}

std::unique_ptr<CPolysurface> TissueSurface(const std::vector<point3Dtype>& points)
{
    auto surface = std::make_unique<CPolysurface>(points.data(), 0, static_cast<int>(points.size()));
    int polygon = 0;
    // Each quad reaches one column and one compartment further, so j stops one column short and c
    // stops at 30, the last of the 32.
    for (int j = 0; j <= static_cast<int>(points.size()) / 32 - 2; ++j) {
        for (int c = 0; c <= 30; ++c) {
            // Corners go c and c+1 in column j, then c+1 and c in column j+1 (the +33 and +32
            // offsets), tracing the cell's rim in order.
            const int v[4] = {j * 32 + c, j * 32 + c + 1, j * 32 + c + 33, j * 32 + c + 32};
            // z / 5 gives r from 0.2 to just under 1, so a cell turns redder and less green as
            // tension rises.
            const double r = points[static_cast<std::size_t>(v[0])].z / 5.0;
            const CColor3D colour = SetRGBD(r, 1.0 - r, 0.5, 1.0);
            surface->AddPolysurfacePolygon(polygon++, v, 4, colour, colour);
        }
    }
    return surface;
}

struct TissueChart {
    CChartView3D view{nullptr};
    CTransform3D* transform = nullptr;
    CAxes3D* axes = nullptr;
    CChart3D* chart = nullptr;

    explicit TissueChart(int columns)
    {
        const std::vector<point3Dtype> points = TissuePoints(columns);
        // transform and axes start null and are set through this call; the lines below use them.
        chart = view.NewChart3D({0, 1, 0}, {120, 32, 6}, transform, axes);
        chart->SetLightPosition(0.0, 1.0, 1.0);
        chart->SetFontSize(0.15);
        transform->SetRotate(-20.0, 0.0, 20.0);
        axes->SetAxisTics(0, 0.0, 4.0, 5, 0.0, 0.0, 5);
        axes->SetAxisTics(1, 0.0, 8.0, 2, 0.0, 0.0, 0);
        axes->SetAxisTics(2, 0.0, 0.4, 3, 0.0, 0.0, 1);
        axes->SetPlaneGrid(0, 1, 1, SetRGBD(0, 0, 0, 1), 1.0, 0, 0);
        axes->SetWallPlane(0, SetRGBD(0.5, 0.5, 0.5, 1), SetRGBD(0.5, 0.5, 0.5, 1));
        axes->SetPlaneGrid(1, 1, 1, SetRGBD(0, 0, 0, 1), 1.0, 0, 0);
        CChartObj3D* object = chart->NewChartObj(transform);
        object->PolysurfaceChart3D(TissueSurface(points).get());
        object->SetClipping(0);
    }
};

// A full repaint of an 800 x 400 pane; the colour change defeats the cache.
void BM_Chart3DRender(benchmark::State& state)
{
    TissueChart chart(static_cast<int>(state.range(0)));
    CImageRGB image;
    image.width = 800;
    image.height = 400;
    bool flip = false;
    for (auto _ : state) {
        // The blue channel alternates between 1.0 and 0.99, so consecutive draws never see the
        // same view.
        chart.view.SetViewBkColor(SetRGBD(1.0, 1.0, flip ? 0.99 : 1.0, 1.0));
        flip = !flip;
        chart.view.DrawViewScreen(image);
        benchmark::DoNotOptimize(image.rgb.data());
    }
    // Each iteration draws (columns - 1) * 31 quads; with 2000 columns that is 61,969.
    state.SetItemsProcessed(state.iterations() * (state.range(0) - 1) * 31);
}
BENCHMARK(BM_Chart3DRender)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// What a paint costs when nothing changed.
void BM_Chart3DCachedDraw(benchmark::State& state)
{
    TissueChart chart(20000);
    CImageRGB image;
    image.width = 800;
    image.height = 400;
    for (auto _ : state) {
        chart.view.DrawViewScreen(image);
        benchmark::DoNotOptimize(image.rgb.data());
    }
}
BENCHMARK(BM_Chart3DCachedDraw)->Unit(benchmark::kMicrosecond);

// The end of a computation: building the polysurface and handing it over.
void BM_Chart3DBuildSurface(benchmark::State& state)
{
    const std::vector<point3Dtype> points = TissuePoints(static_cast<int>(state.range(0)));
    // The two-column chart only supplies an object whose surface each iteration replaces with one
    // built from state.range(0) columns.
    TissueChart chart(2);
    CChartObj3D* object = chart.chart->GetFirstChartObj();
    for (auto _ : state) {
        object->PolysurfaceChart3D(TissueSurface(points).get());
        benchmark::DoNotOptimize(object->GetNumPolygons());
    }
}
BENCHMARK(BM_Chart3DBuildSurface)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
