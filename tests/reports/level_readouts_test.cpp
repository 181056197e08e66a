/*
 * Tests of the readouts that turn a plan's stored levels into report text and numbers: J-factor
 * percents, algorithm names, altitudes in feet or metres, and each level's depth, gas percents,
 * stay and run time. When defaults are enabled, the readouts must take out exactly what the
 * J-factors put in. A level is then read back in the diver's entered terms, and a running "removed
 * minutes" value carries the extra bottom time from level to level until a computed stop clears
 * it. CRunColumn does the same for the Time and Run columns: Next is called once per level, in
 * plan order. Both suites share the ReportTest fixture and its m_doc.
 */
#include "reports/level_readouts.h"

#include "model/level_data.h"
#include "reports/run_column.h"
#include "tests/reports/report_fixture.h"

#include <gtest/gtest.h>

namespace {

using LevelReadouts = ReportTest;
using RunColumn = ReportTest;

// Reads the value through a copy, so the const argument is never passed to GetValueIn; unit 1 is
// the one the tests build metre lengths in.
double Metres(const CLength& length)
{
    CLength copy(length);
    return copy.GetValueIn(1);
}

// Every per-gas and bottom-time slot gets the same factor, and the depth factor gets it too, as a
// length in unit 0; so all six readouts below must print the same text.
void SetAllJFactors(CTemplateData& t, double factor)
{
    for (double& f : t.m_JFactorDefaults.m_dFactor)
        f = factor;
    t.m_JFactorDefaults.m_DepthFactor = CLength(factor, 0);
}

std::vector<std::string> JFactorTexts(const CDuvraDoc& doc)
{
    // The order is depth, bottom time, N2, He, Ne, Ar, which is the order of the six strings
    // compared at once in the test below.
    return {FormatJFactorDepth(doc), FormatJFactorBottomTime(doc), FormatJFactorN2(doc),
            FormatJFactorHe(doc),    FormatJFactorNe(doc),         FormatJFactorAr(doc)};
}

}  // namespace

// Percents are the factor times 100, rounded to a whole number, with the sign always printed:
// 0.125 gives 12.5, printed "+13%", and -0.125 gives "-13%"; zero prints as "+0%".
TEST_F(LevelReadouts, JFactorsPrintAsWholeSignedPercents)
{
    struct Case {
        double factor;
        const char* text;
    };
    const Case cases[] = {
        {-0.05, "-5%"}, {0.0, "+0%"}, {0.125, "+13%"}, {-0.125, "-13%"},
        // Applied as no factor at all, so printed as none.
        {-1.5, "+0%"},
    };
    for (const Case& c : cases) {
        // The same document is reused for each case, so each case overwrites every factor the
        // previous one set.
        SetAllJFactors(m_doc->m_Template, c.factor);
        EXPECT_EQ(JFactorTexts(*m_doc), std::vector<std::string>(6, c.text)) << c.factor;
    }
    // The depth factor is the number the length holds, in whatever unit.
    m_doc->m_Template.m_JFactorDefaults.m_DepthFactor = CLength(0.1, 1);
    // Unit 1 here, unit 0 above: the printed percent depends only on the held number 0.1, giving
    // "+10%".
    EXPECT_EQ(FormatJFactorDepth(*m_doc), "+10%");
}

TEST_F(LevelReadouts, AlgorithmNames)
{
    // Only algorithm indices 0 to 3 have names; any other index, past the end (7) or negative
    // (-1), reads as "Unknown".
    const std::pair<int, const char*> cases[] = {
        {0, "Duvra 150"}, {1, "Duvra 120"}, {2, "Duvra 100"},
        {3, "Experimental, RGBM"}, {7, "Unknown"}, {-1, "Unknown"},
    };
    for (const auto& [algorithm, name] : cases) {
        m_doc->m_Template.m_AlgorithmDefaults.m_nAlgorithm = algorithm;
        EXPECT_EQ(GetAlgorithmName(*m_doc), name) << algorithm;
    }
}

TEST_F(LevelReadouts, AltitudesInTheDisplayUnits)
{
    // 1000 ft is 304.8 m, printed as the whole number 305.
    m_doc->m_Altitude = CLength(1000.0, 0);
    EXPECT_EQ(FormatSurfaceAltitude(*m_doc, false), "1000 ft");
    EXPECT_EQ(FormatSurfaceAltitude(*m_doc, true), "305 m");
    // The safety altitude is a separate derived value, printed with the same rounding: 325 ft
    // gives 99.06 m, shown as 99.
    EXPECT_EQ(FormatSafetyAltitude(*m_doc, false), "325 ft");
    EXPECT_EQ(FormatSafetyAltitude(*m_doc, true), "99 m");
    // Reading does not convert the document's own lengths.
    EXPECT_EQ(m_doc->m_Altitude.GetUnits(), 0);
}

// Defaults are off, so the factors of 0.1 set here must have no effect on any readout.
TEST_F(LevelReadouts, DefaultsOffReadStoredValuesAndClearTheRemovedMinutes)
{
    SetAllJFactors(m_doc->m_Template, 0.1);
    CDescentData level;
    level.m_Depth = CLength(33.0, 1);
    level.m_dStayTime = 2.2;
    level.m_dRunTime = 40.0;
    level.m_dFraction[0] = 0.231;
    level.m_dFraction[5] = 0.011;
    double removed = 5.0;
    // The depth comes back as stored, 33 in unit 1, and is not converted.
    EXPECT_EQ(GetLevelDepthUnadjusted(*m_doc, level), CLength(33.0, 1));
    EXPECT_EQ(GetLevelDepthUnadjusted(*m_doc, level).GetUnits(), 1);
    // Fraction slot 0 reads as the O2 percent and slot 5 as the Ar percent: 0.231 gives 23.1 and
    // 0.011 gives 1.1.
    EXPECT_EQ(GetLevelO2Percent(*m_doc, level), 23.1);
    EXPECT_DOUBLE_EQ(GetLevelArPercent(*m_doc, level), 1.1);
    // The stay comes back as stored, and the removed-minutes accumulator is reset from 5 to 0.
    EXPECT_EQ(GetLevelTimeUnadjusted(*m_doc, level, removed), 2.2);
    EXPECT_EQ(removed, 0.0);
    // The run time less both arguments: 40 - 10 - 2.5 = 27.5.
    EXPECT_EQ(GetLevelRunTimeLess(*m_doc, level, 10.0, 2.5), 27.5);
}

TEST_F(LevelReadouts, TakeOutExactlyWhatTheDefaultsPutIn)
{
    // A metric template: its depth factor 0.1 is +10 %, not 0.1 ft.
    Configure(*m_doc, 1);
    CJFactorDefaults& j = m_doc->m_Template.m_JFactorDefaults;
    j.m_DepthFactor = CLength(0.1, 1);
    // Each gas gets a different factor, so a readout that undid the wrong gas's factor would give
    // a wrong mix in the loop below.
    SetGasAndTimeFactors(
        j, {.oxygen = 0.1, .helium = 0.2, .argon = 0.4, .neon = 0.3, .nitrogen = -0.1, .bottomTime = 0.1});

    struct Entered {
        WORD kind;
        double metres;
        double stay;
        double mix[6];
        double removedAfter;  // the accumulator after reading the stay
        double shownMetres;
    };
    const Entered entered[] = {
        {kLevelUser, 0, 0, {0.21, 0.79, 0, 0, 0, 0}, 0.0, 0},
        // A short stay is a stay like any other: 2.2 stored, 2 entered.
        {kLevelUser, 30, 2, {0.18, 0.37, 0.45, 0, 0, 0}, 0.2, 30},
        {kLevelUser, 30, 25, {0.18, 0.32, 0.40, 0.05, 0, 0.05}, 2.7, 30},
        // A surface interval takes no factor and keeps the minutes removed.
        {kLevelUser, 0, 60, {0.21, 0.79, 0, 0, 0, 0}, 2.7, 0},
        // The optimiser's levels are held in the diver's terms too, and read
        // as held; each is shown where it is computed, as the stop or the
        // gas change it marks is.
        {kLevelOptimizedGas, 20, 4, {0.32, 0.68, 0, 0, 0, 0}, 3.1, 22},
    };
    // Raw pointers are kept for the checks below, because ownership of each level moves into
    // m_Levels.
    std::vector<CDescentData*> levels;
    for (const Entered& e : entered) {
        auto level = std::make_unique<CDescentData>();
        level->m_wKind = e.kind;
        level->m_Depth = CLength(e.metres, 1);
        level->m_dStayTime = e.stay;
        std::copy(std::begin(e.mix), std::end(e.mix), level->m_dFraction);
        levels.push_back(level.get());
        m_doc->m_Levels.AddTail(std::move(level));
    }
    // Defaults must be enabled before ComputeHandLevels; otherwise no computed level would carry
    // the scaled depth and stay.
    m_doc->m_bDefaultsEnabled = true;
    ComputeHandLevels();
    // The computed level is 30 m scaled by +10 %, which is 33 m, while the stored level keeps the
    // entered 30 m.
    ASSERT_NEAR(Metres(m_doc->GetComputedLevel(*levels[1]).m_Depth), 33.0, 1e-12);
    ASSERT_NEAR(Metres(levels[1]->m_Depth), 30.0, 1e-12);

    // One accumulator runs across all levels in plan order: stays of 2 and 25 minutes add 0.2 and
    // 2.5, giving 2.7, and the optimised level's 4 minutes add 0.4, giving 3.1.
    double removed = 0.0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE(i);
        const Entered& e = entered[i];
        const CDescentData& level = *levels[i];
        EXPECT_NEAR(Metres(GetLevelDepthUnadjusted(*m_doc, level)), e.shownMetres, 1e-12);
        EXPECT_NEAR(GetLevelO2Percent(*m_doc, level), e.mix[kGasO2] * 100, 1e-12);
        EXPECT_NEAR(GetLevelN2Percent(*m_doc, level), e.mix[kGasN2] * 100, 1e-12);
        EXPECT_NEAR(GetLevelHePercent(*m_doc, level), e.mix[kGasHe] * 100, 1e-12);
        EXPECT_NEAR(GetLevelNePercent(*m_doc, level), e.mix[kGasNe] * 100, 1e-12);
        EXPECT_NEAR(GetLevelArPercent(*m_doc, level), e.mix[kGasAr] * 100, 1e-12);
        EXPECT_NEAR(GetLevelTimeUnadjusted(*m_doc, level, removed), e.stay, 1e-12);
        EXPECT_NEAR(removed, e.removedAfter, 1e-12);
    }

    // A computed stop is never scaled, and ends the accumulation.
    CDescentData stop;
    // A deco stop is a computed level, so its depth, mix and stay read back unscaled, and it
    // resets the carried minutes to zero.
    stop.m_wKind = kLevelDecoStop;
    stop.m_Depth = CLength(6.0, 1);
    stop.m_dStayTime = 3.0;
    stop.m_dFraction[0] = 1.0;
    EXPECT_EQ(GetLevelDepthUnadjusted(*m_doc, stop), CLength(6.0, 1));
    EXPECT_EQ(GetLevelO2Percent(*m_doc, stop), 100.0);
    EXPECT_EQ(GetLevelTimeUnadjusted(*m_doc, stop, removed), 3.0);
    EXPECT_EQ(removed, 0.0);
}

TEST_F(RunColumn, StopsRunFromTheBottomTimeAsEntered)
{
    // With +10 % bottom time the plan computes 33 minutes at 100 ft; the
    // diver stays 30 and reaches every stop 3 minutes before the computed
    // run time says.
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.1;
    // Three levels: 60 minutes at the surface, then 30 minutes at 100 ft, then the surface again.
    AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 30, 30), Air(0, 0, 30)});
    // Toggling defaults on recomputes the plan, so the stored bottom stay becomes 33 minutes, as
    // the loop checks.
    m_doc->OnToggleDefaults();
    ASSERT_TRUE(m_doc->m_bDefaultsEnabled);
    const std::vector<const CDescentData*> levels = Levels();
    // Run entries count from the first level's run time, not from zero.
    const double start = levels.front()->m_dRunTime;

    CRunColumn column(*m_doc);
    int stops = 0;
    for (const CDescentData* level : levels) {
        const CRunColumnEntry entry = column.Next(*level);
        // The entered bottom shows its 30 minutes as entered, and its run is the travel time to
        // reach it plus those 30 minutes.
        if (level->m_wKind == kLevelUser && !level->IsAtSurface()) {
            EXPECT_NEAR(level->m_dStayTime, 33.0, 1e-12);
            EXPECT_NEAR(entry.m_dTime, 30.0, 1e-12);
            EXPECT_NEAR(entry.m_dRun, level->m_dTravelTime + 30.0, 1e-12);
            continue;
        }
        if (level->m_wKind == kLevelDecoStop)
            ++stops;
        EXPECT_EQ(entry.m_dTime, level->m_dStayTime);
        // Every row after the first is 3 minutes earlier than its computed run time (33 - 30). The
        // first row has nothing removed before it.
        const double removed = level == levels.front() ? 0.0 : 3.0;
        EXPECT_NEAR(entry.m_dRun, level->m_dRunTime - start - removed, 1e-12) << "kind " << level->m_wKind;
    }
    EXPECT_GT(stops, 0);
}

TEST_F(RunColumn, EachDiveRunsFromTheEndOfItsSurfaceInterval)
{
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.1;
    // Three dives with a surface interval between each, which is four surface levels in all: the
    // first surface plus one after each dive.
    AddThreeAirDives();
    m_doc->OnToggleDefaults();
    const std::vector<const CDescentData*> levels = Levels();

    CRunColumn column(*m_doc);
    std::vector<CRunColumnEntry> entries;
    for (const CDescentData* level : levels)
        entries.push_back(column.Next(*level));

    // The bottoms entered: 20, 20 and 25 minutes.
    std::vector<std::size_t> bottoms;
    // Surface levels mark where each dive's run origin is taken from.
    std::vector<std::size_t> surfaces;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i]->m_wKind == kLevelUser && !levels[i]->IsAtSurface())
            bottoms.push_back(i);
        if (levels[i]->IsAtSurface())
            surfaces.push_back(i);
    }
    ASSERT_EQ(bottoms.size(), 3u);
    ASSERT_EQ(surfaces.size(), 4u);
    const double entered[] = {20.0, 20.0, 25.0};
    for (std::size_t d = 0; d < 3; ++d) {
        const CDescentData& bottom = *levels[bottoms[d]];
        // Each bottom's run is its travel plus the minutes entered, so the 10 % added by the
        // bottom-time factor never shows.
        EXPECT_NEAR(entries[bottoms[d]].m_dRun, bottom.m_dTravelTime + entered[d], 1e-12) << "dive " << d;
    }
    // A surface row shows its run from the start of the dive before it,
    // less that dive's removed minutes (2, 2 and 2.5).
    const double removed[] = {2.0, 2.0, 2.5};
    // Starting at the second surface, each surface's run is measured from the surface before it,
    // less 10 % of that dive's entered bottom (20, 20 and 25 minutes).
    for (std::size_t s = 1; s < surfaces.size(); ++s) {
        const double origin = levels[surfaces[s - 1]]->m_dRunTime;
        EXPECT_NEAR(entries[surfaces[s]].m_dRun, levels[surfaces[s]]->m_dRunTime - origin - removed[s - 1], 1e-12)
            << "surface " << s;
    }
}
