#pragma once
// What the profile graph paints, as data: the axis bands with their ticks,
// grid and labels, one marker per level with its travel and stay lines, the
// ceiling curve, and the level being placed or dragged. The window paints
// exactly this on every paint, so nothing depends on pixels left on screen.
// All points are client coordinates.

#include "app/profile_scale.h"
#include "draw/geometry.h"

#include <optional>
#include <string>
#include <vector>

class CDescentData;
class CDuvraDoc;

inline constexpr CColour kGraphWhite{255, 255, 255};
inline constexpr CColour kGraphGreen{0, 255, 0};
inline constexpr CColour kGraphBlue{0, 0, 255};
inline constexpr CColour kGraphYellow{255, 255, 0};
inline constexpr CColour kGraphPaleYellow{255, 255, 128};
inline constexpr CColour kGraphGray{128, 128, 128};
inline constexpr CColour kGraphRed{255, 0, 0};
inline constexpr CColour kGraphBlack{0, 0, 0};

struct CGraphLine {
    CPoint from;
    CPoint to;
    CColour colour;
};

enum class GraphTextAlign { TopCentre, BottomCentre, TopRight };

struct CGraphText {
    CPoint at;
    std::string text;
    GraphTextAlign align = GraphTextAlign::TopCentre;
};

// One level: its marker (a filled circle with a gray rim), the travel line
// from the level before and the stay line. Lines are absent after a failed
// computation.
struct CLevelShape {
    CPoint centre;
    int radius = 5;  // 5: an 11-pixel circle; 10 at the surface
    CColour fill;
    CColour rim;
    std::optional<CGraphLine> travel;
    std::optional<CGraphLine> stay;
};

// Sizes of the two fonts, measured with MeasureGraphFonts.
struct CGraphFontMetrics {
    int labelHeight = 16;        // "TIME" and "DEPTH"
    int labelMaxCharWidth = 12;
    int scaleHeight = 12;        // the numbers of the scales
};

struct CProfileAxes {
    CColour gray;       // bands and minor grid
    CColour lightGray;  // major grid
    CRect timeBand;     // the band along the top
    CRect depthBand;    // the band down the left
    CRect plotArea;     // black; levels and ceilings are clipped to it
    CGraphText timeTitle;
    // The five letters of "DEPTH", one under the other, top-centred in this
    // rectangle.
    CRect depthTitleText;
    std::string depthTitle;
    // Where a click on a title zooms that axis.
    CRect timeTitleHit;
    CRect depthTitleHit;
    std::vector<CGraphLine> lines;  // axes, ticks and grid, in drawing order
    std::vector<CGraphText> labels;
};

// The bands, the grid and the labels for a client area of `width` x
// `height`. The plot area stays black: the bands are filled only where they
// are, so the quarter-tick time grid shows in it.
CProfileAxes BuildProfileAxes(const CProfileScale& scale, int width, int height, int gray,
                              const CGraphFontMetrics& metrics);

// The depth a level is drawn at, in feet (CDuvraDoc::GetShownDepth): the
// diver's waypoint's as entered, every other level's as computed.
double ShownDepthFeet(const CDuvraDoc& doc, const CDescentData& level);
// When the diver reaches the level, minutes into the plan: the computation's
// figure, the stay it breathed (J-factor included) before its run time.
double ArrivalTime(const CDuvraDoc& doc, const CDescentData& level);

// How `level` is drawn after `previous` (null for the first level).
CLevelShape BuildLevelShape(const CDuvraDoc& doc, const CProfileScale& scale, const CDescentData& level,
                            const CDescentData* previous, int gray);

struct CProfilePicture {
    CProfileAxes axes;
    std::vector<CLevelShape> levels;
    std::vector<CPoint> ceiling;  // one polyline, red
    // The level being placed or dragged, drawn last.
    std::optional<CLevelShape> tentative;
    // Automatic scaling changed a scale for this picture: the window updates
    // its scroll range and scrolls to the start.
    bool bScaleChanged = false;
};

// The whole picture for a client area of `width` x `height`. The ticks are
// counted for that size first and, with automatic scaling on, the scales
// fitted to the plan. `tentative` is drawn after `tentativePrevious`.
CProfilePicture BuildProfilePicture(const CDuvraDoc& doc, CProfileScale& scale, int width, int height, int gray,
                                    const CGraphFontMetrics& metrics, const CDescentData* tentative = nullptr,
                                    const CDescentData* tentativePrevious = nullptr);
