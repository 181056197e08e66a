/*
 * Builds the graph's picture as plain data from the document and a scale. BuildProfilePicture
 * first counts ticks for the client size, and with automatic scaling on it fits the scales to the
 * plan's deepest depth and total time. It then adds the axes, one CLevelShape per level in plan
 * order paired with the level before it, the ceiling points, and the tentative level. Plan minutes
 * and depths in feet become client points through PlanToClient. Kind colours apply only while the
 * document reports a successful computation.
 */
#include "app/profile_picture.h"

#include "model/duvra_doc.h"
#include "model/level_data.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <string>

namespace {

// Kinds not listed here are filled red, the same colour every marker gets after a failed
// computation.
CColour KindColour(WORD kind)
{
    switch (kind) {
    case kLevelUser: return kGraphWhite;
    case kLevelDecoStop: return kGraphBlue;
    case kLevelDefaultRateChange: return kGraphYellow;
    case kLevelDefaultDecoGasChange: return kGraphPaleYellow;
    case kLevelOptimizedGas: return kGraphGray;
    default: return kGraphRed;
    }
}

}  // namespace

CProfileAxes BuildProfileAxes(const CProfileScale& scale, int width, int height, int gray,
                              const CGraphFontMetrics& metrics)
{
    CProfileAxes axes;
    // Only the low eight bits are kept. A gray of 125 gives 125 and a light gray of 145, while 250
    // gives a light gray of 270 & 255 = 14.
    const auto g = static_cast<std::uint8_t>(gray & 255);
    const auto light = static_cast<std::uint8_t>((gray + 20) & 255);
    axes.gray = {g, g, g};
    axes.lightGray = {light, light, light};

    const int orgX = scale.GetOrgX();
    const int orgY = scale.GetOrgY();
    axes.timeBand = {0, 0, width, orgY};
    axes.depthBand = {0, orgY, orgX, height};
    axes.plotArea = {orgX, orgY, width, height};

    const int w = metrics.labelMaxCharWidth;
    const int h = metrics.labelHeight;
    axes.timeTitle = {{width / 2, 0}, LoadResourceString(IDS_TIME), GraphTextAlign::TopCentre};
    // The hit box is four of the widest label characters wide, centred on the title, and one label
    // line tall.
    axes.timeTitleHit = {width / 2 - 2 * w, 0, width / 2 + 2 * w, h};
    axes.depthTitle = LoadResourceString(IDS_DEPTH);
    // For example, a height of 400 and h of 16 give a top of 200 - 8 - 32 = 160.
    const int top = height / 2 - h / 2 - 2 * h;
    const int length = static_cast<int>(axes.depthTitle.size());
    // The text box is half a line tall per character of the title string. A 10-character string
    // with h 16 gives 80 pixels, and the hit box adds 4 pixels above and below.
    axes.depthTitleText = {2, top, 2 + w, top + length * h / 2};
    axes.depthTitleHit = {0, top - 4, 2 + w, top + length * h / 2 + 4};

    // Ticks, grid and labels hang from the axes' crossing, which does not
    // scroll; the labels say where the scrolled plot starts.
    const int ox = orgX - 1;
    const int oy = orgY - 1;
    const int across = width - orgX;
    const int down = height - orgY;
    const int ts = scale.GetTimeSpacing();
    const int ds = scale.GetDepthSpacing();
    auto add = [&axes](CPoint a, CPoint b, CColour c) { axes.lines.push_back({a, b, c}); };

    add({ox, oy}, {ox + across, oy}, kGraphWhite);
    for (int x = 0; x < across; x += ts)
        add({ox + x, oy - 2}, {ox + x, oy - 6}, kGraphWhite);
    // The minor time grid runs every quarter tick, so ts 40 gives a gray line every 10 pixels.
    for (int x = ts / 4; x < across; x += ts / 4)
        add({ox + x, oy + 1}, {ox + x, height}, axes.gray);
    // These are drawn after the quarter lines, so at each full tick the light gray covers the gray
    // line at the same x.
    for (int x = ts; x < across; x += ts)
        add({ox + x, oy + 1}, {ox + x, height}, axes.lightGray);

    add({ox, oy}, {ox, oy + down}, kGraphWhite);
    for (int y = 0; y < down; y += ds)
        add({ox - 2, oy + y}, {ox - 6, oy + y}, kGraphWhite);
    for (int y = ds; y < down; y += ds)
        add({ox + 1, oy + y}, {ox + width, oy + y}, axes.lightGray);

    // The first label is the number of whole ticks scrolled off times the units per tick. A scroll
    // of 100 with ts 40 is 2 ticks, which at 2 minutes per tick gives a first label of 4. Any part
    // tick of scroll is dropped.
    long long label = static_cast<long long>(scale.GetScrollX() / ts) * scale.GetMinutesPerTic();
    for (int x = 0; x < across; x += ts, label += scale.GetMinutesPerTic())
        axes.labels.push_back({{ox + x, oy - 6}, std::to_string(label), GraphTextAlign::BottomCentre});
    label = static_cast<long long>(scale.GetScrollY() / ds) * scale.GetDepthPerTic();
    for (int y = 0; y < down; y += ds, label += scale.GetDepthPerTic())
        axes.labels.push_back(
            {{ox - 8, oy + y - metrics.scaleHeight / 2}, std::to_string(label), GraphTextAlign::TopRight});
    return axes;
}

double ShownDepthFeet(const CDuvraDoc& doc, const CDescentData& level) { return InFeet(doc.GetShownDepth(level)); }

double ArrivalTime(const CDuvraDoc& doc, const CDescentData& level)
{
    // The run time marks when the level ends, so subtracting the computed stay gives the arrival.
    // For example, a run time of 25 with a stay of 5 gives 20.
    return level.m_dRunTime - doc.GetComputedLevel(level).m_dStayTime;
}

CLevelShape BuildLevelShape(const CDuvraDoc& doc, const CProfileScale& scale, const CDescentData& level,
                            const CDescentData* previous, int gray)
{
    CLevelShape shape;
    const double depth = ShownDepthFeet(doc, level);
    shape.centre = scale.PlanToClient(ArrivalTime(doc, level), depth);
    const bool surface = level.IsAtSurface();
    shape.radius = surface ? 10 : 5;
    const bool computed = doc.IsComputationOK();
    // The first level and every surface level are green, whether or not the computation succeeded.
    if (!previous || surface)
        shape.fill = kGraphGreen;
    else
        shape.fill = computed ? KindColour(level.m_wKind) : kGraphRed;
    // The travel line starts at the previous level's run time, where it ends, and reaches this
    // level's arrival point.
    if (previous && computed)
        shape.travel = CGraphLine{scale.PlanToClient(previous->m_dRunTime, ShownDepthFeet(doc, *previous)),
                                  shape.centre, kGraphWhite};
    // The stay line runs at the same depth from arrival to run time, and only when the level's own
    // stay is nonzero.
    if (level.m_dStayTime != 0.0 && computed)
        shape.stay = CGraphLine{shape.centre, scale.PlanToClient(level.m_dRunTime, depth), kGraphWhite};
    const auto g = static_cast<std::uint8_t>(gray & 255);
    shape.rim = {g, g, g};
    return shape;
}

CProfilePicture BuildProfilePicture(const CDuvraDoc& doc, CProfileScale& scale, int width, int height, int gray,
                                    const CGraphFontMetrics& metrics, const CDescentData* tentative,
                                    const CDescentData* tentativePrevious)
{
    CProfilePicture picture;
    scale.CountTicks(width, height);
    if (scale.IsAutoScale())
        picture.bScaleChanged = scale.AutoScale(doc.GetMaxDepthIn(scale.IsMetric() ? 1 : 0), doc.GetTotalTime());
    picture.axes = BuildProfileAxes(scale, width, height, gray, metrics);

    const CDescentData* previous = nullptr;
    for (const CDescentData* level : doc.m_Levels) {
        picture.levels.push_back(BuildLevelShape(doc, scale, *level, previous, gray));
        previous = level;
    }
    // Ceiling points are joined in the computation's order into one polyline.
    for (const CCeilingData* ceiling : doc.Computation().m_Ceilings)
        picture.ceiling.push_back(scale.PlanToClient(ceiling->m_dTime, InFeet(ceiling->m_Depth)));
    if (tentative)
        picture.tentative = BuildLevelShape(doc, scale, *tentative, tentativePrevious, gray);
    return picture;
}
