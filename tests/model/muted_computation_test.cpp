#include "tests/model/computation_fixture.h"

#include "shared/sample_plans.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The computation the bail-out commands run once per case: the plan exactly as
// Recalculate computes it, while no view hears of it, nothing is shown and the
// document's switches stay as they were.

namespace {

class MutedComputationTest : public ComputationTest {
protected:
    // Beeps, status texts and message boxes since the first `from` calls.
    std::size_t ShownSince(std::size_t from) const
    {
        std::size_t shown = 0;
        const auto& calls = m_ui.Calls();
        for (std::size_t i = from; i < calls.size(); ++i) {
            const auto kind = calls[i].kind;
            if (kind == CScriptedUserInterface::Call::Message || kind == CScriptedUserInterface::Call::Beep ||
                kind == CScriptedUserInterface::Call::Status)
                ++shown;
        }
        return shown;
    }
};

// Everything a computation writes, to the last bit.
struct Snapshot {
    std::vector<std::vector<double>> levels;
    std::vector<double> ceilings;
    std::vector<double> tissues;
    double total = 0.0;
    double maxDepth = 0.0;
    bool ok = false;
    bool operator==(const Snapshot&) const = default;
};

Snapshot Take(const CDuvraDoc& doc)
{
    Snapshot s;
    for (const CDescentData* level : doc.m_Levels) {
        std::vector<double> v = {double(level->m_wKind), Feet(level->m_Depth), Feet(level->m_Rate),
                                 level->m_dStayTime, level->m_dTravelTime, level->m_dRunTime,
                                 double(level->m_wOptions[0]), double(level->m_wOptions[1])};
        v.insert(v.end(), std::begin(level->m_dFraction), std::end(level->m_dFraction));
        v.insert(v.end(), std::begin(level->m_dWork), std::end(level->m_dWork));
        for (const CTissueLoad& t : level->m_Tissue)
            v.insert(v.end(), {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe});
        s.levels.push_back(std::move(v));
    }
    for (const CCeilingData* sample : doc.Computation().m_Ceilings)
        s.ceilings.insert(s.ceilings.end(), {Feet(sample->m_Depth), sample->m_dTime});
    for (const CTissueLoad& t : doc.Computation().m_Tissue)
        s.tissues.insert(s.tissues.end(), {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe});
    s.total = doc.GetTotalTime();
    s.maxDepth = doc.GetMaxDepthIn(0);
    s.ok = doc.IsComputationOK();
    return s;
}

struct Case {
    const char* name;
    std::function<std::unique_ptr<CDuvraDoc>()> make;
};

std::unique_ptr<CDuvraDoc> BubbleModel()
{
    auto doc = MakeBubbleModelAirPlan();
    doc->m_bDefaultsEnabled = true;
    return doc;
}

std::unique_ptr<CDuvraDoc> GasOptimised() { return OptimiseGases(MakeTrimix79mPlan(), false); }

std::unique_ptr<CDuvraDoc> GasOptimisedWithDeepStops() { return OptimiseGases(MakeTrimix79mPlan(), true); }

const Case kCases[] = {
    {"79 m trimix, deep stops, deco gases, defaults", MakeTrimix79mPlan},
    {"three air dives", MakeThreeAirDivesPlan},
    {"bubble model", BubbleModel},
    {"gas optimisation", GasOptimised},
    {"gas optimisation with deep stops", GasOptimisedWithDeepStops},
};

TEST_F(MutedComputationTest, GivesTheLevelsOfRecalculateAndLeavesViewsAndSwitchesAlone)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CDuvraDoc> shown = c.make();
        shown->Recalculate();
        const Snapshot expected = Take(*shown);
        ASSERT_TRUE(expected.ok);
        ASSERT_GT(expected.levels.size(), 4u);  // stops were scheduled

        std::unique_ptr<CDuvraDoc> muted = c.make();
        // A time picked in the 3D view inside the plan would freeze the
        // tissue views in a shown computation.
        muted->Computation().m_dPickedTime = 5.0;
        muted->Computation().m_bShowTissueData = true;
        const int deepStops = muted->m_Template.m_DecoDefaults.m_bDeepStops;
        const int algorithm = muted->m_Template.m_AlgorithmDefaults.m_nAlgorithm;
        const bool defaults = muted->m_bDefaultsEnabled;
        const std::size_t shownSoFar = m_ui.Calls().size();
        CHintRecorder hints(*muted);

        const CComputationResult result = muted->ComputeMuted();

        EXPECT_TRUE(result.m_bOK);
        EXPECT_EQ(Take(*muted), expected);
        EXPECT_TRUE(hints.m_hints.empty());
        EXPECT_EQ(muted->Computation().m_dPickedTime, 5.0);
        EXPECT_TRUE(muted->Computation().m_bShowTissueData);
        EXPECT_EQ(muted->m_bDefaultsEnabled, defaults);
        EXPECT_TRUE(muted->m_bWarningsEnabled);
        EXPECT_EQ(muted->m_Template.m_DecoDefaults.m_bDeepStops, deepStops);
        EXPECT_EQ(muted->m_Template.m_AlgorithmDefaults.m_nAlgorithm, algorithm);
        EXPECT_EQ(muted->m_Template.m_bModified, 0);
        // Nothing shown: no beep, status text or message box, and no
        // warning in the result either.
        EXPECT_EQ(ShownSince(shownSoFar), 0u);
        EXPECT_TRUE(result.m_Messages.empty());

        // A second muted computation of the same plan changes nothing.
        EXPECT_EQ(Take(*muted), Take(*muted));
        muted->ComputeMuted();
        EXPECT_EQ(Take(*muted), expected);
    }
}

TEST_F(MutedComputationTest, AFailureIsReturnedNotShown)
{
    m_doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    m_doc->m_Template.m_AltitudeDefaults.m_AscentAltitude = CLength(30000.0, 0);
    AddPlan(*m_doc, {Air(0, 0, 60), Air(150, 25, 30), Air(0, 0, 30)});
    CHintRecorder hints(*m_doc);
    const CComputationResult result = m_doc->ComputeMuted();
    EXPECT_FALSE(result.m_bOK);
    EXPECT_FALSE(m_doc->IsComputationOK());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(hints.m_hints.empty());
    const std::vector<std::string> expected = {
        "FATAL ERROR\r\nYour decom time at 10 feet has exceeded 72 hours - aborting",
        "FATAL ERROR\r\nCould not complete decom calculation.\r\nYou MUST modify your dive profile before continuing.",
    };
    EXPECT_EQ(result.MessageTexts(), expected);

    // Recalculate shows what the same computation returns, once.
    m_doc->Recalculate();
    EXPECT_EQ(Messages(), expected);
}

TEST_F(MutedComputationTest, WarningsAreLeftUncheckedAndTheirAllowancesUnspent)
{
    m_doc->m_bWarningsEnabled = true;
    // EAN32 at 132 ft: PPO2 1.6 at the bottom.
    AddPlan(*m_doc, {{0, 0, 60, 0.32, 0.68}, {132, 25, 30, 0.32, 0.68}, {0, 0, 30, 0.32, 0.68}});
    const CComputationResult muted = m_doc->ComputeMuted();
    EXPECT_TRUE(muted.m_Messages.empty());
    EXPECT_EQ(ShownSince(0), 0u);
    EXPECT_EQ(m_doc->Computation().m_wWarnLeft[0], 2);

    // The same plan with every option on returns its warnings to the caller,
    // who shows them; Compute itself shows nothing.
    const CComputationResult shown = m_doc->Compute(CComputationOptions());
    EXPECT_FALSE(shown.m_Messages.empty());
    EXPECT_EQ(ShownSince(0), 0u);
    shown.Show();
    EXPECT_EQ(ShownSince(0), shown.m_Messages.size());
}

}  // namespace
