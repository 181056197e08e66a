/*
 * Each case builds a document, computes it and folds what the computation wrote into a 64-bit
 * FNV-1a hash, whose hex string must equal the recorded one. Fingerprint's running hash is its
 * only state, so the order of Add calls is part of every recorded value. FingerprintOf fixes that
 * order, and the test loop then checks the same string again for a document built from the plan
 * alone and for the original recomputed.
 */
#include "tests/model/computation_fixture.h"

#include "shared/sample_plans.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>

// Every figure a computation writes (levels as computed, tensions, ceilings,
// totals) for a table of plans, folded to the last bit into one number per
// plan and held against the number recorded for that plan, so that no
// figure of these plans can move unseen. Some plans are entered with the
// defaults off and then switched on; a copy of each plan, and the plan
// computed again, give the same number.

namespace {

class Fingerprint {
public:
    // Folds the eight bytes of the double's bit pattern, lowest first, each xored in and then
    // multiplied by the prime. Values that differ in any bit, such as 0.0 and -0.0, hash
    // differently.
    void Add(double x)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        for (int i = 0; i < 8; ++i) {
            m_hash ^= (bits >> (8 * i)) & 0xFF;
            m_hash *= 0x100000001b3ULL;
        }
    }
    // Hashes the value in the length's own units and then the unit code. The same distance held in
    // feet and in metres therefore gives different hashes.
    void Add(const CLength& length)
    {
        CLength copy(length);
        Add(copy.GetValueIn(copy.GetUnits()));
        Add(double(copy.GetUnits()));
    }
    std::string Hex() const
    {
        std::ostringstream os;
        // Pads to sixteen hex digits, so a hash of 0x1f prints as "000000000000001f" and matches
        // the recorded strings' fixed width.
        os << std::hex << std::setw(16) << std::setfill('0') << m_hash;
        return os.str();
    }

private:
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
};

// Hashes each computed level in list order, then the ceiling samples, the final tissue loads,
// total time, maximum depth and the OK flag. Reordering these steps or adding a field changes
// every expected string.
std::string FingerprintOf(const CDuvraDoc& doc)
{
    Fingerprint f;
    for (const CDescentData* level : doc.GetComputedLevels()) {
        f.Add(double(level->m_wKind));
        f.Add(level->m_Depth);
        f.Add(level->m_Rate);
        for (double x : {level->m_dTravelTime, level->m_dStayTime, level->m_dRunTime, level->m_dInspiredInert,
                         level->m_dPhysiologyFactor, level->m_dStepLevelFactor, level->m_dStepPhysiologyFactor})
            f.Add(x);
        f.Add(level->m_LastStepDepth);
        for (WORD option : level->m_wOptions)
            f.Add(double(option));
        for (double x : level->m_dFraction)
            f.Add(x);
        for (double x : level->m_dWork)
            f.Add(x);
        for (const CTissueLoad& t : level->m_Tissue)
            for (double x : {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe})
                f.Add(x);
    }
    for (const CCeilingData* sample : doc.Computation().m_Ceilings) {
        f.Add(sample->m_Depth);
        f.Add(sample->m_dTime);
    }
    for (const CTissueLoad& t : doc.Computation().m_Tissue)
        for (double x : {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe})
            f.Add(x);
    f.Add(doc.GetTotalTime());
    f.Add(doc.GetMaxDepth());
    f.Add(doc.IsComputationOK() ? 1.0 : 0.0);
    return f.Hex();
}

// Turns the defaults off so that the J-factors reach the computation only in the cases that switch
// them on afterwards.
std::unique_ptr<CDuvraDoc> Trimix()
{
    auto doc = MakeTrimix79mPlan();
    doc->m_bDefaultsEnabled = false;
    return doc;
}

std::unique_ptr<CDuvraDoc> GasOptimised() { return OptimiseGases(Trimix(), false); }

std::unique_ptr<CDuvraDoc> GasOptimisedWithDeepStops() { return OptimiseGases(Trimix(), true); }

std::unique_ptr<CDuvraDoc> TwoTrimixDivesDeepStops()
{
    Plan plan;
    plan.deepStops = true;
    plan.decoGases = true;
    return MakeDocument(plan, {{0, 0, 18, 0.18, 0.37, 0.45},
                               {60, 25, 9, 0.18, 0.37, 0.45},
                               {0, 90, 18, 0.18, 0.37, 0.45},
                               {45, 20, 9, 0.18, 0.37, 0.45},
                               {0, 0, 9, 0.18, 0.37, 0.45}});
}

// Depth +10 %, bottom time +20 %, nitrogen +5 %, oxygen -5 %, helium +10 %.
void SetJFactors(CDuvraDoc& doc)
{
    CJFactorDefaults& j = doc.m_Template.m_JFactorDefaults;
    j.m_DepthFactor = CLength(0.1, doc.m_Template.m_bMetric);
    j.m_dFactor[kJFactorBottomTime] = 0.2;
    j.m_dFactor[kJFactorNitrogen] = 0.05;
    j.m_dFactor[kJFactorOxygen] = -0.05;
    j.m_dFactor[kJFactorHelium] = 0.1;
}

// switchedOn means the J-factors are set and the defaults toggled on after the first Recalculate.
// expected is the hex string for the state that results.
struct Case {
    const char* name;
    std::function<std::unique_ptr<CDuvraDoc>()> make;
    bool switchedOn;
    const char* expected;
};

class PlanFingerprintTest : public ComputationTest {};

TEST_F(PlanFingerprintTest, PlansComputeToTheirRecordedFigures)
{
    const Case cases[] = {
        {"three air dives", MakeThreeAirDivesPlan, false, "59b6c858264aabaf"},
        {"three air dives, J-factors switched on", MakeThreeAirDivesPlan, true, "df2bbe0fee7b8c6b"},
        {"79 m trimix, deco gases, deep stops", Trimix, false, "2eb2346efba45e5d"},
        {"79 m trimix, J-factors switched on", Trimix, true, "4ab102d15271d765"},
        {"bubble model", MakeBubbleModelAirPlan, false, "5418fa180b1b95ee"},
        {"bubble model, J-factors switched on", MakeBubbleModelAirPlan, true, "a16ac8561cc3ff35"},
        {"gas optimisation", GasOptimised, false, "9bc20127eaaf020f"},
        {"gas optimisation with deep stops", GasOptimisedWithDeepStops, false, "beafb12c4500a217"},
        {"two trimix dives with deep stops", TwoTrimixDivesDeepStops, false, "4322873125e3e453"},
        {"two trimix dives with deep stops, J-factors switched on", TwoTrimixDivesDeepStops, true, "9d1337514e2d0d5d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CDuvraDoc> doc = c.make();
        doc->Recalculate();
        // The ASSERT holds only if make left the defaults off, because OnToggleDefaults flips
        // them. The fingerprint is taken after the toggle.
        if (c.switchedOn) {
            SetJFactors(*doc);
            doc->OnToggleDefaults();
            ASSERT_TRUE(doc->m_bDefaultsEnabled);
        }
        ASSERT_TRUE(doc->IsComputationOK());
        EXPECT_EQ(FingerprintOf(*doc), c.expected);

        // A copy of the plan computes to the same figures, and so does the
        // plan computed again.
        CDuvraDoc copy(doc->m_Plan);
        copy.Recalculate();
        EXPECT_EQ(FingerprintOf(copy), c.expected) << "a copy of the plan";
        // This computation starts from what the previous one left on the document. An equal string
        // shows that this leftover state moves no figure.
        doc->Recalculate();
        EXPECT_EQ(FingerprintOf(*doc), c.expected) << "computed again";
    }
}

}  // namespace
