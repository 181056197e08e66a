#include "tests/model/computation_fixture.h"

#include "model/level_data.h"
#include "model/plan_limits.h"
#include "platform/archive.h"

#include <array>
#include <memory>
#include <vector>

// The J-factors go on the waypoints of each computation's levels and never
// into the plan: toggling the defaults, new factors or a new template, saving
// and opening give back the entered plan bit for bit, and the levels computed
// from a waypoint read its gas as entered.

namespace {

// A waypoint's depth (feet), stay and gases.
struct Entered {
    double feet;
    double stay;
    std::array<double, kMixGases> gas;
    bool operator==(const Entered&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Entered& e)
{
    return os << "{" << e.feet << " ft, " << e.stay << " min, O2 " << e.gas[0] << ", N2 " << e.gas[1] << ", He "
              << e.gas[2] << "}";
}

Entered Shown(const CDescentData& level)
{
    Entered e{Feet(level.m_Depth), level.m_dStayTime, {}};
    std::copy(std::begin(level.m_dFraction), std::end(level.m_dFraction), e.gas.begin());
    return e;
}

std::vector<Entered> WaypointsOf(const CLevelList& levels)
{
    std::vector<Entered> shown;
    for (const CDescentData* level : levels)
        if (level->m_wKind == kLevelUser)
            shown.push_back(Shown(*level));
    return shown;
}

// The plan's waypoints, and the waypoints as its last computation breathed
// them.
std::vector<Entered> Waypoints(const CDuvraDoc& doc) { return WaypointsOf(doc.m_Levels); }
std::vector<Entered> Computed(const CDuvraDoc& doc) { return WaypointsOf(doc.GetComputedLevels()); }

std::vector<const CDescentData*> LevelObjects(const CDuvraDoc& doc)
{
    std::vector<const CDescentData*> levels;
    for (const CDescentData* level : doc.m_Levels)
        levels.push_back(level);
    return levels;
}

void Open(CDuvraDoc& doc, std::vector<BYTE> bytes)
{
    CArchive ar(std::move(bytes));
    doc.Serialize(ar);
}

class PlanAsEntered : public ComputationTest {
protected:
    // 130 ft for 25 minutes on air with a 20 ft stop on oxygen.
    void OxygenStopPlan(CDuvraDoc& doc)
    {
        AddPlan(doc, {Air(0, 0, 60), Air(130, 25, 30), {20, 10, 30, 1.0, 0.0}, {0, 0, 30, 1.0, 0.0}});
    }

    static void SetFactors(CDuvraDoc& doc, double depth, double time, double o2, double n2, double he)
    {
        CJFactorDefaults& j = doc.m_Template.m_JFactorDefaults;
        j.m_DepthFactor = CLength(depth, 0);
        j.m_dFactor[kJFactorBottomTime] = time;
        j.m_dFactor[kJFactorOxygen] = o2;
        j.m_dFactor[kJFactorNitrogen] = n2;
        j.m_dFactor[kJFactorHelium] = he;
    }
};

// A template with other J-factors, loaded while the defaults are on, then
// the defaults switched off: the plan is the one entered, and it saves and
// opens again.
TEST_F(PlanAsEntered, ANewTemplateWithTheDefaultsOnLeavesTheEnteredPlan)
{
    OxygenStopPlan(*m_doc);
    m_doc->Recalculate();
    const std::vector<Entered> entered = Waypoints(*m_doc);
    const std::vector<BYTE> plain = SavedBytes(*m_doc);

    SetFactors(*m_doc, 0.1, 0.2, 0.5, 0.05, 0.0);
    m_doc->OnToggleDefaults();
    ASSERT_TRUE(m_doc->m_bDefaultsEnabled);
    EXPECT_EQ(Computed(*m_doc)[2].gas[kGasO2], 1.5) << "the computation breathes the scaled oxygen";
    EXPECT_EQ(Waypoints(*m_doc), entered);

    CTemplateData loaded;
    loaded.Copy(m_doc->m_Template);
    loaded.m_JFactorDefaults.m_dFactor[kJFactorOxygen] = -0.5;
    loaded.m_JFactorDefaults.m_DepthFactor = CLength(-0.2, 0);
    m_doc->m_Template.Copy(loaded);
    m_doc->Recalculate();
    EXPECT_EQ(Computed(*m_doc)[2].gas[kGasO2], 0.5);
    EXPECT_EQ(Computed(*m_doc)[1].feet, 104.0);
    EXPECT_EQ(Waypoints(*m_doc), entered);

    m_doc->OnToggleDefaults();
    EXPECT_EQ(Waypoints(*m_doc), entered);
    m_doc->m_Template.Copy(loaded);
    SetFactors(*m_doc, 0.0, 0.0, 0.0, 0.0, 0.0);
    EXPECT_EQ(SavedBytes(*m_doc), plain) << "the factors leave nothing behind in the file";

    CDuvraDoc reopened;
    ASSERT_NO_THROW(Open(reopened, SavedBytes(*m_doc)));
    EXPECT_EQ(Waypoints(reopened), entered);
}

// A file holds the waypoints as entered, whichever way the switch stood when
// it was saved and stands when it is opened: the factors go on once.
TEST_F(PlanAsEntered, SavedAndOpenedWithTheSwitchEitherWayTheFactorsGoOnOnce)
{
    const struct {
        bool savedOn, openedOn;
    } orders[] = {{true, false}, {true, true}, {false, true}, {false, false}};
    for (const auto& order : orders) {
        SCOPED_TRACE(std::string("saved ") + (order.savedOn ? "on" : "off") + ", opened " +
                     (order.openedOn ? "on" : "off"));
        CDuvraDoc saved;
        Configure(saved);
        SetFactors(saved, 0.1, 0.2, -0.05, 0.05, 0.0);
        OxygenStopPlan(saved);
        saved.m_bDefaultsEnabled = order.savedOn;
        saved.Recalculate();
        const std::vector<BYTE> bytes = SavedBytes(saved);

        CDuvraDoc opened;
        Configure(opened);
        opened.m_bDefaultsEnabled = order.openedOn;
        Open(opened, bytes);
        opened.Recalculate();
        if (!order.openedOn)
            opened.OnToggleDefaults();
        ASSERT_TRUE(opened.m_bDefaultsEnabled);

        const std::vector<Entered> shown = Computed(opened);
        ASSERT_EQ(shown.size(), 4u);
        EXPECT_EQ(shown[1].feet, 130.0 * 1.1);
        EXPECT_EQ(shown[1].stay, 25.0 * 1.2);
        EXPECT_EQ(shown[2].gas[kGasO2], 0.95);
        EXPECT_EQ(shown[1].gas[kGasN2], 0.79 * 1.05);
        EXPECT_EQ(Feet(opened.GetEnteredValues(*opened.m_Levels.GetAt(opened.m_Levels.FindIndex(1))).m_Depth),
                  130.0);
        if (!order.savedOn)
            opened.OnToggleDefaults();
        EXPECT_EQ(SavedBytes(opened), bytes) << "saved again with the switch as it was, the file is the same";
    }
}

// Switching the defaults on and off a hundred times gives back the entered
// values to the last bit, and the same file.
TEST_F(PlanAsEntered, AHundredTogglesGiveBackTheEnteredValues)
{
    SetFactors(*m_doc, 0.13, 0.07, 0.11, -0.03, 0.17);
    AddPlan(*m_doc, {{0, 0, 60, 0.18, 0.37, 0.45}, {173.3, 21.7, 30, 0.18, 0.37, 0.45},
                     {0, 0, 30, 0.18, 0.37, 0.45}});
    m_doc->Recalculate();
    const std::vector<Entered> entered = Waypoints(*m_doc);
    const std::vector<BYTE> file = SavedBytes(*m_doc);
    for (int i = 0; i < 100; ++i)
        m_doc->OnToggleDefaults();
    EXPECT_FALSE(m_doc->m_bDefaultsEnabled);
    EXPECT_EQ(Waypoints(*m_doc), entered);
    EXPECT_EQ(SavedBytes(*m_doc), file);
}

// A waypoint typed into a dialog or moved on the graph with the defaults on
// is stored as the diver put it; only its computed level carries the
// factors.
TEST_F(PlanAsEntered, AWaypointEditedWithTheDefaultsOnIsStoredAsEntered)
{
    SetFactors(*m_doc, 0.1, 0.1, 0.0, 0.05, 0.0);
    m_doc->m_bDefaultsEnabled = true;
    std::vector<CDescentData*> plan = AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    CDescentData* waypoint = plan[1];
    EXPECT_EQ(Feet(waypoint->m_Depth), 100.0);
    EXPECT_EQ(Feet(m_doc->GetComputedLevel(*waypoint).m_Depth), 110.00000000000001);

    // Typed: 130 ft and 25 minutes.
    waypoint->m_Depth = CLength(130.0, 0);
    waypoint->m_dStayTime = 25.0;
    m_doc->Recalculate();
    EXPECT_EQ(Feet(waypoint->m_Depth), 130.0);
    EXPECT_EQ(waypoint->m_dStayTime, 25.0);
    EXPECT_EQ(Feet(m_doc->GetComputedLevel(*waypoint).m_Depth), 130.0 * 1.1);
    EXPECT_EQ(m_doc->GetComputedLevel(*waypoint).m_dStayTime, 25.0 * 1.1);

    // Dragged to 123.456789 ft on the graph.
    waypoint->m_Depth = CLength(123.456789, 0);
    m_doc->Recalculate();
    EXPECT_EQ(Feet(waypoint->m_Depth), 123.456789);
    EXPECT_EQ(Feet(m_doc->GetEnteredValues(m_doc->GetComputedLevel(*waypoint)).m_Depth), 123.456789);

    m_doc->OnToggleDefaults();
    EXPECT_EQ(Feet(waypoint->m_Depth), 123.456789);
    EXPECT_EQ(waypoint->m_dStayTime, 25.0);
    EXPECT_EQ(waypoint->m_dFraction[kGasN2], 0.79);
    EXPECT_EQ(&m_doc->GetComputedLevel(*waypoint), waypoint) << "with no factor the plan is its own computation";
}

// With a nitrogen factor the computation breathes the scaled mix, on the
// waypoints and on the levels computed from them (stops, the surfacing), and
// every one of them reads the mix as the diver entered it; a decompression
// gas reads as the template has it.
TEST_F(PlanAsEntered, ComputedLevelsReadTheGasAsEntered)
{
    SetFactors(*m_doc, 0.0, 0.0, 0.0, 0.05, 0.0);
    EnableDecoGases(*m_doc, {0});
    AddPlan(*m_doc, {Air(0, 0, 60), Air(130, 30, 30), Air(0, 0, 30)});
    m_doc->OnToggleDefaults();
    ASSERT_TRUE(m_doc->IsComputationOK());
    bool switched = false;
    int stops = 0;
    for (const CDescentData* level : m_doc->GetComputedLevels()) {
        SCOPED_TRACE(Feet(level->m_Depth));
        const CEnteredLevel entered = m_doc->GetEnteredValues(*level);
        switched = switched || level->m_wKind == kLevelDefaultDecoGasChange;
        if (!switched) {
            stops += level->m_wKind == kLevelDecoStop;
            EXPECT_EQ(level->m_dFraction[kGasN2], 0.79 * 1.05);
            EXPECT_EQ(entered.m_dFraction[kGasN2], 0.79);
            EXPECT_EQ(entered.m_dFraction[kGasO2], 0.21);
        } else if (level->m_wKind != kLevelUser) {
            EXPECT_EQ(entered.m_dFraction[kGasO2], 1.0);
            EXPECT_EQ(entered.m_dFraction[kGasN2], 0.0);
        }
    }
    EXPECT_TRUE(switched);
    EXPECT_GT(stops, 0);

    // The file holds every level with the gas as entered, and reads back so.
    CDuvraDoc opened;
    Configure(opened);
    Open(opened, SavedBytes(*m_doc));
    for (const CDescentData* level : opened.m_Levels)
        EXPECT_TRUE(level->m_dFraction[kGasN2] == 0.79 || level->m_dFraction[kGasN2] == 0.0) << Feet(level->m_Depth);
    EXPECT_EQ(SavedBytes(opened), SavedBytes(*m_doc));
}

// Every J-factor at the J-factor page's limits, with the defaults on: the
// computed plan saves, opens again and saves the same bytes, its waypoints as
// entered.
TEST_F(PlanAsEntered, JFactorsAtTheirLimitsSaveAPlanThatOpensAgain)
{
    const struct {
        const char* name;
        int slot;  // 0-5 the record's factors, 6 the depth factor
    } slots[] = {{"oxygen", 0}, {"helium", 1}, {"argon", 2}, {"neon", 3}, {"nitrogen", 4}, {"bottom time", 5},
                 {"depth", 6}};
    for (const auto& slot : slots) {
        for (double factor : {-0.5, 0.5}) {
            SCOPED_TRACE(std::string(slot.name) + " " + std::to_string(factor));
            CDuvraDoc doc;
            Configure(doc);
            CJFactorDefaults& j = doc.m_Template.m_JFactorDefaults;
            if (slot.slot == 6)
                j.m_DepthFactor = CLength(factor, 0);
            else
                j.m_dFactor[slot.slot] = factor;
            std::vector<CDescentData*> plan = AddPlan(
                doc, {{0, 0, 60, 0.18, 0.37, 0.45}, {200, 20, 30, 0.18, 0.37, 0.45}, {20, 5, 30, 1.0, 0.0, 0.0},
                      {0, 0, 30, 1.0, 0.0, 0.0}});
            plan[1]->m_dFraction[kGasNe] = 0.0;
            const std::vector<Entered> entered = Waypoints(doc);
            doc.OnToggleDefaults();
            const std::vector<BYTE> bytes = SavedBytes(doc);

            CDuvraDoc opened;
            Configure(opened);
            ASSERT_NO_THROW(Open(opened, bytes));
            EXPECT_EQ(Waypoints(opened), entered);
            EXPECT_EQ(SavedBytes(opened), bytes);
        }
    }
}

// The deepest plan a file may hold, computed with the largest depth
// J-factor: the deepest depth the computation reached, and what it placed,
// save to a file that opens again.
TEST_F(PlanAsEntered, TheDeepestPlanComputedWithTheLargestDepthFactorSavesAFileThatOpens)
{
    for (double feet : {80000.0, plan_limits::kMaxDepthFeet}) {
        SCOPED_TRACE(feet);
        CDuvraDoc doc;
        Configure(doc);
        doc.m_Template.m_JFactorDefaults.m_DepthFactor = CLength(plan_limits::kMaxJFactor, 0);
        doc.m_bDefaultsEnabled = true;
        AddPlan(doc, {Air(0, 0, 60), Air(feet, 1, 60)});
        CDuvraDoc opened;
        Configure(opened);
        opened.m_bDefaultsEnabled = true;
        ASSERT_NO_THROW(Open(opened, SavedBytes(doc)));
        opened.Recalculate();
        EXPECT_GT(Feet(opened.GetMaxDepth()), plan_limits::kMaxDepthFeet);
        CDuvraDoc again;
        Configure(again);
        EXPECT_NO_THROW(Open(again, SavedBytes(opened)));
    }
}

// The optimiser's levels are held as they are computed, so one may lie as
// deep as the largest depth J-factor takes the deepest waypoint; deeper, a
// file is damaged.
TEST_F(PlanAsEntered, AnOptimisersLevelAsDeepAsAComputationGoesSavesAFileThatOpens)
{
    for (const double feet : {plan_limits::kMaxComputedDepthFeet, plan_limits::kMaxComputedDepthFeet * 1.01}) {
        SCOPED_TRACE(feet);
        CDuvraDoc doc;
        Configure(doc);
        AddPlan(doc, {Air(0, 0, 60), Air(plan_limits::kMaxDepthFeet, 1, 60), Air(feet, 0, 60)});
        doc.m_Levels.GetTail()->m_wKind = kLevelOptimizedGas;
        CDuvraDoc opened;
        Configure(opened);
        if (feet > plan_limits::kMaxComputedDepthFeet) {
            EXPECT_THROW(Open(opened, SavedBytes(doc)), CArchiveException);
            continue;
        }
        ASSERT_NO_THROW(Open(opened, SavedBytes(doc)));
        EXPECT_EQ(Feet(opened.m_Levels.GetTail()->m_Depth), feet);
    }
}

// The New Dive Profile dialog holds its gas as entered: the first level
// takes the factors once, in the computation.
TEST_F(PlanAsEntered, ANewPlanWithTheDefaultsOnTakesTheFactorsOnce)
{
    SetFactors(*m_doc, 0.0, 0.0, 0.1, 0.0, 0.0);
    m_doc->m_bDefaultsEnabled = true;
    m_doc->PrepareNewPlan();
    SetFactors(*m_doc, 0.0, 0.0, 0.1, 0.0, 0.0);
    CLevelData record;
    record.m_Rate = CLength(60.0, 0);
    record.m_dFraction[kGasO2] = 0.32;
    record.m_dFraction[kGasN2] = 0.68;
    m_doc->FillNewPlan(record, CLength(0.0, 0));
    m_doc->Recalculate();
    const CDescentData* first = m_doc->GetLastLevel();
    EXPECT_EQ(first->m_dFraction[kGasO2], 0.32);
    EXPECT_EQ(m_doc->GetComputedLevel(*first).m_dFraction[kGasO2], 0.32 * 1.1);
}

// A trial copy computes like the plan and leaves the plan alone.
TEST_F(PlanAsEntered, ATrialCopyComputesApartFromThePlan)
{
    SetFactors(*m_doc, 0.1, 0.1, 0.0, 0.05, 0.0);
    m_doc->m_bDefaultsEnabled = true;
    AddPlan(*m_doc, {Air(0, 0, 60), Air(130, 25, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    m_doc->SetModifiedFlag(false);
    const std::vector<BYTE> before = SavedBytes(*m_doc);
    const std::vector<const CDescentData*> levels = LevelObjects(*m_doc);
    CHintRecorder hints(*m_doc);

    std::unique_ptr<CDuvraDoc> trial = m_doc->MakeTrialCopy();
    EXPECT_EQ(SavedBytes(*trial), before);
    trial->GetLevelAt(trial->m_Levels.FindIndex(1))->m_dStayTime = 40.0;
    EXPECT_TRUE(trial->ComputeMuted().m_bOK);
    EXPECT_GT(trial->GetTotalTime(), m_doc->GetTotalTime());

    EXPECT_EQ(SavedBytes(*m_doc), before);
    EXPECT_EQ(LevelObjects(*m_doc), levels);
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_TRUE(hints.m_hints.empty());
}

// While a computation runs, the views may draw the plan at any hint: it
// holds its entered values and its levels throughout, and the computation's
// own copy carries the factors. Afterwards each waypoint is the object it
// was, holding what was computed for it, and a copy of the plan computes to
// the same figures.
TEST_F(PlanAsEntered, ThePlanIsNeverScaledWhileItIsComputed)
{
    SetFactors(*m_doc, 0.1, 0.1, 0.5, 0.05, 0.0);
    m_doc->m_bDefaultsEnabled = true;
    OxygenStopPlan(*m_doc);
    m_doc->Recalculate();
    const std::vector<Entered> entered = Waypoints(*m_doc);
    std::vector<const CDescentData*> waypoints;
    for (const CDescentData* level : m_doc->m_Levels)
        if (level->m_wKind == kLevelUser)
            waypoints.push_back(level);

    int seen = 0;
    bool scaledCopy = false;
    CHintRecorder hints(*m_doc);
    hints.m_onHint = [&](long hint) {
        if (hint != 1 && hint != 2)
            return;
        ++seen;
        EXPECT_EQ(Waypoints(*m_doc), entered) << "hint " << hint;
        for (const CDescentData* level : m_doc->Computation().m_Levels)
            if (level->m_wKind == kLevelUser && std::abs(Feet(level->m_Depth) - 143.0) < 1e-9)
                scaledCopy = true;
    };
    m_doc->Recalculate();
    EXPECT_GT(seen, 0);
    EXPECT_TRUE(scaledCopy);
    hints.m_onHint = nullptr;

    std::vector<const CDescentData*> after;
    for (const CDescentData* level : m_doc->m_Levels)
        if (level->m_wKind == kLevelUser)
            after.push_back(level);
    EXPECT_EQ(after, waypoints);
    EXPECT_EQ(Waypoints(*m_doc), entered);
    EXPECT_GT(m_doc->m_Levels.GetTail()->m_dRunTime, 0.0);
    EXPECT_NEAR(Computed(*m_doc)[1].feet, 143.0, 1e-9);

    CDuvraDoc copy(m_doc->m_Plan);
    copy.m_bDefaultsEnabled = true;
    EXPECT_TRUE(copy.ComputeMuted().m_bOK);
    EXPECT_EQ(SavedBytes(copy), SavedBytes(*m_doc));
    EXPECT_EQ(Computed(copy), Computed(*m_doc));
}

}  // namespace
