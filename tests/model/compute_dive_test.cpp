#include "tests/model/computation_fixture.h"

#include "resources/string_table.h"

#include <algorithm>
#include <cmath>

namespace {

using ComputeDiveTest = ComputationTest;

struct PlanCase {
    const char* name;
    std::vector<PlanRow> rows;
    int units;
    std::vector<Step> stops;
};

// The stops of these plans were worked out independently from the model's
// equations (a separate script re-implementing the tissue steps, the
// tolerated pressure and the stop loop).
TEST_F(ComputeDiveTest, StopsMatchTheIndependentWorking)
{
    const double metres30 = 30.0;
    const std::vector<PlanCase> cases = {
        {"150 ft for 25 min on air",
         {Air(0, 0, 60), Air(150, 25, 30), Air(0, 0, 30)},
         0,
         {{kLevelDecoStop, 30, 5}, {kLevelDecoStop, 20, 10}, {kLevelDecoStop, 10, 25}}},
        {"the same dive entered as 15 and 10 minutes at the bottom",
         {Air(0, 0, 60), Air(150, 15, 30), Air(150, 10, 30), Air(0, 0, 30)},
         0,
         {{kLevelDecoStop, 30, 5}, {kLevelDecoStop, 20, 10}, {kLevelDecoStop, 10, 25}}},
        {"30 m for 30 min", {Air(0, 0, 60), Air(metres30, 30, 30), Air(0, 0, 30)}, 1, {{kLevelDecoStop, 10, 11}}},
        {"30 m for 20 min and 10 more",
         {Air(0, 0, 60), Air(metres30, 20, 30), Air(metres30, 10, 30), Air(0, 0, 30)},
         1,
         {{kLevelDecoStop, 10, 11}}},
        {"150 ft for 20 min, then 30 min at 60 ft",
         {Air(0, 0, 60), Air(150, 20, 30), Air(60, 30, 30), Air(0, 0, 30)},
         0,
         {{kLevelDecoStop, 20, 2}, {kLevelDecoStop, 10, 32}}},
        {"150 ft for 20 min, then on at once from 60 ft",
         {Air(0, 0, 60), Air(150, 20, 30), Air(60, 0, 30), Air(0, 0, 30)},
         0,
         {{kLevelDecoStop, 30, 2}, {kLevelDecoStop, 20, 6}, {kLevelDecoStop, 10, 18}}},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        CDuvraDoc doc;
        Configure(doc);
        // Depths given in metres stand in an imperial plan as the person
        // entered them; the rates stay in feet per minute.
        std::vector<CDescentData*> user = AddPlan(doc, c.rows, 0);
        for (std::size_t i = 0; i < user.size(); ++i)
            user[i]->m_Depth = CLength(c.rows[i].depth, c.units);
        doc.Recalculate();
        EXPECT_TRUE(doc.IsComputationOK());
        EXPECT_EQ(Inserted(doc), c.stops);
    }
}

TEST_F(ComputeDiveTest, TensionsMatchTheIndependentWorkingToTheLastDigit)
{
    AddPlan(*m_doc, {Air(0, 0, 60), Air(150, 25, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    EXPECT_EQ(m_doc->Computation().m_Tissue[0].m_dN2, 0.9943179327126781);
    EXPECT_EQ(m_doc->Computation().m_Tissue[4].m_dN2, 1.4015113783244666);
    EXPECT_DOUBLE_EQ(m_doc->Computation().m_Tissue[0].m_dHe, 4.0251961495564347e-18);
    EXPECT_DOUBLE_EQ(m_doc->GetTotalTime(), 72.5);
    EXPECT_EQ(Feet(m_doc->GetMaxDepth()), 150.0);
}

TEST_F(ComputeDiveTest, TrimixWithDecoGasesSwitchesWhereTheRowsSay)
{
    // Defaults on for the gas rows; the physiology records off so that the
    // physiology factor is that of the best scores.
    m_doc->m_bDefaultsEnabled = true;
    m_doc->m_Template.m_PersonalDefaults.m_bEnabled = 0;
    m_doc->m_Template.m_ThermalDefaults.m_bEnabled = 0;
    EnableDecoGases(*m_doc, {0, 1});
    const PlanRow trimix{0, 0, 60, 0.18, 0.37, 0.45};
    AddPlan(*m_doc, {trimix, {200, 20, 30, 0.18, 0.37, 0.45}, {0, 0, 30, 0.18, 0.37, 0.45}});
    m_doc->Recalculate();
    const std::vector<Step> expected = {
        {kLevelDefaultDecoGasChange, 70, 0}, {kLevelDecoStop, 50, 2}, {kLevelDecoStop, 40, 4},
        {kLevelDecoStop, 30, 5},             {kLevelDefaultDecoGasChange, 20, 0}, {kLevelDecoStop, 20, 8},
        {kLevelDecoStop, 10, 14},
    };
    EXPECT_EQ(Inserted(*m_doc), expected);

    // The switches carry the row's gas and family, and the stops breathe it.
    std::vector<const CDescentData*> switches;
    for (const CDescentData* level : m_doc->m_Levels)
        if (level->m_wKind == kLevelDefaultDecoGasChange)
            switches.push_back(level);
    ASSERT_EQ(switches.size(), 2u);
    EXPECT_EQ(switches[0]->m_dFraction[0], 0.5);
    EXPECT_EQ(switches[0]->m_wOptions[2], 1);  // nitrox
    EXPECT_EQ(switches[0]->m_wOptions[1], 0);
    EXPECT_EQ(switches[1]->m_dFraction[0], 1.0);
    EXPECT_EQ(switches[1]->m_wOptions[2], 5);  // oxygen
    EXPECT_EQ(m_doc->m_Levels.GetTail()->m_dFraction[0], 0.18);
}

TEST_F(ComputeDiveTest, AStayAtTheSameDepthOrShallowerIsBreathed)
{
    // The second bottom level loads its stay: the tissues end as after one
    // level of the whole time.
    CDuvraDoc whole;
    Configure(whole);
    AddPlan(whole, {Air(0, 0, 60), Air(100, 30, 30)});
    ComputeDiveOf(whole);
    AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 20, 30), Air(100, 10, 30)});
    ComputeDiveOf(*m_doc);
    for (int c = 0; c < kTissueCompartments; ++c)
        EXPECT_NEAR(m_doc->Computation().m_Tissue[c].m_dN2, whole.Computation().m_Tissue[c].m_dN2, 1e-12) << c;
    EXPECT_DOUBLE_EQ(m_doc->GetTotalTime(), whole.GetTotalTime());

    // A level reached by an ascent loads its own stay after the schedule.
    CDuvraDoc shallow;
    Configure(shallow);
    AddPlan(shallow, {Air(0, 0, 60), Air(100, 20, 30), Air(40, 60, 30)});
    ComputeDiveOf(shallow);
    const CDescentData* last = shallow.m_Levels.GetTail();
    EXPECT_EQ(last->m_LastStepDepth, CLength(40, 0));
    EXPECT_EQ(shallow.Computation().m_pCurrentLevel, last);
    // Sixty minutes at 40 ft bring the fastest compartment within a
    // thousandth of the inspired nitrogen there (12.5 off-gassing half-times).
    const double inspired = ((40.0 / kFeetSeaWaterPerBar + kSeaLevelPressure) - 0.063) * 0.79;
    EXPECT_NEAR(shallow.Computation().m_Tissue[0].m_dN2, inspired, 1e-3);
}

TEST_F(ComputeDiveTest, APlanOfOneLevelLoadsNothing)
{
    AddPlan(*m_doc, {Air(50, 10, 60)});
    ComputeDiveOf(*m_doc);
    const CDescentData* level = m_doc->m_Levels.GetHead();
    EXPECT_EQ(level->m_dTravelTime, 0.0);
    EXPECT_EQ(level->m_dRunTime, 0.0);
    const double ppo2 = (50.0 / kFeetSeaWaterPerBar + kSeaLevelPressure) * 0.21;
    EXPECT_DOUBLE_EQ(level->m_dWork[1], ppo2);
    EXPECT_DOUBLE_EQ(level->m_dWork[3], ppo2);
    EXPECT_EQ(m_doc->Computation().m_Tissue[3].m_dN2, 0.75 * kSeaLevelPressure);
    EXPECT_EQ(m_doc->Computation().m_Tissue[3].m_dHe, 5.06625e-06);
    ASSERT_EQ(m_doc->Computation().m_Ceilings.GetCount(), 1);
    EXPECT_EQ(m_doc->Computation().m_Ceilings.GetHead()->m_dTime, 0.0);
    EXPECT_EQ(Feet(m_doc->Computation().m_Ceilings.GetHead()->m_Depth), 0.0);
}

TEST_F(ComputeDiveTest, DefaultDescentRatesAreInsertedWhereTheRowsBegin)
{
    CAscDescDefaults& rates = m_doc->m_Template.m_AscDescDefaults;
    rates.m_Descent[1].m_bEnabled = 1;  // from 60 ft
    rates.m_Descent[2].m_bEnabled = 1;  // from 120 ft
    rates.m_Descent[2].m_Rate = CLength(75, 0);
    m_doc->m_Template.m_WorkloadDefaults.m_nPhaseLevel[0] = 2;
    AddPlan(*m_doc, {Air(0, 0, 60), Air(130, 10, 30), Air(0, 0, 30)});

    ComputeDiveOf(*m_doc);  // defaults off: no changes
    EXPECT_EQ(m_doc->GetLevelCount(), 3 + static_cast<int>(Inserted(*m_doc).size()));
    for (const Step& s : Inserted(*m_doc)) {
        EXPECT_NE(s.kind, kLevelDefaultRateChange);
    }

    m_doc->m_bDefaultsEnabled = true;
    ComputeDiveOf(*m_doc);
    std::vector<const CDescentData*> changes;
    for (const CDescentData* level : m_doc->m_Levels)
        if (level->m_wKind == kLevelDefaultRateChange)
            changes.push_back(level);
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(Feet(changes[0]->m_Depth), 60.0);
    EXPECT_EQ(Feet(changes[0]->m_Rate), 150.0);
    EXPECT_EQ(Feet(changes[1]->m_Depth), 120.0);
    EXPECT_EQ(Feet(changes[1]->m_Rate), 75.0);
    for (const CDescentData* change : changes) {
        EXPECT_EQ(change->m_dStayTime, 0.0);
        EXPECT_EQ(change->m_wOptions[1], 0);
        EXPECT_EQ(change->m_wOptions[0], 2);
    }
    // 60 ft at 60 ft/min, 60 ft at 150 ft/min, 10 ft at 75 ft/min.
    EXPECT_DOUBLE_EQ(changes[0]->m_dRunTime, 1.0);
    EXPECT_DOUBLE_EQ(changes[1]->m_dRunTime, 1.4);
    const CDescentData* bottom = m_doc->GetLevelAfter(changes[1]);
    EXPECT_DOUBLE_EQ(bottom->m_dTravelTime, 10.0 / 75.0);
}

struct AbortCase {
    int metric;
    const char* message;
};

TEST_F(ComputeDiveTest, AStopLongerThanThreeDaysAbortsAndKeepsTheUsersLevels)
{
    const std::vector<AbortCase> cases = {
        {0, "FATAL ERROR\r\nYour decom time at 10 feet has exceeded 72 hours - aborting"},
        {1, "FATAL ERROR\r\nYour decom time at 3.0 metres has exceeded 72 hours - aborting"},
    };
    for (const AbortCase& c : cases) {
        SCOPED_TRACE(c.metric);
        m_ui.Clear();
        CDuvraDoc doc;
        Configure(doc, c.metric);
        // A surface at 30000 ft is never tolerated by tissues that have
        // breathed air at the last stop. After two days at the bottom the
        // tolerated pressure there falls ever more slowly towards a level
        // above it, so the step estimates grow large.
        doc.m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(30000.0, 0);
        CHintRecorder hints(doc);
        const int units = c.metric;
        const double scale = c.metric ? 0.3 : 1.0;
        std::vector<CDescentData*> user =
            AddPlan(doc, {Air(0, 0, 60 * scale), Air(100 * scale, 3000, 30 * scale), Air(0, 10, 30 * scale),
                          Air(50 * scale, 10, 30 * scale), Air(0, 0, 30 * scale)},
                    units);
        ComputeDiveOf(doc);

        EXPECT_FALSE(doc.IsComputationOK());
        const std::vector<std::string> expected = {
            c.message,
            "FATAL ERROR\r\nCould not complete decom calculation.\r\nYou MUST modify your dive profile before "
            "continuing.",
        };
        EXPECT_EQ(m_ui.Messages(), expected);
        for (const auto& call : m_ui.Calls()) {
            if (call.kind == CScriptedUserInterface::Call::Message) {
                EXPECT_EQ(call.icon, MsgIcon::Stop);
            }
        }
        EXPECT_EQ(std::count(hints.m_hints.begin(), hints.m_hints.end(), 0L), 0);
        EXPECT_EQ(m_ui.WaitDepth(), 0);

        // The user's levels are all there, in order, the failing one and
        // those after it following what was computed.
        std::vector<CDescentData*> kept;
        for (CDescentData* level : doc.m_Levels) {
            if (level->m_wKind == kLevelUser)
                kept.push_back(level);
        }
        EXPECT_EQ(kept, user);
        const CDescentData* beforeFailing = doc.GetLevelBefore(user[2]);
        ASSERT_NE(beforeFailing, nullptr);

        // However little the ceiling moves, the stop runs to the minute that
        // passes 72 hours and no further: 4320 minutes after its first.
        CLength from = beforeFailing->m_Depth;
        const double stopStart =
            beforeFailing->m_dRunTime + (from.GetValueIn(units) - 10.0 * scale) / (30.0 * scale);
        EXPECT_NEAR(doc.Computation().m_Ceilings.GetTail()->m_dTime, stopStart + 4321.0, 1e-9);
    }
}

TEST_F(ComputeDiveTest, IntervalsOfZeroOrLessTakeTheFactoryValues)
{
    CDuvraDoc reference;
    Configure(reference);
    AddPlan(reference, {Air(0, 0, 60), Air(150, 25, 30), Air(0, 0, 30)});
    ComputeDiveOf(reference);

    for (double bad : {0.0, -10.0}) {
        SCOPED_TRACE(bad);
        CDuvraDoc doc;
        Configure(doc);
        doc.m_CalcInterval = CLength(bad, 0);
        doc.m_Template.m_DecoDefaults.m_StopInterval = CLength(bad, 0);
        AddPlan(doc, {Air(0, 0, 60), Air(150, 25, 30), Air(0, 0, 30)});
        ComputeDiveOf(doc);
        EXPECT_EQ(Inserted(doc), Inserted(reference));
        EXPECT_EQ(doc.Computation().m_Tissue[10].m_dN2, reference.Computation().m_Tissue[10].m_dN2);
    }
}

TEST_F(ComputeDiveTest, CeilingSamplesNeverGoBackInTime)
{
    m_doc->m_bDefaultsEnabled = true;
    m_doc->m_Template.m_ScalingDefaults.m_bRealTime = 1;
    EnableDecoGases(*m_doc, {0, 1, 2});
    for (CRateRow& row : m_doc->m_Template.m_AscDescDefaults.m_Ascent)
        row.m_bEnabled = 1;
    AddPlan(*m_doc, {{0, 0, 60, 0.18, 0.37, 0.45},
                     {220, 25, 30, 0.18, 0.37, 0.45},
                     {90, 10, 30, 0.18, 0.37, 0.45},
                     {0, 0, 30, 0.18, 0.37, 0.45}});
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    double last = 0.0;
    for (const CCeilingData* sample : m_doc->Computation().m_Ceilings) {
        EXPECT_GE(sample->m_dTime, last);
        last = sample->m_dTime;
    }
    // Levels follow each other in time too.
    double run = 0.0;
    for (const CDescentData* level : m_doc->m_Levels) {
        EXPECT_GE(level->m_dRunTime, run);
        run = level->m_dRunTime;
    }
    EXPECT_DOUBLE_EQ(m_doc->GetTotalTime(), m_doc->m_Levels.GetTail()->m_dRunTime);
}

}  // namespace

namespace {

// What a damaged file can put into a plan must neither hang the computation
// nor let it pass with a plan that lacks its stops.
TEST_F(ComputeDiveTest, DamagedValuesNeitherHangNorPassWithoutStops)
{
    auto compute = [](void (*damage)(CDuvraDoc&)) {
        auto doc = std::make_unique<CDuvraDoc>();
        Configure(*doc);
        AddPlan(*doc, {Air(0, 0, 60), Air(150, 25, 30), Air(0, 0, 30)});
        if (damage)
            damage(*doc);
        doc->Recalculate();
        return doc;
    };
    const auto sound = compute(nullptr);
    ASSERT_TRUE(sound->IsComputationOK());
    const std::vector<Step> stops = Inserted(*sound);
    ASSERT_FALSE(stops.empty());

    // A negative rate is a rate all the same: time never runs backwards.
    const auto negativeRate = compute([](CDuvraDoc& d) { d.m_Levels.GetHead()->m_Rate = CLength(-60.0, 0); });
    EXPECT_TRUE(negativeRate->IsComputationOK());
    EXPECT_EQ(Inserted(*negativeRate), stops);

    // A vanishing interval falls back to the factory step instead of
    // stepping a billion times.
    const auto tinyInterval = compute([](CDuvraDoc& d) { d.m_CalcInterval = CLength(1e-20, 0); });
    EXPECT_TRUE(tinyInterval->IsComputationOK());
    EXPECT_EQ(Inserted(*tinyInterval), stops);
    const auto tinyStops =
        compute([](CDuvraDoc& d) { d.m_Template.m_DecoDefaults.m_StopInterval = CLength(1e-20, 0); });
    EXPECT_EQ(Inserted(*tinyStops), stops);

    // A fraction that is no number makes every tension one: the computation
    // fails and says so rather than surfacing the diver without stops.
    m_ui.Clear();
    const auto nan = compute([](CDuvraDoc& d) {
        d.m_Levels.GetAt(d.m_Levels.FindIndex(1))->m_dFraction[1] = std::nan("");
    });
    EXPECT_FALSE(nan->IsComputationOK());
    const std::vector<std::string> messages = m_ui.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), LoadResourceString(40012)), messages.end());
}

}  // namespace

namespace {

TEST_F(ComputeDiveTest, SettingsNoDialogCanEnterFailTheComputationWithAMessage)
{
    m_doc->m_bDefaultsEnabled = true;
    m_doc->m_Template.m_PersonalDefaults.m_bEnabled = 1;
    m_doc->m_Template.m_PersonalDefaults.m_nChoice[0] = 7;  // the first list has two entries
    AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    EXPECT_FALSE(m_doc->IsComputationOK());
    const std::vector<std::string> messages = m_ui.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), LoadResourceString(40012)), messages.end());
    EXPECT_EQ(m_doc->GetLevelCount(), 3) << "the user's levels stay";
}

TEST_F(ComputeDiveTest, AJFactorOfMinusAHundredPercentCountsAsNone)
{
    CJFactorDefaults& j = m_doc->m_Template.m_JFactorDefaults;
    j.m_dFactor[kJFactorOxygen] = -1.0;
    j.m_dFactor[kJFactorBottomTime] = -1.5;
    j.m_DepthFactor = CLength(-1.0, 0);
    m_doc->m_bDefaultsEnabled = true;
    std::vector<CDescentData*> plan = AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    for (const CDescentData* level : {static_cast<const CDescentData*>(plan[1]), &m_doc->GetComputedLevel(*plan[1])}) {
        EXPECT_EQ(level->m_Depth, CLength(100.0, 0));
        EXPECT_EQ(level->m_dStayTime, 20.0);
        EXPECT_EQ(level->m_dFraction[0], 0.21);
    }
}

}  // namespace

namespace {

// A plan can come through every step of the computation with values that are
// no number, most plainly when it never ascends: the ascent's own check never
// runs. Such a computation fails with its message, sends no end hint, and
// leaves no computed value that is no number behind.
TEST_F(ComputeDiveTest, AComputationLeavingAValueThatIsNoNumberFails)
{
    const double noNumber = std::nan("");
    struct Case {
        const char* name;
        std::vector<PlanRow> plan;
        void (*damage)(CDuvraDoc&);
    };
    const std::vector<Case> cases = {
        {"nitrogen that is no number, never ascending", {Air(0, 0, 60), {100, 30, 30, 0.21, noNumber}}, nullptr},
        {"a half-time below zero, never ascending", {Air(0, 0, 60), Air(100, 30, 30)},
         [](CDuvraDoc& d) { d.m_Template.m_CompartmentTable.m_dTable[0][0] = -1e-3; }},
        {"an off-gassing half-time below zero", {Air(0, 0, 60), Air(100, 30, 30), Air(0, 0, 30)},
         [](CDuvraDoc& d) { d.m_Template.m_CompartmentTable.m_dOffGas[5][0] = -1e-3; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_ui.Clear();
        CDuvraDoc doc;
        Configure(doc);
        AddPlan(doc, c.plan);
        if (c.damage)
            c.damage(doc);
        CHintRecorder hints(doc);
        ComputeDiveOf(doc);
        EXPECT_FALSE(doc.IsComputationOK());
        EXPECT_EQ(Messages(), std::vector<std::string>{LoadResourceString(40012)});
        EXPECT_EQ(std::count(hints.m_hints.begin(), hints.m_hints.end(), 0L), 0);
        EXPECT_EQ(NonFiniteResults(doc), std::vector<std::string>{});
        std::size_t users = 0;
        for (const CDescentData* level : doc.m_Levels)
            users += level->m_wKind == kLevelUser ? 1 : 0;
        EXPECT_EQ(users, c.plan.size()) << "the user's levels stay";
    }
}

}  // namespace

namespace {

const std::string kDecoFailed =
    "FATAL ERROR\r\nCould not complete decom calculation.\r\nYou MUST modify your dive profile before continuing.";

// Values that no dialog gives but that lie within what a file may hold, or
// that the program's own edits can make, still end: a plan that needs more
// steps than a computation may take fails at once with the message.
TEST_F(ComputeDiveTest, APlanNeedingMoreStepsThanAComputationMayTakeFails)
{
    struct Case {
        const char* name;
        std::vector<PlanRow> plan;
        void (*setUp)(CDuvraDoc&);
    };
    const std::vector<Case> cases = {
        {"nineteen years at 30 ft in real-time slices", {Air(0, 0, 60), Air(30, 1e7, 30), Air(0, 0, 30)},
         [](CDuvraDoc& d) { d.m_Template.m_ScalingDefaults.m_bRealTime = 1; }},
        {"a surface interval of nineteen years in real-time slices",
         {Air(0, 0, 60), Air(30, 20, 30), Air(0, 1e7, 30), Air(30, 20, 30), Air(0, 0, 30)},
         [](CDuvraDoc& d) { d.m_Template.m_ScalingDefaults.m_bRealTime = 1; }},
        {"a level 100,000 ft deep on a tenth of a foot",
         {Air(0, 0, 60), Air(100000, 20, 30), Air(0, 0, 30)},
         [](CDuvraDoc& d) { d.m_CalcInterval = CLength(0.1, 0); }},
        {"a depth J-factor of 1e12", {Air(0, 0, 60), Air(100, 20, 30), Air(0, 0, 30)},
         [](CDuvraDoc& d) {
             d.m_Template.m_JFactorDefaults.m_DepthFactor = CLength(1e12, 0);
             d.m_bDefaultsEnabled = true;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_ui.Clear();
        CDuvraDoc doc;
        Configure(doc);
        AddPlan(doc, c.plan);
        c.setUp(doc);
        CHintRecorder hints(doc);
        doc.Recalculate();
        EXPECT_FALSE(doc.IsComputationOK());
        EXPECT_EQ(Messages(), std::vector<std::string>{kDecoFailed});
        EXPECT_EQ(std::count(hints.m_hints.begin(), hints.m_hints.end(), 0L), 0);
        EXPECT_LT(doc.Computation().m_Ceilings.GetCount(), 2100000);
        EXPECT_EQ(NonFiniteResults(doc), std::vector<std::string>{});
    }
}

// The step bound leaves the 72-hour abort of a stop to every compartment
// algorithm: such a plan still fails with that message.
TEST_F(ComputeDiveTest, AStopPastThreeDaysAbortsInEveryCompartmentAlgorithm)
{
    for (int algorithm : {0, 1, 2}) {
        SCOPED_TRACE(algorithm);
        m_ui.Clear();
        CDuvraDoc doc;
        Configure(doc);
        doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm = algorithm;
        doc.m_Template.m_CompartmentTable.LoadModelTable(algorithm);
        doc.m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(30000.0, 0);
        AddPlan(doc, {Air(0, 0, 60), Air(100, 3000, 30), Air(0, 0, 30)});
        doc.Recalculate();
        EXPECT_FALSE(doc.IsComputationOK());
        EXPECT_EQ(Messages(), (std::vector<std::string>{
                                  "FATAL ERROR\r\nYour decom time at 10 feet has exceeded 72 hours - aborting",
                                  kDecoFailed}));
    }
}

}  // namespace
