/*
 * Tests for the descent and ascent rate pages and the post-dive and pre-dive altitude pages. The
 * rate pages show each half of CAscDescDefaults as rows of enabled flag, start depth, end depth
 * and rate in the page units, and saving copies each row's boundary depth into the neighbouring
 * row. Rates are range-checked on every row while depth order is checked only on enabled rows;
 * depths and altitudes also stay within plan limits, and accepted altitudes are read back through
 * read_bounds::CheckTemplate.
 */
#include "settings/default_pages/rate_pages.h"

#include "model/read_bounds.h"
#include "model/template_data.h"

#include "tests/settings/default_pages/page_fixture.h"

namespace {

using CDescent = CPageUnderTest<CDescentPageLogic, CAscDescDefaults>;
using CAscent = CPageUnderTest<CAscentPageLogic, CAscDescDefaults>;
using CPostDive = CPageUnderTest<CPostDivePageLogic, CAltitudeDefaults>;
using CPreDive = CPageUnderTest<CPreDivePageLogic, CAltitudeDefaults>;

class RatePages : public CPageTest {};

// The metric factory record, used by metric-page cases as both start and expected factory values.
CAscDescDefaults MetricRates()
{
    CAscDescDefaults rates;
    rates.SetMetricDefaults();
    return rates;
}

// Imperial descent row 0 runs 0 to 60 ft and row 1 starts at 60. The metric ascent page converts
// the feet of the factory record, 20 × 0.3048 = 6.1 showing as 6, and its rows run upward, so row
// 1 ends where row 0 starts.
TEST_F(RatePages, RowsShowTheirDepthsAndRatesInThePageUnits)
{
    CDescent imperial(0);
    EXPECT_EQ(imperial.controls.GetText(kIdcDescentFrom + 0), "0");
    EXPECT_EQ(imperial.controls.GetText(kIdcDescentTo + 0), "60");
    EXPECT_EQ(imperial.controls.GetText(kIdcDescentFrom + 1), "60");
    EXPECT_EQ(imperial.controls.GetText(kIdcDescentRate + 4), "150");
    EXPECT_EQ(imperial.controls.GetText(6314), "ft") << "unit labels";

    CAscent metric(1);
    EXPECT_EQ(metric.controls.GetText(kIdcAscentFrom + 0), "6") << "20 ft";
    EXPECT_EQ(metric.controls.GetText(kIdcAscentTo + 1), "6") << "row 1 ends where row 0 starts";
    EXPECT_EQ(metric.controls.GetText(kIdcAscentRate + 0), "18");
}

// Both halves are enabled at 33 ft/min, so the reset half must come back disabled with factory
// depths and rates in the page units while the other half keeps 33; factory row 0 shows 46 or 18
// m/min against 150 or 60 ft/min.
TEST_F(RatePages, ResetPutsBackOnlyItsOwnHalf)
{
    struct Case {
        const char* name;
        int units;
        bool descent;
    };
    for (const Case& c : {Case{"descent imperial", 0, true}, Case{"descent metric", 1, true},
                          Case{"ascent imperial", 0, false}, Case{"ascent metric", 1, false}}) {
        SCOPED_TRACE(c.name);
        CAscDescDefaults edited;
        for (CRateRow* half : {edited.m_Descent, edited.m_Ascent}) {
            for (int k = 0; k < CAscDescDefaults::kRows; ++k) {
                half[k].m_bEnabled = 1;
                half[k].m_Rate = CLength(33.0, 0);
            }
        }
        CAscDescDefaults factory = c.units ? MetricRates() : CAscDescDefaults();
        CAscDescDefaults after = edited;
        if (c.descent) {
            CDescent page(c.units, edited);
            page.page.OnReset();
            after = page.record;
            EXPECT_EQ(page.controls.GetText(kIdcDescentRate + 0), c.units ? "46" : "150");
        } else {
            CAscent page(c.units, edited);
            page.page.OnReset();
            after = page.record;
            EXPECT_EQ(page.controls.GetText(kIdcAscentRate + 0), c.units ? "18" : "60");
        }
        const CRateRow* reset = c.descent ? after.m_Descent : after.m_Ascent;
        const CRateRow* kept = c.descent ? after.m_Ascent : after.m_Descent;
        const CRateRow* factoryHalf = c.descent ? factory.m_Descent : factory.m_Ascent;
        for (int k = 0; k < CAscDescDefaults::kRows; ++k) {
            EXPECT_EQ(reset[k].m_bEnabled, 0);
            EXPECT_EQ(reset[k].m_From, factoryHalf[k].m_From);
            EXPECT_EQ(reset[k].m_To, factoryHalf[k].m_To);
            EXPECT_EQ(reset[k].m_Rate, factoryHalf[k].m_Rate);
            EXPECT_EQ(reset[k].m_Rate.GetUnits(), c.units);
            EXPECT_EQ(kept[k].m_bEnabled, 1);
            EXPECT_EQ(kept[k].m_Rate, CLength(33.0, 0));
        }
    }
}

// Row 2 is edited on a descent page whose row 1 ends at 120 ft or 35 m. Rates must lie from 1 to
// 150 ft/min or 1 to 46 m/min even on a disabled row; an enabled row may not end shallower than
// the row before, and every row stays from 0 to 100000 ft or 30480 m.
TEST_F(RatePages, RatesAreCheckedOnEveryRowDepthsOnlyOnEnabledRows)
{
    struct Case {
        const char* name;
        int units;
        int enabled;
        const char* to;    // row 2's typed depth (row 1 ends at 120 ft / 35 m)
        const char* rate;  // row 2's rate
        std::string message;  // empty: accepted
    };
    const Case cases[] = {
        {"disabled rate 0", 0, 0, "180", "0", NumberRange("1", "150")},
        {"disabled rate 0 metric", 1, 0, "55", "0", NumberRange("1", "46")},
        {"151 ft/min", 0, 1, "180", "151", NumberRange("1", "150")},
        {"150 ft/min", 0, 1, "180", "150", ""},
        {"47 m/min", 1, 1, "55", "47", NumberRange("1", "46")},
        {"46 m/min", 1, 1, "55", "46", ""},
        {"disabled row above the one before", 0, 0, "100", "60", ""},
        {"enabled row above the one before", 0, 1, "100", "60", NumberRange("120", "100000")},
        {"enabled row above the one before, metric", 1, 1, "30", "18", NumberRange("35", "30480")},
        {"enabled row level with the one before", 0, 1, "120", "60", ""},
        // Deeper than a plan may go, or above the surface, the template's
        // file would not read back.
        {"enabled row deeper than a plan", 0, 1, "100001", "60", NumberRange("120", "100000")},
        {"disabled row deeper than a plan, metric", 1, 0, "30481", "18", NumberRange("0", "30480")},
        {"disabled row above the surface", 0, 0, "-5", "60", NumberRange("0", "100000")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMessages();
        CDescent page(c.units, c.units ? MetricRates() : CAscDescDefaults());
        page.controls.SetCheck(kIdcDescentEnabled + 2, c.enabled);
        page.controls.SetText(kIdcDescentTo + 2, c.to);
        page.controls.SetText(kIdcDescentRate + 2, c.rate);
        EXPECT_EQ(page.Save(), c.message.empty());
        if (c.message.empty()) {
            EXPECT_TRUE(Messages().empty());
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            // Rate messages start at 1 and depth messages here at 0, 35 or 120, so the text alone
            // tells which field should hold focus.
            const bool rate = c.message.find("between 1 and ") != std::string::npos;
            const int expectedFocus = rate ? kIdcDescentRate + 2 : kIdcDescentTo + 2;
            EXPECT_EQ(page.controls.GetFocus(), expectedFocus);
        }
    }
}

// A rate left as shown is held to the limits of the system it was stored in:
// a metric template switched to imperial keeps its 46 m/min (151 ft/min as
// shown) on an untouched OK.
TEST_F(RatePages, ARateLeftAsShownIsCheckedInTheUnitsItIsHeldIn)
{
    struct Case {
        const char* name;
        int units;
        CLength rate;      // descent row 2's stored rate
        const char* shown;
        std::string message;  // empty: accepted and kept
    };
    const Case cases[] = {
        {"46 m/min on an imperial page", 0, {46, 1}, "151", ""},
        {"1 ft/min on a metric page", 1, {1, 0}, "0", ""},
        {"47 m/min from a file on an imperial page", 0, {47, 1}, "154", NumberRange("1", "150")},
        {"0 ft/min on a metric page", 1, {0, 0}, "0", NumberRange("1", "46")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMessages();
        CAscDescDefaults rates = c.units ? MetricRates() : CAscDescDefaults();
        rates.m_Descent[2].m_Rate = c.rate;
        CDescent page(c.units, rates);
        // 46 m/min shows as 46 / 0.3048 ≈ 150.9, rounded to 151, and 1 ft/min as 0.3, rounded to
        // 0, yet both are kept; 47 m/min, about 154 ft/min, is above its own 46 and fails with the
        // page's message.
        EXPECT_EQ(page.controls.GetText(kIdcDescentRate + 2), c.shown);
        EXPECT_EQ(page.Save(), c.message.empty());
        if (c.message.empty()) {
            EXPECT_TRUE(Messages().empty());
            // Units and value must both come back as stored, not converted to the page units.
            EXPECT_EQ(page.record.m_Descent[2].m_Rate.GetUnits(), c.rate.GetUnits());
            EXPECT_EQ(page.record.m_Descent[2].m_Rate, c.rate);
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(page.controls.GetFocus(), kIdcDescentRate + 2);
        }
    }

    // Typed over, the rate is the page's and so are its limits (row 0 shows
    // its 46 m/min as 151).
    ClearMessages();
    CDescent page(0, MetricRates());
    page.controls.SetText(kIdcDescentRate + 0, "152");
    EXPECT_FALSE(page.Save());
    EXPECT_EQ(Messages(), std::vector<std::string>{NumberRange("1", "150")});
}

// Row 1's start of 15 ft lies above row 0's start of 20 ft, so on an enabled row it must be at
// least 20.
TEST_F(RatePages, AscentRowsStartNoHigherThanTheRowBefore)
{
    CAscent page(0);
    page.controls.SetCheck(kIdcAscentEnabled + 1, 1);
    page.controls.SetText(kIdcAscentFrom + 1, "15");
    EXPECT_FALSE(page.Save());
    EXPECT_EQ(Messages(), std::vector<std::string>{NumberRange("20", "100000")});
    EXPECT_EQ(page.controls.GetFocus(), kIdcAscentFrom + 1);
}

// Save copies a descent row's end into the next row's start and an ascent row's start into the
// next row's end, in the page units: 40 typed on a metric page becomes 40 m in ascent row 3.
TEST_F(RatePages, SavedRowsAreContiguous)
{
    CDescent page(0);
    page.controls.SetText(kIdcDescentTo + 0, "75");
    ASSERT_TRUE(page.Save());
    EXPECT_EQ(page.record.m_Descent[0].m_To, CLength(75.0, 0));
    EXPECT_EQ(page.record.m_Descent[1].m_From, CLength(75.0, 0));

    CAscent metric(1);
    metric.controls.SetText(kIdcAscentFrom + 2, "40");
    ASSERT_TRUE(metric.Save());
    EXPECT_EQ(metric.record.m_Ascent[3].m_To, CLength(40.0, 1));
}

// Type fires OnTextChanged, which mirrors a parsed depth into the neighbouring row's control at
// once; 7x does not parse, so the neighbour keeps 75. Typing writes nothing to the record before
// Save, so row 4 keeps its factory 300 ft.
TEST_F(RatePages, ATypedDepthShowsAtOnceInTheNextRow)
{
    CDescent descent(0);
    CPagePerson person = descent.Person();
    person.Type(kIdcDescentTo + 0, "75");
    EXPECT_EQ(descent.controls.GetText(kIdcDescentFrom + 1), "75");
    person.Type(kIdcDescentTo + 0, "7x");
    EXPECT_EQ(descent.controls.GetText(kIdcDescentFrom + 1), "75") << "text that is no number is not copied";
    person.Type(kIdcDescentTo + 4, "400");
    EXPECT_EQ(descent.record.m_Descent[4].m_To, CLength(300.0, 0)) << "typing alone writes nothing";

    CAscent ascent(0);
    ascent.Person().Type(kIdcAscentFrom + 3, "200");
    EXPECT_EQ(ascent.controls.GetText(kIdcAscentTo + 4), "200");
}

// Reset restores the factory ascent altitude of the page's system, 270 m in units 1 or 885 ft in
// units 0, and the cabin pressure, while the travel time, which the pre-dive page edits, stays 30.
TEST_F(RatePages, PostDiveResetGivesTheFactoryAltitudeOfThePageUnits)
{
    CAltitudeDefaults edited;
    edited.m_AscentAltitude = CLength(1770.49, 0);
    edited.m_dCabinPressure = 0.9;
    edited.m_dTravelTime = 30.0;

    CPostDive metric(1, edited);
    metric.page.OnReset();
    EXPECT_EQ(metric.record.m_AscentAltitude.GetUnits(), 1);
    EXPECT_EQ(metric.record.m_AscentAltitude, CLength(270.0, 1));
    EXPECT_EQ(metric.controls.GetText(kIdcAscentAltitude), "270");
    EXPECT_EQ(metric.record.m_dCabinPressure, CAltitudeDefaults().m_dCabinPressure);
    EXPECT_EQ(metric.record.m_dTravelTime, 30.0) << "a Pre-Dive field";

    CPostDive imperial(0, edited);
    imperial.page.OnReset();
    EXPECT_EQ(imperial.record.m_AscentAltitude, CLength(885.0, 0));
    EXPECT_EQ(imperial.record.m_AscentAltitude.GetUnits(), 0);
}

// The stored pressure is 0.75 × 1.013247; the imperial page shows 0.75 under an ATM label, the
// metric page shows 0.7599 rounded to 0.76, and a metric entry of 0.8 is saved as typed.
TEST_F(RatePages, CabinPressureShowsInAtmospheresOnAnImperialPage)
{
    CAltitudeDefaults altitude;
    altitude.m_dCabinPressure = 1.013247 * 0.75;
    CPostDive imperial(0, altitude);
    EXPECT_EQ(imperial.controls.GetText(kIdcCabinPressure), "0.75");
    EXPECT_EQ(imperial.controls.GetText(6303), "ATM");
    CPostDive metric(1, altitude);
    EXPECT_EQ(metric.controls.GetText(kIdcCabinPressure), "0.76");

    metric.controls.SetText(kIdcCabinPressure, "0.8");
    ASSERT_TRUE(metric.Save());
    EXPECT_EQ(metric.record.m_dCabinPressure, 0.8);
}

// An altitude beyond the plan's altitudes would leave a template file that
// does not read back; high enough it gives no air pressure at all.
TEST_F(RatePages, AltitudesStayWithinThePlanAltitudes)
{
    struct Case {
        const char* name;
        int units;
        int id;
        const char* typed;
        std::string message;  // empty: accepted
    };
    // Altitudes run from −100000 to 100000 ft or −30480 to 30480 m, so 100000 ft passes and 100000
    // m fails; an accepted value must also pass CheckTemplate once placed in a CTemplateData.
    const Case cases[] = {
        {"ascent altitude at the limit", 0, kIdcAscentAltitude, "100000", ""},
        {"ascent altitude above it", 0, kIdcAscentAltitude, "100001", NumberRange("-100000", "100000")},
        {"metric ascent altitude above it", 1, kIdcAscentAltitude, "100000", NumberRange("-30480", "30480")},
        {"dive site below the limit", 0, kIdcFinalAltitude, "-100001", NumberRange("-100000", "100000")},
        {"dive site below sea level", 1, kIdcFinalAltitude, "-400", ""},
        {"start above the limit", 1, kIdcInitialAltitude, "30481", NumberRange("-30480", "30480")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearMessages();
        // Only the ascent altitude is on the post-dive page; both pages are built so the case can
        // pick the one holding its field.
        const bool postDive = c.id == kIdcAscentAltitude;
        CPostDive post(c.units);
        CPreDive pre(c.units);
        (postDive ? post.controls : pre.controls).SetText(c.id, c.typed);
        EXPECT_EQ(postDive ? post.Save() : pre.Save(), c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ((postDive ? post.controls : pre.controls).GetFocus(), c.id);
        } else {
            CTemplateData saved;
            saved.m_AltitudeDefaults = postDive ? post.record : pre.record;
            EXPECT_NO_THROW(read_bounds::CheckTemplate(saved)) << "what the page takes, the file gives back";
        }
    }
}

// Pre-dive reset puts both altitudes and the travel time back to 0, refreshing the travel field to
// 0.00, and leaves the post-dive ascent altitude at 325 ft.
TEST_F(RatePages, PreDiveResetLeavesThePostDiveFields)
{
    CAltitudeDefaults edited;
    edited.m_InitialAltitude = CLength(5000.0, 0);
    edited.m_FinalAltitude = CLength(3000.0, 0);
    edited.m_dTravelTime = 90.0;
    edited.m_AscentAltitude = CLength(325.0, 0);
    CPreDive page(1, edited);
    EXPECT_EQ(page.controls.GetText(kIdcTravelTime), "90.00");
    page.page.OnReset();
    EXPECT_EQ(page.record.m_InitialAltitude, CLength(0.0, 0));
    EXPECT_EQ(page.record.m_FinalAltitude, CLength(0.0, 0));
    EXPECT_EQ(page.record.m_dTravelTime, 0.0);
    EXPECT_EQ(page.record.m_AscentAltitude, CLength(325.0, 0));
    EXPECT_EQ(page.controls.GetText(kIdcTravelTime), "0.00");
}

}  // namespace
