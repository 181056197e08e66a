/*
 * Tests the oxygen calculators: the Tools dialog and the separate CNS & OTU, Partial Pressures and
 * EAD & END calculators. Each is driven as a logic object: typed text goes in through
 * OnEditChanged or OnClicked, and each call returns a CCalcUpdate with changed texts, a message
 * and a focus id. Shown figures are read back through GetText. Enter types a whole mix, then the
 * depth, because a depth change is where the Tools and EAD & END calculators check that the mix
 * totals 100 %. Cases at the ends of the ranges the checks let through also go to
 * ExpectWithinExtremes, which compares each read-out's text against the widest text the calculator
 * names for it.
 */
#include "settings/oxygen_calculators.h"

#include "tests/settings/read_out_extremes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The text a read-out shows when no figure can be worked out.
const char* const kNA = "N/A";
const char* const kMixTotal = "Mix total must be 100%.";

using L = CMixAtDepthLogic;

// Typed into the gas edits in their order: oxygen, nitrogen, helium, neon,
// hydrogen, argon.
struct Mix {
    // One typed string per gas, indexed in the order given above; these are raw edit texts, not
    // parsed values.
    const char* percent[kMixGases];
};

// Air, EAN32, pure oxygen, heliox 10/90, trimix 21/35/44 and a mix with 10 % argon each total 100;
// kTotal99 totals 99, so it is refused at the depth check.
const Mix kAir = {{"21", "79", "0", "0", "0", "0"}};
const Mix kEan32 = {{"32", "68", "0", "0", "0", "0"}};
const Mix kOxygen = {{"100", "0", "0", "0", "0", "0"}};
const Mix kHeliox10 = {{"10", "0", "90", "0", "0", "0"}};
const Mix kTrimix = {{"21", "35", "44", "0", "0", "0"}};
const Mix kArgonMix = {{"21", "69", "0", "0", "0", "10"}};
const Mix kTotal99 = {{"21", "78", "0", "0", "0", "0"}};
// Typed just within the check of the percentages: every gas but one counts
// as 0 %, that one as 100 %.
const Mix kArgonEdge = {{"0.4999", "0.4999", "0.4999", "0.4999", "0.4999", "100.4999"}};
// Oxygen counts as 100 % and nitrogen as 0 % here, which lets the total pass; the EAD & END case
// that uses this mix expects a negative EAD.
const Mix kOxygenEdge = {{"100.4999", "-0.4999", "0", "0", "0", "0"}};

// Types the mix gas by gas, nitrogen first so that the oxygen edit is the
// last one changed, then the depth.
template <typename Logic>
CCalcUpdate Enter(Logic& logic, const Mix& mix, const std::string& depth)
{
    // The updates from the gas edits are dropped, so a total-off message raised while the mix is
    // half typed never reaches the caller.
    for (int gas : {1, 2, 3, 4, 5, 0})
        logic.OnEditChanged(L::kIdcFraction[gas], mix.percent[gas]);
    // Only the depth's update is returned; the tests read their figures through GetText
    // afterwards.
    return logic.OnEditChanged(Logic::kIdcDepth, depth);
}

// ---- Oxygen exposure ----

TEST(ToolsCalculator, NoExposureBelowAnOxygenPressureOf06)
{
    // The constructor arguments here are the metric flag and then oxygen narcotic, as
    // IsOxygenNarcotic confirms. At open the dialog shows air at depth 0, whose oxygen pressure is
    // about 0.21 bar, below 0.6, so all three exposure read-outs show N/A.
    CToolsLogic tools(false, true);
    const CCalcUpdate init = tools.OnInitDialog();
    EXPECT_EQ(tools.GetText(CToolsLogic::kIdcCnsRate), kNA);
    EXPECT_EQ(tools.GetText(CToolsLogic::kIdcOtuRate), kNA);
    EXPECT_EQ(tools.GetText(CToolsLogic::kIdcMaxTime), kNA);
    EXPECT_EQ(tools.GetText(L::kIdcTotal), "100%");
    EXPECT_EQ(tools.GetText(CToolsLogic::kIdcDepth), "0");
    EXPECT_EQ(tools.GetText(L::kIdcFraction[kGasO2]), "21");
    EXPECT_EQ(tools.GetText(L::kIdcFraction[kGasN2]), "79");
    EXPECT_TRUE(tools.IsOxygenNarcotic());
    EXPECT_TRUE(init.message.empty());

    // The standalone CNS & OTU calculator shows nothing at open; the first edit fills its
    // read-outs, N/A here at depth 0.
    CCnsOtuLogic cnsOtu(false);
    cnsOtu.OnInitDialog();
    EXPECT_EQ(cnsOtu.GetText(CCnsOtuLogic::kIdcCnsRate), "");  // nothing until the first edit
    cnsOtu.OnEditChanged(CCnsOtuLogic::kIdcDepth, "0.0");
    EXPECT_EQ(cnsOtu.GetText(CCnsOtuLogic::kIdcCnsRate), kNA);
    EXPECT_EQ(cnsOtu.GetText(CCnsOtuLogic::kIdcOtuRate), kNA);
    EXPECT_EQ(cnsOtu.GetText(CCnsOtuLogic::kIdcMaxTime), kNA);
}

TEST(ToolsCalculator, ExposureAtAnOxygenPressureOf16)
{
    // Pure oxygen at 19.1551 ft of sea water breathes 1.6 bar: the CNS limit
    // of 100 / 2.22 minutes is far below the OTU limit of 850 / 1.92.
    CCnsOtuLogic cnsOtu(false);
    cnsOtu.OnEditChanged(CCnsOtuLogic::kIdcOxygen, "100");
    cnsOtu.OnEditChanged(CCnsOtuLogic::kIdcDepth, "19.1551");
    EXPECT_EQ(cnsOtu.GetText(CCnsOtuLogic::kIdcCnsRate), "2.22");
    EXPECT_EQ(cnsOtu.GetText(CCnsOtuLogic::kIdcOtuRate), "1.92");
    // 100 / 2.22 = 45.045, shown as 45.05.
    EXPECT_EQ(cnsOtu.GetText(CCnsOtuLogic::kIdcMaxTime), "45.05");

    // Metric Tools: 19.1551 ft × 0.3048 = 5.83847 m, giving the same 1.60 bar and the same rates.
    CToolsLogic tools(true, true);
    tools.OnInitDialog();
    Enter(tools, kOxygen, "5.83847");  // the same depth in metres
    EXPECT_EQ(tools.GetText(CToolsLogic::kIdcCnsRate), "2.22");
    EXPECT_EQ(tools.GetText(CToolsLogic::kIdcOtuRate), "1.92");
    EXPECT_EQ(tools.GetText(CToolsLogic::kIdcMaxTime), "45.05");
    EXPECT_EQ(tools.GetText(CToolsLogic::kIdcPartialPressure[kGasO2]), "1.60");
}

TEST(ToolsCalculator, ExposureFromWhereItCountsToTheDeepest)
{
    struct Case {
        const char* oxygen;
        const char* depth;
        const char* cnsRate;
        const char* otuRate;
        const char* maxTime;
    };
    // The first case's 714.28 stays within the 714.29 that the read-out extremes name as the
    // widest maximum time; the second shows 100.00 per minute, so the limit is reached in 1.00
    // minute.
    const Case cases[] = {
        // Just above 0.6 bar: the longest exposure.
        {"59.2157", "0", "0.14", "0.26", "714.28"},
        // Oxygen typed just within its check at the deepest: the clock's
        // last rate, and the most OTUs.
        {"100.4999", "1000", "100.00", "30.99", "1.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.oxygen);
        CCnsOtuLogic cnsOtu(false);
        cnsOtu.OnEditChanged(CCnsOtuLogic::kIdcOxygen, c.oxygen);
        cnsOtu.OnEditChanged(CCnsOtuLogic::kIdcDepth, c.depth);
        EXPECT_EQ(cnsOtu.GetText(CCnsOtuLogic::kIdcCnsRate), c.cnsRate);
        EXPECT_EQ(cnsOtu.GetText(CCnsOtuLogic::kIdcOtuRate), c.otuRate);
        EXPECT_EQ(cnsOtu.GetText(CCnsOtuLogic::kIdcMaxTime), c.maxTime);
        // These are the extreme inputs the checks allow, so each read-out must still fit its named
        // widest text.
        ExpectWithinExtremes(cnsOtu);
    }
}

TEST(ToolsCalculator, PartialPressuresInBarInBothUnitSystems)
{
    // 33 ft and 10.06 m are both about two atmospheres: air gives 0.21 × 2.026 ≈ 0.43 bar oxygen
    // and 0.79 × 2.026 ≈ 1.60 bar nitrogen, in bar in both unit systems.
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        CToolsLogic tools(metric, true);
        tools.OnInitDialog();
        Enter(tools, kAir, metric ? "10.06" : "33");
        EXPECT_EQ(tools.GetText(CToolsLogic::kIdcPartialPressure[kGasO2]), "0.43");
        EXPECT_EQ(tools.GetText(CToolsLogic::kIdcPartialPressure[kGasN2]), "1.60");
        EXPECT_EQ(tools.GetText(CToolsLogic::kIdcPartialPressure[kGasHe]), "0.00");
    }
}

TEST(PartialPressuresCalculator, AtmospheresImperialBarMetric)
{
    CPartialPressuresLogic imperial(false);
    imperial.OnInitDialog();
    EXPECT_EQ(imperial.GetText(CPartialPressuresLogic::kIdcPercent), "100");
    EXPECT_EQ(imperial.GetText(CPartialPressuresLogic::kIdcResult), "");
    imperial.OnEditChanged(CPartialPressuresLogic::kIdcDepth, "33");
    EXPECT_EQ(imperial.GetText(CPartialPressuresLogic::kIdcResult), "2.00");

    CPartialPressuresLogic metric(true);
    metric.OnEditChanged(CPartialPressuresLogic::kIdcDepth, "10.06");
    EXPECT_EQ(metric.GetText(CPartialPressuresLogic::kIdcResult), "2.02");
    metric.OnEditChanged(CPartialPressuresLogic::kIdcPercent, "21");
    EXPECT_EQ(metric.GetText(CPartialPressuresLogic::kIdcResult), "0.43");

    // The most: all of the gas at the deepest.
    imperial.OnEditChanged(CPartialPressuresLogic::kIdcDepth, "1000");
    EXPECT_EQ(imperial.GetText(CPartialPressuresLogic::kIdcResult), "31.23");
    ExpectWithinExtremes(imperial);
    metric.OnEditChanged(CPartialPressuresLogic::kIdcPercent, "100");
    metric.OnEditChanged(CPartialPressuresLogic::kIdcDepth, "304.8");
    EXPECT_EQ(metric.GetText(CPartialPressuresLogic::kIdcResult), "31.64");
    ExpectWithinExtremes(metric);
}

// A refused percentage also turns the result to N/A, while an empty edit returns neither a message
// nor any texts, so the last result is left as it was.
TEST(PartialPressuresCalculator, ThePercentageIsAWholeNumberFrom0To100)
{
    CPartialPressuresLogic pp(false);
    pp.OnEditChanged(CPartialPressuresLogic::kIdcDepth, "33");

    CCalcUpdate update = pp.OnEditChanged(CPartialPressuresLogic::kIdcPercent, "12.5");
    EXPECT_EQ(update.message, "Please enter an integer.");
    EXPECT_EQ(update.focusId, CPartialPressuresLogic::kIdcPercent);
    EXPECT_TRUE(update.selectText);
    // No figure stands beside a value it was not worked out from.
    EXPECT_EQ(pp.GetText(CPartialPressuresLogic::kIdcResult), kNA);

    update = pp.OnEditChanged(CPartialPressuresLogic::kIdcPercent, "101");
    EXPECT_EQ(update.message, "Please enter an integer between 0 and 100.");
    EXPECT_EQ(pp.GetText(CPartialPressuresLogic::kIdcResult), kNA);
    pp.OnEditChanged(CPartialPressuresLogic::kIdcPercent, "100");
    EXPECT_EQ(pp.GetText(CPartialPressuresLogic::kIdcResult), "2.00");

    update = pp.OnEditChanged(CPartialPressuresLogic::kIdcPercent, "");
    EXPECT_TRUE(update.message.empty());
    EXPECT_TRUE(update.texts.empty());
}

// ---- EAD and END ----

struct EadEndCase {
    // The Tools figures have two decimals and the EAD & END figures one; kNA stands where a result
    // is not shown.
    const char* name;
    const Mix* mix;
    const char* depth;
    bool oxygenNarcotic;
    const char* toolsEad;
    const char* toolsEnd;
    const char* eadEndEad;
    const char* eadEndEnd;
};

TEST(EadEnd, BothCalculatorsByTheirOwnRules)
{
    // EAN32 at 100 ft with oxygen narcotic: all of the mix is narcotic, so the END is the depth
    // itself.
    const EadEndCase cases[] = {
        {"EAN32, oxygen narcotic", &kEan32, "100", true, "81.48", "100.00", "81.5", "100.0"},
        // Without oxygen's share a nitrox's EAD is its END.
        {"EAN32, oxygen not narcotic", &kEan32, "100", false, "81.47", "81.47", "81.5", "81.5"},
        {"pure oxygen", &kOxygen, "20", true, kNA, "20.00", kNA, "20.0"},
        // Helium is not narcotic: the END would lie above the surface.
        {"heliox 10/90", &kHeliox10, "100", false, kNA, "0.00", kNA, "0.0"},
        {"trimix, oxygen narcotic", &kTrimix, "200", true, kNA, "97.44", kNA, "97.4"},
        {"trimix, oxygen not narcotic", &kTrimix, "200", false, kNA, "70.18", kNA, "70.2"},
        // The Tools dialog weighs argon 2.33, the EAD & END calculator 8.9 / 3.26.
        {"10 % argon", &kArgonMix, "100", true, kNA, "117.70", kNA, "123.0"},
        {"a total of 99", &kTotal99, "100", true, kNA, kNA, kNA, kNA},
        // The largest figures: the most narcotic mix at the deepest, and
        // oxygen beyond 100 % below nitrogen below 0.
        {"argon at the deepest", &kArgonEdge, "1000", false, kNA, "3041.05", kNA, "3564.3"},
        {"oxygen beyond 100 % at the deepest", &kOxygenEdge, "1000", true, "-39.54", "1000.00", "-39.5", "1000.0"},
    };
    // Each case is typed into both calculators in feet with the same narcotic setting, so each
    // calculator's own rules account for any difference between their figures.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CToolsLogic tools(false, c.oxygenNarcotic);
        tools.OnInitDialog();
        Enter(tools, *c.mix, c.depth);
        EXPECT_EQ(tools.GetText(L::kIdcEad), c.toolsEad);
        EXPECT_EQ(tools.GetText(L::kIdcEnd), c.toolsEnd);

        ExpectWithinExtremes(tools);

        CEadEndLogic eadEnd(false, c.oxygenNarcotic);
        eadEnd.OnInitDialog();
        Enter(eadEnd, *c.mix, c.depth);
        EXPECT_EQ(eadEnd.GetText(L::kIdcEad), c.eadEndEad);
        EXPECT_EQ(eadEnd.GetText(L::kIdcEnd), c.eadEndEnd);
        ExpectWithinExtremes(eadEnd);
    }
}

// 30.48 m is 100 ft; the EAD of 81.48 ft × 0.3048 = 24.835 shows as 24.84 in Tools and 24.8 in EAD
// & END.
TEST(EadEnd, MetricDepthsAndResultsInMetres)
{
    CToolsLogic tools(true, true);
    tools.OnInitDialog();
    Enter(tools, kEan32, "30.48");
    EXPECT_EQ(tools.GetText(L::kIdcEad), "24.84");  // 81.48 ft
    EXPECT_EQ(tools.GetText(L::kIdcEnd), "30.48");

    CEadEndLogic eadEnd(true, true);
    eadEnd.OnInitDialog();
    Enter(eadEnd, kEan32, "30.48");
    EXPECT_EQ(eadEnd.GetText(L::kIdcEad), "24.8");
    EXPECT_EQ(eadEnd.GetText(L::kIdcEnd), "30.5");
}

// A gas edit that breaks the total only updates the total read-out (99%) and blanks the END; the
// message appears on the next depth change or narcotic toggle. The toggle still takes effect
// despite the message.
TEST(EadEnd, TheMixTotalIsCheckedOnADepthChangeOnly)
{
    CToolsLogic tools(false, true);
    tools.OnInitDialog();
    CCalcUpdate update = tools.OnEditChanged(L::kIdcFraction[kGasN2], "78");
    EXPECT_TRUE(update.message.empty());
    EXPECT_EQ(tools.GetText(L::kIdcTotal), "99%");
    EXPECT_EQ(tools.GetText(L::kIdcEnd), kNA);

    update = tools.OnEditChanged(CToolsLogic::kIdcDepth, "10");
    EXPECT_EQ(update.message, kMixTotal);
    update = tools.OnClicked(CToolsLogic::kIdcOxygenNarcotic, false);
    EXPECT_EQ(update.message, kMixTotal);
    EXPECT_FALSE(tools.IsOxygenNarcotic());

    CEadEndLogic eadEnd(false, true);
    eadEnd.OnInitDialog();
    // Raising oxygen from air's 21 to 22 makes 22 + 79 = 101%.
    eadEnd.OnEditChanged(L::kIdcFraction[kGasO2], "22");
    EXPECT_EQ(eadEnd.GetText(L::kIdcTotal), "101%");
    update = eadEnd.OnEditChanged(CEadEndLogic::kIdcDepth, "50");
    EXPECT_EQ(update.message, kMixTotal);
    EXPECT_EQ(eadEnd.GetText(L::kIdcEad), kNA);
}

// EAN32 at 99.5 ft must give fresh figures: END 99.5 and EAD 81.1, below the 81.5 at 100 ft.
TEST(EadEnd, ADepthWithDecimalsRecomputes)
{
    // A depth of 99.5 used to leave the EAD and END of the depth before it.
    CEadEndLogic eadEnd(false, true);
    eadEnd.OnInitDialog();
    Enter(eadEnd, kEan32, "100");
    eadEnd.OnEditChanged(CEadEndLogic::kIdcDepth, "99.5");
    EXPECT_EQ(eadEnd.GetText(L::kIdcEnd), "99.5");
    EXPECT_EQ(eadEnd.GetText(L::kIdcEad), "81.1");
}

TEST(EadEnd, TextThatIsNoNumberLeavesTheResults)
{
    // Clearing the depth to type another used to ask for a number on the
    // first keystroke.
    CToolsLogic tools(false, true);
    tools.OnInitDialog();
    Enter(tools, kEan32, "100");
    // Each of these texts counts as unfinished: no message, no texts, and the END for 100 ft
    // remains.
    for (const char* text : {"", "-", " ", "1e", "-0"}) {
        SCOPED_TRACE(text);
        const CCalcUpdate update = tools.OnEditChanged(CToolsLogic::kIdcDepth, text);
        EXPECT_TRUE(update.message.empty());
        EXPECT_TRUE(update.texts.empty());
        EXPECT_EQ(tools.GetText(L::kIdcEnd), "100.00");
    }
    // Gas percentages stay whole numbers.
    for (const char* text : {"", "32.5"}) {
        SCOPED_TRACE(text);
        const CCalcUpdate update = tools.OnEditChanged(L::kIdcFraction[kGasO2], text);
        EXPECT_TRUE(update.message.empty());
        EXPECT_EQ(tools.GetText(L::kIdcEad), "81.48");
    }
}

TEST(EadEnd, ChecksOfTheTypedValues)
{
    // The depth range in the message follows the unit system: 0 to 1000 ft or 0 to 304.8 m.
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        CToolsLogic tools(metric, true);
        tools.OnInitDialog();
        CCalcUpdate update = tools.OnEditChanged(CToolsLogic::kIdcDepth, "-10");
        EXPECT_EQ(update.message, metric ? "Please enter a number between 0 and 304.8."
                                         : "Please enter a number between 0 and 1000.");
        EXPECT_EQ(update.focusId, CToolsLogic::kIdcDepth);
        // While the depth is refused, no figure of the last depth shows.
        for (int id : {L::kIdcEad, L::kIdcEnd, L::kIdcTotal, CToolsLogic::kIdcPartialPressure[kGasO2],
                       CToolsLogic::kIdcCnsRate, CToolsLogic::kIdcOtuRate, CToolsLogic::kIdcMaxTime})
            EXPECT_EQ(tools.GetText(id), kNA) << id;
        // A valid depth brings the figures back; the mix total reads 100% again.
        tools.OnEditChanged(CToolsLogic::kIdcDepth, "0");
        EXPECT_EQ(tools.GetText(L::kIdcTotal), "100%");
    }

    CEadEndLogic eadEnd(false, true);
    eadEnd.OnInitDialog();
    // Helium 150 is refused and blanks both the total and the END until a valid value is typed.
    CCalcUpdate update = eadEnd.OnEditChanged(L::kIdcFraction[kGasHe], "150");
    EXPECT_EQ(update.message, "Please enter an integer between 0 and 100.");
    EXPECT_EQ(update.focusId, L::kIdcFraction[kGasHe]);
    EXPECT_EQ(eadEnd.GetText(L::kIdcTotal), kNA);
    EXPECT_EQ(eadEnd.GetText(L::kIdcEnd), kNA);

    // A gas typed well while another edit holds no number: that edit is named.
    eadEnd.OnEditChanged(L::kIdcFraction[kGasHe], "0");
    eadEnd.OnEditChanged(CEadEndLogic::kIdcDepth, "");
    update = eadEnd.OnEditChanged(L::kIdcFraction[kGasO2], "32");
    EXPECT_EQ(update.message, "Please enter a number.");
    EXPECT_EQ(update.focusId, CEadEndLogic::kIdcDepth);
}

TEST(EadEnd, TheCalculatorsOwnWritesComeBackAsNoChange)
{
    CToolsLogic tools(false, true);
    tools.OnInitDialog();
    // Typing the value the calculator itself wrote at open, 21, returns no texts to write.
    const CCalcUpdate update = tools.OnEditChanged(L::kIdcFraction[kGasO2], "21");
    EXPECT_TRUE(update.texts.empty());
    // An id the calculator does not know throws std::out_of_range rather than being ignored.
    EXPECT_THROW(tools.OnEditChanged(4242, "1"), std::out_of_range);
}

}  // namespace
