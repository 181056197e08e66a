#include "model/duvra_doc.h"

#include "model/descent_data.h"

#include <gtest/gtest.h>

namespace {

// Surface pressure 1.0 bar so that depths of whole bars give round pressures:
// 130.584 ft of sea water is 4 bar, 261.168 ft is 8 bar, 65.292 ft is 2 bar.
struct Mix {
    double o2 = -1.0;
    double n2 = -1.0;  // -1: left as passed
    double he = -1.0;
};

Mix Best(CDuvraDoc& doc, int mixType, double maxPPO2, double endFeet, const CLength& depth, double ne = 0.0,
         double h2 = 0.0, double ar = 0.0)
{
    Mix mix;
    doc.ComputeBestGasMix(mix.o2, mix.n2, mix.he, ne, h2, ar, maxPPO2, endFeet, depth, mixType);
    return mix;
}

CDuvraDoc& SeaLevelDoc(CDuvraDoc& doc, bool oxygenNarcotic)
{
    doc.m_dSurfacePressure = 1.0;
    doc.m_wFreshWater = 0;
    doc.m_Template.m_CnsDefaults.m_bOxygenNarcotic = oxygenNarcotic ? 1 : 0;
    return doc;
}

}  // namespace

TEST(BestGasMix, AgainstHandComputedMixes)
{
    struct Case {
        const char* what;
        int mixType;
        bool oxygenNarcotic;
        double depthFeet;
        double maxPPO2;
        double endFeet;
        Mix expected;
    };
    const Case cases[] = {
        // 1.4 / 5 bar = 0.28; the others fill 100 - 28.0 percent.
        {"nitrox 4 bar", kMixNitrox, true, 130.584, 1.4, 100.0, {0.28, 0.72, -1.0}},
        {"heliox 4 bar", kMixHeliox, true, 130.584, 1.4, 100.0, {0.28, -1.0, 0.72}},
        // N2 = 133.08 / 163.664 - 0.28; He = (100 - 28.0 - 53.3) / 100.
        {"trimix 4 bar, O2 narcotic", kMixTrimix, true, 130.584, 1.4, 100.0, {0.28, 0.533129338156223, 0.187}},
        // N2 = 0.79 x 133.08 / 163.664; He = (100 - 28.0 - 64.2) / 100.
        {"trimix 4 bar, O2 not narcotic", kMixTrimix, false, 130.584, 1.4, 100.0,
         {0.28, 0.642372177143416, 0.078}},
        // O2 = 1.3 / 9 = 0.1444 (14.4 %); N2 = 133.08 / 294.248 - 0.1444.
        {"trimix 8 bar, O2 narcotic", kMixTrimix, true, 261.168, 1.3, 100.0,
         {1.3 / 9.0, 0.307827108803156, 0.548}},
        {"custom 8 bar, O2 not narcotic", kMixCustom, false, 261.168, 1.3, 100.0,
         {1.3 / 9.0, 0.357294527065604, 0.499}},
        // 1.6 / 3 bar = 53.3 %; 53.3 + 81.9 passes 100, so nitrogen is capped and no helium is left.
        {"trimix 2 bar, nitrogen capped", kMixTrimix, true, 65.292, 1.6, 100.0, {1.6 / 3.0, 0.467, 0.0}},
        {"nitrox at the surface", kMixNitrox, true, 0.0, 1.6, 100.0, {1.0, 0.0, -1.0}},
        {"trimix at the surface", kMixTrimix, true, 0.0, 1.6, 100.0, {1.0, 0.0, 0.0}},
        {"air family sets oxygen only", 0, true, 130.584, 1.4, 100.0, {0.28, -1.0, -1.0}},
        {"oxygen family sets oxygen only", 5, true, 130.584, 1.4, 100.0, {0.28, -1.0, -1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDuvraDoc doc;
        const Mix mix = Best(SeaLevelDoc(doc, c.oxygenNarcotic), c.mixType, c.maxPPO2, c.endFeet,
                             CLength(c.depthFeet, 0));
        EXPECT_NEAR(mix.o2, c.expected.o2, 1e-12);
        EXPECT_NEAR(mix.n2, c.expected.n2, 1e-12);
        EXPECT_NEAR(mix.he, c.expected.he, 1e-12);
    }
}

TEST(BestGasMix, ReadsTheDepthInFeetAndTheWaterType)
{
    CDuvraDoc doc;
    SeaLevelDoc(doc, true);
    EXPECT_NEAR(Best(doc, kMixNitrox, 1.4, 0.0, CLength(130.584 * 0.3048, 1)).o2, 0.28, 1e-12);

    doc.m_wFreshWater = 1;  // 33.456 ft per bar
    EXPECT_NEAR(Best(doc, kMixNitrox, 1.4, 0.0, CLength(133.824, 0)).o2, 0.28, 1e-12);

    doc.m_dSurfacePressure = 0.8;  // at altitude: 4 + 0.8 bar
    EXPECT_NEAR(Best(doc, kMixNitrox, 1.2, 0.0, CLength(133.824, 0)).o2, 0.25, 1e-12);
}

TEST(BestGasMix, AnUncappedTrimixMeetsTheEndLimitExactly)
{
    struct Case {
        double depthFeet;
        double maxPPO2;
        double endFeet;
        double ne, h2, ar;
    };
    const Case cases[] = {
        {130.584, 1.4, 100.0, 0.0, 0.0, 0.0},
        {261.168, 1.3, 100.0, 0.0, 0.0, 0.0},
        {330.0, 1.2, 80.0, 0.0, 0.0, 0.0},
        {200.0, 1.4, 120.0, 0.05, 0.0, 0.0},
        {261.168, 1.3, 130.0, 0.0, 0.02, 0.01},
    };
    for (bool narcotic : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.depthFeet << " ft, END " << c.endFeet << ", O2 narcotic "
                                            << narcotic);
            CDuvraDoc doc;
            const Mix mix = Best(SeaLevelDoc(doc, narcotic), kMixTrimix, c.maxPPO2, c.endFeet,
                                 CLength(c.depthFeet, 0), c.ne, c.h2, c.ar);
            ASSERT_GT(mix.he, 0.0);  // not capped
            EXPECT_NEAR(ComputeEND(mix.o2, mix.n2, mix.he, c.ne, c.h2, c.ar, c.depthFeet, narcotic), c.endFeet,
                        1e-9);
        }
    }
}

TEST(BestGasMix, NeverProposesANegativeFractionOrMoreThanTheWhole)
{
    CDuvraDoc doc;
    // 8 bar with an END of 0 ft: even no nitrogen is over the limit when
    // oxygen counts; the mix is oxygen and helium.
    Mix mix = Best(SeaLevelDoc(doc, true), kMixTrimix, 1.3, 0.0, CLength(261.168, 0));
    EXPECT_EQ(mix.n2, 0.0);
    EXPECT_NEAR(mix.he, (100.0 - 14.4) / 100.0, 1e-12);

    // Hydrogen and argon count in the END and take their share before
    // helium: N2 = 133.08 / 294.248 - 1.3 / 9 - (1.32 x 0.02 + 8.9 x 0.05) / 3.26,
    // He = (100 - 14.4 - 16.3 - 2.0 - 5.0) / 100.
    mix = Best(doc, kMixCustom, 1.3, 100.0, CLength(261.168, 0), 0.0, 0.02, 0.05);
    EXPECT_NEAR(mix.n2, 133.08 / 294.248 - 1.3 / 9.0 - (1.32 * 0.02 + 8.9 * 0.05) / 3.26, 1e-12);
    EXPECT_NEAR(mix.he, 0.623, 1e-12);

    // Capped with other gases present: nitrogen gets what oxygen and argon leave.
    mix = Best(doc, kMixCustom, 1.6, 100.0, CLength(65.292, 0), 0.0, 0.0, 0.1);
    EXPECT_NEAR(mix.n2, (100.0 - 53.3 - 10.0) / 100.0, 1e-12);
    EXPECT_EQ(mix.he, 0.0);
}
