/*
 * Drives a 3-D chart of tissue tension through CTissueChartPort: time along x, compartment index
 * along y and shown tension along z, with each quad coloured by its tension over its column's
 * reference. While a computation runs, step hints feed CollectColumn, which appends one column of
 * kColumnPoints points to the buffers Create allocates; the end of the computation has
 * BuildSurface hand them to Present. When those buffers could not be had, the surface is built
 * from the plan's levels instead. Present skips a surface equal to the last one shown, and keeps a
 * copy that ShowSurfaceOf can show in another instance. Hints reach the chart only after
 * SetUpChart has set m_bChartReady, which needs a view from OnInitialUpdate.
 */
#include "app/tissue3d_logic.h"

#include "app/tissue_view_logic.h"
#include "model/duvra_doc.h"
#include "model/update_hints.h"
#include "platform/app_services.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// OnDraw draws nothing while the template's algorithm equals this.
constexpr int kBubbleModel = 3;

// A tension this low is no loading worth a height on the surface.
constexpr double kLeastShownTension = 0.1;

// The levels' own snapshots give one column a level; each later level adds
// this many columns stepping from the one before.
constexpr int kLevelSubdivisions = 5;

// The least width of the strip a single column is drawn as.
constexpr double kSingleColumnMinutes = 1.0;

const CColor3D kBlack{0.0, 0.0, 0.0, 1.0};
const CColor3D kGrey{0.5, 0.5, 0.5, 1.0};

// A box edge within its limits; one that is not a number (a damaged plan)
// takes the lower limit.
double Limit(double v, double lo, double hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

// Tensions of 0.1 or less draw as 0. BuildSurfaceFromLevels also reads such a 0 in the first
// compartment as a level not yet computed.
double ShownTension(const CTissueLoad& load)
{
    const double total = TotalTension(load);
    return total <= kLeastShownTension ? 0.0 : total;
}

// Where the strip of a single column ends: at the last sample or level of
// the computation, or a little after the column when nothing came later.
double SingleColumnEnd(const CDuvraDoc& doc, double columnTime)
{
    // A column at 20 minutes with a last level at 35 gives 35. With nothing later than 20, the
    // strip ends at 21.
    double end = columnTime;
    if (const CCeilingData* last = doc.Computation().m_Ceilings.GetTail())
        end = std::max(end, last->m_dTime);
    if (const CDescentData* last = doc.GetLastLevel())
        end = std::max(end, last->m_dRunTime);
    return end > columnTime ? end : columnTime + kSingleColumnMinutes;
}

}  // namespace

// Blue through cyan, green and yellow to red, in four equal quarters. A ratio of 0.125 gives (0,
// 0.5, 1), 0.6 gives (0.4, 1, 0), and 1 or more gives full red. A NaN ratio fails every test and
// takes the last branch.
CColor3D TissueRampColour(double ratio)
{
    const double r = ratio;
    if (r >= 1.0)
        return SetRGBD(1.0, 0.0, 0.0, 1.0);
    if (r < 0.25)
        return SetRGBD(0.0, r / 0.25, 1.0, 1.0);
    if (r < 0.5)
        return SetRGBD(0.0, 1.0, 1.0 - (r - 0.25) / 0.25, 1.0);
    if (r < 0.75)
        return SetRGBD((r - 0.5) / 0.25, 1.0, 0.0, 1.0);
    return SetRGBD(1.0, 1.0 - (r - 0.75) / 0.25, 0.0, 1.0);
}

bool AdmitTissueColumn(double time, double lastColumnTime, int columns, double runTime)
{
    // The spacing alone keeps within the buffers only while the sample times
    // stay within the run time of the plan's last level, which during a
    // computation may still be short or not yet computed.
    if (columns >= CTissue3DLogic::kMaxColumns)
        return false;
    // Column k is taken only once the time passes the last column's time and reaches k shares of
    // runTime / kMaxColumns. A run time of 0 leaves only the first of these tests.
    return time > lastColumnTime && columns * (runTime / CTissue3DLogic::kMaxColumns) <= time;
}

// Maps a click's share of the pane onto the total time: x 150 of 600 gives a quarter of it. A
// click at or beyond either edge gives 0, which OnLButtonUp ignores.
double PickTissueTime(double totalTime, int x, int width)
{
    if (width <= 0)
        return 0.0;
    const double share = static_cast<double>(x) / width;
    if (share <= 0.0 || share >= 1.0)
        return 0.0;
    return totalTime * share;
}

// The default picker reads the IgnoreRGBM switch at every pick, not once here.
CTissue3DLogic::CTissue3DLogic(CTissueChartPort& port)
    : m_port(port), m_pick([](const CDuvraDoc& doc, double minutes) {
          return PickTissueFrame(doc, minutes, GetAppServices().GetIgnoreRGBM());
      })
{
}

CTissue3DLogic::~CTissue3DLogic() = default;

bool CTissue3DLogic::Create()
{
    // Both buffers are kept or neither. After a failed allocation the other is freed too, and
    // BuildSurface then takes the path through the levels.
    m_pPoints.reset(new (std::nothrow) point3Dtype[kMaxPoints]);
    m_pColumnRef.reset(new (std::nothrow) double[kMaxColumns]);
    if (!m_pPoints || !m_pColumnRef) {
        m_pPoints.reset();
        m_pColumnRef.reset();
        return false;
    }
    return true;
}

void CTissue3DLogic::OnInitialUpdate()
{
    // Every later chart call waits on this result, through m_bHasView here and through
    // m_bChartReady, which SetUpChart sets only with a view.
    m_bHasView = m_port.CreateChartView();
    SetUpChart();
}

void CTissue3DLogic::SetUpChart()
{
    if (!m_bHasView)
        return;
    m_port.SetViewBkColor(SetRGBD(1.0, 1.0, 1.0, 1.0));
    m_ptMin = {0.0, 0.0, 0.0};
    // This is the box before any plan. SetUpAxes with bounds replaces it once a surface is shown.
    m_ptMax = {50.0, 32.0, 50.0};
    m_port.NewChart3D(m_ptMin, m_ptMax);
    m_port.SetLightPosition(0.0, 1.0, 1.0);
    m_port.SetChartPosition(AssignViewR(0.0, 0.0, 1.0, 1.0));
    m_port.SetFontSize(0.15);
    m_port.SetRotate(-20.0, 0.0, 20.0);
    // Null bounds take fixed tick settings and set no scale.
    SetUpAxes(nullptr, nullptr);

    // Until a plan has been computed the chart shows a flat sheet.
    point3Dtype flat[2 * kColumnPoints];
    // Two columns, at x 0 and 1, with every compartment at height 0, give the chart a surface to
    // show before any plan.
    for (int i = 0; i < 2; ++i)
        for (int c = 0; c < kColumnPoints; ++c)
            flat[i * kColumnPoints + c] = {static_cast<double>(i), static_cast<double>(c), 0.0};
    m_port.NewChartObj();
    m_port.NewPolysurface(flat, 2 * kColumnPoints);
    m_port.DelaunaySurface(1);
    m_port.GetPSNumPolygons();
    m_port.SetPolysurfaceColors(SetRGBD(0.15, 0.15, 1.0, 1.0), SetRGBD(0.5, 0.5, 0.8, 1.0));
    m_port.PolysurfaceChart3D();
    m_port.SetClipping(0);
    m_port.DeletePolysurface();
    // Cleared so that Present draws the next surface even when it equals one shown before this new
    // chart.
    m_bSurfaceShown = false;
    m_bChartReady = true;
}

void CTissue3DLogic::SetUpAxes(const point3Dtype* min, const point3Dtype* max)
{
    if (min == nullptr || max == nullptr) {
        m_port.SetAxisTics(0, 0.0, 5.0, 5, 0.03, 0.05, 2);
        m_port.SetAxisTics(2, 0.0, 5.0, 5, 0.03, 0.05, 0);
        m_port.SetAxisTics(1, 0.0, 5.0, 5, 0.03, 0.05, 3);
    } else {
        // Whatever the data's maxima, time is held to 25 .. 50000 and tension to 6 .. 200, with y
        // fixed from 1 to 32.
        m_ptMin = {0.0, 1.0, 0.0};
        m_ptMax = {Limit(max->x, 25.0, 50000.0), 32.0, Limit(max->z, 6.0, 200.0)};
        m_port.SetAxisMax(0, m_ptMax.x);
        m_port.SetAxisMax(1, m_ptMax.y);
        m_port.SetAxisMax(2, m_ptMax.z);
        // Time ticks fall at the whole-minute part of max / 25: a maximum of 130 gives a tick
        // every 5 minutes.
        m_port.SetScale(m_ptMin, m_ptMax);
        // Whole minutes between time ticks.
        m_port.SetAxisTics(0, 0.0, static_cast<double>(static_cast<long long>(m_ptMax.x / 25.0)), 5, 0.0, 0.0, 5);
        // The y ticks fall every 8 (32 / 4); the tension ticks every fifteenth of its maximum, 0.8
        // for a maximum of 12.
        m_port.SetAxisTics(1, 0.0, m_ptMax.y / 4.0, 2, 0.0, 0.0, 0);
        m_port.SetAxisTics(2, 0.0, m_ptMax.z / 15.0, 3, 0.0, 0.0, 1);
    }
    // The intercepts below read the box just set, whether it is the default box or the fitted one.
    const point3Dtype& lo = m_ptMin;
    const point3Dtype& hi = m_ptMax;
    for (int axis = 0; axis < 3; ++axis)
        m_port.SetAxisColor(axis, kBlack);
    for (int axis = 0; axis < 3; ++axis)
        m_port.SetAxisTicColor(axis, kBlack);
    m_port.SetAxisLabelsSize(0, 1.0);
    m_port.SetAxisLabelsSize(1, 1.0);
    m_port.SetPlaneGrid(0, 1, 1, kBlack, 1.0, 0, 0);
    m_port.SetWallPlane(0, kGrey, kGrey);
    m_port.SetPlaneGrid(1, 1, 1, kBlack, 1.0, 0, 0);
    m_port.SetAxisIntercept(0, hi.y, lo.z);
    m_port.SetAxisLabels(0, 1, 0, 2, 0, 7, kBlack, nullptr, 0);
    m_port.SetAxisIntercept(2, lo.x, hi.y);
    m_port.SetAxisLabels(2, 1, 0, 0, 0, 7, kBlack, nullptr, 0);
    m_port.SetAxisTitleColor(2, kBlack);
    m_port.SetAxisIntercept(1, hi.x, lo.z);
    m_port.SetAxisTicColor(1, kBlack);
    m_port.SetAxisLabels(1, 1, 0, 3, 0, 7, kBlack, nullptr, 0);
}

// The start of a computation arms collection, step hints add columns while it is armed, and the
// end builds the surface and disarms. The listed hints that change nothing return None; any other
// hint asks for a later refresh.
ViewRefresh CTissue3DLogic::OnUpdate(CDuvraDoc& doc, bool fromThisView, long hint, const CHintPayload* payload)
{
    if (fromThisView)
        return ViewRefresh::None;
    switch (hint) {
    case kHintTissueStep:
        if (m_bChartReady && m_bPending) {
            const auto* step = dynamic_cast<const CTissueStep*>(payload);
            // A step without a CTissueStep payload reads the document's own computation.
            CollectColumn(doc, step ? step->m_Run : doc.Computation());
        }
        return ViewRefresh::None;
    case kHintLevelComputed:
    case kHintUnitsChanged:
    case kHintPickedTimeReached:
    case kHintTimePicked:
    case kHintShortTable:
    case kHintLongTable:
    case kHintBailOutTable:
        return ViewRefresh::None;
    case kHintComputationBegins:
        // The picture stays as it is until the computation ends.
        m_bPending = true;
        return ViewRefresh::None;
    case kHintComputationDone: {
        const ViewRefresh refresh = m_bChartReady ? BuildSurface(doc) : ViewRefresh::None;
        // Cleared only after the build, because BuildSurface and BuildSurfaceFromLevels do nothing
        // unless it is set.
        m_bPending = false;
        return refresh;
    }
    default:
        return ViewRefresh::Later;
    }
}

void CTissue3DLogic::CollectColumn(const CDuvraDoc& doc, const CDiveComputation& run)
{
    if (doc.m_bRecalcPending || !m_port.TakeSingleChartObj())
        return;
    const CCeilingData* sample = run.m_Ceilings.IsEmpty() ? nullptr : run.m_Ceilings.GetTail();
    const CDescentData* level = run.m_pCurrentLevel;
    if (!m_pPoints || sample == nullptr || level == nullptr)
        return;
    // The column's time is that of the latest ceiling sample; its tensions are those of the
    // current level.
    const double t = sample->m_dTime;
    // The plan's end as computed so far.
    const CDescentData* last = run.GetLastLevel();
    if (!AdmitTissueColumn(t, m_dLastColumnTime, m_nColumns, last != nullptr ? last->m_dRunTime : 0.0))
        return;

    // The colour reference is the level's inspired inert pressure, never below the surface
    // equilibrium tension.
    m_pColumnRef[m_nColumns] =
        std::max(level->m_dInspiredInert, SurfaceEquilibriumTension(run.m_dSurfacePressure));
    // Columns lie one after another, so column j starts at j × kColumnPoints. ShowSurface relies
    // on this layout.
    point3Dtype* column = &m_pPoints[static_cast<std::size_t>(m_nColumns) * kColumnPoints];
    for (int c = 0; c < kColumnPoints; ++c)
        column[c] = {t, static_cast<double>(c), ShownTension(level->m_Tissue[c])};
    m_nColumns += 1;
    m_nPoints += kColumnPoints;
    m_dLastColumnTime = t;
}

void CTissue3DLogic::ShowSurface(const point3Dtype* points, int count, const double* columnRefs)
{
    m_port.NewPolysurface(points, count);
    // Each quad joins compartments c and c + 1 of columns j and j + 1, so n columns give (n - 1) ×
    // (kColumnPoints - 1) quads. Each quad takes its colour from its first corner over column j's
    // reference.
    const int columns = count / kColumnPoints;
    int index = 0;
    for (int j = 0; j + 1 < columns; ++j) {
        const double ref = columnRefs[j];
        for (int c = 0; c + 1 < kColumnPoints; ++c) {
            const int v = j * kColumnPoints + c;
            const int quad[4] = {v, v + 1, v + kColumnPoints + 1, v + kColumnPoints};
            const CColor3D colour = TissueRampColour(points[v].z / ref);
            m_port.AddPolysurfacePolygon(index++, quad, 4, colour, colour);
        }
    }
}

ViewRefresh CTissue3DLogic::BuildSurface(const CDuvraDoc& doc)
{
    if (!m_pPoints)
        return BuildSurfaceFromLevels(doc);
    // With no column collected, or a last column at time 0, the surface already shown stays.
    if (!m_bPending || m_nPoints == 0 || m_nColumns == 0 || m_dLastColumnTime == 0.0)
        return ViewRefresh::None;
    if (m_nColumns == 1) {
        // One column makes no polygon: a plan that has not surfaced (one
        // sample at the bottom) is drawn as a strip of that column, on to
        // the end of what was computed.
        const double end = SingleColumnEnd(doc, m_dLastColumnTime);
        // The strip's far edge repeats column 0's heights at the time given by SingleColumnEnd.
        for (int c = 0; c < kColumnPoints; ++c)
            m_pPoints[kColumnPoints + c] = {end, m_pPoints[c].y, m_pPoints[c].z};
        m_pColumnRef[1] = m_pColumnRef[0];
        m_nColumns = 2;
        m_nPoints = 2 * kColumnPoints;
    }

    const int points = m_nPoints;
    const int columns = m_nColumns;
    // The counters reset before Present, so the next computation collects from an empty buffer
    // even when the surface is skipped as unchanged.
    m_nPoints = 0;
    m_nColumns = 0;
    m_dLastColumnTime = 0.0;
    // most becomes the box passed to SetUpAxes, which holds its x and z within the axes' limits.
    point3Dtype most{0.0, 0.0, 0.0};
    for (int i = 0; i < points; ++i) {
        most.x = std::max(most.x, m_pPoints[i].x);
        most.y = std::max(most.y, m_pPoints[i].y);
        most.z = std::max(most.z, m_pPoints[i].z);
    }
    return Present(m_pPoints.get(), points, m_pColumnRef.get(), columns, most);
}

ViewRefresh CTissue3DLogic::Present(const point3Dtype* points, int count, const double* columnRefs, int columns,
                                    const point3Dtype& most)
{
    // An identical surface leaves the chart untouched and asks for no refresh.
    if (IsShownSurface(points, count, columnRefs, columns))
        return ViewRefresh::None;
    ShowSurface(points, count, columnRefs);
    m_port.PolysurfaceChart3D();
    m_port.DeletePolysurface();
    m_port.SetClipping(0);
    const point3Dtype least{0.0, 1.0, 0.0};
    SetUpAxes(&least, &most);
    return ViewRefresh::Later;
}

ViewRefresh CTissue3DLogic::ShowSurfaceOf(const CTissue3DLogic& shown)
{
    // Needs another instance that has shown a surface. The copy that instance kept in
    // IsShownSurface is drawn here, unless this instance already shows the same.
    if (!m_bChartReady || !shown.m_bSurfaceShown || !m_port.TakeSingleChartObj())
        return ViewRefresh::None;
    // The box it shows was already held within the axes' limits, which
    // leave it as it is.
    return Present(shown.m_shownPoints.data(), static_cast<int>(shown.m_shownPoints.size()),
                   shown.m_shownRefs.data(), static_cast<int>(shown.m_shownRefs.size()), shown.m_ptMax);
}

bool CTissue3DLogic::IsShownSurface(const point3Dtype* points, int count, const double* columnRefs, int columns)
{
    // Equality is exact, so any change in a point or a reference redraws. A surface that differs
    // replaces the kept copy before it is drawn.
    auto samePoint = [](const point3Dtype& a, const point3Dtype& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    if (m_bSurfaceShown && static_cast<std::size_t>(count) == m_shownPoints.size() &&
        static_cast<std::size_t>(columns) == m_shownRefs.size() &&
        std::equal(points, points + count, m_shownPoints.begin(), samePoint) &&
        std::equal(columnRefs, columnRefs + columns, m_shownRefs.begin()))
        return true;
    m_shownPoints.assign(points, points + count);
    m_shownRefs.assign(columnRefs, columnRefs + columns);
    m_bSurfaceShown = true;
    return false;
}

ViewRefresh CTissue3DLogic::BuildSurfaceFromLevels(const CDuvraDoc& doc)
{
    if (!m_bPending || doc.m_bRecalcPending || !m_port.TakeSingleChartObj())
        return ViewRefresh::None;
    const int levels = doc.GetLevelCount();
    if (levels <= 1)
        return ViewRefresh::None;

    // One reference a column: every point of a column shares its level's
    // (or its two levels') inspired pressure.
    std::vector<point3Dtype> points;
    std::vector<double> refs;
    points.reserve(static_cast<std::size_t>(levels) * kLevelSubdivisions * kColumnPoints);
    refs.reserve(static_cast<std::size_t>(levels) * kLevelSubdivisions);

    const double s0 = SurfaceEquilibriumTension(doc.m_dSurfacePressure);
    double prevTime = 0.0;
    double prevRef = 0.0;
    double prevZ[kColumnPoints] = {};
    double greatestZ = 0.0;
    double lastRunTime = 0.0;
    int walked = 0;
    // Walks at most GetLevelCount levels of m_Levels.
    for (const CDescentData* level : doc.m_Levels) {
        if (walked == levels)
            break;
        const bool first = walked++ == 0;
        const double time = level->m_dRunTime;
        lastRunTime = time;
        const double ref = std::max(level->m_dInspiredInert, s0);
        double z[kColumnPoints];
        for (int c = 0; c < kColumnPoints; ++c)
            z[c] = ShownTension(level->m_Tissue[c]);
        // A level whose fastest compartment holds nothing was never computed.
        if (z[0] == 0.0)
            continue;
        greatestZ = std::max(greatestZ, *std::max_element(z, z + kColumnPoints));
        // The first level gives one column at its own time. Each later level gives
        // kLevelSubdivisions columns spread evenly from the previous level's time to its own, with
        // heights and references interpolated: levels at 10 and 20 minutes give columns at 12, 14,
        // 16, 18 and 20.
        for (int k = 1; k <= kLevelSubdivisions; ++k) {
            if (first && k > 1)
                break;
            const double t = first ? time : prevTime + k * (time - prevTime) / kLevelSubdivisions;
            for (int c = 0; c < kColumnPoints; ++c) {
                const double zc = first ? z[c] : prevZ[c] + k * (z[c] - prevZ[c]) / kLevelSubdivisions;
                points.push_back({t, static_cast<double>(c), zc});
            }
            refs.push_back(first ? ref : prevRef + k * (ref - prevRef) / kLevelSubdivisions);
        }
        prevTime = time;
        prevRef = ref;
        std::copy(z, z + kColumnPoints, prevZ);
    }

    if (refs.size() == 1) {
        // As with the samples: one column is drawn as a strip.
        const double end = SingleColumnEnd(doc, points.front().x);
        for (int c = 0; c < kColumnPoints; ++c)
            points.push_back({end, points[static_cast<std::size_t>(c)].y, points[static_cast<std::size_t>(c)].z});
        refs.push_back(refs.front());
        // The time axis reaches at least to the strip's end.
        lastRunTime = std::max(lastRunTime, end);
    }
    // The box's time is the last walked level's run time and its tension the greatest shown;
    // SetUpAxes then holds both within its limits.
    return Present(points.data(), static_cast<int>(points.size()), refs.data(), static_cast<int>(refs.size()),
                   {lastRunTime, 32.0, greatestZ});
}

bool CTissue3DLogic::OnDraw(const CDuvraDoc& doc, CImageRGB& canvas)
{
    // Returns false, drawing nothing, for that algorithm, without a view, or when the services
    // report no 3-D view.
    if (doc.GetTemplateData()->m_AlgorithmDefaults.m_nAlgorithm == kBubbleModel)
        return false;
    if (!m_bHasView || !GetAppServices().Get3DView())
        return false;
    m_port.DrawViewScreen(canvas);
    return true;
}

void CTissue3DLogic::OnLButtonUp(CDuvraDoc& doc, int x, int width, CDocObserver* self)
{
    // A pane with no width has no time under any click.
    if (width <= 0)
        return;
    const double total = doc.GetTotalTime();
    const double t = PickTissueTime(total, x, width);
    // Also drops a click on a plan whose total time is 0 or less, since no time lies strictly
    // inside it.
    if (!(t > 0.0 && t < total))
        return;
    // Only a frame that was found is broadcast; kHintTimePicked goes out either way.
    if (const std::optional<CTissueFrame> frame = m_pick(doc, t)) {
        const CPickedTissueFrame picked(*frame);
        doc.UpdateAllViews(self, kHintPickedTimeReached, &picked);
    }
    doc.UpdateAllViews(self, kHintTimePicked);
}
