#pragma once
// CTissue3DView without its window. While a plan is computed it collects, at
// each new ceiling-sample time, the total tensions of the 32 compartments as
// one column; when the computation ends the columns become a surface over
// time, compartment and tension, coloured by each tension's share of the
// column's inspired pressure. A computation that ends with the surface
// already shown leaves the chart, and so its picture, as it is. A click
// picks a time: the plan is computed again up to that moment, where the 2D
// tissue view stays.
//
// The chart is driven through a CTissueChartPort; the window forwards its
// creation, hints, paints and clicks here.

#include "app/tissue_chart_port.h"
#include "app/tissue_view_logic.h"
#include "app/view_refresh.h"
#include "chart3d/types.h"

#include <functional>
#include <memory>
#include <vector>

class CDiveComputation;
class CDuvraDoc;
class CDocObserver;

// Colour of a tension that is `ratio` of its column's reference pressure:
// blue at 0 through cyan, green and yellow to red at 1 and above.
CColor3D TissueRampColour(double ratio);

// Whether a sample at `time` adds a column, given the time of the last
// column, the columns so far and the run time of the plan's last level: at
// most 20,000 columns, spread over the run time.
bool AdmitTissueColumn(double time, double lastColumnTime, int columns, double runTime);

// The time a click at `x` in a pane `width` pixels wide picks in a plan of
// `totalTime` minutes; 0.0 for no time.
double PickTissueTime(double totalTime, int x, int width);

class CTissue3DLogic {
public:
    static constexpr int kColumnPoints = 32;
    static constexpr int kMaxColumns = 20000;
    static constexpr int kMaxPoints = kColumnPoints * kMaxColumns;

    // The port outlives the logic.
    explicit CTissue3DLogic(CTissueChartPort& port);
    ~CTissue3DLogic();
    CTissue3DLogic(const CTissue3DLogic&) = delete;
    CTissue3DLogic& operator=(const CTissue3DLogic&) = delete;

    // The window is being made. Takes the sample buffers once, so that a
    // long computation never allocates per sample; false when they could
    // not be had, and the surface is then built from the levels' snapshots.
    bool Create();
    // The window is going: nothing more is drawn into the chart.
    void DestroyWindow() { m_bChartReady = false; }
    // Makes the chart view and sets the chart up with a flat surface.
    void OnInitialUpdate();

    // Shows the surface `shown` (the logic of another window on the same
    // plan) shows, with its box: a new window of a plan starts with the
    // picture of the plan's other windows, with no computation. Nothing
    // changes when `shown` has no computed surface on show.
    ViewRefresh ShowSurfaceOf(const CTissue3DLogic& shown);

    // `fromThisView`: the hint was sent by this view's own window.
    // `payload` is the hint's (a CTissueStep for the steps of a computation).
    ViewRefresh OnUpdate(CDuvraDoc& doc, bool fromThisView, long hint, const CHintPayload* payload = nullptr);
    // Paints the chart into `canvas`; false when the pane shows only its
    // background (the bubble model, the 3D view switched off, no chart).
    bool OnDraw(const CDuvraDoc& doc, CImageRGB& canvas);
    // A left click at client x in a pane of client width `width`: a copy of
    // the plan is computed up to the time picked, and the 2D view is handed
    // the compartment state there (kHintPickedTimeReached with the frame),
    // then kHintTimePicked. The plan, its surface and its other views are
    // left as they are. `self` is the window's observer, named as the sender
    // of both hints.
    void OnLButtonUp(CDuvraDoc& doc, int x, int width, CDocObserver* self);

    // How the state at a picked time is found; PickTissueFrame unless
    // replaced.
    using Pick = std::function<std::optional<CTissueFrame>(const CDuvraDoc&, double minutes)>;
    void SetPick(Pick pick) { m_pick = std::move(pick); }

    bool HasBuffers() const { return m_pPoints != nullptr; }
    bool IsChartReady() const { return m_bChartReady; }
    bool IsPending() const { return m_bPending; }
    int GetColumnCount() const { return m_nColumns; }
    int GetPointCount() const { return m_nPoints; }
    double GetLastColumnTime() const { return m_dLastColumnTime; }
    // The chart's current box.
    const point3Dtype& GetBoxMin() const { return m_ptMin; }
    const point3Dtype& GetBoxMax() const { return m_ptMax; }

private:
    void SetUpChart();
    // Without a box the first set-up's ticks; with one, the box forced into
    // its limits first and kept.
    void SetUpAxes(const point3Dtype* min, const point3Dtype* max);
    void CollectColumn(const CDuvraDoc& doc, const CDiveComputation& run);
    ViewRefresh BuildSurface(const CDuvraDoc& doc);
    ViewRefresh BuildSurfaceFromLevels(const CDuvraDoc& doc);
    // The surface of `count` points in `columns` columns to the chart, with
    // axes up to `most`, unless the chart shows it already.
    ViewRefresh Present(const point3Dtype* points, int count, const double* columnRefs, int columns,
                        const point3Dtype& most);
    // The quads between neighbouring columns, coloured by the left column's
    // reference pressure; then the surface goes to the chart.
    void ShowSurface(const point3Dtype* points, int count, const double* columnRefs);
    // True when the chart shows this very surface already (a computation
    // that changed nothing): the picture is kept as it is. Otherwise the
    // surface is remembered as the one about to be shown.
    bool IsShownSurface(const point3Dtype* points, int count, const double* columnRefs, int columns);

    CTissueChartPort& m_port;
    bool m_bHasView = false;
    bool m_bChartReady = false;
    bool m_bPending = false;
    point3Dtype m_ptMin{0.0, 0.0, 0.0};
    point3Dtype m_ptMax{0.0, 0.0, 0.0};
    std::unique_ptr<point3Dtype[]> m_pPoints;
    std::unique_ptr<double[]> m_pColumnRef;
    double m_dLastColumnTime = 0.0;
    int m_nPoints = 0;
    int m_nColumns = 0;
    Pick m_pick;
    // The surface the chart shows, as it was given to it.
    bool m_bSurfaceShown = false;
    std::vector<point3Dtype> m_shownPoints;
    std::vector<double> m_shownRefs;
};
