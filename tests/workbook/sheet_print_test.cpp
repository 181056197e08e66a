#include "tests/draw/fixed_measure.h"
#include "workbook/sheet_print.h"
#include "workbook/sheet_range.h"

#include <gtest/gtest.h>

namespace {

// One unit a point, no headings: a default column is 48 units, a row of
// 10-point text 15.
constexpr CSheetPaintStyle kPrintout{1.0, false, false};

// Ten columns by forty rows of values: 480 by 600 units.
class SheetPrint : public ::testing::Test {
protected:
    void SetUp() override { m_sheet.Range("A1:J40").SetValue("1.5"); }

    CSheetPrintPlan Plan(CSize printable, bool fit)
    {
        const CSheetLayout layout(m_sheet, CFixedMeasure(), kPrintout);
        return CSheetPrintPlan(layout, m_sheet.UsedArea(), printable, {true, fit});
    }

    static CSheetArea Rows(int first, int last, int firstColumn = 1, int lastColumn = 10)
    {
        return {first, firstColumn, last, lastColumn};
    }

    CWorksheet m_sheet;
};

TEST_F(SheetPrint, FittedToTheWidthASheetIsShrunkUntilItsColumnsFitAndRunsDownInWholeRows)
{
    // Half size: a page 150 high takes 300 units of rows, twenty of them.
    const CSheetPrintPlan half = Plan({240, 150}, true);
    EXPECT_DOUBLE_EQ(half.GetScale(), 0.5);
    ASSERT_EQ(half.GetPageCount(), 2);
    EXPECT_EQ(half.GetPage(1), (CSheetPrintPage{{0, 0}, {480, 300}, Rows(1, 20)}));
    EXPECT_EQ(half.GetPage(2), (CSheetPrintPage{{0, 300}, {480, 300}, Rows(21, 40)}));

    // A sheet narrower than the page is not enlarged; a row that would be
    // cut goes to the next page.
    const CSheetPrintPlan wide = Plan({1000, 160}, true);
    EXPECT_DOUBLE_EQ(wide.GetScale(), 1.0);
    ASSERT_EQ(wide.GetPageCount(), 4);
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(wide.GetPage(page).cells, Rows(page * 10 - 9, page * 10)) << page;
}

TEST_F(SheetPrint, UnfittedASheetPrintsAtTrueSizeDownThenAcross)
{
    const CSheetPrintPlan plan = Plan({200, 310}, false);
    EXPECT_DOUBLE_EQ(plan.GetScale(), 1.0);
    ASSERT_EQ(plan.GetPageCount(), 6);
    const CSheetArea expected[] = {Rows(1, 20, 1, 4),  Rows(21, 40, 1, 4), Rows(1, 20, 5, 8),
                                   Rows(21, 40, 5, 8), Rows(1, 20, 9, 10), Rows(21, 40, 9, 10)};
    for (int page = 1; page <= 6; ++page)
        EXPECT_EQ(plan.GetPage(page).cells, expected[page - 1]) << page;
    EXPECT_EQ(plan.GetPage(3).corner, (CPoint{192, 0}));
    EXPECT_EQ(plan.GetPage(6).size, (CSize{96, 300}));
}

TEST_F(SheetPrint, AColumnWiderThanThePageHasAPageOfItsOwnAndAnEmptySheetOnePage)
{
    m_sheet.Range("B1").SetColumnWidth(50);
    const CSheetPrintPlan plan = Plan({200, 1000}, false);
    ASSERT_GE(plan.GetPageCount(), 3);
    EXPECT_EQ(plan.GetPage(1).cells, Rows(1, 40, 1, 1));
    EXPECT_EQ(plan.GetPage(2).cells, Rows(1, 40, 2, 2));
    EXPECT_GT(plan.GetPage(2).size.cx, 200) << "cut at the page's edge";

    CWorksheet empty;
    const CSheetLayout layout(empty, CFixedMeasure(), kPrintout);
    const CSheetPrintPlan none(layout, empty.UsedArea(), {0, 0}, {});
    EXPECT_EQ(none.GetPageCount(), 1);
}

}  // namespace
