#pragma once
// CTissueView without its window: one horizontal band per compartment with
// the tension as a coloured bar and a number, the on- or off-gassing mark,
// and for the gas of the current level the compartment's half-time and its
// tolerated tension as a red tick.
//
// The window forwards its update hints and paint requests here and paints
// the CTissueDrawing it gets back through PaintTissueDrawing. Everything it
// paints comes from a frame of figures the logic keeps, so that a view frozen
// at a time picked in the 3D view keeps showing that moment however often
// the window is exposed: nothing is left on screen between paints.

#include "app/view_refresh.h"
#include "draw/canvas.h"
#include "model/descent_data.h"
#include "model/tissue_load.h"
#include "platform/document.h"
#include "platform/types.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class CDiveComputation;
class CDuvraDoc;

inline constexpr CColour kTissueWhite{255, 255, 255};
inline constexpr CColour kTissueBlack{0, 0, 0};
inline constexpr CColour kTissueDarkGrey{64, 64, 64};
inline constexpr CColour kTissueRed{255, 0, 0};

// The bar colours: blue through cyan, green and yellow to red. Index 0 is
// pure blue, 204 pure red.
inline constexpr int kTissuePaletteSize = 205;
// Index outside 0..204: std::out_of_range.
CColour GetTissuePaletteEntry(int index);

// Total inert-gas tension of a compartment, N2 + He + Ar + Ne.
double TotalTension(const CTissueLoad& load);
// The total tension of a compartment at rest at the surface: the start
// tensions of the four gases summed, times the surface pressure.
double SurfaceEquilibriumTension(double surfacePressure);

// One compartment's figures as the view shows them.
struct CTissueBandFigures {
    double dTension = 0.0;  // bar
    WORD wFlag = 0;         // 1 on-gassing, 2 off-gassing
    // For the current level's gas; meaningful only with a current level.
    double dHalfTime = 0.0;  // minutes
    bool bTolerated = false;  // the gas holds some inert gas
    double dTolerated = 0.0;  // bar
};

// What the view shows, taken from the document at one moment. The level's
// gas is copied in as figures because the levels themselves are replaced by
// the next computation.
struct CTissueFrame {
    int nCompartments = 0;
    double dSurfaceTension = 0.0;  // left end of every bar
    double dTop = 0.0;             // maximum line; never below dSurfaceTension
    bool bHasLevel = false;
    std::array<CTissueBandFigures, kTissueCompartments> bands{};
};

// Reads the compartment state of `run` (the document's computation, while it
// runs or as it ended), its current level's gas as the document's computed
// plan holds it and the template's coefficients. `ignoreRGBM` takes the
// table's a and b values as they stand for the tolerated tension. Without
// `run`, the document's computation.
CTissueFrame CaptureTissueFrame(const CDuvraDoc& doc, const CDiveComputation& run, bool ignoreRGBM);
CTissueFrame CaptureTissueFrame(const CDuvraDoc& doc, bool ignoreRGBM);

// The compartment state at `minutes` into the plan: a copy of the plan is
// computed (showing nothing) and its state taken at the tissue step that
// reaches that time. None when the computation shows no tissue steps (the
// bubble model) or never reaches the time. The plan is left as it is.
std::optional<CTissueFrame> PickTissueFrame(const CDuvraDoc& doc, double minutes, bool ignoreRGBM);

// What a pick in the 3D view hands the 2D view with kHintPickedTimeReached.
struct CPickedTissueFrame : CHintPayload {
    explicit CPickedTissueFrame(const CTissueFrame& frame) : m_Frame(frame) {}
    CTissueFrame m_Frame;
};

// ---- drawing ----

struct CTissueBandDrawing {
    int nCompartment = 0;
    CRect band;  // white, on to a little past the pane's right edge
    // White, the label right-aligned at its top: a column as wide as the
    // labels at the pane's right edge, so that no digit falls outside it.
    CRect tensionRect;
    std::string strTension;
    CRect bar;  // palette colour, framed dark grey; empty below the surface tension
    int nColour = 0;  // palette index
    CRect overflow;  // black; empty unless the tension is above the maximum
    CRect markBox;  // the mark centred in it
    std::string strMark;  // "+", "-" or empty
    // Only with a current level:
    bool bLevel = false;
    CRect halfTimeRect;  // white, the label right-aligned at its top
    std::string strHalfTime;
    bool bTolerated = false;
    int nToleratedX = 0;  // red line from band.top to band.bottom
    // The label, left-aligned from the line and cut short of the tension
    // column; empty when the line stands in that column.
    CRect toleratedRect;
    std::string strTolerated;
};

struct CTissueDrawing {
    // Nothing to draw beyond the window's white background.
    bool IsEmpty() const { return bands.empty(); }

    // The label font: "Arial", normal weight, with this character height
    // in pixels (the logical font height is its negative).
    int nFontPixelHeight = 0;
    int nLabelWidth = 0;  // where the bars start
    int nTextHeight = 0;  // one line of label text
    int nStep = 0;        // every nStep-th compartment is drawn
    int nBandHeight = 0;  // band pitch less the one-pixel gap
    int nTopMargin = 0;
    // The maximum line, black, across the whole pane.
    int nLineX = 0;
    int nLineTop = 0;
    int nLineBottom = 0;
    std::vector<CTissueBandDrawing> bands;
};

// The label font: "Arial", normal weight, with this character height in
// pixels.
LOGFONT TissueLabelFont(int fontPixelHeight);

// Paints a drawing over the window's white background, band by band in the
// order the bands overlap: a long bar covers the tension label, the level's
// labels come last. Empty rectangles are skipped.
void PaintTissueDrawing(const CTissueDrawing& drawing, ICanvas& canvas);

// ---- the view ----

class CTissueViewLogic {
public:
    static constexpr int kDefaultScale = 30;  // pixels per bar of tension

    // A document hint. kHintTissueStep keeps the step's figures;
    // kHintPickedTimeReached freezes the view on them, or on the picked frame
    // it carries, until the next computation starts (kHintComputationBegins)
    // or tissue steps are shown again (kHintTissueStep).
    // kHintPickedTimeReached without a frame clears the document's
    // m_bShowTissueData, kHintTimePicked sets it.
    ViewRefresh OnUpdate(CDuvraDoc& doc, long hint, const CHintPayload* payload = nullptr);

    // The picture for a window of this size. Empty while the plan awaits
    // its computation, while the tissue data is hidden and nothing is
    // frozen, and in a pane too small for one band of at least a pixel or
    // for any bar beside the labels. The window takes no input while it
    // shows tissue data.
    CTissueDrawing OnDraw(const CDuvraDoc& doc, int width, int height, const ITextMeasure& measure);

    // The Tissue Scaling commands; the window then repaints.
    void SetScale(int pixelsPerBar) { m_nScale = pixelsPerBar; }
    int GetScale() const { return m_nScale; }

    bool IsFrozen() const { return m_bFrozen; }
    const std::optional<CTissueFrame>& GetFrame() const { return m_frame; }

    // Where the last non-empty paint drew the maximum line.
    int GetLineTop() const { return m_nLineTop; }
    int GetLineBottom() const { return m_nLineBottom; }
    int GetLineX() const { return m_nLineX; }

    // The layout of a frame in a pane of this size; empty when the pane is
    // too small.
    static CTissueDrawing Layout(const CTissueFrame& frame, int scale, int width, int height,
                                 const ITextMeasure& measure);

private:
    void Capture(const CDuvraDoc& doc, const CDiveComputation& run);

    int m_nLineTop = 0;
    int m_nLineBottom = 0;
    int m_nLineX = 0;
    int m_nScale = kDefaultScale;
    bool m_bFrozen = false;
    std::optional<CTissueFrame> m_frame;
};
