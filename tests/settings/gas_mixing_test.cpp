#include "settings/gas_mixing.h"

#include "tests/settings/read_out_extremes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using G = CGasMixLogic;
using Pp = CGasMixPpLogic;
using Mw = CGasMixMwLogic;

// Percentages of oxygen, nitrogen, helium, neon and argon as typed.
struct Mix {
    const char* percent[kBlendGases];
};

const Mix kAir = {{"21", "79", "0", "0", "0"}};
const Mix kEan32 = {{"32", "68", "0", "0", "0"}};
const Mix kEan36 = {{"36", "64", "0", "0", "0"}};
const Mix kTrimix = {{"21", "35", "44", "0", "0"}};
const Mix kArgonMix = {{"21", "69", "0", "0", "10"}};
const Mix kTotal99 = {{"21", "78", "0", "0", "0"}};
// Pure gases typed just within the check of their percentages: half a
// percent beyond 0 and 100 would round to -1 and 101.
const Mix kNitrogenEdge = {{"-0.4999", "100.4999", "0", "0", "0"}};
const Mix kOxygenEdge = {{"100.4999", "-0.4999", "0", "0", "0"}};
const Mix kNitrogenTrace = {{"-0.4999", "100.4999", "0.0001", "0", "0"}};

void TypeMix(G& logic, const int* ids, const Mix& mix)
{
    for (int gas = kBlendGases - 1; gas >= 0; --gas)
        logic.OnEditChanged(ids[gas], mix.percent[gas]);
}

// The current mix and amount, then the desired mix and amount.
CCalcUpdate Blend(G& logic, int haveId, int wantId, const Mix& current, const char* have, const Mix& desired,
                  const char* want)
{
    TypeMix(logic, G::kIdcCurrent, current);
    TypeMix(logic, G::kIdcDesired, desired);
    logic.OnEditChanged(haveId, have);
    return logic.OnEditChanged(wantId, want);
}

CCalcUpdate BlendPp(Pp& logic, const Mix& current, const char* have, const Mix& desired, const char* want)
{
    return Blend(logic, Pp::kIdcCurrentPressure, Pp::kIdcDesiredPressure, current, have, desired, want);
}

struct Results {
    const char* oxygen;
    const char* helium;
    const char* neon;
    const char* argon;
    const char* topUp;
};

void ExpectResults(const G& logic, const Results& r)
{
    EXPECT_EQ(logic.GetText(G::kIdcAddOxygen), r.oxygen);
    EXPECT_EQ(logic.GetText(G::kIdcAddHelium), r.helium);
    EXPECT_EQ(logic.GetText(G::kIdcAddNeon), r.neon);
    EXPECT_EQ(logic.GetText(G::kIdcAddArgon), r.argon);
    EXPECT_EQ(logic.GetText(G::kIdcAddTopUp), r.topUp);
}

const Results kAllNA = {"N/A", "N/A", "N/A", "N/A", "N/A"};

// ---- By partial pressure ----

struct PpCase {
    const char* name;
    const Mix* current;
    const char* have;
    const Mix* desired;
    const char* want;
    const char* topUp;  // the nitrox's percentage; null: air
    Results results;
};

TEST(GasMixPp, BlendsInPsi)
{
    const PpCase cases[] = {
        // (0.32 x 3000 - 3000 x 0.21) / 0.79 of oxygen, the rest air.
        {"air to EAN32", &kAir, "0", &kEan32, "3000", nullptr, {"417.72", "0.00", "0.00", "0.00", "2582.28"}},
        {"trimix from empty", &kAir, "0", &kTrimix, "3000", nullptr,
         {"350.89", "1320.00", "0.00", "0.00", "1329.11"}},
        // Less oxygen wanted than held: shown as computed.
        {"EAN32 to air", &kEan32, "3000", &kAir, "3000", nullptr, {"-417.72", "0.00", "0.00", "0.00", "417.72"}},
        // Nothing to add used to show "nan" for the oxygen and the air.
        {"trimix as it is", &kTrimix, "3000", &kTrimix, "3000", nullptr, {"0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"trimix, no pressure", &kAir, "0", &kTrimix, "0", nullptr, {"0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"current total 99", &kTotal99, "0", &kEan32, "3000", nullptr, kAllNA},
        {"desired total 99", &kAir, "0", &kTotal99, "3000", nullptr, kAllNA},
        // The largest figures: air to air topped up with EANx 99, which a
        // read-out used to cut to "-234000.0(", and the most a fill comes
        // to, as a nitrox and with a trace of helium.
        {"air to air, EANx 99", &kAir, "0", &kAir, "3000", "99",
         {"-234000.00", "0.00", "0.00", "0.00", "237000.00"}},
        {"nitrogen to oxygen, full, EANx 99", &kNitrogenEdge, "5000", &kOxygenEdge, "5000", "99.4999",
         {"1009796.04", "0.00", "0.00", "0.00", "-1009796.04"}},
        {"with a trace of helium", &kNitrogenTrace, "5000", &kOxygenEdge, "5000", "99.4999",
         {"1009796.04", "-0.01", "0.00", "0.00", "-1009796.04"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Pp logic(false);
        logic.OnInitDialog();
        if (c.topUp) {
            logic.OnClicked(Pp::kIdcTopUpEanx);
            logic.OnEditChanged(Pp::kIdcTopUpOxygen, c.topUp);
        }
        const CCalcUpdate update = BlendPp(logic, *c.current, c.have, *c.desired, c.want);
        EXPECT_TRUE(update.message.empty());
        ExpectResults(logic, c.results);
        ExpectWithinExtremes(logic);
        logic.OnClicked(Pp::kIdcBar);
        ExpectWithinExtremes(logic);
    }
}

TEST(GasMixPp, BlendingFormulaStaysFiniteWhereTheOxygenShareIsZeroOverZero)
{
    const double trimix[kBlendGases] = {0.21, 0.35, 0.44, 0.0, 0.0};
    for (double t : {0.21, 0.32}) {
        const CBlendAmounts same = BlendToAdd(trimix, trimix, 206.85, 206.85, t);
        EXPECT_EQ(same.oxygen, 0.0);
        EXPECT_EQ(same.topUp, 0.0);
    }
    // Elsewhere it is the oxygen share's formula: f = aO2 / (aO2 + aN2),
    // oxygen = (f - t) / (1 - t) x (aO2 + aN2).
    const double air[kBlendGases] = {0.21, 0.79, 0.0, 0.0, 0.0};
    const CBlendAmounts a = BlendToAdd(air, trimix, 50.0, 206.85, 0.32);
    const double aO2 = 0.21 * 206.85 - 0.21 * 50.0;
    const double aN2 = 0.35 * 206.85 - 0.79 * 50.0;
    const double f = aO2 / (aO2 + aN2);
    EXPECT_NEAR(a.oxygen, (f - 0.32) / (1 - 0.32) * (aO2 + aN2), 1e-12);
    EXPECT_NEAR(a.topUp, aO2 + aN2 - a.oxygen, 1e-12);
    EXPECT_NEAR(a.helium, 0.44 * 206.85, 1e-12);
}

TEST(GasMixPp, NothingShowsUntilTheFirstEdit)
{
    Pp logic(false);
    const CCalcUpdate init = logic.OnInitDialog();
    EXPECT_EQ(logic.GetText(Pp::kIdcCurrentPressure), "0");
    EXPECT_EQ(logic.GetText(Pp::kIdcTopUpOxygen), "32");
    EXPECT_EQ(logic.GetText(Pp::kIdcTopUpLabel), "AIR");
    EXPECT_EQ(logic.GetText(G::kIdcAddOxygen), "");
    EXPECT_EQ(logic.GetText(G::kIdcCurrentTotal), "");
    EXPECT_FALSE(logic.IsEnabled(Pp::kIdcTopUpOxygen));
    ASSERT_EQ(init.enables.size(), 1u);
    EXPECT_EQ(init.enables[0].id, Pp::kIdcTopUpOxygen);
    EXPECT_FALSE(init.enables[0].enabled);

    Pp metric(true);
    EXPECT_EQ(metric.GetText(Pp::kIdcDesiredPressure), "0.00");
}

TEST(GasMixPp, TopUpWithNitrox)
{
    Pp logic(false);
    logic.OnInitDialog();
    BlendPp(logic, kAir, "0", kEan36, "3000");
    EXPECT_EQ(logic.GetText(G::kIdcAddOxygen), "569.62");  // topped up with air

    CCalcUpdate update = logic.OnClicked(Pp::kIdcTopUpEanx);
    EXPECT_EQ(logic.GetTopUp(), Pp::kTopUpEanx);
    EXPECT_TRUE(logic.IsEnabled(Pp::kIdcTopUpOxygen));
    EXPECT_EQ(logic.GetText(Pp::kIdcTopUpLabel), "EANx 32");
    // (0.36 x 3000 - 3000 x 0.32) / 0.68 of oxygen, the rest EAN32.
    ExpectResults(logic, {"176.47", "0.00", "0.00", "0.00", "2823.53"});

    logic.OnEditChanged(Pp::kIdcTopUpOxygen, "34");
    EXPECT_EQ(logic.GetText(Pp::kIdcTopUpLabel), "EANx 34");
    ExpectResults(logic, {"90.91", "0.00", "0.00", "0.00", "2909.09"});

    // 100 % is no nitrox, nor is 999 typed on the way from 99: refused; while
    // the refused one stands no nitrox is named and no fill shows. Text
    // that is no number yet keeps the last nitrox named.
    for (const char* refused : {"100", "999", "0.4"}) {
        SCOPED_TRACE(refused);
        logic.OnEditChanged(Pp::kIdcTopUpOxygen, "");
        EXPECT_EQ(logic.GetText(Pp::kIdcTopUpLabel), "EANx 34");
        update = logic.OnEditChanged(Pp::kIdcTopUpOxygen, refused);
        EXPECT_EQ(update.message, "Please enter an integer between 1 and 99.");
        EXPECT_EQ(update.focusId, Pp::kIdcTopUpOxygen);
        EXPECT_EQ(logic.GetText(Pp::kIdcTopUpLabel), "N/A");
        ExpectResults(logic, kAllNA);
        logic.OnEditChanged(Pp::kIdcTopUpOxygen, "34");
        EXPECT_EQ(logic.GetText(Pp::kIdcTopUpLabel), "EANx 34");
        ExpectResults(logic, {"90.91", "0.00", "0.00", "0.00", "2909.09"});
    }

    // The label names the nitrox the fill is worked out with: 99.4 % is
    // taken as 99 whole percent.
    logic.OnEditChanged(Pp::kIdcTopUpOxygen, "99.4");
    EXPECT_EQ(logic.GetText(Pp::kIdcTopUpLabel), "EANx 99");
    EXPECT_EQ(logic.GetText(G::kIdcAddOxygen), "-317000.00");

    // Air names no typed nitrox; back on EANx a refused one is named again.
    logic.OnEditChanged(Pp::kIdcTopUpOxygen, "100");
    update = logic.OnClicked(Pp::kIdcTopUpAir);
    EXPECT_FALSE(logic.IsEnabled(Pp::kIdcTopUpOxygen));
    ASSERT_EQ(update.enables.size(), 1u);
    EXPECT_EQ(logic.GetText(Pp::kIdcTopUpLabel), "AIR");
    EXPECT_EQ(logic.GetText(G::kIdcAddOxygen), "569.62");
    update = logic.OnClicked(Pp::kIdcTopUpEanx);
    EXPECT_EQ(update.message, "Please enter an integer between 1 and 99.");
    EXPECT_EQ(logic.GetText(Pp::kIdcTopUpLabel), "N/A");
    ExpectResults(logic, kAllNA);
}

TEST(GasMixPp, PsiToBarAndBack)
{
    Pp logic(false);
    logic.OnInitDialog();
    BlendPp(logic, kAir, "0", kEan32, "3000");

    CCalcUpdate update = logic.OnClicked(Pp::kIdcBar);
    EXPECT_TRUE(logic.IsMetric());
    EXPECT_TRUE(update.unitsChanged);
    EXPECT_EQ(update.focusId, Pp::kIdcCurrentPressure);
    EXPECT_EQ(logic.GetText(Pp::kIdcDesiredPressure), "206.85");
    EXPECT_EQ(logic.GetText(Pp::kIdcCurrentPressure), "0.00");
    ExpectResults(logic, {"28.80", "0.00", "0.00", "0.00", "178.05"});

    update = logic.OnClicked(Pp::kIdcBar);  // already in bar
    EXPECT_TRUE(update.texts.empty());
    EXPECT_FALSE(update.unitsChanged);

    logic.OnClicked(Pp::kIdcPsi);
    EXPECT_FALSE(logic.IsMetric());
    EXPECT_EQ(logic.GetText(Pp::kIdcDesiredPressure), "3000");
    ExpectResults(logic, {"417.72", "0.00", "0.00", "0.00", "2582.28"});

    // Typed in bar, the same fill.
    Pp metric(true);
    metric.OnInitDialog();
    BlendPp(metric, kAir, "0", kEan32, "206.85");
    ExpectResults(metric, {"28.80", "0.00", "0.00", "0.00", "178.05"});
}

TEST(GasMixPp, PressuresFrom0To5000Psi)
{
    Pp logic(false);
    logic.OnInitDialog();
    BlendPp(logic, kAir, "0", kEan32, "5000");
    EXPECT_EQ(logic.GetText(G::kIdcAddOxygen), "696.20");

    CCalcUpdate update = logic.OnEditChanged(Pp::kIdcDesiredPressure, "5001");
    EXPECT_EQ(update.message, "Please enter a number between 0 and 5000.");
    EXPECT_EQ(update.focusId, Pp::kIdcDesiredPressure);
    EXPECT_EQ(logic.GetText(G::kIdcAddOxygen), "N/A");
    EXPECT_EQ(logic.GetText(G::kIdcDesiredTotal), "N/A");
    update = logic.OnEditChanged(Pp::kIdcCurrentPressure, "-1");
    EXPECT_EQ(update.message, "Please enter a number between 0 and 5000.");

    Pp metric(true);
    metric.OnInitDialog();
    update = metric.OnEditChanged(Pp::kIdcDesiredPressure, "344.76");
    EXPECT_EQ(update.message, "Please enter a number between 0 and 344.75.");
    update = metric.OnEditChanged(Pp::kIdcDesiredPressure, "344.75");
    EXPECT_TRUE(update.message.empty());
}

TEST(GasMixPp, OnlyTextThatReadsAsANumberRecomputes)
{
    Pp logic(false);
    logic.OnInitDialog();
    BlendPp(logic, kAir, "0", kEan32, "3000");
    for (const char* text : {"", "-", "3000 psi"}) {
        SCOPED_TRACE(text);
        const CCalcUpdate update = logic.OnEditChanged(Pp::kIdcDesiredPressure, text);
        EXPECT_TRUE(update.message.empty());
        EXPECT_TRUE(update.texts.empty());
    }
    // Another edit changed while this one holds no number.
    const CCalcUpdate update = logic.OnEditChanged(G::kIdcDesired[kBlendO2], "33");
    EXPECT_EQ(update.message, "Please enter a number.");
    EXPECT_EQ(update.focusId, Pp::kIdcDesiredPressure);
    EXPECT_EQ(logic.GetText(G::kIdcAddOxygen), "N/A");
    EXPECT_THROW(logic.OnClicked(4242), std::out_of_range);
}

// ---- By molecular weight ----

TEST(GasMixMw, VolumesAndWeights)
{
    Mw logic(false);
    logic.OnInitDialog();
    EXPECT_EQ(logic.GetText(Mw::kIdcCurrentVolume), "0.00");
    Blend(logic, Mw::kIdcCurrentVolume, Mw::kIdcDesiredVolume, kAir, "0", kEan32, "80");
    ExpectResults(logic, {"11.14", "0.00", "0.00", "0.00", "68.86"});
    EXPECT_EQ(logic.GetText(Mw::kIdcOxygenWeight), "1");  // 0.91 lb
    EXPECT_EQ(logic.GetText(Mw::kIdcAirWeight), "5");     // 5.09 lb

    logic.OnClicked(Mw::kIdcLitres);
    EXPECT_EQ(logic.GetText(Mw::kIdcDesiredVolume), "2265.28");
    EXPECT_EQ(logic.GetText(G::kIdcAddOxygen), "315.42");
    EXPECT_EQ(logic.GetText(Mw::kIdcOxygenWeight), "0.4");  // 0.413 kg
    EXPECT_EQ(logic.GetText(Mw::kIdcAirWeight), "2.3");     // 2.310 kg
}

TEST(GasMixMw, VolumesFrom0To10000CubicFeet)
{
    // A station's bank at most: 999999 cubic feet used to be taken, and
    // cut in the read-outs.
    Mw logic(false);
    logic.OnInitDialog();
    Blend(logic, Mw::kIdcCurrentVolume, Mw::kIdcDesiredVolume, kAir, "0", kEan32, "10000");
    EXPECT_EQ(logic.GetText(G::kIdcAddOxygen), "1392.41");
    CCalcUpdate update = logic.OnEditChanged(Mw::kIdcDesiredVolume, "999999");
    EXPECT_EQ(update.message, "Please enter a number between 0 and 10000.");
    EXPECT_EQ(update.focusId, Mw::kIdcDesiredVolume);
    EXPECT_EQ(logic.GetText(G::kIdcAddOxygen), "N/A");
    EXPECT_EQ(logic.GetText(Mw::kIdcOxygenWeight), "N/A");
    update = logic.OnEditChanged(Mw::kIdcCurrentVolume, "-1");
    EXPECT_EQ(update.message, "Please enter a number between 0 and 10000.");

    Mw metric(true);
    metric.OnInitDialog();
    update = metric.OnEditChanged(Mw::kIdcDesiredVolume, "283160.01");
    EXPECT_EQ(update.message, "Please enter a number between 0 and 283160.");

    // The most a fill comes to, in either system.
    for (bool litres : {false, true}) {
        SCOPED_TRACE(litres ? "litres" : "cubic feet");
        Mw full(litres);
        full.OnInitDialog();
        Blend(full, Mw::kIdcCurrentVolume, Mw::kIdcDesiredVolume, kNitrogenEdge, litres ? "283160" : "10000",
              kOxygenEdge, litres ? "283160" : "10000");
        EXPECT_EQ(full.GetText(G::kIdcAddOxygen), litres ? "362013.97" : "12784.78");
        ExpectWithinExtremes(full);
    }
}

TEST(GasMixMw, EightCubicFeetOfArgonWeighAboutOnePound)
{
    // Argon weighs 0.1019 lb per cubic foot at the other gases' conditions;
    // 0.00514 (hydrogen's) made 8 cubic feet read 0 lb.
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "litres" : "cubic feet");
        Mw logic(metric);
        logic.OnInitDialog();
        Blend(logic, Mw::kIdcCurrentVolume, Mw::kIdcDesiredVolume, kAir, "0", kArgonMix, metric ? "2265.28" : "80");
        EXPECT_EQ(logic.GetText(G::kIdcAddArgon), metric ? "226.53" : "8.00");
        EXPECT_EQ(logic.GetText(Mw::kIdcArgonWeight), metric ? "0.4" : "1");
    }
}

TEST(GasMixMw, ATotalOtherThan100ShowsNotApplicableEverywhere)
{
    Mw logic(false);
    logic.OnInitDialog();
    Blend(logic, Mw::kIdcCurrentVolume, Mw::kIdcDesiredVolume, kAir, "0", kTotal99, "80");
    ExpectResults(logic, kAllNA);
    for (int id : {Mw::kIdcOxygenWeight, Mw::kIdcHeliumWeight, Mw::kIdcNeonWeight, Mw::kIdcArgonWeight,
                   Mw::kIdcAirWeight})
        EXPECT_EQ(logic.GetText(id), "N/A");
    EXPECT_EQ(logic.GetText(G::kIdcCurrentTotal), "100%");
    EXPECT_EQ(logic.GetText(G::kIdcDesiredTotal), "99%");
}

}  // namespace
