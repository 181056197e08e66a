/*
 * Checks the drawing side of the profile graph by itself. Font metrics come from a text measure. A
 * hand-built CProfilePicture is then painted onto a recording canvas, whose op strings must match
 * an expected list exactly, order included.
 */
#include "app/profile_paint.h"

#include "app/profile_options.h"
#include "tests/draw/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The band colour handed to the axes; it comes back in the two band fills as 125/125/125, while
// the plot fill is black.
constexpr CColour kGray{125, 125, 125};

TEST(ProfilePaint, FontSizesAreMeasuredWithTheCanvasMeasure)
{
    // The bold label font is measured first and the scale font second; the label height of 17 is
    // also the line step of the painted depth title.
    const CGraphFontMetrics m = MeasureGraphFonts(CFixedMeasure(), MakeArialFont(-14, 700), MakeArialFont(-10, 400));
    EXPECT_EQ(m.labelHeight, 17);
    EXPECT_EQ(m.labelMaxCharWidth, 6);
    EXPECT_EQ(m.scaleHeight, 13);
}

// Bands and grid first, then the titles and numbers placed by their
// measured sizes, then the plan clipped to the plot area with the level
// being placed last.
TEST(ProfilePaint, PaintsAxesTextAndThenThePlanClippedToThePlot)
{
    // The picture is filled in by hand rather than by BuildProfilePicture, so only the painting
    // order and text placement are under test.
    CProfilePicture picture;
    CProfileAxes& axes = picture.axes;
    axes.gray = kGray;
    axes.timeBand = {0, 0, 200, 50};
    axes.depthBand = {0, 50, 60, 150};
    axes.plotArea = {59, 49, 200, 150};
    axes.lines = {{{59, 49}, {200, 49}, kGraphWhite}};
    axes.timeTitle = {{130, 5}, "TIME", GraphTextAlign::TopCentre};
    axes.depthTitleText = {0, 60, 30, 150};
    // One letter per line: the expected ops draw 'D' at y 60 and 'E' at y 77, one label height
    // apart, and nothing for the empty last line.
    axes.depthTitle = "D\nE\n";
    // The ops show how each anchor is resolved: TopCentre 'TIME' at x 130 starts at 118, half its
    // width to the left; BottomCentre '15' moves from (100,45) to (94,32), half its width left and
    // one scale height up; TopRight '50' ends at 55 and starts at 43.
    axes.labels = {{{100, 45}, "15", GraphTextAlign::BottomCentre},
                   {{55, 100}, "50", GraphTextAlign::TopRight},
                   {{80, 10}, "0", GraphTextAlign::TopCentre}};
    // The radius is left at its default; the expected ellipse 95,95,106,106 runs from centre minus
    // 5 to centre plus 6, as the 10-pixel tentative level's 140..161 does around 150.
    CLevelShape level;
    level.centre = {100, 100};
    level.fill = kGraphBlue;
    level.rim = kGraphGray;
    level.travel = CGraphLine{{60, 50}, {100, 100}, kGraphWhite};
    level.stay = CGraphLine{{100, 100}, {120, 100}, kGraphWhite};
    picture.levels = {level};
    picture.ceiling = {{60, 60}, {90, 70}};
    CLevelShape surface;
    surface.centre = {150, 120};
    surface.radius = 10;
    surface.fill = kGraphGreen;
    surface.rim = kGraphGray;
    picture.tentative = surface;

    CRecordingCanvas canvas;
    PaintProfilePicture(picture, MakeArialFont(-14, 700), MakeArialFont(-10, 400), canvas);
    const std::vector<std::string> expected = {
        "fill 0,0,200,50 125/125/125",
        "fill 0,50,60,150 125/125/125",
        "fill 59,49,200,150 0/0/0",
        "line 59,49,200,49 255/255/255",
        "font 14",
        "textout 118,5 'TIME'",
        "textout 12,60 'D'",
        "textout 12,77 'E'",
        "font 10",
        "textout 94,32 '15'",
        "textout 43,100 '50'",
        "textout 77,10 '0'",
        "clip 59,49,200,150 ",
        "line 60,50,100,100 255/255/255",
        "ellipse 95,95,106,106 0/0/255 rim 128/128/128",
        "line 100,100,120,100 255/255/255",
        "polyline 60,60 90,70 255/0/0",
        "ellipse 140,110,161,131 0/255/0 rim 128/128/128",
        "noclip",
    };
    // A whole-vector comparison, so any change in the order of fills, text, the clip or the plan
    // drawing fails here.
    EXPECT_EQ(canvas.ops, expected);
}

}  // namespace
