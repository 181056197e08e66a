// The profile graph's edits of a plan and the rate each waypoint leaves
// with: a waypoint offered the ascent rate that gets a deeper level after it
// descends at the descent rate, and the plan computes as if the diver had
// entered that rate.

#include "computation_fixture.h"

#include "model/level_data.h"
#include "model/travel_rules.h"

#include <cmath>

namespace {

// The number a length holds, in its own unit.
double Raw(const CLength& length)
{
    CLength copy(length);
    return copy.GetValueIn(copy.GetUnits());
}

class PlanEditsTest : public ComputationTest {
protected:
    // A waypoint as New Stop Data hands it over, on air.
    static CLevelData Record(double depth, double stay, const CLength& rate)
    {
        CLevelData record;
        record.m_Depth = CLength(depth, rate.GetUnits());
        record.m_Rate = rate;
        record.m_dTime = stay;
        return record;
    }
    // What New Stop Data offers for a waypoint appended at the plan's end.
    CLevelData Offered(CDuvraDoc& doc, double depth, double stay, int units)
    {
        const CLength at(depth, units);
        return Record(depth, stay, OfferedRate(doc.m_Template, at, nullptr));
    }
    static std::vector<double> TravelTimes(const CDuvraDoc& doc)
    {
        std::vector<double> times;
        for (const CDescentData* level : doc.m_Levels)
            times.push_back(level->m_dTravelTime);
        return times;
    }
};

TEST_F(PlanEditsTest, TravelTimeIsTheComputationsForEveryRate)
{
    struct Case {
        CLength from, to, rate;
        double minutes;
    };
    const Case cases[] = {
        {CLength(0, 0), CLength(100, 0), CLength(50, 0), 2.0},
        {CLength(0, 0), CLength(100, 0), CLength(0, 0), 100.0},  // undivided
        {CLength(30, 1), CLength(0, 0), CLength(10, 1), 3.0},
        {CLength(100, 0), CLength(0, 0), CLength(10, 1), 3.048},  // taken into metres
        {CLength(0, 0), CLength(100, 0), CLength(-50, 0), 2.0},   // never backwards
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(TravelMinutes(c.from, c.to, c.rate), c.minutes, 1e-12);
        CDescentData prev, level;
        prev.m_Depth = c.from;
        prev.m_Rate = c.rate;
        level.m_Depth = c.to;
        EXPECT_EQ(Run()->ComputeTravelTime(&prev, &level), TravelMinutes(c.from, c.to, c.rate));
    }
}

TEST_F(PlanEditsTest, TheRateOfferedIsForLeavingTowardsTheNextLevel)
{
    const CTemplateData& t = m_doc->m_Template;  // 150 ft/min down, 60 up
    const CLength deeper(130, 0), shallower(30, 0), same(60, 0);
    struct Case {
        double depth;
        const CLength* next;
        double rate;
    };
    for (const Case& c : {Case{60, &deeper, 150}, Case{60, &shallower, 60}, Case{60, &same, 60},
                          Case{0, &deeper, 150}, Case{0, nullptr, 150}, Case{60, nullptr, 60}})
        EXPECT_DOUBLE_EQ(Feet(OfferedRate(t, CLength(c.depth, 0), c.next)), c.rate) << c.depth;

    struct Turn {
        double rate;
        double next;
        double after;
    };
    // The offer of the other direction turns; a typed rate, or any rate
    // before a level at the same depth, stays.
    for (const Turn& c : {Turn{60, 130, 150}, Turn{150, 30, 60}, Turn{45, 130, 45}, Turn{45, 30, 45},
                          Turn{60, 60, 60}, Turn{150, 60, 150}, Turn{60.04, 130, 150}, Turn{60.1, 130, 60.1}}) {
        CDescentData level;
        level.m_Depth = CLength(60, 0);
        level.m_Rate = CLength(c.rate, 0);
        EXPECT_DOUBLE_EQ(Feet(RateTowards(t, level, CLength(c.next, 0))), c.after) << c.rate << " to " << c.next;
    }
    // A metric offer read back in feet as the dialogs show it is still the
    // offer.
    Configure(*m_doc, 1);
    CDescentData level;
    level.m_Depth = CLength(30, 1);
    level.m_Rate = CLength(59.1, 0);  // 18 m/min
    EXPECT_EQ(RateTowards(m_doc->m_Template, level, CLength(60, 1)), CLength(46.0, 1));
}

// The descent from a waypoint to a deeper bottom, planned as a diver does it
// (each waypoint appended with the rate offered, then the ascent), computes
// as the plan with the descent rates entered by hand.
TEST_F(PlanEditsTest, AMultiLevelDescentRunsAtTheDescentRate)
{
    struct Case {
        int units;
        double waypoint, bottom;
        double descent, ascent;  // the template's offers
    };
    for (const Case& c : {Case{1, 30, 60, 46, 18}, Case{0, 60, 130, 150, 60}}) {
        SCOPED_TRACE(c.units ? "metric" : "imperial");
        CDuvraDoc edited;
        Configure(edited, c.units);
        AddPlan(edited, {Air(0, 0, c.descent)}, c.units);
        edited.Recalculate();
        edited.AppendUserLevel(Offered(edited, c.waypoint, 1.0, c.units), edited.GetLastLevel());
        EXPECT_DOUBLE_EQ(Raw(edited.GetLastLevel()->m_Rate), c.ascent);
        edited.AppendUserLevel(Offered(edited, c.bottom, 20.0, c.units), edited.GetLastLevel());
        ASSERT_TRUE(edited.AppendUserAscent(Offered(edited, 0, 0.25, c.units), edited.GetLastLevel()));
        edited.Recalculate();
        ASSERT_TRUE(edited.IsComputationOK());

        CDuvraDoc entered;
        Configure(entered, c.units);
        AddPlan(entered,
                {Air(0, 0, c.descent), Air(c.waypoint, 1.0, c.descent), Air(c.bottom, 20.0, c.ascent),
                 Air(0, 0.25, c.ascent)},
                c.units);
        entered.Recalculate();

        const CDescentData* bottom = edited.GetKeptLevelAfter(edited.GetKeptLevelAfter(edited.GetLevelAt(
            edited.GetLevelHeadPosition())));
        ASSERT_NE(bottom, nullptr);
        EXPECT_NEAR(bottom->m_dTravelTime, (c.bottom - c.waypoint) / c.descent, 1e-12);
        EXPECT_EQ(Inserted(edited), Inserted(entered));
        EXPECT_EQ(TravelTimes(edited), TravelTimes(entered));
        EXPECT_DOUBLE_EQ(edited.GetTotalTime(), entered.GetTotalTime());
        EXPECT_FALSE(Inserted(edited).empty());
    }
}

TEST_F(PlanEditsTest, ATypedRateSurvivesTheEdit)
{
    Configure(*m_doc, 1);
    AddPlan(*m_doc, {Air(0, 0, 46), Air(30, 1, 10)}, 1);
    m_doc->AppendUserLevel(Record(60, 20, CLength(18, 1)), m_doc->GetLastLevel());
    m_doc->Recalculate();
    const CDescentData* waypoint = m_doc->GetKeptLevelBefore(m_doc->GetLastLevel());
    EXPECT_EQ(waypoint->m_Rate, CLength(10, 1));
    EXPECT_DOUBLE_EQ(m_doc->GetLastLevel()->m_dTravelTime, 3.0);
}

// Levels inserted, entered and deleted take the rate for what follows them.
TEST_F(PlanEditsTest, AnInsertedWaypointDescendsAndDeletingTurnsTheRateBack)
{
    const auto plan = AddPlan(*m_doc, {Air(0, 0, 150), Air(100, 20, 60), Air(0, 0.25, 60)});
    // Between the surface and the bottom, whatever rate it came with.
    for (double offered : {150.0, 60.0}) {
        CDescentData* inserted = m_doc->InsertLevelBefore(std::make_unique<CDescentData>(), plan[1]);
        m_doc->EnterUserLevel(*inserted, Record(50, 0, CLength(offered, 0)), plan[0]);
        EXPECT_EQ(inserted->m_Rate, CLength(150, 0)) << offered;
        EXPECT_EQ(inserted->m_wOptions[1], 0);  // descending
        EXPECT_EQ(plan[0]->m_Rate, CLength(150, 0));
        m_doc->Recalculate();
        EXPECT_NEAR(plan[1]->m_dTravelTime, 50.0 / 150.0, 1e-12);
        m_doc->RemoveLevelAt(m_doc->FindLevel(inserted));
    }

    // A waypoint at 60 ft left towards a bottom at 130 ft descends; with the
    // bottom deleted it is followed by a shallower level and ascends again.
    m_doc->DeleteContents();
    const auto multi = AddPlan(*m_doc, {Air(0, 0, 150), Air(60, 1, 60), Air(30, 5, 60)});
    CDescentData* bottom = m_doc->InsertLevelAfter(std::make_unique<CDescentData>(), multi[1]);
    m_doc->EnterUserLevel(*bottom, Record(130, 20, CLength(60, 0)), multi[1]);
    EXPECT_EQ(multi[1]->m_Rate, CLength(150, 0));
    EXPECT_EQ(bottom->m_Rate, CLength(60, 0));
    m_doc->RemoveLevelAt(m_doc->FindLevel(bottom));
    m_doc->KeepOfferedRate(multi[1]);
    EXPECT_EQ(multi[1]->m_Rate, CLength(60, 0));

    // Moved above the level after it, it descends to it.
    multi[1]->m_Depth = CLength(20, 0);
    m_doc->LevelMoved(*multi[1]);
    EXPECT_EQ(multi[1]->m_Rate, CLength(150, 0));
}

TEST_F(PlanEditsTest, APlanAtTheOfferedRatesWithNothingDeeperAfterAWaypointComputesAsBefore)
{
    Configure(*m_doc, 1);
    AddPlan(*m_doc, {Air(0, 0, 46)}, 1);
    m_doc->Recalculate();
    m_doc->AppendUserLevel(Offered(*m_doc, 40, 25, 1), m_doc->GetLastLevel());
    for (double depth : {21.0, 9.0, 0.0})
        ASSERT_TRUE(m_doc->AppendUserAscent(Offered(*m_doc, depth, depth > 0 ? 2.0 : 0.25, 1), m_doc->GetLastLevel()));
    m_doc->Recalculate();

    CDuvraDoc entered;
    Configure(entered, 1);
    AddPlan(entered, {Air(0, 0, 46), Air(40, 25, 18), Air(21, 2, 18), Air(9, 2, 18), Air(0, 0.25, 18)}, 1);
    entered.Recalculate();
    EXPECT_EQ(AllLevels(*m_doc), AllLevels(entered));
    EXPECT_EQ(TravelTimes(*m_doc), TravelTimes(entered));
    for (const CDescentData* level : m_doc->m_Levels)
        if (level->m_wKind == kLevelUser && !level->IsAtSurface()) {
            EXPECT_EQ(level->m_Rate, CLength(18, 1));
        }
}

// An append starts from the tensions its computation left at the plan's last
// level, whatever a computation since left in the compartments.
TEST_F(PlanEditsTest, AnAppendStartsFromTheLastLevelsTensions)
{
    auto appended = [&](bool disturbed) {
        CDuvraDoc doc;
        Configure(doc);
        AddPlan(doc, {Air(0, 0, 60), Air(100, 20, 30)});
        doc.Recalculate();
        if (disturbed)
            doc.Computation().ResetTissues();
        const CDescentData* added = doc.AppendUserLevel(Offered(doc, 120, 10, 0), doc.GetLastLevel());
        EXPECT_NE(added, nullptr);
        return added ? added->m_Tissue[0] : CTissueLoad{};
    };
    const CTissueLoad undisturbed = appended(false);
    EXPECT_GT(undisturbed.m_dN2, 2.0);
    EXPECT_EQ(appended(true), undisturbed);
}

// The arithmetic of appending: the default rate changes of the descent rows
// passed, in row order, each a computed level of its own.
TEST_F(PlanEditsTest, ADescentPastEnabledRowsGetsTheirRateChangesInRowOrder)
{
    m_doc->m_bDefaultsEnabled = true;
    CTemplateData& t = m_doc->m_Template;
    for (int row : {1, 2, 4})
        t.m_AscDescDefaults.m_Descent[row].m_bEnabled = 1;
    t.m_AscDescDefaults.m_Descent[1].m_Rate = CLength(75.0, 0);
    t.m_WorkloadDefaults.m_bEnabled = 1;
    t.m_WorkloadDefaults.m_nPhaseLevel[0] = 3;

    struct Case {
        bool defaults;
        double from, to;
        std::vector<double> changes;  // feet
    };
    const Case cases[] = {
        {true, 0, 150, {60, 120}},
        {true, 60, 110, {}},  // a row at the level left adds nothing
        {true, 50, 120, {60, 120}},
        {true, 0, 250, {60, 120, 240}},
        {false, 0, 250, {}},
    };
    for (const Case& c : cases) {
        m_doc->DeleteContents();
        m_doc->m_bDefaultsEnabled = c.defaults;
        m_doc->SetMaxDepth(CLength());
        m_doc->SetTotalTime(0.0);
        AddPlan(*m_doc, {Air(c.from, 0, 100)});
        const CDescentData* added = m_doc->AppendUserLevel(Record(c.to, 20.0, CLength(60, 0)), m_doc->GetLastLevel());
        ASSERT_EQ(added, m_doc->GetLastLevel());
        std::vector<double> changes;
        const CDescentData* previous = m_doc->GetLevelAt(m_doc->GetLevelHeadPosition());
        for (const CDescentData* level : m_doc->m_Levels) {
            if (level->m_wKind == kLevelDefaultRateChange) {
                changes.push_back(Feet(level->m_Depth));
                EXPECT_DOUBLE_EQ(level->m_dStayTime, 0.0);
                EXPECT_EQ(level->m_wOptions[1], 0);
                // The workload index the computation's own changes carry.
                EXPECT_EQ(level->m_wOptions[0], 3);
            }
            if (level != previous) {
                EXPECT_NEAR(level->m_dTravelTime, TravelMinutes(previous->m_Depth, level->m_Depth, previous->m_Rate),
                            1e-12);
            }
            previous = level;
        }
        EXPECT_EQ(changes, c.changes) << c.from << " to " << c.to;
        EXPECT_EQ(added->m_wKind, kLevelUser);
        EXPECT_EQ(added->m_wOptions[1], 1);  // a stay over 2 minutes is the bottom
        EXPECT_DOUBLE_EQ(Feet(m_doc->GetMaxDepth()), c.to);
        EXPECT_DOUBLE_EQ(m_doc->GetTotalTime(), added->m_dRunTime);
    }
}

TEST_F(PlanEditsTest, AnAscentIsScheduledWithoutDeepStopsThatStayTheDiversChoice)
{
    AddPlan(*m_doc, {Air(0, 0, 150), Air(150, 30, 60)});
    m_doc->Recalculate();
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    ASSERT_TRUE(m_doc->AppendUserAscent(Record(0, 0.25, CLength(60, 0)), m_doc->GetLastLevel()));
    EXPECT_EQ(m_doc->m_Template.m_DecoDefaults.m_bDeepStops, 1);
    for (const Step& step : Inserted(*m_doc))
        EXPECT_EQ(step.kind, kLevelDecoStop);
    EXPECT_FALSE(Inserted(*m_doc).empty());
    EXPECT_EQ(m_doc->GetLastLevel()->m_wOptions[1], 2);
    EXPECT_TRUE(m_doc->GetLastLevel()->IsAtSurface());
    EXPECT_EQ(m_doc->Computation().m_nDiveCount, 2);
    EXPECT_TRUE(m_doc->m_bRecalcPending);
    EXPECT_DOUBLE_EQ(m_doc->GetTotalTime(), m_doc->GetLastLevel()->m_dRunTime);

    // A failure still marked schedules nothing and adds no level.
    const int count = m_doc->GetLevelCount();
    m_doc->SetComputationOK(false);
    EXPECT_FALSE(m_doc->AppendUserAscent(Record(0, 0.25, CLength(60, 0)), m_doc->GetLastLevel()));
    EXPECT_EQ(m_doc->GetLevelCount(), count);
    EXPECT_EQ(m_doc->m_Template.m_DecoDefaults.m_bDeepStops, 1);
}

// What Modify Waypoint shows of a level dropped at a new depth is that
// depth's, before the plan is computed again.
TEST_F(PlanEditsTest, TheReadoutsOfAMovedLevelAreOfItsNewDepth)
{
    const auto plan = AddPlan(*m_doc, {Air(0, 0, 150), Air(100, 20, 60), Air(0, 0.25, 60)});
    m_doc->Recalculate();
    plan[1]->m_Depth = CLength(165, 0);
    m_doc->ComputeLevelReadouts(plan[1]);
    CDuvraDoc fresh;
    Configure(fresh);
    AddPlan(fresh, {Air(0, 0, 150), Air(165, 20, 60)});
    fresh.Recalculate();
    const CDescentData* expected = fresh.GetLastLevel();
    EXPECT_DOUBLE_EQ(plan[1]->m_dTravelTime, expected->m_dTravelTime);
    EXPECT_DOUBLE_EQ(plan[1]->m_dRunTime, expected->m_dRunTime);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(plan[1]->m_dWork[i], expected->m_dWork[i]) << i;
    EXPECT_DOUBLE_EQ(m_doc->ComputeCnsToLevel(plan[1]), fresh.ComputeCnsToLevel(expected));
    EXPECT_TRUE(Messages().empty());
}

}  // namespace

namespace {

// A waypoint appended at the plan's end is computed there and then, with the
// J-factors on as the whole plan's computation puts them: what the graph and
// the tables show before the next recalculation is what it gives, and the
// plan keeps the waypoint as entered.
TEST_F(PlanEditsTest, AnAppendComputesWithTheJFactorsAsARecalculationDoes)
{
    CJFactorDefaults& j = m_doc->m_Template.m_JFactorDefaults;
    j.m_DepthFactor = CLength(0.1, 0);
    j.m_dFactor[kJFactorBottomTime] = 0.2;
    j.m_dFactor[kJFactorNitrogen] = 0.05;
    m_doc->m_bDefaultsEnabled = true;
    AddPlan(*m_doc, {Air(0, 0, 60)});
    m_doc->Recalculate();
    CDescentData* bottom = m_doc->AppendUserLevel(Offered(*m_doc, 100, 20, 0), m_doc->GetLastLevel());
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(Feet(bottom->m_Depth), 100.0);
    EXPECT_EQ(bottom->m_dStayTime, 20.0);
    const CDescentData appended = m_doc->GetComputedLevel(*bottom);
    EXPECT_EQ(Feet(appended.m_Depth), 110.00000000000001);
    ASSERT_TRUE(m_doc->AppendUserAscent(Offered(*m_doc, 0, 0.25, 0), m_doc->GetLastLevel()));
    const std::vector<Step> schedule = Inserted(*m_doc);
    const double total = m_doc->GetTotalTime();
    EXPECT_FALSE(schedule.empty());

    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    const CDescentData& computed = m_doc->GetComputedLevel(*bottom);
    EXPECT_EQ(appended.m_dRunTime, computed.m_dRunTime);
    for (int c = 0; c < kTissueCompartments; ++c)
        EXPECT_EQ(appended.m_Tissue[c].m_dN2, computed.m_Tissue[c].m_dN2) << c;
    EXPECT_EQ(Inserted(*m_doc), schedule);
    EXPECT_EQ(m_doc->GetTotalTime(), total);
    EXPECT_EQ(Feet(bottom->m_Depth), 100.0);
}

}  // namespace
