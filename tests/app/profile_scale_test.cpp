/*
 * Checks CProfileScale, which maps plan time and depth to graph pixels, and the view options it is
 * built from. The tests cover tick counting from a client size, automatic tick sizes, the
 * conversions between plan, plot and client coordinates, unit changes and zooming. They also cover
 * scrolling by whole ticks within a maximum, and which stored option values CProfileViewOptions
 * reads back and writes.
 */
#include "app/profile_scale.h"

#include "model/default_records.h"
#include "platform/profile.h"

#include <gtest/gtest.h>

namespace {

// The factory options: plot origin (59, 49), 40 pixels per time tick of 2
// minutes, 70 pixels per depth tick of 20 feet.
CProfileScale FactoryScale()
{
    CProfileViewOptions options;
    return CProfileScale(options);
}

// A client area of `tics` time ticks and `tics` depth ticks.
void CountTicks(CProfileScale& scale, int timeTics, int depthTics)
{
    // The client size is the plot size plus the 60 x 50 bands, so 9 time ticks need 60 + 360
    // pixels and 5 depth ticks 50 + 350.
    scale.CountTicks(60 + timeTics * 40, 50 + depthTics * 70);
    ASSERT_EQ(scale.GetTimeTics(), timeTics);
    ASSERT_EQ(scale.GetDepthTics(), depthTics);
}

TEST(ProfileScale, AutoScaleSpreadsThePlanOverTheTicks)
{
    struct Case {
        double minutes;
        int expected;
    };
    // ceil(137 / 8) = 18 rounds up to 20; 9 minutes need 2 per tick; a tick
    // above 5 is a multiple of 5; a tiny plan still gets 1.
    for (const Case& c : {Case{137.0, 20}, Case{9.0, 2}, Case{41.0, 10}, Case{40.0, 5}, Case{0.2, 1}}) {
        CProfileScale scale = FactoryScale();
        CountTicks(scale, 9, 5);
        scale.AutoScale(100.0, c.minutes);
        EXPECT_EQ(scale.GetMinutesPerTic(), c.expected) << c.minutes << " minutes";
        // The pixels per minute follow the tick: 40 pixels shared by the tick's minutes, e.g. 40 /
        // 20 = 2 for the 137-minute plan.
        EXPECT_FLOAT_EQ(scale.GetPixPerMinute(), 40.0f / static_cast<float>(c.expected));
    }
}

TEST(ProfileScale, AutoScaleFitsTheDepthAndLeavesAnEmptyPlanAlone)
{
    CProfileScale scale = FactoryScale();
    CountTicks(scale, 9, 5);
    // AutoScale returns true only when it changed a tick; calling it again with the same plan
    // returns false.
    EXPECT_TRUE(scale.AutoScale(130.0, 16.0));  // ceil(130 / 4) = 33 -> 35
    EXPECT_EQ(scale.GetDepthPerTic(), 35);
    EXPECT_EQ(scale.GetMinutesPerTic(), 2);
    EXPECT_FALSE(scale.AutoScale(130.0, 16.0));

    // A plan with no depth changes neither tick, even with a long time.
    EXPECT_FALSE(scale.AutoScale(0.0, 500.0));
    EXPECT_EQ(scale.GetDepthPerTic(), 35);
    EXPECT_EQ(scale.GetMinutesPerTic(), 2);
}

TEST(ProfileScale, ConversionsPutTheOriginOnePixelInsideTheBands)
{
    CProfileScale scale = FactoryScale();
    // 10 minutes at 20 pixels a minute is 200; 0.01 minutes is 0.2 pixels, rounded up to 1.
    EXPECT_EQ(scale.TimeToX(10.0), 200);  // 20 pixels a minute
    EXPECT_EQ(scale.TimeToX(0.01), 1);    // rounded up
    EXPECT_EQ(scale.DepthToY(40.0), 140);  // 3.5 pixels a foot
    EXPECT_DOUBLE_EQ(scale.XToTime(200), 10.0);
    EXPECT_DOUBLE_EQ(scale.YToDepth(140), 40.0);

    // Plot coordinates are client coordinates less the (59, 49) origin.
    EXPECT_EQ(scale.ClientToPlot({59, 49}), (CPoint{0, 0}));
    EXPECT_EQ(scale.PlotToClient({0, 0}), (CPoint{59, 49}));
    // 59 + 10 x 20 = 259 across and 49 + 40 x 3.5 = 189 down.
    EXPECT_EQ(scale.PlanToClient(10.0, 40.0), (CPoint{259, 189}));

    ASSERT_TRUE(scale.ScrollGraph(GraphScroll::LineDown, 0, 400));
    EXPECT_EQ(scale.GetScrollX(), 40);
    EXPECT_EQ(scale.ClientToPlot({59, 49}), (CPoint{40, 0}));
    // After scrolling 40 pixels, the same plan point is 40 pixels further left: 259 - 40 = 219.
    EXPECT_EQ(scale.PlanToClient(10.0, 40.0), (CPoint{219, 189}));
}

TEST(ProfileScale, MetricTicksAreMetresConvertedToFeet)
{
    CProfileScale scale = FactoryScale();
    CScalingDefaults scaling;
    scaling.m_DepthPerTick = CLength(18.0, 1);
    ASSERT_TRUE(scale.SetUnits(true, scaling));
    EXPECT_EQ(scale.GetDepthPerTic(), 18);
    // 18 m is about 59.06 ft, so one foot is 70 / 59.06 pixels; the depth tick is kept in metres
    // and the pixel scale in feet.
    EXPECT_FLOAT_EQ(scale.GetPixPerFoot(), static_cast<float>(70.0 / (18.0 / 0.3048)));
    EXPECT_FLOAT_EQ(scale.GetPixPerMinute(), 20.0f);  // the time scale stays
    // Setting the same units and scaling again reports no change.
    EXPECT_FALSE(scale.SetUnits(true, scaling));
}

TEST(ProfileScale, TickSizesNeverRoundToZero)
{
    CProfileScale scale = FactoryScale();
    // Tick sizes below 1 come out as 1, and the pixel scale stays above zero.
    scale.SetScale(CLength(0.3, 1), 0.3);
    EXPECT_EQ(scale.GetDepthPerTic(), 1);
    EXPECT_EQ(scale.GetMinutesPerTic(), 1);
    EXPECT_GT(scale.GetPixPerFoot(), 0.0f);
    // Zooming in from a tick of 1 leaves it at 1; zooming time out from 1 doubles it to 2.
    scale.ZoomDepth(true);
    scale.ZoomTime(true);
    EXPECT_EQ(scale.GetDepthPerTic(), 1);
    EXPECT_EQ(scale.GetMinutesPerTic(), 1);
    scale.ZoomTime(false);
    EXPECT_EQ(scale.GetMinutesPerTic(), 2);

    // One foot per tick read in metres is 0.3 m.
    CScalingDefaults scaling;
    scaling.m_DepthPerTick = CLength(1.0, 0);
    scaling.m_dMinutesPerTick = 0.0;
    scale.SetUnits(true, scaling);
    EXPECT_EQ(scale.GetDepthPerTic(), 1);
    // The minute tick stored as 0 is ignored by InitialUpdate.
    scale.InitialUpdate(scaling, false);
    EXPECT_EQ(scale.GetMinutesPerTic(), 2);  // a stored 0 keeps the current tick

    CMemoryProfile profile;
    // Zero and negative stored values are not taken as they are: the ticks become 1 and the time
    // spacing 4.
    profile.WriteProfileInt("Options", "DepthTic", 0);
    profile.WriteProfileInt("Options", "TimeTic", -3);
    profile.WriteProfileInt("Options", "TimeSpacing", 0);
    CProfileViewOptions options;
    options.Load(profile);
    EXPECT_EQ(options.m_nDepthTic, 1);
    EXPECT_EQ(options.m_nTimeTic, 1);
    EXPECT_EQ(options.m_nTimeSpacing, 4);
}

TEST(ProfileScale, ScrollingStaysOnWholeTicksWithinTheRange)
{
    CProfileScale scale = FactoryScale();
    CountTicks(scale, 9, 5);
    // The maximum is one tick (40 pixels) short of the plan's 100 x 20 = 2000 pixels; an empty
    // plan gives 0.
    const int max = scale.GetScrollMax(100.0);  // 2000 pixels of plan
    EXPECT_EQ(max, 1960);
    EXPECT_EQ(scale.GetScrollMax(0.0), 0);

    struct Case {
        GraphScroll code;
        int thumb;
        int expected;
    };
    // The cases run in order from scroll 0, each starting where the last ended. A page is 8 ticks
    // (320) of the 9 shown and a line one tick; the thumb position 1015 falls back to the whole
    // tick 1000. Lines and pages stop at 0 and at the maximum, and even a stopped move returns
    // true.
    const Case cases[] = {
        {GraphScroll::PageDown, 0, 320},       {GraphScroll::LineDown, 0, 360},
        {GraphScroll::LineUp, 0, 320},         {GraphScroll::ThumbPosition, 1015, 1000},
        {GraphScroll::Bottom, 0, 1960},        {GraphScroll::LineDown, 0, 1960},
        {GraphScroll::PageUp, 0, 1640},        {GraphScroll::Top, 0, 0},
        {GraphScroll::LineUp, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(scale.ScrollGraph(c.code, c.thumb, max));
        EXPECT_EQ(scale.GetScrollX(), c.expected);
    }
    // Thumb tracking and a zero maximum return false and leave the scroll at 0.
    EXPECT_FALSE(scale.ScrollGraph(GraphScroll::ThumbTrack, 400, max));
    EXPECT_FALSE(scale.ScrollGraph(GraphScroll::LineDown, 0, 0));
    EXPECT_EQ(scale.GetScrollX(), 0);
}

TEST(ProfileViewOptions, SavesWhatItLoadedButNotSpacingsOrFonts)
{
    CMemoryProfile profile;
    profile.WriteProfileInt("Options", "OrgX", 80);
    profile.WriteProfileInt("Options", "DepthSpacing", 90);
    CProfileViewOptions options;
    options.Load(profile);
    EXPECT_EQ(options.m_nOrgX, 80);
    EXPECT_EQ(options.m_nDepthSpacing, 90);

    CMemoryProfile saved;
    options.Save(saved);
    // Save writes back what Load read, and writes AutoScale as 1 although it was never stored.
    EXPECT_EQ(saved.GetProfileInt("Options", "OrgX", 0), 80);
    EXPECT_EQ(saved.GetProfileInt("Options", "AutoScale", -1), 1);
    EXPECT_FALSE(saved.Has("Options", "DepthSpacing"));
    EXPECT_FALSE(saved.Has("Options", "LabelFont"));
}

}  // namespace
