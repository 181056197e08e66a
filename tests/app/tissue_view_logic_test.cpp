#include "app/tissue_view_logic.h"

#include "tests/app/tissue_test_support.h"
#include "tests/draw/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Six pixels a character (CFixedMeasure): the label column is 60 pixels wide.
constexpr int kW = 60;

// A frame of n compartments at `tension` bar, surface tension 1 bar, top 3 bar.
CTissueFrame MakeFrame(int n, double tension = 2.0, double top = 3.0)
{
    CTissueFrame frame;
    frame.nCompartments = n;
    frame.dSurfaceTension = 1.0;
    frame.dTop = top;
    for (CTissueBandFigures& band : frame.bands)
        band.dTension = tension;
    return frame;
}

CTissueDrawing LayOut(const CTissueFrame& frame, int width, int height, int scale = 30)
{
    return CTissueViewLogic::Layout(frame, scale, width, height, CFixedMeasure());
}

// ---- palette ----

TEST(TissuePalette, RunsFromBlueThroughCyanGreenAndYellowToRed)
{
    struct Case {
        int index;
        CColour rgb;
    };
    const Case cases[] = {
        {0, {0, 0, 255}},     {1, {0, 5, 255}},     {51, {0, 255, 255}},  {52, {0, 255, 250}},
        {102, {0, 255, 0}},   {103, {5, 255, 0}},   {153, {255, 255, 0}}, {154, {255, 250, 0}},
        {203, {255, 5, 0}},   {204, {255, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetTissuePaletteEntry(c.index), c.rgb) << "entry " << c.index;

    // Neighbours differ by one step of 5 in one channel at most: no run
    // starts twice on the same colour or skips one.
    for (int i = 1; i < kTissuePaletteSize; ++i) {
        const CColour a = GetTissuePaletteEntry(i - 1), b = GetTissuePaletteEntry(i);
        const int diff = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        EXPECT_LE(diff, 5) << "entries " << i - 1 << " and " << i;
        EXPECT_GT(diff, 0) << "entries " << i - 1 << " and " << i;
    }
    EXPECT_THROW(GetTissuePaletteEntry(-1), std::out_of_range);
    EXPECT_THROW(GetTissuePaletteEntry(205), std::out_of_range);
}

// ---- band layout ----

TEST(TissueLayout, StepBandHeightAndMarginFollowThePaneHeight)
{
    struct Case {
        int height;
        int n;
        int step;
        int bands;
        int bandHeight;
        int topMargin;
    };
    const Case cases[] = {
        {320, 32, 2, 16, 19, 0},  // 10 pixels a compartment is not above 10
        {321, 32, 1, 32, 9, 0},
        {160, 32, 4, 8, 19, 0},
        {80, 32, 8, 4, 19, 0},
        {200, 15, 1, 15, 12, 2},
        {100, 15, 2, 8, 13, 1},  // 7 computed, one more drawn
        {50, 15, 4, 4, 15, 1},   // 3 computed, one more drawn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.height << " pixels, " << c.n << " compartments");
        const CTissueDrawing d = LayOut(MakeFrame(c.n), 400, c.height);
        EXPECT_EQ(d.nStep, c.step);
        EXPECT_EQ(d.nBandHeight, c.bandHeight);
        EXPECT_EQ(d.nTopMargin, c.topMargin);
        EXPECT_EQ(d.nFontPixelHeight, c.bandHeight - 2);
        ASSERT_EQ(static_cast<int>(d.bands.size()), c.bands);
        for (int i = 0; i < c.bands; ++i) {
            const CTissueBandDrawing& b = d.bands[i];
            EXPECT_EQ(b.nCompartment, i * c.step);
            EXPECT_EQ(b.band, (CRect{kW, c.topMargin + i * (c.bandHeight + 1), 410,
                                           c.topMargin + i * (c.bandHeight + 1) + c.bandHeight - 1}))
                << "band " << i;
        }
    }
}

TEST(TissueLayout, ThinBandsKeepAFontOfTwoPixels)
{
    // 32 compartments in 16 pixels: bands 3 pixels high.
    const CTissueDrawing d = LayOut(MakeFrame(32), 400, 16);
    EXPECT_EQ(d.nBandHeight, 3);
    EXPECT_EQ(d.nFontPixelHeight, 2);
}

TEST(TissueLayout, APaneTooSmallForTheBandsDrawsNothing)
{
    struct Case {
        int width;
        int height;
        bool drawn;
    };
    const Case cases[] = {
        {400, 0, false},  {0, 320, false},
        {400, 3, false},   // bands of no height
        {400, 11, false},  // bands one pixel high show nothing of themselves
        {400, 12, true},   // two pixels: one of band, one of gap
        {kW, 320, false},  // no pixel left for a bar beside the labels
        {kW + 1, 320, true},
    };
    for (const Case& c : cases) {
        const CTissueDrawing d = LayOut(MakeFrame(32), c.width, c.height);
        EXPECT_EQ(!d.IsEmpty(), c.drawn) << c.width << " x " << c.height;
        for (const CTissueBandDrawing& b : d.bands)
            EXPECT_FALSE(b.band.IsEmpty()) << c.width << " x " << c.height;
    }
}

TEST(TissueLayout, BarLengthColourAndOverflowFollowTheTension)
{
    // Surface tension 1 bar, maximum 3 bar, 30 pixels a bar: the maximum
    // line is at 60 + 60 = 120.
    struct Case {
        double tension;
        int scale;
        int colour;
        int barRight;
        CRect overflow;
        int markLeft;
        const char* label;
    };
    const Case cases[] = {
        {0.5, 30, 0, 45, {}, 45, " 0.50  "},  // below the surface: a bar of negative length
        {1.0, 30, 0, 60, {}, 60, " 1.00  "},
        {2.0, 30, 102, 90, {}, 90, " 2.00  "},
        {2.99, 30, 202, 119, {}, 119, " 2.99  "},
        {3.0, 30, 204, 120, {}, 120, " 3.00  "},
        {3.5, 30, 204, 120, {120, 0, 135, 18}, 135, " 3.50  "},  // label shows the real tension
        {2.0, 60, 102, 120, {}, 120, " 2.00  "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tension << " bar at scale " << c.scale);
        const CTissueDrawing d = LayOut(MakeFrame(32, c.tension), 400, 320, c.scale);
        ASSERT_FALSE(d.IsEmpty());
        EXPECT_EQ(d.nLineX, kW + 2 * c.scale);
        const CTissueBandDrawing& b = d.bands[0];
        EXPECT_EQ(b.nColour, c.colour);
        EXPECT_EQ(b.bar, (CRect{kW, 0, c.barRight, 18}));
        EXPECT_EQ(b.overflow, c.overflow);
        EXPECT_EQ(b.markBox, (CRect{c.markLeft, 0, c.markLeft + 10, 18}));
        EXPECT_EQ(b.strTension, c.label);
    }
}

TEST(TissueLayout, AMaximumAtTheSurfaceTensionGivesBlue)
{
    const CTissueDrawing d = LayOut(MakeFrame(32, 1.0, 1.0), 400, 320);
    EXPECT_EQ(d.bands[0].nColour, 0);
}

TEST(TissueLayout, FiguresFarOffTheScreenStayWithinPixelRange)
{
    CTissueFrame frame = MakeFrame(32, 1e300);
    frame.bHasLevel = true;
    frame.bands[0].bTolerated = true;
    frame.bands[0].dTolerated = -1e300;
    const CTissueDrawing d = LayOut(frame, 400, 320);
    EXPECT_EQ(d.bands[0].nColour, 204);
    EXPECT_GT(d.bands[0].overflow.right, 400);
    EXPECT_LT(d.bands[0].nToleratedX, 0);
}

TEST(TissueLayout, LabelsSitAtTheBottomOfTheirBand)
{
    CTissueFrame frame = MakeFrame(32);
    frame.bHasLevel = true;
    frame.bands[2].wFlag = 1;
    frame.bands[2].dHalfTime = 12.34;
    frame.bands[2].bTolerated = true;
    frame.bands[2].dTolerated = 2.5;
    frame.bands[4].wFlag = 2;
    const CTissueDrawing d = LayOut(frame, 400, 320);
    // Font 17 pixels, a line 20 pixels; band 1 (compartment 2) runs 20..38.
    const CTissueBandDrawing& b = d.bands[1];
    EXPECT_EQ(b.tensionRect, (CRect{400 - kW, 38 - 20, 400, 38}));
    EXPECT_EQ(b.halfTimeRect, (CRect{0, 18, kW, 38}));
    EXPECT_EQ(b.strHalfTime, " 12.3  ");
    EXPECT_EQ(b.strMark, "+");
    EXPECT_TRUE(b.bTolerated);
    EXPECT_EQ(b.nToleratedX, kW + 45);
    EXPECT_EQ(b.toleratedRect, (CRect{kW + 45, 20, 400 - kW, 38}));
    EXPECT_EQ(b.strTolerated, " 2.50  ");
    EXPECT_EQ(d.bands[2].strMark, "-");
    EXPECT_EQ(d.bands[0].strMark, "");
    EXPECT_EQ(d.bands[0].strHalfTime, " 0.0  ");
    EXPECT_FALSE(d.bands[0].bTolerated);
}

// ---- painting ----

// The tension figures stand whole inside the pane, and the red label of the
// tolerated tension ends where their column begins.
TEST(TissueLayout, TensionFiguresStayInThePaneAndTheRedLabelStopsShortOfThem)
{
    CTissueFrame frame = MakeFrame(1, 2.0, 20.0);
    frame.bHasLevel = true;
    frame.bands[0].dTension = 14.88;
    frame.bands[0].bTolerated = true;
    for (int width : {kW + 1, 200, 400}) {
        const CTissueDrawing d = LayOut(frame, width, 40);
        ASSERT_EQ(d.bands.size(), 1u) << width;
        const CTissueBandDrawing& b = d.bands[0];
        EXPECT_EQ(b.tensionRect.right, width);
        EXPECT_LE(CFixedMeasure().MeasureText(b.strTension, TissueLabelFont(d.nFontPixelHeight)).cx,
                  b.tensionRect.right - b.tensionRect.left);
    }
    // 5 pixels a tenth of a bar: the line at 60 + 30 x (M - 1).
    struct Case {
        double tolerated;
        CRect label;
    };
    for (const Case& c : {Case{3.0, {120, 0, 340, 38}}, Case{10.0, {330, 0, 340, 38}}, Case{10.5, {345, 0, 340, 38}}}) {
        frame.bands[0].dTolerated = c.tolerated;
        const CTissueDrawing d = LayOut(frame, 400, 40);
        EXPECT_EQ(d.bands[0].toleratedRect, c.label) << c.tolerated;
        CRecordingCanvas canvas;
        PaintTissueDrawing(d, canvas);
        const bool labelled = std::any_of(canvas.ops.begin(), canvas.ops.end(), [](const std::string& op) {
            return op.rfind("left ", 0) == 0;
        });
        EXPECT_EQ(labelled, !c.label.IsEmpty()) << c.tolerated;
    }
}

TEST(TissuePaint, PaintsEachBandSoThatBarsCoverTensionLabelsAndTheRedTickComesLast)
{
    CTissueFrame frame = MakeFrame(1, 3.5);
    frame.bHasLevel = true;
    frame.bands[0].wFlag = 1;
    frame.bands[0].dHalfTime = 5.0;
    frame.bands[0].bTolerated = true;
    frame.bands[0].dTolerated = 2.0;
    // One compartment in 40 pixels: a band of 39, font 37, line 40.
    const CTissueDrawing d = LayOut(frame, 300, 40);
    CRecordingCanvas canvas;
    PaintTissueDrawing(d, canvas);
    const std::vector<std::string> expected = {
        "font 37",
        "line 120,0,120,40 0/0/0",
        "fill 60,0,310,38 255/255/255",
        "fill 240,-2,300,38 255/255/255",
        "right 240,-2,300,38 ' 3.50  '",
        "fill 60,0,120,38 255/0/0",
        "frame 60,0,120,38 64/64/64",
        "fill 120,0,135,38 0/0/0",
        "centre 135,0,145,38 '+'",
        "line 120,0,120,38 0/0/0",
        "fill 0,-2,60,38 255/255/255",
        "right 0,-2,60,38 ' 5.0  '",
        "line 90,0,90,38 255/0/0",
        "left 90,0,240,38 ' 2.00  '",
    };
    EXPECT_EQ(canvas.ops, expected);
}

TEST(TissuePaint, WithoutALevelOnlyBarsTensionsAndMarksArePainted)
{
    CTissueFrame frame = MakeFrame(1, 0.5);  // below the surface: no bar at all
    frame.bands[0].wFlag = 2;
    CRecordingCanvas canvas;
    PaintTissueDrawing(LayOut(frame, 300, 40), canvas);
    const std::vector<std::string> expected = {
        "font 37",
        "line 120,0,120,40 0/0/0",
        "fill 60,0,310,38 255/255/255",
        "fill 240,-2,300,38 255/255/255",
        "right 240,-2,300,38 ' 0.50  '",
        "centre 45,0,55,38 '-'",
        "line 120,0,120,38 0/0/0",
    };
    EXPECT_EQ(canvas.ops, expected);
}

// ---- figures taken from the document and its computation ----

class TissueFrameTest : public ::testing::Test {
protected:
    TissueFrameTest()
    {
        m_doc.m_dSurfacePressure = 1.0;
        m_doc.Computation().m_dInspiredInert = 2.0;
        // The ambient pressure of the computation's last step.
        m_doc.Computation().m_dStepAmbient = 2.0;
        FillTissues(m_doc.Computation().m_Tissue, 1.5);
    }

    // Compartment 0's nitrogen a and b, its half-time kept.
    void SetNitrogenAB(double a, double b)
    {
        m_doc.m_Template.m_CompartmentTable.m_dTable[0][4] = a;
        m_doc.m_Template.m_CompartmentTable.m_dTable[0][5] = b;
    }

    TissueServices m_services;
    CDuvraDoc m_doc;
};

TEST_F(TissueFrameTest, TakesTensionsFlagsAndTheRaisedMaximum)
{
    m_doc.Computation().m_Tissue[3] = {1.0, 0.5, 0.25, 0.125};
    m_doc.Computation().m_wTissueFlag[3] = 2;
    m_doc.Computation().m_dInspiredInert = 0.5;  // below the surface tension
    const CTissueFrame f = CaptureTissueFrame(m_doc, false);
    EXPECT_EQ(f.nCompartments, 32);
    EXPECT_DOUBLE_EQ(f.dSurfaceTension, 0.75 + 5.06625e-06);
    EXPECT_DOUBLE_EQ(f.dTop, f.dSurfaceTension);
    EXPECT_DOUBLE_EQ(f.bands[3].dTension, 1.875);
    EXPECT_EQ(f.bands[3].wFlag, 2);
    EXPECT_FALSE(f.bHasLevel);

    m_doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3;
    EXPECT_EQ(CaptureTissueFrame(m_doc, false).nCompartments, 15);
}

TEST_F(TissueFrameTest, HalfTimeIsWeightedByTheLevelsInertGasesScaledToTheWholeMix)
{
    CDescentData* user = AddLevel(m_doc, kLevelUser, 100.0, 20.0, {0.18, 0.45, 0.37});
    CDescentData* stop = AddLevel(m_doc, kLevelDecoStop, 20.0, 40.0, {0.18, 0.45, 0.37});
    m_doc.Computation().m_wTissueFlag[0] = 1;

    // Compartment 0: nitrogen 2.65 min, helium 1.0 min; a waypoint and a
    // stop breathing one mix weigh them alike.
    for (CDescentData* level : {user, stop}) {
        m_doc.Computation().m_pCurrentLevel = level;
        EXPECT_NEAR(CaptureTissueFrame(m_doc, false).bands[0].dHalfTime, 1.9054878048780488, 1e-12);
    }
    // Once computed, the waypoint weighs them by the mix its computed level
    // breathed, which the J-factors made.
    CLevelList computed;
    for (const CDescentData* level : m_doc.m_Levels)
        computed.AddTail(std::make_unique<CDescentData>(*level));
    const double breathed[] = {0.18 / 1.1, 0.45 / 1.5, 0.37 / 1.2};
    std::copy(std::begin(breathed), std::end(breathed), computed.GetHead()->m_dFraction);
    m_doc.KeepComputedPlan(computed);
    m_doc.Computation().m_pCurrentLevel = user;
    EXPECT_NEAR(CaptureTissueFrame(m_doc, false).bands[0].dHalfTime, 1.4001203819012036, 1e-12);
    m_doc.Computation().m_pCurrentLevel = stop;
    EXPECT_NEAR(CaptureTissueFrame(m_doc, false).bands[0].dHalfTime, 1.9054878048780488, 1e-12);

    // Off-gassing reads the second table (1.5 times as long for this model),
    // the workload modifier scales both.
    m_doc.Computation().m_wTissueFlag[0] = 2;
    m_doc.Computation().m_nStepHalfTimeIndex = 5;
    const double offN2 = 2.65 * 1.5 * 1.5, offHe = 1.0 * 1.5 * 1.5;
    EXPECT_NEAR(CaptureTissueFrame(m_doc, false).bands[0].dHalfTime,
                offN2 * 0.5487804878048781 + offHe * 0.4512195121951219, 1e-12);
    m_doc.Computation().m_wTissueFlag[0] = 0;
    EXPECT_EQ(CaptureTissueFrame(m_doc, false).bands[0].dHalfTime, 0.0);
}

TEST_F(TissueFrameTest, ToleratedTensionTightensFastCompartmentsByTheConservatismFactor)
{
    m_doc.Computation().m_pCurrentLevel = AddLevel(m_doc, kLevelUser, 100.0, 20.0);  // air: all nitrogen once scaled
    SetNitrogenAB(1.2, 0.5);
    m_doc.Computation().m_dStepLevelFactor = 0.9;
    m_doc.Computation().m_dStepPhysiologyFactor = 0.8;

    CTissueFrame f = CaptureTissueFrame(m_doc, false);
    EXPECT_TRUE(f.bands[0].bTolerated);
    EXPECT_NEAR(f.bands[0].dTolerated, 4.312259217877094, 1e-12);
    // The switch takes a and b as they stand: 2.0 / 0.5 + 1.2.
    EXPECT_NEAR(CaptureTissueFrame(m_doc, true).bands[0].dTolerated, 5.2, 1e-12);

    // The second dive of a series is treated more strictly.
    m_doc.Computation().m_dStepLevelFactor = 1.0;
    m_doc.Computation().m_dStepPhysiologyFactor = 1.0;
    m_doc.Computation().m_nDiveCount = 2;
    EXPECT_NEAR(CaptureTissueFrame(m_doc, false).bands[0].dTolerated, 5.070610059768593, 1e-12);

    // Slow compartments (180 minutes and more) keep their a and b.
    m_doc.m_Template.m_CompartmentTable.m_dTable[0][0] = 180.0;
    EXPECT_NEAR(CaptureTissueFrame(m_doc, false).bands[0].dTolerated, 5.2, 1e-12);
}

TEST_F(TissueFrameTest, ARepetitiveSeriesEndsAfterADayAtTheSurface)
{
    // Surface, dive, 1500 minutes at the surface, dive: the third dive
    // counts as a first one.
    AddLevel(m_doc, kLevelUser, 0.0, 0.0);
    AddLevel(m_doc, kLevelUser, 60.0, 30.0);
    CDescentData* interval = AddLevel(m_doc, kLevelUser, 0.0, 1600.0);
    interval->m_dStayTime = 1500.0;
    m_doc.Computation().m_pCurrentLevel = AddLevel(m_doc, kLevelUser, 60.0, 1700.0);
    SetNitrogenAB(1.2, 0.5);
    m_doc.Computation().m_nDiveCount = 3;
    EXPECT_NEAR(CaptureTissueFrame(m_doc, false).bands[0].dTolerated, 5.2, 1e-12);
    interval->m_dStayTime = 60.0;
    EXPECT_LT(CaptureTissueFrame(m_doc, false).bands[0].dTolerated, 5.0);
}

TEST_F(TissueFrameTest, AGasWithoutInertGasHasNoToleratedTension)
{
    m_doc.Computation().m_pCurrentLevel = AddLevel(m_doc, kLevelUser, 20.0, 10.0, {1.0});
    m_doc.Computation().m_wTissueFlag[0] = 1;
    const CTissueFrame f = CaptureTissueFrame(m_doc, false);
    EXPECT_TRUE(f.bHasLevel);
    EXPECT_FALSE(f.bands[0].bTolerated);
    EXPECT_EQ(f.bands[0].dHalfTime, 0.0);
}

// ---- hints, freezing and what a paint shows ----

class TissueViewTest : public TissueFrameTest {
protected:
    CTissueDrawing Draw() { return m_view.OnDraw(m_doc, 400, 320, CFixedMeasure()); }
    std::string FirstTension() { return Draw().bands.at(0).strTension; }

    CTissueViewLogic m_view;
};

TEST_F(TissueViewTest, TissueStepsRepaintAtOnceOnlyWithRealTimeGraphics)
{
    m_doc.m_Template.m_ScalingDefaults.m_bRealTime = 1;
    EXPECT_EQ(m_view.OnUpdate(m_doc, 1), ViewRefresh::Now);
    m_doc.m_Template.m_ScalingDefaults.m_bRealTime = 0;
    EXPECT_EQ(m_view.OnUpdate(m_doc, 1), ViewRefresh::Later);
    m_doc.Computation().m_bShowTissueData = false;
    EXPECT_EQ(m_view.OnUpdate(m_doc, 1), ViewRefresh::None);
}

TEST_F(TissueViewTest, HintsAskForTheRepaintsOfTheirKind)
{
    struct Case {
        long hint;
        bool show;
        ViewRefresh refresh;
    };
    const Case cases[] = {
        {2, true, ViewRefresh::None},   {3, true, ViewRefresh::Now},    {3, false, ViewRefresh::None},
        {6, false, ViewRefresh::Later}, {11, false, ViewRefresh::Later}, {0, true, ViewRefresh::Later},
        {0, false, ViewRefresh::None},  {12, false, ViewRefresh::None},  {13, true, ViewRefresh::Later},
    };
    for (const Case& c : cases) {
        m_doc.Computation().m_bShowTissueData = c.show;
        EXPECT_EQ(m_view.OnUpdate(m_doc, c.hint), c.refresh) << "hint " << c.hint << " show " << c.show;
    }
}

TEST_F(TissueViewTest, AFrozenViewKeepsShowingThePickedMomentUntilTheNextComputation)
{
    // The computation reaches the picked time at 1.5 bar ...
    m_view.OnUpdate(m_doc, 9);
    m_view.OnUpdate(m_doc, 1);
    EXPECT_EQ(m_view.OnUpdate(m_doc, 4), ViewRefresh::Now);
    EXPECT_FALSE(m_doc.Computation().m_bShowTissueData);
    EXPECT_TRUE(m_view.IsFrozen());
    EXPECT_EQ(FirstTension(), " 1.50  ");
    // ... and goes on to the end of the plan without showing it.
    FillTissues(m_doc.Computation().m_Tissue, 2.25);
    m_view.OnUpdate(m_doc, 2);
    m_view.OnUpdate(m_doc, 10);
    EXPECT_EQ(m_view.OnUpdate(m_doc, 5), ViewRefresh::None);
    EXPECT_TRUE(m_doc.Computation().m_bShowTissueData);
    // Every later paint (an expose, a resize, a new scale) shows the picked moment.
    EXPECT_EQ(FirstTension(), " 1.50  ");
    m_view.OnUpdate(m_doc, 11);
    m_view.SetScale(60);
    EXPECT_EQ(Draw().bands.at(0).bar.right, kW + static_cast<int>((1.5 - (0.75 + 5.06625e-06)) * 60));
    EXPECT_EQ(FirstTension(), " 1.50  ");

    m_view.OnUpdate(m_doc, 9);
    EXPECT_FALSE(m_view.IsFrozen());
    EXPECT_EQ(FirstTension(), " 2.25  ");
}

TEST_F(TissueViewTest, WithoutRealTimeGraphicsTheFreezeStillShowsTheLastStepBeforeIt)
{
    m_view.OnUpdate(m_doc, 9);
    FillTissues(m_doc.Computation().m_Tissue, 1.75);
    m_view.OnUpdate(m_doc, 1);  // no paint in between
    m_view.OnUpdate(m_doc, 4);
    FillTissues(m_doc.Computation().m_Tissue, 2.25);
    EXPECT_EQ(FirstTension(), " 1.75  ");
}

TEST_F(TissueViewTest, APlanAwaitingItsComputationOrWithHiddenTissuesDrawsNothing)
{
    m_doc.m_bRecalcPending = true;
    EXPECT_TRUE(Draw().IsEmpty());
    m_doc.m_bRecalcPending = false;
    m_doc.Computation().m_bShowTissueData = false;  // a bubble-model plan just opened
    EXPECT_TRUE(Draw().IsEmpty());
    m_doc.Computation().m_bShowTissueData = true;
    EXPECT_FALSE(Draw().IsEmpty());

    // Frozen, too, gives way to a pending computation.
    m_view.OnUpdate(m_doc, 1);
    m_view.OnUpdate(m_doc, 4);
    m_doc.m_bRecalcPending = true;
    EXPECT_TRUE(Draw().IsEmpty());
}

TEST_F(TissueViewTest, RemembersWhereTheMaximumLineWasLastDrawn)
{
    m_doc.Computation().m_dInspiredInert = 2.75;
    Draw();
    EXPECT_EQ(m_view.GetLineTop(), 0);
    EXPECT_EQ(m_view.GetLineBottom(), 320);
    EXPECT_EQ(m_view.GetLineX(), kW + static_cast<int>((2.75 - (0.75 + 5.06625e-06)) * 30));
    // A paint too small to draw leaves the line where it was.
    m_view.OnDraw(m_doc, 400, 3, CFixedMeasure());
    EXPECT_EQ(m_view.GetLineBottom(), 320);
}

}  // namespace
