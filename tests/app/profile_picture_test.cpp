/*
 * Builds the profile graph's model from a document, without drawing it. A fixture installs an
 * in-memory profile, appends levels to a CDuvraDoc and keeps a scale built from default view
 * options. The tests check BuildLevelShape's colours, radius and travel and stay lines, and the
 * depth and arrival time a level is drawn at. They also check the axes BuildProfileAxes lays out
 * for a scrolled scale, the scales BuildProfilePicture fits to the plan, and the readout bubble's
 * show and resize decisions.
 */
#include "app/profile_picture.h"

#include "app/simple_bubble.h"
#include "model/duvra_doc.h"
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class ProfilePictureTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The profile is a process-wide setting, so it is installed before each test and cleared
        // in TearDown, before the member it points to is destroyed.
        SetProfile(&m_profile);
        // The document was built before this profile was in place.
        m_doc.m_bDefaultsEnabled = false;
    }
    void TearDown() override { SetProfile(nullptr); }

    // The document's level list takes ownership; the raw pointer returned stays valid for the test
    // because the document outlives it.
    CDescentData* Add(WORD kind, double feet, double stay, double run)
    {
        auto level = std::make_unique<CDescentData>();
        level->m_wKind = kind;
        level->m_Depth = CLength(feet, 0);
        level->m_dStayTime = stay;
        level->m_dRunTime = run;
        CDescentData* added = level.get();
        m_doc.m_Levels.AddTail(std::move(level));
        return added;
    }

    CMemoryProfile m_profile;
    CDuvraDoc m_doc;
    CProfileViewOptions m_options;
    // m_options is declared before m_scale, so it is constructed first; swapping the two
    // declarations would hand the scale an unconstructed options object.
    CProfileScale m_scale{m_options};
};

TEST_F(ProfilePictureTest, LevelsAreColouredByKindWithTheirTravelAndStay)
{
    m_doc.SetComputationOK(true);
    const CDescentData* first = Add(kLevelUser, 30.0, 0.0, 0.0);
    const CDescentData* bottom = Add(kLevelUser, 100.0, 20.0, 21.0);
    const CDescentData* stop = Add(kLevelDecoStop, 20.0, 3.0, 26.0);
    const CDescentData* change = Add(kLevelDefaultRateChange, 10.0, 0.0, 27.0);
    const CDescentData* surface = Add(kLevelDeepStop, 0.0, 0.0, 28.0);

    // The last argument is the gray level of the rim, which comes back as {125,125,125}; with no
    // previous level there is nothing to draw a travel line from.
    const CLevelShape s0 = BuildLevelShape(m_doc, m_scale, *first, nullptr, 125);
    EXPECT_EQ(s0.fill, kGraphGreen);  // the first level, whatever its depth
    EXPECT_EQ(s0.radius, 5);
    EXPECT_FALSE(s0.travel);
    EXPECT_EQ(s0.rim, (CColour{125, 125, 125}));

    const CLevelShape s1 = BuildLevelShape(m_doc, m_scale, *bottom, first, 125);
    EXPECT_EQ(s1.fill, kGraphWhite);
    // The centre is placed at the arrival time, run time less stay: 21 - 20 = 1 minute, at 100 ft.
    EXPECT_EQ(s1.centre, m_scale.PlanToClient(1.0, 100.0));
    ASSERT_TRUE(s1.travel);
    // The travel line starts where the previous level sits, at time 0 and 30 ft.
    EXPECT_EQ(s1.travel->from, m_scale.PlanToClient(0.0, 30.0));
    ASSERT_TRUE(s1.stay);
    // The stay line ends at the level's run time, 21 minutes.
    EXPECT_EQ(s1.stay->to, m_scale.PlanToClient(21.0, 100.0));

    EXPECT_EQ(BuildLevelShape(m_doc, m_scale, *stop, bottom, 125).fill, kGraphBlue);
    EXPECT_EQ(BuildLevelShape(m_doc, m_scale, *change, stop, 125).fill, kGraphYellow);
    const CLevelShape s4 = BuildLevelShape(m_doc, m_scale, *surface, change, 125);
    // A level at 0 ft is green and drawn twice as large, 10 instead of 5.
    EXPECT_EQ(s4.fill, kGraphGreen);
    EXPECT_EQ(s4.radius, 10);

    // With the computation marked as failed, every level but the first is red and loses its lines;
    // the first stays green.
    m_doc.SetComputationOK(false);
    const CLevelShape failed = BuildLevelShape(m_doc, m_scale, *stop, bottom, 125);
    EXPECT_EQ(failed.fill, kGraphRed);
    EXPECT_FALSE(failed.travel);
    EXPECT_FALSE(failed.stay);
    EXPECT_EQ(BuildLevelShape(m_doc, m_scale, *first, nullptr, 125).fill, kGraphGreen);
}

// The plan holds waypoints as entered and computed levels as computed; the
// J-factors are the computation's and move nothing on the graph.
TEST_F(ProfilePictureTest, EveryLevelIsDrawnAtThePlansDepth)
{
    CDescentData* bottom = Add(kLevelUser, 100.0, 20.0, 21.0);
    const CDescentData* stop = Add(kLevelDecoStop, 22.0, 3.0, 26.0);
    // A depth factor in metres is set, and the loop tries it with defaults off and on; neither
    // changes the depth shown.
    m_doc.GetTemplateData()->m_JFactorDefaults.m_DepthFactor = CLength(0.1, 1);
    for (const bool defaults : {false, true}) {
        m_doc.m_bDefaultsEnabled = defaults;
        EXPECT_EQ(ShownDepthFeet(m_doc, *bottom), 100.0);
        EXPECT_EQ(ShownDepthFeet(m_doc, *stop), 22.0);
    }
}

// A waypoint is drawn where the diver reaches it: its computed run time less
// the stay its computation breathed, which the bottom-time J-factor made
// longer than the one entered.
TEST_F(ProfilePictureTest, AWaypointIsDrawnWhenTheComputationReachesIt)
{
    m_doc.SetComputationOK(true);
    const CDescentData* first = Add(kLevelUser, 0.0, 0.0, 0.0);
    const CDescentData* bottom = Add(kLevelUser, 100.0, 20.0, 23.0);
    // The computed plan is a copy of the entered levels in which only the last stay differs, 22
    // minutes instead of 20.
    CLevelList computed;
    for (const CDescentData* level : m_doc.m_Levels)
        computed.AddTail(std::make_unique<CDescentData>(*level));
    computed.GetTail()->m_dStayTime = 22.0;
    m_doc.KeepComputedPlan(computed);
    // The arrival is taken from the computed stay: 23 - 22 = 1, not 23 - 20 = 3.
    EXPECT_EQ(ArrivalTime(m_doc, *bottom), 1.0);
    const CLevelShape shape = BuildLevelShape(m_doc, m_scale, *bottom, first, 125);
    EXPECT_EQ(shape.centre, m_scale.PlanToClient(1.0, 100.0));
    ASSERT_TRUE(shape.stay);
    EXPECT_EQ(shape.stay->to, m_scale.PlanToClient(23.0, 100.0));
}

TEST_F(ProfilePictureTest, TheAxesLeaveThePlotBlackAndLabelTheScrolledScale)
{
    // One LineDown moves the scroll by one time tick, so the first time label becomes 2 instead of
    // 0.
    ASSERT_TRUE(m_scale.ScrollGraph(GraphScroll::LineDown, 0, 400));  // one tick: 2 minutes
    // A 420 x 400 client with empty font metrics; the plot starts one pixel inside the 60-pixel
    // depth band and the 50-pixel time band.
    const CProfileAxes axes = BuildProfileAxes(m_scale, 420, 400, 125, CGraphFontMetrics{});
    EXPECT_EQ(axes.plotArea, (CRect{60, 50, 420, 400}));
    EXPECT_EQ(axes.timeBand, (CRect{0, 0, 420, 50}));
    EXPECT_EQ(axes.depthBand, (CRect{0, 50, 60, 400}));
    // The light gray is 20 above the gray passed in: 125 + 20 = 145.
    EXPECT_EQ(axes.lightGray, (CColour{145, 145, 145}));
    EXPECT_EQ(axes.timeTitleHit, (CRect{186, 0, 234, 16}));
    EXPECT_EQ(axes.depthTitle, "D\nE\nP\nT\nH\n");

    std::vector<std::string> time;
    std::vector<std::string> depth;
    for (const CGraphText& label : axes.labels)
        (label.align == GraphTextAlign::BottomCentre ? time : depth).push_back(label.text);
    // Nine time labels after scrolling one tick, and five depth labels of 20 ft each.
    EXPECT_EQ(time, (std::vector<std::string>{"2", "4", "6", "8", "10", "12", "14", "16", "18"}));
    EXPECT_EQ(depth, (std::vector<std::string>{"0", "20", "40", "60", "80"}));
    // Quarter-tick gray lines and the white axes stay inside the client.
    const auto gray = std::count_if(axes.lines.begin(), axes.lines.end(),
                                    [&axes](const CGraphLine& l) { return l.colour == axes.gray; });
    EXPECT_EQ(gray, 35);
    for (const CGraphLine& line : axes.lines)
        EXPECT_LE(line.from.x, 420);
}

TEST_F(ProfilePictureTest, ThePictureFitsTheScalesAndCarriesTheCeilingAndTentativeLevel)
{
    m_doc.SetComputationOK(true);
    const CDescentData* first = Add(kLevelUser, 0.0, 0.0, 0.0);
    Add(kLevelUser, 130.0, 100.0, 137.0);
    m_doc.SetMaxDepth(CLength(130.0, 0));
    m_doc.SetTotalTime(137.0);
    // CCeilingData takes depth then time: the ceiling (20, 30) appears below as PlanToClient(30,
    // 20), and PlanToClient takes time then depth.
    m_doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(0.0, 0.0));
    m_doc.Computation().m_Ceilings.AddTail(std::make_unique<CCeilingData>(20.0, 30.0));
    CDescentData tentative(*first);
    tentative.m_Depth = CLength(40.0, 0);
    tentative.m_dRunTime = 10.0;

    const CProfilePicture picture =
        BuildProfilePicture(m_doc, m_scale, 420, 400, 125, CGraphFontMetrics{}, &tentative, first);
    // The automatic scales are refitted to 137 minutes and 130 ft: 20 minutes and 35 ft a tick, as
    // in the scale tests, so the first build reports a change.
    EXPECT_TRUE(picture.bScaleChanged);
    EXPECT_EQ(m_scale.GetMinutesPerTic(), 20);
    EXPECT_EQ(m_scale.GetDepthPerTic(), 35);
    EXPECT_EQ(picture.levels.size(), 2u);
    EXPECT_EQ(picture.ceiling, (std::vector<CPoint>{m_scale.PlanToClient(0, 0), m_scale.PlanToClient(30, 20)}));
    ASSERT_TRUE(picture.tentative);
    EXPECT_EQ(picture.tentative->centre, m_scale.PlanToClient(10.0, 40.0));

    // A second build with the scales already fitted reports no change.
    EXPECT_FALSE(BuildProfilePicture(m_doc, m_scale, 420, 400, 125, CGraphFontMetrics{}).bScaleChanged);
}

TEST(SimpleBubble, MovesWithTheSameTextAndResizesForANewOne)
{
    EXPECT_EQ(FormatDepthReadout(100.0, false), "100.0 ft");
    // Metric readouts convert the feet first: 100 ft is 30.48 m, shown with one decimal.
    EXPECT_EQ(FormatDepthReadout(100.0, true), "30.5 m");
    EXPECT_EQ(FormatMinutesReadout(7.25), "7.2 min");

    CSimpleBubbleState bubble;
    EXPECT_TRUE(bubble.IsHidden());
    // The first Track of a hidden bubble both shows and resizes it; the same text again only moves
    // it, as the next step shows.
    auto r = bubble.Track({10, 10}, "a", -42);
    EXPECT_TRUE(r.bShow);
    EXPECT_TRUE(r.bResize);
    r = bubble.Track({12, 10}, "a", -42);
    EXPECT_FALSE(r.bShow);
    EXPECT_FALSE(r.bResize);
    EXPECT_EQ(bubble.GetPosition(), (CPoint{12, 10}));
    bubble.Hide();
    // After Hide, new text both shows and resizes the bubble again, and the data value passed in
    // is kept.
    r = bubble.Track({12, 10}, "b", 7);
    EXPECT_TRUE(r.bShow);
    EXPECT_TRUE(r.bResize);
    EXPECT_EQ(bubble.GetData(), 7);
    EXPECT_EQ(CSimpleBubbleState::GetWidth(40, 1), 46);
}

}  // namespace
