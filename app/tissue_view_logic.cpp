#include "app/tissue_view_logic.h"

#include "app/profile_options.h"
#include "dialogs/number_text.h"
#include "model/duvra_doc.h"
#include "model/update_hints.h"
#include "platform/app_services.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

constexpr WORD kOnGassing = 1;
constexpr WORD kOffGassing = 2;

// Start tensions of N2, He, Ar and Ne at the surface, as fractions of the
// surface pressure.
constexpr double kSurfaceFractions = 0.75 + 5.06625e-06 + 0.0 + 0.0;

constexpr char kWidestTension[] = " 0000.00  ";
constexpr int kNormalWeight = 400;
constexpr int kMarkBoxWidth = 10;
// The white band runs past the window's right edge so that no sliver of an
// earlier picture can show there.
constexpr int kBandOverhang = 10;

// Gases in the order of the compartment table: N2, He, Ar, Ne.
constexpr int kGases = 4;

struct CInertFractions {
    double f[kGases] = {};  // N2, He, Ar, Ne
    double dSum = 0.0;
};

// The level's inert fractions as the computation breathed them (the
// J-factors on, like the step's ambient pressure), scaled up to the whole mix
// so that oxygen and hydrogen count as the inert gases in proportion.
CInertFractions LevelInertFractions(const CDescentData& breathed)
{
    const double fO2 = breathed.m_dFraction[kGasO2];
    double fN2 = breathed.m_dFraction[kGasN2];
    double fHe = breathed.m_dFraction[kGasHe];
    double fNe = breathed.m_dFraction[kGasNe];
    const double fH2 = breathed.m_dFraction[kGasH2];
    double fAr = breathed.m_dFraction[kGasAr];
    CInertFractions out;
    out.dSum = fN2 + fHe + fNe + fAr;
    if (out.dSum > 0.0) {
        const double rest = fO2 + fH2;
        fN2 += rest * fN2 / out.dSum;
        fHe += rest * fHe / out.dSum;
        fNe += rest * fNe / out.dSum;
        fAr += rest * fAr / out.dSum;
    }
    out.f[0] = fN2;
    out.f[1] = fHe;
    out.f[2] = fAr;
    out.f[3] = fNe;
    return out;
}

// The number of dives since the last surface interval of more than a day,
// turned into the conservatism factor of repetitive dives.
double RepetitiveDiveFactor(const CDuvraDoc& doc, const CDiveComputation& run)
{
    if (run.m_nDiveCount <= 0)
        return 1.0;
    int k = 1;
    for (int n = 1; n <= run.m_nDiveCount - 1; ++n) {
        if (doc.GetSurfaceIntervalBeforeDive(static_cast<short>(n)) > 1440.0)
            k = 0;
        k += 1;
    }
    return std::exp((1 - k) / 24.0);
}

double GasWeightedHalfTime(const CTemplateData& tmpl, int compartment, WORD flag, int modifier,
                           const CInertFractions& gas)
{
    if (flag != kOnGassing && flag != kOffGassing)
        return 0.0;
    double sum = 0.0;
    for (int g = 0; g < kGases; ++g) {
        const double h = flag == kOnGassing ? tmpl.GetOnGasHalfTime(compartment, g, modifier)
                                            : tmpl.GetOffGasHalfTime(compartment, g, modifier);
        sum += h * gas.f[g];
    }
    return sum;
}

// The tension the compartment may hold at the ambient pressure of the last
// step, with a and b made more conservative by `factor` in the faster
// compartments.
double ToleratedTension(const CCompartmentTable& table, int compartment, double ambient, double factor,
                        const CInertFractions& gas)
{
    const double* row = table.m_dTable[compartment];
    double sum = 0.0;
    for (int g = 0; g < kGases; ++g) {
        const double halfTime = row[g];
        const double phi = halfTime < 180.0 ? (halfTime - 1.0) * (1.0 - factor) / 179.0 + factor : 1.0;
        const double a = row[CCompartmentTable::kFirstABColumn + 2 * g] * phi;
        const double b = row[CCompartmentTable::kFirstABColumn + 2 * g + 1];
        const double divisor = (1.0 - b) * phi + b;
        const double bAdjusted = divisor != 0.0 ? b / divisor : b;
        if (bAdjusted != 0.0)
            sum += (ambient / bAdjusted + a) * gas.f[g];
    }
    return sum;
}

std::string FormatTension(double bar) { return FormatDouble(" %.2lf  ", bar); }

// Truncates towards zero as a pixel position must; a figure far off the
// screen (a coefficient edited to an extreme, say) stops well short of what
// an int holds.
int Truncate(double v)
{
    constexpr double kFarOff = 1.0e6;
    if (std::isnan(v))
        return 0;
    return static_cast<int>(std::clamp(v, -kFarOff, kFarOff));
}

}  // namespace

LOGFONT TissueLabelFont(int fontPixelHeight) { return MakeArialFont(-fontPixelHeight, kNormalWeight); }

CColour GetTissuePaletteEntry(int index)
{
    if (index < 0 || index >= kTissuePaletteSize)
        throw std::out_of_range("tissue palette index");
    auto c = [](int v) { return static_cast<std::uint8_t>(v); };
    if (index <= 51)
        return {0, c(5 * index), 255};
    if (index <= 102)
        return {0, 255, c(255 - 5 * (index - 52 + 1))};
    if (index <= 153)
        return {c(5 * (index - 103 + 1)), 255, 0};
    return {255, c(255 - 5 * (index - 154 + 1)), 0};
}

double TotalTension(const CTissueLoad& load) { return load.m_dN2 + load.m_dHe + load.m_dAr + load.m_dNe; }

double SurfaceEquilibriumTension(double surfacePressure) { return kSurfaceFractions * surfacePressure; }

CTissueFrame CaptureTissueFrame(const CDuvraDoc& doc, bool ignoreRGBM)
{
    return CaptureTissueFrame(doc, doc.Computation(), ignoreRGBM);
}

CTissueFrame CaptureTissueFrame(const CDuvraDoc& doc, const CDiveComputation& run, bool ignoreRGBM)
{
    CTissueFrame frame;
    frame.nCompartments = std::clamp(doc.GetTissueCount(), 0, kTissueCompartments);
    frame.dSurfaceTension = SurfaceEquilibriumTension(doc.m_dSurfacePressure);
    frame.dTop = std::max(run.m_dInspiredInert, frame.dSurfaceTension);
    for (int c = 0; c < kTissueCompartments; ++c) {
        frame.bands[c].dTension = TotalTension(run.m_Tissue[c]);
        frame.bands[c].wFlag = run.m_wTissueFlag[c];
    }

    const CDescentData* level = run.m_pCurrentLevel;
    if (level == nullptr)
        return frame;
    frame.bHasLevel = true;
    const CTemplateData& tmpl = *doc.GetTemplateData();
    // In the middle of a computation the level is the one being computed;
    // afterwards the plan's, whose computed level holds the mix breathed.
    const CInertFractions gas = LevelInertFractions(doc.GetComputedLevel(*level));
    const double factor =
        ignoreRGBM ? 1.0 : RepetitiveDiveFactor(doc, run) * run.m_dStepLevelFactor * run.m_dStepPhysiologyFactor;
    for (int c = 0; c < frame.nCompartments; ++c) {
        CTissueBandFigures& band = frame.bands[c];
        band.dHalfTime = GasWeightedHalfTime(tmpl, c, band.wFlag, run.m_nStepHalfTimeIndex, gas);
        band.bTolerated = gas.dSum > 0.0;
        if (band.bTolerated)
            band.dTolerated = ToleratedTension(tmpl.m_CompartmentTable, c, run.m_dStepAmbient, factor, gas);
    }
    return frame;
}

namespace {

// The state of the copy's tissue steps, kept until the one that reaches the
// picked time.
class CPickWatch : public CDocObserver {
public:
    CPickWatch(const CDuvraDoc& doc, bool ignoreRGBM) : m_doc(doc), m_bIgnoreRGBM(ignoreRGBM) {}
    void OnUpdate(CDocObserver*, long hint) override
    {
        if (hint == kHintPickedTimeReached && !m_picked)
            m_picked = CaptureTissueFrame(m_doc, m_bIgnoreRGBM);
    }
    std::optional<CTissueFrame> m_picked;

private:
    const CDuvraDoc& m_doc;
    bool m_bIgnoreRGBM;
};

}  // namespace

std::optional<CTissueFrame> PickTissueFrame(const CDuvraDoc& doc, double minutes, bool ignoreRGBM)
{
    const std::unique_ptr<CDuvraDoc> copy = doc.MakeTrialCopy();
    copy->Computation().m_dPickedTime = minutes;
    copy->Computation().m_bShowTissueData = true;
    CPickWatch watch(*copy, ignoreRGBM);
    copy->AddObserver(&watch);
    // The plan's own computation has told the diver what it had to tell.
    CComputationOptions options;
    options.m_bWarnings = false;
    copy->Compute(options);
    copy->RemoveObserver(&watch);
    return watch.m_picked;
}

CTissueDrawing CTissueViewLogic::Layout(const CTissueFrame& frame, int scale, int width, int height,
                                        const ITextMeasure& measure)
{
    CTissueDrawing out;
    const int n = frame.nCompartments;
    if (width <= 0 || height <= 0 || n <= 0)
        return out;

    const double perBand = static_cast<double>(height) / n;
    const int step = perBand > 10.0 ? 1 : perBand > 5.0 ? 2 : perBand > 2.5 ? 4 : 8;
    const int shown = n / step;
    if (shown <= 0)
        return out;
    const int bandHeight = (height - shown) / shown;
    // Each band is drawn one pixel less than its height; below two pixels no
    // band would show and the labels would only pile up over each other.
    if (bandHeight < 2)
        return out;
    const int fontPixelHeight = -(std::min(-bandHeight, -4) + 2);
    const CSize widest = measure.MeasureText(kWidestTension, TissueLabelFont(fontPixelHeight));
    const int labelWidth = widest.cx;
    // No room for a single pixel of bar beside the labels.
    if (labelWidth >= width)
        return out;

    out.nFontPixelHeight = fontPixelHeight;
    out.nLabelWidth = labelWidth;
    out.nTextHeight = widest.cy;
    out.nStep = step;
    out.nBandHeight = bandHeight;
    out.nTopMargin = (height - (bandHeight * shown + shown)) / 2;

    const double s0 = frame.dSurfaceTension;
    const double top = frame.dTop;
    auto xOf = [&](double p) { return labelWidth + Truncate((p - s0) * scale); };
    out.nLineX = xOf(top);
    out.nLineTop = 0;
    out.nLineBottom = height;

    int y = out.nTopMargin;
    for (int c = 0; c < n; c += step, y += bandHeight + 1) {
        const CTissueBandFigures& fig = frame.bands[c];
        CTissueBandDrawing band;
        band.nCompartment = c;
        const int bottom = y + bandHeight - 1;

        double p = fig.dTension;
        double excess = 0.0;
        int colour = 0;
        if (p > top) {
            excess = p - top;
            p = top;
            colour = kTissuePaletteSize - 1;
        } else if (top > s0) {
            colour = std::clamp(Truncate((p - s0) * (kTissuePaletteSize - 1) / (top - s0)), 0, kTissuePaletteSize - 1);
        }

        band.band = {labelWidth, y, width + kBandOverhang, bottom};
        band.tensionRect = {width - labelWidth, bottom - out.nTextHeight, width, bottom};
        band.strTension = FormatTension(p + excess);
        band.bar = {labelWidth, y, xOf(p), bottom};
        band.nColour = colour;
        int markLeft = band.bar.right;
        if (colour == kTissuePaletteSize - 1 && excess > 0.0) {
            band.overflow = {band.bar.right, y, band.bar.right + Truncate(scale * excess), bottom};
            markLeft = band.overflow.right;
        }
        band.markBox = {markLeft, y, markLeft + kMarkBoxWidth, bottom};
        band.strMark = fig.wFlag == kOnGassing ? "+" : fig.wFlag == kOffGassing ? "-" : "";

        if (frame.bHasLevel) {
            band.bLevel = true;
            band.halfTimeRect = {0, bottom - out.nTextHeight, labelWidth, bottom};
            band.strHalfTime = FormatDouble(" %.1lf  ", fig.dHalfTime);
            band.bTolerated = fig.bTolerated;
            if (fig.bTolerated) {
                band.nToleratedX = xOf(fig.dTolerated);
                band.toleratedRect = {band.nToleratedX, y, band.tensionRect.left, bottom};
                band.strTolerated = FormatTension(fig.dTolerated);
            }
        }
        out.bands.push_back(std::move(band));
    }
    return out;
}

void CTissueViewLogic::Capture(const CDuvraDoc& doc, const CDiveComputation& run)
{
    m_frame = CaptureTissueFrame(doc, run, GetAppServices().GetIgnoreRGBM());
}

ViewRefresh CTissueViewLogic::OnUpdate(CDuvraDoc& doc, long hint, const CHintPayload* payload)
{
    switch (hint) {
    case kHintTissueStep:
        if (!doc.Computation().m_bShowTissueData)
            return ViewRefresh::None;
        // Kept at every step, so that a freeze that follows shows this step
        // even when the window was not repainted in between.
        if (const auto* step = dynamic_cast<const CTissueStep*>(payload))
            Capture(doc, step->m_Run);
        else
            Capture(doc, doc.Computation());
        m_bFrozen = false;
        return doc.IsRealTimeGraphicsOn() ? ViewRefresh::Now : ViewRefresh::Later;
    case kHintLevelComputed:
        return ViewRefresh::None;
    case kHintUnitsChanged:
        return doc.Computation().m_bShowTissueData ? ViewRefresh::Now : ViewRefresh::None;
    case kHintPickedTimeReached:
        if (const auto* picked = dynamic_cast<const CPickedTissueFrame*>(payload)) {
            m_frame = picked->m_Frame;
            m_bFrozen = true;
            return ViewRefresh::Now;
        }
        doc.Computation().m_bShowTissueData = false;
        m_bFrozen = m_frame.has_value();
        return ViewRefresh::Now;
    case kHintTimePicked:
        doc.Computation().m_bShowTissueData = true;
        return ViewRefresh::None;
    case kHintComputationBegins:
        m_bFrozen = false;
        return ViewRefresh::Later;
    case kHintShortTable:
    case kHintLongTable:
    case kHintBailOutTable:
    case kHintComputationDone:
    case kHint3DViewSwitched:
        return ViewRefresh::Later;
    default:
        return doc.Computation().m_bShowTissueData ? ViewRefresh::Later : ViewRefresh::None;
    }
}

CTissueDrawing CTissueViewLogic::OnDraw(const CDuvraDoc& doc, int width, int height,
                                        const ITextMeasure& measure)
{
    if (doc.m_bRecalcPending)
        return {};
    if (!m_bFrozen) {
        if (!doc.Computation().m_bShowTissueData)
            return {};
        Capture(doc, doc.Computation());
    }
    CTissueDrawing drawing = Layout(*m_frame, m_nScale, width, height, measure);
    if (!drawing.IsEmpty()) {
        m_nLineTop = drawing.nLineTop;
        m_nLineBottom = drawing.nLineBottom;
        m_nLineX = drawing.nLineX;
    }
    return drawing;
}

void PaintTissueDrawing(const CTissueDrawing& drawing, ICanvas& canvas)
{
    if (drawing.IsEmpty())
        return;
    canvas.SetFont(TissueLabelFont(drawing.nFontPixelHeight));
    canvas.DrawLine({drawing.nLineX, drawing.nLineTop}, {drawing.nLineX, drawing.nLineBottom}, kTissueBlack);
    auto fill = [&](const CRect& r, CColour colour) {
        if (!r.IsEmpty())
            canvas.FillRect(r, colour);
    };
    for (const CTissueBandDrawing& band : drawing.bands) {
        fill(band.band, kTissueWhite);
        fill(band.tensionRect, kTissueWhite);
        canvas.DrawText(band.tensionRect, band.strTension, TextAlign::RightTop);
        if (!band.bar.IsEmpty()) {
            canvas.FillRect(band.bar, GetTissuePaletteEntry(band.nColour));
            canvas.FrameRect(band.bar, kTissueDarkGrey);
        }
        fill(band.overflow, kTissueBlack);
        if (!band.strMark.empty())
            canvas.DrawText(band.markBox, band.strMark, TextAlign::CentreMiddle);
        // The band's white covered the maximum line.
        canvas.DrawLine({drawing.nLineX, band.band.top}, {drawing.nLineX, band.band.bottom}, kTissueBlack);
        if (!band.bLevel)
            continue;
        fill(band.halfTimeRect, kTissueWhite);
        canvas.DrawText(band.halfTimeRect, band.strHalfTime, TextAlign::RightTop);
        if (band.bTolerated) {
            canvas.DrawLine({band.nToleratedX, band.band.top}, {band.nToleratedX, band.band.bottom}, kTissueRed);
            if (!band.toleratedRect.IsEmpty())
                canvas.DrawText(band.toleratedRect, band.strTolerated, TextAlign::LeftTop);
        }
    }
}
