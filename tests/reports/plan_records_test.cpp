/*
 * Checks the gas records a plan report keeps for each dive, and the report item that holds them.
 * Gas records are matched on their exact fractions and nothing else, and the level that first
 * breathed a gas names its record. Usages of the same gas add up. A merge adds used gas and
 * reserve but keeps the required supply of the first record. Records hold their own copy of the
 * gas, so they stay valid after the plan levels are freed and across copies of a list or a
 * CPlanItem.
 */
#include "reports/plan_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

// Sets only the oxygen, nitrogen and helium slots (0 to 2) and leaves every other field of the
// level at its default.
CDescentData Mix(double o2, double n2, double he = 0.0)
{
    CDescentData level;
    level.m_dFraction[0] = o2;
    level.m_dFraction[1] = n2;
    level.m_dFraction[2] = he;
    return level;
}

}  // namespace

TEST(GasUsageList, OneRecordPerGasInTheOrderFirstBreathed)
{
    CGasUsageList list;
    CDescentData air = Mix(0.21, 0.79);
    air.m_Depth = CLength(30.0, 0);
    CDescentData airDeeper = Mix(0.21, 0.79);
    airDeeper.m_Depth = CLength(90.0, 0);
    // Both air levels fall into one record (10 + 2.5 = 12.5) even though their depths differ, so
    // depth plays no part in telling gases apart.
    list.AddUsage(Mix(0.32, 0.68), 4.0);
    list.AddUsage(air, 10.0);
    list.AddUsage(airDeeper, 2.5);

    ASSERT_EQ(list.GetCount(), 2);
    POSITION pos = list.GetHeadPosition();
    const CGasUsage* first = list.GetNext(pos);
    const CGasUsage* second = list.GetNext(pos);
    EXPECT_EQ(first->m_Gas.m_dFraction[0], 0.32);
    EXPECT_EQ(first->m_dUsed, 4.0);
    // The first level that breathed the gas names it.
    EXPECT_EQ(second->m_Gas.m_Depth, CLength(30.0, 0));
    EXPECT_EQ(second->m_dUsed, 12.5);
    EXPECT_EQ(second->m_dRequired, 0.0);
    EXPECT_EQ(second->m_dReserve, 0.0);
}

TEST(GasUsageList, AnyFractionThatDiffersMakesAnotherGas)
{
    // Each of the six fraction slots in turn is nudged by one ulp with nextafter. For slots 3 to
    // 5, which start at zero, this gives the smallest positive double. Even that difference must
    // open a second record, so matching is exact, with no tolerance.
    for (int gas = 0; gas < 6; ++gas) {
        CDescentData a = Mix(0.18, 0.37, 0.45);
        CDescentData b = a;
        b.m_dFraction[gas] = std::nextafter(b.m_dFraction[gas], 1.0);
        CGasUsageList list;
        list.AddUsage(a, 1.0);
        list.AddUsage(b, 1.0);
        EXPECT_EQ(list.GetCount(), 2) << "gas " << gas;
    }
}

TEST(GasUsageList, MergeAddsUsedAndReserveButKeepsTheFirstRequiredSupply)
{
    CGasUsageList combined;
    // Air twice: used 100 + 20 = 120, reserve 50 + 10 = 60, and required stays 150 rather than
    // 180. Oxygen has its own record with required 5.
    combined.MergeUsage(Mix(0.21, 0.79), 100.0, 50.0, 150.0);
    combined.MergeUsage(Mix(0.21, 0.79), 20.0, 10.0, 30.0);
    combined.MergeUsage(Mix(1.0, 0.0), 5.0, 0.0, 5.0);
    ASSERT_EQ(combined.GetCount(), 2);
    const CGasUsage* air = combined.GetHead();
    EXPECT_EQ(air->m_dUsed, 120.0);
    EXPECT_EQ(air->m_dReserve, 60.0);
    EXPECT_EQ(air->m_dRequired, 150.0);
    EXPECT_EQ(combined.GetTail()->m_dRequired, 5.0);
}

TEST(GasUsageList, RecordsKeepTheirGasAfterThePlanLevelIsGone)
{
    // A recomputation deletes the stops and default changes that first
    // breathed a deco gas; the record must still name the gas.
    auto level = std::make_unique<CDescentData>(Mix(0.5, 0.5));
    CGasUsageList list;
    // The level is destroyed straight after AddUsage, so reading the fraction afterwards proves
    // the record holds its own copy of the gas.
    list.AddUsage(*level, 3.0);
    level.reset();
    EXPECT_EQ(list.GetHead()->m_Gas.m_dFraction[0], 0.5);

    // The original is cleared after copying, and the copy must still hold its record with the same
    // usage.
    CGasUsageList copy(list);
    list.RemoveAll();
    ASSERT_EQ(copy.GetCount(), 1);
    EXPECT_EQ(copy.GetHead()->m_dUsed, 3.0);
}

TEST(PlanItem, StartsEmptyAndCopiesDeep)
{
    const CReportRow row;
    EXPECT_EQ(row.m_nStatus, 0);
    EXPECT_TRUE(row.m_strStatus.empty());
    EXPECT_EQ(row.m_Depth.GetUnits(), 0);

    CPlanItem item;
    EXPECT_EQ(item.GetDiveCount(), 0);
    // With no lists, index 0 throws. After one list is added, 1 and -1 still throw, so both bounds
    // are checked.
    EXPECT_THROW(item.GetDiveGasUsage(0), std::out_of_range);
    item.m_DiveGasLists.emplace_back();
    item.GetDiveGasUsage(0)->AddUsage(Mix(0.21, 0.79), 7.0);
    EXPECT_THROW(item.GetDiveGasUsage(1), std::out_of_range);
    EXPECT_THROW(item.GetDiveGasUsage(-1), std::out_of_range);

    // The original's record is changed after the copy is made, and the copy must keep 7.0, so
    // copying a CPlanItem duplicates the records rather than sharing them.
    CPlanItem kept = item;
    item.GetDiveGasUsage(0)->GetHead()->m_dUsed = 0.0;
    EXPECT_EQ(kept.GetDiveGasUsage(0)->GetHead()->m_dUsed, 7.0);
}
