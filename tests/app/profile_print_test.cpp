// The profile graph on paper: the whole plan on one page, from its start,
// laid out for an area shaped like the printable area.

#include "app/profile_print.h"

#include "app/profile_paint.h"
#include "model/duvra_doc.h"
#include "platform/profile.h"

#include <gtest/gtest.h>

namespace {

// Six pixels a character, twelve a line.
class CFixedMeasure : public ITextMeasure {
public:
    CSize MeasureText(const std::string& text, const LOGFONT&) const override
    {
        return {static_cast<int>(text.size()) * 6, 12};
    }
};

class ProfilePrintTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetProfile(&m_profile);
        m_doc.m_bDefaultsEnabled = false;
        m_doc.SetComputationOK(true);
        // 100 ft for 20 minutes, surfacing at 137 minutes.
        Add(0.0, 0.0, 0.0);
        Add(100.0, 20.0, 22.0);
        Add(0.0, 0.0, 137.0);
        m_doc.SetTotalTime(137.0);
        m_doc.SetMaxDepth(CLength(100.0, 0));
    }
    void TearDown() override { SetProfile(nullptr); }

    void Add(double feet, double stay, double run)
    {
        auto level = std::make_unique<CDescentData>();
        level->m_wKind = kLevelUser;
        level->m_Depth = CLength(feet, 0);
        level->m_dStayTime = stay;
        level->m_dRunTime = run;
        m_doc.m_Levels.AddTail(std::move(level));
    }

    // Every level's marker inside the picture.
    static bool HoldsEveryLevel(const CProfilePrint& print)
    {
        for (const CLevelShape& level : print.picture.levels)
            if (level.centre.x < 0 || level.centre.x >= print.size.cx || level.centre.y < 0 ||
                level.centre.y >= print.size.cy)
                return false;
        return !print.picture.levels.empty();
    }

    CProfilePrint Print(const CProfileScale& window, CSize printable)
    {
        return BuildProfilePrint(m_doc, window, printable, 96, 125, m_measure, m_options.m_LabelFont,
                                 m_options.m_ScaleFont);
    }

    CMemoryProfile m_profile;
    CDuvraDoc m_doc;
    CProfileViewOptions m_options;
    CFixedMeasure m_measure;
};

TEST_F(ProfilePrintTest, AutomaticScalesFitThePlanToAnAreaShapedLikeThePaper)
{
    CProfileScale window(m_options);
    window.CountTicks(500, 300);
    window.AutoScale(100.0, 137.0);
    window.ScrollGraph(GraphScroll::Bottom, 0, window.GetScrollMax(137.0));
    ASSERT_GT(window.GetScrollX(), 0) << "the window shows the plan's end";

    // 10 x 7.5 inches at 96 pixels an inch.
    const CProfilePrint print = Print(window, {14400, 10800});
    EXPECT_EQ(print.size, (CSize{960, 720}));
    EXPECT_TRUE(HoldsEveryLevel(print));
    EXPECT_EQ(print.picture.levels.front().centre, (CPoint{m_options.m_nOrgX - 1, m_options.m_nOrgY - 1}))
        << "from the plan's start";
    EXPECT_GT(window.GetScrollX(), 0) << "the window's own scales stay as they were";
    EXPECT_EQ(GetProfilePrintScale(print.size, {9600, 7200}), 10.0);
    EXPECT_EQ(GetProfilePrintScale(print.size, {9600, 3600}), 5.0) << "uniformly, the tighter way";
}

TEST_F(ProfilePrintTest, ScalesSetByHandGrowThePictureUntilThePlanFits)
{
    CProfileScale window(m_options);
    window.SetAutoScale(false);
    window.SetMinutesPerTic(2);  // 20 pixels a minute: 137 minutes are 2740 pixels
    const CProfilePrint print = Print(window, {14400, 10800});
    EXPECT_TRUE(HoldsEveryLevel(print));
    EXPECT_GT(print.size.cx, 2740);
    EXPECT_NEAR(static_cast<double>(print.size.cx) / print.size.cy, 960.0 / 720.0, 0.01) << "the paper's shape";
    EXPECT_EQ(print.picture.levels.back().centre.x, m_options.m_nOrgX - 1 + 2740);

    // With no printable area, just large enough for the last marker.
    EXPECT_EQ(Print(window, {0, 0}).size.cx, m_options.m_nOrgX - 1 + 2740 + 10 + 1);
}

}  // namespace

// The window cuts a scale number at its edge; the page leaves it out.
TEST_F(ProfilePrintTest, EveryScaleNumberStandsWhollyOnThePage)
{
    CProfileScale window(m_options);
    // 621 x 505 pixels: the last time tick is two pixels from the edge.
    const CProfilePrint print = Print(window, {9315, 7575});
    ASSERT_EQ(print.size, (CSize{621, 505}));
    ASSERT_FALSE(print.picture.axes.labels.empty());
    CProfileScale laidOut(m_options);
    CProfilePicture all = BuildProfilePicture(m_doc, laidOut, 621, 505, 125,
                                              MeasureGraphFonts(m_measure, m_options.m_LabelFont, m_options.m_ScaleFont));
    EXPECT_LT(print.picture.axes.labels.size(), all.axes.labels.size());
    for (const CGraphText& label : print.picture.axes.labels) {
        const int width = static_cast<int>(label.text.size()) * 6;
        const int left = label.align == GraphTextAlign::TopRight ? label.at.x - width : label.at.x - width / 2;
        EXPECT_GE(left, 0) << label.text;
        EXPECT_LE(left + width, 621) << label.text;
    }
}

// The page takes the larger margin of each opposite pair, so it sits in the
// middle of the sheet however unequal the printer's margins are.
TEST(ProfilePrintPlace, ThePageLeavesEqualMarginsOnOppositeSidesOfTheSheet)
{
    const CRect letter{0, 0, 12240, 15840};
    const CRect across{0, 0, 15840, 12240};
    const struct {
        CRect printable, sheet, centred;
    } cases[] = {
        // GTK's Letter: a quarter inch, 0.56 inch at the foot; across, the
        // foot is the left edge.
        {{360, 360, 11880, 15034}, letter, {360, 806, 11880, 15034}},
        {{806, 360, 15480, 11880}, across, {806, 360, 15034, 11880}},
        // The sheet counted from another origin, as GTK's print path has it
        // across.
        {{360, 360, 15034, 11880}, {-446, 0, 15394, 12240}, {360, 360, 14588, 11880}},
        {{360, 360, 11880, 15480}, letter, {360, 360, 11880, 15480}},  // already centred
        {{0, 0, 12240, 15840}, letter, {0, 0, 12240, 15840}},          // no margins
        // Nothing to centre: kept as it is.
        {{0, 0, 0, 0}, letter, {0, 0, 0, 0}},
        {{-100, 360, 11880, 15480}, letter, {-100, 360, 11880, 15480}},  // off the sheet
        {{6000, 360, 6100, 15480}, letter, {6000, 360, 6100, 15480}},    // centring leaves nothing
    };
    for (const auto& c : cases) {
        const CRect got = GetCentredPrintArea(c.printable, c.sheet);
        EXPECT_EQ(got, c.centred) << c.printable.left << ", " << c.printable.top << " - " << c.printable.right
                                  << ", " << c.printable.bottom << ": " << got.left << ", " << got.top << " - "
                                  << got.right << ", " << got.bottom;
    }
}

TEST(ProfilePrintPlace, ThePictureIsScaledToFitAndCentredInTheArea)
{
    // Twice as wide as high in an area four times as wide: fitted to the
    // height, with equal room either side.
    CProfilePlacement place = PlaceProfilePrint({200, 100}, {1000, 500, 9000, 2500});
    EXPECT_DOUBLE_EQ(place.twipsPerPixel, 20.0);
    EXPECT_DOUBLE_EQ(place.left, 1000 + (8000 - 4000) / 2.0);
    EXPECT_DOUBLE_EQ(place.top, 500);
    // Fitted to the width.
    place = PlaceProfilePrint({200, 100}, {0, 0, 2000, 3000});
    EXPECT_DOUBLE_EQ(place.twipsPerPixel, 10.0);
    EXPECT_DOUBLE_EQ(place.left, 0);
    EXPECT_DOUBLE_EQ(place.top, 1000);
    EXPECT_EQ(PlaceProfilePrint({0, 100}, {0, 0, 2000, 3000}).twipsPerPixel, 0.0);
    EXPECT_EQ(PlaceProfilePrint({200, 100}, {0, 0, 0, 3000}).twipsPerPixel, 0.0);
}
