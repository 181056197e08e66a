// The short table laid out with fixed metrics: its geometry for each gas
// column set, its warning styles, its unit labels and the sections that
// depend on the plan.

#include "model/level_data.h"
#include "model/message_format.h"
#include "model/units.h"
#include "platform/app_services.h"
#include "reports/level_readouts.h"
#include "reports/report_date.h"
#include "reports/short_table.h"
#include "tests/reports/report_fixture.h"
#include "tests/reports/text_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class ShortTable : public ReportTest {
protected:
    // Pins the report clock to a fixed day so the date in the printed-for line is always the same.
    void SetUp() override
    {
        ReportTest::SetUp();
        SetReportClock([] { return CReportDate{2025, 3, 5}; });
    }
    void TearDown() override
    {
        // Clears the fixed clock before the base teardown so it does not leak into later tests.
        SetReportClock({});
        ReportTest::TearDown();
    }

    void Build(bool metric = false)
    {
        // A new page for each build, so items from an earlier build never mix into the searches.
        page = std::make_unique<CReportPage>(std::make_shared<CTwipsMeasure>());
        AddReportFonts(*page);
        // The table object is kept so tests can read its plan item after building.
        table = std::make_unique<CShortTable>();
        table->Build(*page, *m_doc, metric);
    }

    // The text items with this text, in the order added.
    std::vector<const CReportText*> Texts(const std::string& text) const
    {
        std::vector<const CReportText*> found;
        // Keeps only text items, in the order the builder added them; GasColumnsSetTheGeometry
        // relies on this order to tell the profile, DECO Stops and gas table headings apart.
        for (const auto& item : page->GetItems())
            if (auto t = dynamic_cast<const CReportText*>(item.get()); t && t->GetText() == text)
                found.push_back(t);
        return found;
    }
    const CReportText& Text(const std::string& text, std::size_t n = 0) const
    {
        const auto found = Texts(text);
        // Asking for an occurrence beyond the ones found throws, so the caller never gets a
        // reference to nothing.
        if (found.size() <= n)
            throw std::runtime_error("no text '" + text + "'");
        return *found[n];
    }
    const CReportText* TextStarting(const std::string& start) const
    {
        // rfind(start, 0) == 0 is a prefix test; the first matching item wins.
        for (const auto& item : page->GetItems())
            if (auto t = dynamic_cast<const CReportText*>(item.get()); t && t->GetText().rfind(start, 0) == 0)
                return t;
        return nullptr;
    }
    // The rules of one table share a left edge, so the left x picks the table: x0 - 180 for the
    // profile, 0 for DECO Stops and gasLeft for gas consumption.
    std::vector<const CReportHLine*> Rules(int left) const
    {
        std::vector<const CReportHLine*> found;
        for (const auto& item : page->GetItems())
            if (auto r = dynamic_cast<const CReportHLine*>(item.get()); r && r->GetLeft() == left)
                found.push_back(r);
        return found;
    }
    // The texts drawn on the line of `text`, left to right.
    std::vector<std::string> LineOf(const CReportText& text) const
    {
        // Items with the same top are on one line; stable_sort orders them by left edge and keeps
        // the order they were added in when two lefts tie.
        std::vector<std::pair<int, std::string>> cells;
        for (const auto& item : page->GetItems())
            if (auto t = dynamic_cast<const CReportText*>(item.get()); t && t->GetTop() == text.GetTop())
                cells.emplace_back(t->GetLeft(), t->GetText());
        std::stable_sort(cells.begin(), cells.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<std::string> out;
        for (auto& cell : cells)
            out.push_back(cell.second);
        return out;
    }

    // A square dive by hand on one mix: surface, 100 ft for 20 minutes,
    // surface.
    void AddHandDive(const std::vector<std::pair<int, double>>& mix)
    {
        // Each tuple is depth, stay and travel for one hand level: surface, then 100 for 20 with 2
        // of travel, then back to the surface with 4 of travel.
        for (auto [depth, stay, travel] : {std::tuple{0.0, 0.0, 0.0}, {100.0, 20.0, 2.0}, {0.0, 0.0, 4.0}}) {
            CDescentData* level = AddHandLevel(depth, stay, travel);
            // All fractions are zeroed first so only the given gases are non-zero; the
            // hidden-heading check depends on the other gases staying at zero.
            std::fill(std::begin(level->m_dFraction), std::end(level->m_dFraction), 0.0);
            for (auto [gas, fraction] : mix)
                level->m_dFraction[gas] = fraction;
        }
    }

    std::unique_ptr<CReportPage> page;
    std::unique_ptr<CShortTable> table;
};

}  // namespace

TEST_F(ShortTable, GasColumnsSetTheGeometry)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, double>> mix;
        std::vector<std::string> headings;
        // Oxygen alone and air share one geometry; each added gas moves the layout. For example,
        // Status moves from 6300 to 6480 for trimix, then to 6840 and 7200.
        int x0, status, profileWidth, decoWidth, gasLeft, gasWidth;
    } cases[] = {
        {"oxygen", {{kGasO2, 1.0}}, {"O2%"}, 2340, 6300, 7020, 4140, 720, 9360},
        {"air", {{kGasO2, 0.21}, {kGasN2, 0.79}}, {"O2%", "N2%"}, 2340, 6300, 7020, 4140, 720, 9360},
        {"trimix",
         {{kGasO2, 0.21}, {kGasN2, 0.39}, {kGasHe, 0.40}},
         {"O2%", "N2%", "He%"},
         2160, 6480, 7200, 4500, 540, 9720},
        {"with argon",
         {{kGasO2, 0.21}, {kGasN2, 0.38}, {kGasHe, 0.40}, {kGasAr, 0.01}},
         {"O2%", "N2%", "He%", "Ar%"},
         1800, 6840, 7560, 5220, 180, 10440},
        {"all five",
         {{kGasO2, 0.21}, {kGasN2, 0.37}, {kGasHe, 0.40}, {kGasAr, 0.01}, {kGasNe, 0.01}},
         {"O2%", "N2%", "He%", "Ar%", "Ne%"},
         1440, 7200, 7920, 5940, -180, 11160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_doc = std::make_unique<CDuvraDoc>();
        Configure(*m_doc);
        UseRoundGasFigures();
        AddHandDive(c.mix);
        Build();

        EXPECT_EQ(Text("Depth").GetLeft(), c.x0);
        EXPECT_EQ(Text("Status").GetLeft(), c.status);
        // The profile table's rules reach 9180 whatever the gases.
        const auto profileRules = Rules(c.x0 - 180);
        ASSERT_EQ(profileRules.size(), 2u);
        EXPECT_EQ(profileRules[0]->GetLength(), c.profileWidth);
        EXPECT_EQ(c.x0 - 180 + c.profileWidth, 9180);
        // The gas headings of the profile, DECO Stops and gas tables, 720
        // apart with no gap for a hidden gas.
        for (std::size_t k = 0; k < c.headings.size(); ++k) {
            const auto found = Texts(c.headings[k]);
            // Each heading shows up once in each of the three tables, in the order the tables are
            // built.
            ASSERT_EQ(found.size(), 3u) << c.headings[k];
            const int step = static_cast<int>(k) * 720;
            // Trimix He% (k = 2) worked through: profile at 2160 + 2160 + 1440 = 5760, DECO Stops
            // at 2340 + 1440 = 3780, gas table at 540 + 180 + 1440 = 2160.
            EXPECT_EQ(found[0]->GetLeft(), c.x0 + 2160 + step);
            EXPECT_EQ(found[1]->GetLeft(), 2340 + step);
            EXPECT_EQ(found[2]->GetLeft(), c.gasLeft + 180 + step);
        }
        // A gas missing from the mix has no heading in any of the three tables.
        for (const char* hidden : {"O2%", "N2%", "He%", "Ar%", "Ne%"}) {
            if (std::find(c.headings.begin(), c.headings.end(), hidden) == c.headings.end()) {
                EXPECT_TRUE(Texts(hidden).empty()) << hidden;
            }
        }
        const auto decoRules = Rules(0);
        ASSERT_EQ(decoRules.size(), 2u);
        EXPECT_EQ(decoRules[0]->GetLength(), c.decoWidth);
        // The Gas Consumption title sits 180 right of its table's rules, like the gas headings.
        EXPECT_EQ(Text("Gas Consumption").GetLeft(), c.gasLeft + 180);
        const auto gasRules = Rules(c.gasLeft);
        ASSERT_EQ(gasRules.size(), 2u);
        EXPECT_EQ(gasRules[0]->GetLength(), c.gasWidth);
    }
}

TEST(ShortTableStyles, WarningsStartAtTheirEdges)
{
    const CReportStyle plain{kReportBlack, g_nFontNormal};
    const CReportStyle red{kReportRed, g_nFontNormal};
    const CReportStyle redBold{kReportRed, g_nFontBold};
    const struct {
        const char* what;
        CReportStyle (*style)(double);
        double value;
        CReportStyle expected;
    } cases[] = {
        {"CNS", GetCnsStyle, 89.99, plain},          {"CNS", GetCnsStyle, 90.0, red},
        {"CNS", GetCnsStyle, 99.99, red},            {"CNS", GetCnsStyle, 100.0, redBold},
        {"max PPO2", GetHighestPPO2Style, 1.49, plain}, {"max PPO2", GetHighestPPO2Style, 1.5, red},
        {"max PPO2", GetHighestPPO2Style, 1.59, red}, {"max PPO2", GetHighestPPO2Style, 1.6, redBold},
        {"min PPO2", GetLowestPPO2Style, 0.21, plain}, {"min PPO2", GetLowestPPO2Style, 0.2, red},
        {"min PPO2", GetLowestPPO2Style, 0.16, red},  {"min PPO2", GetLowestPPO2Style, 0.15, redBold},
        // A figure that compares with nothing does not warn.
        {"CNS", GetCnsStyle, NAN, plain},            {"max PPO2", GetHighestPPO2Style, NAN, plain},
        {"min PPO2", GetLowestPPO2Style, NAN, plain}, {"row PPO2", GetRowPPO2Style, NAN, plain},
    };
    // Edges under test: CNS turns red at 90 and red bold at 100; max PPO2 turns red at 1.5 and red
    // bold at 1.6; min PPO2 turns red at 0.2 and red bold at 0.15 or below. NAN compares false
    // with every edge, so it stays plain.
    for (const auto& c : cases)
        EXPECT_EQ(c.style(c.value), c.expected) << c.what << " " << c.value;
    // GetEndStyle gives plain for 0, red for 1 and red bold for 2, and plain for a value such as 7
    // that matches none of these.
    EXPECT_EQ(GetEndStyle(0), plain);
    EXPECT_EQ(GetEndStyle(1), red);
    EXPECT_EQ(GetEndStyle(2), redBold);
    EXPECT_EQ(GetEndStyle(7), plain);
}

TEST_F(ShortTable, HeadingLines)
{
    m_doc->SetTitle("REEF.DPD");
    AddHandDive({{kGasO2, 0.21}, {kGasN2, 0.79}});
    Build();
    const CReportText* title = TextStarting("DUVRA-2000, Advanced");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetTop(), -180);
    EXPECT_EQ(title->GetFontIndex(), g_nFontTitle);
    // The product name blue bold, the initials blue.
    const std::vector<COLORREF>& colours = title->GetColumnColours();
    std::string blue;
    COLORREF colour = title->GetColour();
    for (std::size_t i = 0; i < title->GetText().size(); ++i) {
        if (i < colours.size() && colours[i] != kNoColourChange)
            colour = colours[i];
        if (colour == kReportBlue)
            blue += title->GetText()[i];
    }
    EXPECT_EQ(blue, "DUVRA-2000ADPS");
    // The title font runs bold from character 0 and goes back to the plain title font at index 11,
    // just past "DUVRA-2000,"; the -1 entries between them change nothing.
    EXPECT_EQ(title->GetColumnFonts(), (std::vector<int>{g_nFontTitleBold, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                                         g_nFontTitle}));

    const CReportText* printedFor = TextStarting("This Short table printed for: ");
    ASSERT_NE(printedFor, nullptr);
    EXPECT_EQ(printedFor->GetText(), "This Short table printed for: Diver on March 05, 2025");
    EXPECT_NE(TextStarting("Profile: "), nullptr);
    EXPECT_EQ(TextStarting("Profile: ")->GetText(), "Profile: " + m_doc->GetTitle());
    const CReportText* attention = TextStarting("ATTENTION: ");
    ASSERT_NE(attention, nullptr);
    EXPECT_EQ(attention->GetColumnFonts(),
              (std::vector<int>{g_nFontSmall, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, g_nFontSmallItalic}));
    // Each line starts where the one before ends.
    EXPECT_EQ(printedFor->GetTop(), -180 - 460);
    EXPECT_EQ(attention->GetTop(), printedFor->GetTop() - 2 * 230);
    EXPECT_NE(TextStarting("activity that may result"), nullptr);
    EXPECT_NE(TextStarting("Penetration and the use"), nullptr);
}

TEST_F(ShortTable, SettingsLinesWithDefaultsOnAndOff)
{
    AddHandDive({{kGasO2, 0.21}, {kGasN2, 0.79}});
    Build();
    // The eight leading spaces are part of the text, so the prefix has to include them.
    const CReportText* off = TextStarting("        J-Factors: ");
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(off->GetText(), "        J-Factors: Disabled");
    EXPECT_EQ(off->GetFontIndex(), g_nFontBold);
    EXPECT_FALSE(off->HasColumnFonts());
    // The prefix is 19 characters long, so colour index 19 is the first character of "Disabled",
    // and only that word turns red.
    EXPECT_EQ(off->GetColumnColours().size(), 20u);
    EXPECT_EQ(off->GetColumnColours()[19], kReportRed);

    const CReportText* altitudes = TextStarting("Surface Altitude, ");
    ASSERT_NE(altitudes, nullptr);
    const std::string value1 = FormatSurfaceAltitude(*m_doc, false) + "   ";
    const std::string value2 = FormatSafetyAltitude(*m_doc, false) + "   ";
    EXPECT_EQ(altitudes->GetText(), "Surface Altitude, " + value1 + "Safety Altitude, " + value2 + "Algorithm, " +
                                        GetAlgorithmName(*m_doc));
    // The labels are 18, 17 and 11 characters long ("Surface Altitude, ", "Safety Altitude, ",
    // "Algorithm, "), which gives the index where each value and the next label start.
    const int v1 = 18, l2 = v1 + static_cast<int>(value1.size()), v2 = l2 + 17,
              l3 = v2 + static_cast<int>(value2.size()), v3 = l3 + 11;
    // Each value starts in red bold, and each label after it switches back to black normal.
    for (int at : {v1, v2, v3}) {
        EXPECT_EQ(altitudes->GetColumnColours()[at], kReportRed) << at;
        EXPECT_EQ(altitudes->GetColumnFonts()[at], g_nFontBold) << at;
    }
    for (int at : {l2, l3}) {
        EXPECT_EQ(altitudes->GetColumnColours()[at], kReportBlack) << at;
        EXPECT_EQ(altitudes->GetColumnFonts()[at], g_nFontNormal) << at;
    }

    m_doc->m_bDefaultsEnabled = true;
    // A bottom-time factor of 0.1 is printed as "+10%" once the defaults are enabled.
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.1;
    Build();
    const CReportText* on = TextStarting("        J-Factors: ");
    ASSERT_NE(on, nullptr);
    const std::string expected = "        J-Factors: Depth = " + FormatJFactorDepth(*m_doc) + "   Bottom Time = " +
                                 FormatJFactorBottomTime(*m_doc) + "    N2 = " + FormatJFactorN2(*m_doc) +
                                 "    He = " + FormatJFactorHe(*m_doc) + "    Ne = " + FormatJFactorNe(*m_doc) +
                                 "    Ar = " + FormatJFactorAr(*m_doc);
    EXPECT_EQ(on->GetText(), expected);
    EXPECT_NE(expected.find("Bottom Time = +10%"), std::string::npos);
    // The label regular; names black bold, values red bold.
    EXPECT_EQ(on->GetColumnFonts()[0], g_nFontNormal);
    // Index 19 is the first character of "Depth", the first name in the line, which starts bold.
    EXPECT_EQ(on->GetColumnFonts()[19], g_nFontBold);
    std::string red;
    COLORREF colour = on->GetColour();
    // Replays the colour changes to collect every red character; the two characters after each
    // value stay red before the next name turns black, which is where the double spaces in the
    // expected string come from.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (i < on->GetColumnColours().size() && on->GetColumnColours()[i] != kNoColourChange)
            colour = on->GetColumnColours()[i];
        if (colour == kReportRed)
            red += expected[i];
    }
    EXPECT_EQ(red, FormatJFactorDepth(*m_doc) + "  " + FormatJFactorBottomTime(*m_doc) + "  " +
                       FormatJFactorN2(*m_doc) + "  " + FormatJFactorHe(*m_doc) + "  " + FormatJFactorNe(*m_doc) +
                       "  " + FormatJFactorAr(*m_doc));
}

TEST_F(ShortTable, APlanWithoutStopsShowsTheEmptyDecoStopsTable)
{
    AddHandDive({{kGasO2, 0.21}, {kGasN2, 0.79}});
    Build();
    const CReportText& title = Text("DECO Stops");
    EXPECT_EQ(title.GetColour(), kReportBlue);
    // One line is 230 twips high.
    const int h = 230;
    const CReportText& secondHeading = Text("O2%", 1);
    // Occurrence 1 of "O2%" is the DECO Stops heading; it sits two lines under the title, and the
    // lower rule sits one line under it with no rows in between.
    EXPECT_EQ(secondHeading.GetTop(), title.GetTop() - 2 * h);
    const auto rules = Rules(0);
    ASSERT_EQ(rules.size(), 2u);
    EXPECT_EQ(rules[1]->GetTop(), secondHeading.GetTop() - h);
}

TEST_F(ShortTable, TwoDivesOnOneGasMakeOneCombinedRow)
{
    UseRoundGasFigures();
    m_doc->m_nReportKind = 4;  // thirds: every record has a reserve
    AddHandDive({{kGasO2, 0.21}, {kGasN2, 0.79}});
    // A 60-minute surface level, then 60 for 30 and a return to the surface, which makes a second
    // dive on the same air.
    AddHandLevel(0.0, 60.0);
    AddHandLevel(60.0, 30.0, 2.0);
    AddHandLevel(0.0, 0.0, 2.0);
    Build();
    const CPlanItem& item = table->GetPlanItem();
    ASSERT_EQ(item.GetDiveCount(), 2);
    const CGasUsage& first = *item.GetDiveGasUsage(0)->GetHead();
    const CGasUsage& second = *item.GetDiveGasUsage(1)->GetHead();
    // The second dive has exactly one gas record, so both dives' air records can merge into one
    // row.
    ASSERT_EQ(item.GetDiveGasUsage(1)->GetCount(), 1);

    const CReportText& combined = Text("Combined");
    const int h = 230;
    const std::string consumed = FormatMessageText("%0.2f", {item.m_dTotalGasUsed});
    // The Dive 1 line holds its label, the "Total Gas Consumed" caption and the total with two
    // decimals.
    EXPECT_EQ(LineOf(Text("Dive 1")), (std::vector<std::string>{"Dive 1", "Total Gas Consumed", consumed}));
    EXPECT_FALSE(Texts("Dive 2").empty());
    // One row for air, with both dives' figures, then the totals row.
    const auto rows = Texts("21");
    ASSERT_GE(rows.size(), 3u);
    const CReportText& row = *rows.back();
    EXPECT_EQ(row.GetTop(), combined.GetTop() - h);
    // The combined row shows the sum of the two dives' used figures and the sum of their reserves,
    // each with one decimal.
    const std::string used = FormatMessageText("%0.1f", {first.m_dUsed + second.m_dUsed});
    const std::string reserve = FormatMessageText("%0.1f", {first.m_dReserve + second.m_dReserve});
    EXPECT_EQ(LineOf(row), (std::vector<std::string>{"21", "79", used, reserve}));
    // The last text showing the total with one decimal is the bold totals row, two lines under
    // "Combined".
    const CReportText& totals = *Texts(FormatMessageText("%.1f", {item.m_dTotalGasUsed})).back();
    EXPECT_EQ(totals.GetTop(), combined.GetTop() - 2 * h);
    EXPECT_EQ(totals.GetFontIndex(), g_nFontBold);
    // With the default imperial build, the required supply is printed in cubic feet, in blue.
    EXPECT_EQ(Text(FormatMessageText("%0.2f (CuFt)", {item.m_dRequiredSupply})).GetColour(), kReportBlue);
}

TEST_F(ShortTable, UnitLabelsAndValuesFollowTheRequestedSystem)
{
    AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 25, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    const struct {
        bool metric;
        const char *depth, *pressure, *volume;
    } cases[] = {{false, "Ft", "Atm", "CuFt"}, {true, "M", "Bar", "L"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        Build(c.metric);
        const CPlanItem& item = table->GetPlanItem();
        // The depth unit label appears once and the volume unit label twice.
        EXPECT_EQ(Texts(std::string("(") + c.depth + ")").size(), 1u);
        EXPECT_EQ(Texts(std::string("(") + c.volume + ")").size(), 2u);
        // Highest PPO2 is kept in bar and converted to atm for an imperial table.
        const double ppo2 = c.metric ? item.m_dHighestPPO2 : BarToAtm(item.m_dHighestPPO2);
        EXPECT_EQ(LineOf(Text("Max PPO2"))[1], FormatMessageText("%0.2f (%s)", {ppo2, c.pressure}));
        CLength deepest = item.m_DeepestDepth;
        EXPECT_EQ(LineOf(Text("RMV")).back(),
                  FormatMessageText("%0.2f (%s)", {deepest.GetValueIn(c.metric ? 1 : 0), c.depth}));
        EXPECT_EQ(LineOf(Text("RMV"))[1], FormatMessageText("%0.2f (%s)", {item.m_dRmv, c.volume}));
        // Gas records are cubic feet, printed as litres in a metric table.
        const CGasUsage& air = *item.GetDiveGasUsage(0)->GetHead();
        // The gas record is in cubic feet and is converted to litres for a metric table.
        const double used = c.metric ? CubicFeetToLitres(air.m_dUsed) : air.m_dUsed;
        EXPECT_EQ(LineOf(Text("Dive 1", 0)).size(), 3u);
        EXPECT_FALSE(Texts(FormatMessageText("%0.1f", {used})).empty());
        // Depths in the profile rows.
        EXPECT_EQ(Texts(c.metric ? "30" : "100").size(), 1u);
    }
}
