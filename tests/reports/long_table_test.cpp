// The long table laid out with fixed metrics: its column geometry for each
// gas column set, the heading lines and settings grid, the warning styles of
// rows and summary, the sections that stand side by side; and, drawn on a
// text canvas, one profile row per level and one DECO Stops row per stop of
// a computed plan.

#include "model/level_data.h"
#include "model/message_format.h"
#include "model/units.h"
#include "reports/level_readouts.h"
#include "reports/long_table.h"
#include "reports/report_date.h"
#include "reports/run_column.h"
#include "shared/sample_plans.h"
#include "tests/reports/report_fixture.h"
#include "tests/reports/text_canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Line heights of the fixed metrics: fonts 0 and 5 (10 pt), font 8 (8 pt).
constexpr int kLine = 230;
// The settings grid is laid out at this line height, smaller than kLine.
constexpr int kGridLine = 184;

// The fixture adds a page of fixed size to the base fixture. Build creates a fresh page and report
// each time it is called, so a test can change the document and build again.
class LongTable : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        // A fixed report clock makes the date in the printed-for line predictable. TearDown hands
        // back an empty clock before the base teardown runs.
        SetReportClock([] { return CReportDate{2025, 3, 5}; });
    }
    void TearDown() override
    {
        SetReportClock({});
        ReportTest::TearDown();
    }

    void Build(bool metric = false)
    {
        // CTwipsMeasure gives the fixed metrics that every hard-coded left and top in these tests
        // assumes.
        page = std::make_unique<CReportPage>(std::make_shared<CTwipsMeasure>());
        AddReportFonts(*page);
        // 20160 by 12240 twips is 14 by 8.5 inches at 1440 twips per inch, a landscape page.
        page->SetPageWidth(20160);
        page->SetPageHeight(12240);
        table = std::make_unique<CLongTableReport>();
        // The metric flag picks the unit system for the labels and cells, independent of the
        // document's own lengths.
        table->Build(*page, *m_doc, metric);
    }

    template <typename Item>
    std::vector<const Item*> Items() const
    {
        // Matches by dynamic type and keeps page order, which the tests rely on when they pick the
        // nth text or the first rule.
        std::vector<const Item*> found;
        for (const auto& item : page->GetItems())
            if (auto t = dynamic_cast<const Item*>(item.get()))
                found.push_back(t);
        return found;
    }
    std::vector<const CReportText*> Texts(const std::string& text) const
    {
        std::vector<const CReportText*> found;
        for (const CReportText* t : Items<CReportText>())
            if (t->GetText() == text)
                found.push_back(t);
        return found;
    }
    const CReportText& Text(const std::string& text, std::size_t n = 0) const
    {
        const auto found = Texts(text);
        // Throws instead of returning null, so a missing text stops the test and names the string
        // it wanted. Here n is the index among equal texts in page order; for example,
        // Text("Volume", 1) is the gas table's heading.
        if (found.size() <= n)
            throw std::runtime_error("no text '" + text + "'");
        return *found[n];
    }
    const CReportText* TextStarting(const std::string& start) const
    {
        // rfind from position 0 can only match at the start, so this is a prefix test; the first
        // match in page order wins.
        for (const CReportText* t : Items<CReportText>())
            if (t->GetText().rfind(start, 0) == 0)
                return t;
        return nullptr;
    }
    // The text items at `top`, left to right.
    std::vector<const CReportText*> LineAt(int top) const
    {
        // Tops decrease down the page, so one heading or row is the set of texts with an equal
        // top.
        std::vector<const CReportText*> line;
        for (const CReportText* t : Items<CReportText>())
            if (t->GetTop() == top)
                line.push_back(t);
        // A stable sort keeps page order for texts that share a left.
        std::stable_sort(line.begin(), line.end(),
                         [](const CReportText* a, const CReportText* b) { return a->GetLeft() < b->GetLeft(); });
        return line;
    }
    // Needs an exact match on both top and left; a cell that moves by even one twip reads as null.
    const CReportText* At(int top, int left) const
    {
        for (const CReportText* t : Items<CReportText>())
            if (t->GetTop() == top && t->GetLeft() == left)
                return t;
        return nullptr;
    }
    // A style is a colour paired with a font index, compared against the expected warning styles.
    static CReportStyle StyleOf(const CReportText& text) { return {text.GetColour(), text.GetFontIndex()}; }

    // A square dive by hand on one mix: surface, 100 ft for 20 minutes,
    // surface.
    std::vector<CDescentData*> AddHandDive(const std::vector<std::pair<int, double>>& mix)
    {
        // Three levels: a surface start, 100 ft for 20 minutes reached in 2 minutes of travel, and
        // a surface reached in 4.
        std::vector<CDescentData*> levels;
        for (auto [depth, stay, travel] : {std::tuple{0.0, 0.0, 0.0}, {100.0, 20.0, 2.0}, {0.0, 0.0, 4.0}}) {
            CDescentData* level = AddHandLevel(depth, stay, travel);
            // Every fraction is zeroed first, so any gas not in the mix reads as 0 and its column
            // is hidden.
            std::fill(std::begin(level->m_dFraction), std::end(level->m_dFraction), 0.0);
            for (auto [gas, fraction] : mix)
                level->m_dFraction[gas] = fraction;
            levels.push_back(level);
        }
        return levels;
    }

    std::unique_ptr<CReportPage> page;
    std::unique_ptr<CLongTableReport> table;
};

const std::vector<std::pair<int, double>> kAirMix = {{kGasO2, 0.21}, {kGasN2, 0.79}};

}  // namespace

// The gas columns widen by 720 twips per gas shown, with a minimum width. One or two gases leave
// Volume at 4860 (3060 + 1800), three put it at 5220 (3060 + 3 × 720), and five at 6660. The gas
// table uses 1152 per gas from 180: three gases give 3636 and five give 5940, while one or two
// keep the minimum of 3060.
TEST_F(LongTable, GasColumnsPlaceTheColumnsRightOfThem)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, double>> mix;
        std::vector<std::string> headings;
        int volume, gasVolume;
    } cases[] = {
        {"oxygen", {{kGasO2, 1.0}}, {"O2%"}, 4860, 3060},
        {"air", kAirMix, {"O2%", "N2%"}, 4860, 3060},
        {"trimix", {{kGasO2, 0.21}, {kGasN2, 0.39}, {kGasHe, 0.40}}, {"O2%", "N2%", "He%"}, 5220, 3636},
        {"all five",
         {{kGasO2, 0.21}, {kGasN2, 0.37}, {kGasHe, 0.40}, {kGasAr, 0.01}, {kGasNe, 0.01}},
         {"O2%", "N2%", "He%", "Ar%", "Ne%"},
         6660, 5940},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document for each case, so levels from the previous mix don't carry into the
        // next layout.
        m_doc = std::make_unique<CDuvraDoc>();
        Configure(*m_doc);
        UseRoundGasFigures();
        AddHandDive(c.mix);
        Build();

        const int top = Text("Depth").GetTop();
        // Every column right of the gases moves with the Volume left g, so each expected left is
        // written relative to g.
        const int g = c.volume;
        const std::vector<std::pair<std::string, int>> expected = {
            {"Depth", 180}, {"Rate", 900}, {"Time", 1620}, {"Run", 2340}, {"Gas & Percent", 3060}, {"Volume", g},
            {"CNS", g + 1080}, {"END", g + 2016}, {"PPO2", g + 2736}, {"OTU", g + 4176}, {"Temp", g + 5616},
            {"Workload", g + 6336}, {"Status", g + 7776},
        };
        const auto line = LineAt(top);
        ASSERT_EQ(line.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(line[k]->GetText(), expected[k].first);
            EXPECT_EQ(line[k]->GetLeft(), expected[k].second) << expected[k].first;
        }
        // The second heading line: units, arrive and depart, the gases 720
        // apart in the profile and DECO Stops tables and 1152 in the gas
        // table, with no gap for a hidden gas.
        const int second = top - kLine;
        // Arrive and depart pairs sit under PPO2 (g + 2736) and under OTU (g + 4176).
        EXPECT_EQ(At(second, g + 2736)->GetText(), "arrive");
        EXPECT_EQ(At(second, g + 3456)->GetText(), "depart");
        EXPECT_EQ(At(second, g + 4176)->GetText(), "arrive");
        EXPECT_EQ(At(second, g + 4896)->GetText(), "depart");
        for (std::size_t k = 0; k < c.headings.size(); ++k) {
            const auto found = Texts(c.headings[k]);
            ASSERT_EQ(found.size(), 3u) << c.headings[k];
            // Page order puts the profile table first, then the DECO Stops table, then the gas
            // table.
            EXPECT_EQ(found[0]->GetLeft(), 3060 + static_cast<int>(k) * 720);
            EXPECT_EQ(found[1]->GetLeft(), 2340 + static_cast<int>(k) * 720);
            EXPECT_EQ(found[2]->GetLeft(), 180 + static_cast<int>(k) * 1152);
        }
        EXPECT_EQ(Text("Volume", 1).GetLeft(), c.gasVolume);
        // Reserve stands 1440 right of the gas table's Volume, whatever that table's width.
        EXPECT_EQ(Text("Reserve").GetLeft(), c.gasVolume + 1440);
        // A row's cells under their headings.
        const int row = second - kLine;
        // The first row is the surface start: depth "0", status "Surface".
        EXPECT_EQ(At(row, 180)->GetText(), "0");
        EXPECT_NE(At(row, g), nullptr) << "Volume";
        EXPECT_EQ(At(row, g + 7776)->GetText(), "Surface");
    }
}

TEST_F(LongTable, TitleLineAndDisclaimer)
{
    m_doc->SetTitle("REEF.DPD");
    AddHandDive(kAirMix);
    Build();
    // The title is found by its prefix, because it continues past the checked characters.
    const CReportText* title = TextStarting("DUVRA-2000, Advanced");
    ASSERT_NE(title, nullptr);
    // The title's top is -72 from the page origin, with tops going more negative down the page.
    EXPECT_EQ(title->GetTop(), -72);
    EXPECT_EQ(title->GetLeft(), 0);
    EXPECT_EQ(title->GetFontIndex(), g_nFontTitleBold);
    EXPECT_EQ(title->GetColour(), kReportBlack);
    // Runs at fixed characters: fonts at 0 and 11, colours at 0, 10, 12,
    // 13, 21, 22, 26, 27, 35 and 36.
    std::vector<int> fonts;
    for (std::size_t i = 0; i < title->GetColumnFonts().size(); ++i)
        if (title->GetColumnFonts()[i] != kNoFontChange)
            fonts.push_back(static_cast<int>(i));
    // Only two font changes occur in the title: a bold run from character 0, then the plain title
    // font from character 11.
    EXPECT_EQ(fonts, (std::vector<int>{0, 11}));
    EXPECT_EQ(title->GetColumnFonts()[0], g_nFontTitleBold);
    EXPECT_EQ(title->GetColumnFonts()[11], g_nFontTitle);
    std::vector<std::pair<int, COLORREF>> colours;
    for (std::size_t i = 0; i < title->GetColumnColours().size(); ++i)
        if (title->GetColumnColours()[i] != kNoColourChange)
            colours.emplace_back(static_cast<int>(i), title->GetColumnColours()[i]);
    // The colour runs alternate blue and black; the existing comment above lists each switch
    // index.
    const COLORREF blue = kReportBlue, black = kReportBlack;
    EXPECT_EQ(colours, (std::vector<std::pair<int, COLORREF>>{{0, blue},
                                                               {10, black},
                                                               {12, blue},
                                                               {13, black},
                                                               {21, blue},
                                                               {22, black},
                                                               {26, blue},
                                                               {27, black},
                                                               {35, blue},
                                                               {36, black}}));

    // The printed-for text on the title's line, 288 twips above its foot.
    const CReportText* printedFor = TextStarting("   This Long table printed for: ");
    // The title is on the same line: it starts at the title's width and sits 288 twips above the
    // title's foot.
    ASSERT_NE(printedFor, nullptr);
    EXPECT_EQ(printedFor->GetText(),
              "   This Long table printed for: Diver on March 05, 2025   Profile: " + m_doc->GetTitle());
    // Only the prefix of the title is checked, since the document may hold more than the name it
    // was given.
    EXPECT_EQ(m_doc->GetTitle().rfind("REEF.DPD", 0), 0u);
    EXPECT_EQ(printedFor->GetLeft(), title->GetWidth(*page));
    EXPECT_EQ(printedFor->GetTop(), -72 - title->GetHeight(*page) + 288);
    EXPECT_EQ(printedFor->GetFontIndex(), g_nFontNormal);

    // The disclaimer starts at the title's foot, at the left margin.
    const CReportText* attention = TextStarting("ATTENTION: ");
    ASSERT_NE(attention, nullptr);
    EXPECT_EQ(attention->GetTop(), -72 - title->GetHeight(*page));
    EXPECT_EQ(attention->GetLeft(), 0);
    // The small font switches to small italic at character 11; the -1 entries between are
    // characters with no switch.
    EXPECT_EQ(attention->GetColumnFonts(),
              (std::vector<int>{g_nFontSmall, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, g_nFontSmallItalic}));
    const CReportText* second = TextStarting("diving profile does not assure me");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTop(), attention->GetTop() - attention->GetHeight(*page));
    // The second disclaimer line follows one line height down and is set in a single font.
    EXPECT_FALSE(second->HasColumnFonts());

    // An untitled plan still has the profile label.
    m_doc->SetTitle("");
    // Rebuilding after the title change gives a fresh page, so the prefix lookup finds the new
    // text.
    Build();
    EXPECT_EQ(TextStarting("   This Long table printed for: ")->GetText(),
              "   This Long table printed for: Diver on March 05, 2025   Profile: " + m_doc->GetTitle());
}

TEST_F(LongTable, SettingsLinesAndTheGridOfNineteen)
{
    AddHandDive(kAirMix);
    const struct {
        bool metric;
        const char* interval;
        const char* rmv;
    } cases[] = {{true, "DECO Stop Interval = 3 metres", "RMV = %.2f L/Min"},
                 {false, "DECO Stop Interval = 10 feet", "RMV = %.2f CuFt/Min"}};
    // The metric flag changes only the units in the interval and RMV texts; the layout checks hold
    // for both systems.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.metric ? "metric" : "imperial");
        m_doc->m_bDefaultsEnabled = false;
        Build(c.metric);
        const CReportText* a = TextStarting("Surface Altitude, ");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->GetLeft(), 0);
        const CReportText* b = TextStarting("        J-Factors: ");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetTop(), a->GetTop());
        // The J-factor text starts 360 twips right of the altitude text's end.
        EXPECT_EQ(b->GetLeft(), a->GetWidth(*page) + 360);
        // Defaults off: the head and "Disabled", bold, "Disabled" red.
        EXPECT_EQ(b->GetText(), "        J-Factors: Disabled");
        EXPECT_EQ(b->GetFontIndex(), g_nFontBold);
        EXPECT_FALSE(b->HasColumnFonts());
        // "        J-Factors: " is 8 blanks plus 11 characters, so "Disabled" starts at index 19;
        // the colour table runs to that index and sets red there.
        ASSERT_EQ(b->GetColumnColours().size(), 20u);
        EXPECT_EQ(b->GetColumnColours()[19], kReportRed);

        // The grid between two full-width rules, 72 twips clear of each.
        const auto rules = Items<CReportHLine>();
        ASSERT_GE(rules.size(), 2u);
        // The first rule is one line and 72 twips under the altitude line.
        const int firstRule = a->GetTop() - kLine - 72;
        EXPECT_EQ(rules[0]->GetTop(), firstRule);
        EXPECT_EQ(rules[0]->GetLeft(), 0);
        EXPECT_EQ(rules[0]->GetLength(), 18721);
        // Grid cells are the texts in the compact font, taken in page order.
        std::vector<const CReportText*> grid;
        for (const CReportText* t : Items<CReportText>())
            if (t->GetFontIndex() == g_nFontCompact)
                grid.push_back(t);
        ASSERT_EQ(grid.size(), 19u);
        const int gridTop = firstRule - 72;
        for (std::size_t k = 0; k < grid.size(); ++k) {
            // Five cells to a row, 3600 apart, each row one kGridLine down. Nineteen cells fill
            // three rows and four places of a fourth, so cell 18 sits at 3 × 3600 = 10800.
            EXPECT_EQ(grid[k]->GetLeft(), static_cast<int>(k % 5) * 3600) << k;
            EXPECT_EQ(grid[k]->GetTop(), gridTop - static_cast<int>(k / 5) * kGridLine) << k;
        }
        EXPECT_EQ(grid[4]->GetText(), "Air Breaks = Disabled");
        EXPECT_EQ(grid[18]->GetLeft(), 10800) << "the twentieth place stays empty";
        // The fourth grid row's top is gridTop - 3 × kGridLine, so its foot is one row lower; the
        // rule then stands 72 clear of that foot.
        EXPECT_EQ(rules[1]->GetTop(), gridTop - 4 * kGridLine - 72);
        EXPECT_EQ(rules[1]->GetLength(), 18721);

        const CPlanItem& item = table->GetPlanItem();
        EXPECT_EQ(grid[7]->GetText(), c.interval);
        // The RMV cell is formatted from the plan item's own RMV value, so the test does not
        // depend on the figure itself.
        EXPECT_EQ(grid[17]->GetText(), FormatMessageText(c.rmv, {item.m_dRmv}));
        EXPECT_EQ(grid[0]->GetText(), "Descent/Ascent = Default");
        EXPECT_EQ(grid[1]->GetText(), "Decompression Gases = Disabled");
        EXPECT_EQ(grid[10]->GetText(), "Gas Optimization = Not Optimized");
    }

    // Defaults on: labels with one blank after each value, the J-factor
    // line still 360 twips right of a longer altitude line.
    m_doc->m_bDefaultsEnabled = true;
    // A large altitude makes the altitude text longer; the J-factor line must still follow 360
    // twips after it.
    m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = 0.1;
    m_doc->m_Altitude = CLength(12000.0, 0);
    Build();
    const CReportText* a = TextStarting("Surface Altitude, ");
    const CReportText* b = TextStarting("        J-Factors: ");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetLeft(), a->GetWidth(*page) + 360);
    // The expected text is built from the same readout functions, so only the labels and the
    // spacing are under test here.
    const std::string expected = "        J-Factors: Depth=" + FormatJFactorDepth(*m_doc) + "  Bottom Time = " +
                                 FormatJFactorBottomTime(*m_doc) + "   N2 = " + FormatJFactorN2(*m_doc) +
                                 "   He = " + FormatJFactorHe(*m_doc) + "   Ne = " + FormatJFactorNe(*m_doc) +
                                 "   Ar = " + FormatJFactorAr(*m_doc);
    EXPECT_EQ(b->GetText(), expected);
    EXPECT_NE(expected.find("Bottom Time = +10%"), std::string::npos);
    // The font runs start normal for the head at index 0 and switch to bold at index 19, where the
    // values begin.
    EXPECT_EQ(b->GetColumnFonts()[0], g_nFontNormal);
    EXPECT_EQ(b->GetColumnFonts()[19], g_nFontBold);
    std::string red;
    COLORREF colour = b->GetColour();
    // Walks the colour runs character by character, keeping the last switch seen, and collects
    // every character printed red.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if (i < b->GetColumnColours().size() && b->GetColumnColours()[i] != kNoColourChange)
            colour = b->GetColumnColours()[i];
        if (colour == kReportRed)
            red += expected[i];
    }
    // The red characters are the six values, each followed by its one blank except the last, so
    // the labels in between stay in the default colour.
    EXPECT_EQ(red, FormatJFactorDepth(*m_doc) + " " + FormatJFactorBottomTime(*m_doc) + " " +
                       FormatJFactorN2(*m_doc) + " " + FormatJFactorHe(*m_doc) + " " + FormatJFactorNe(*m_doc) +
                       " " + FormatJFactorAr(*m_doc));
}

TEST_F(LongTable, UnitLabelsFollowTheRequestedSystem)
{
    // Recalculate fills in the computed rows, such as PPO2, that are checked below.
    AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 25, 30), Air(0, 0, 30)});
    m_doc->Recalculate();
    const struct {
        bool metric;
        const char *depth, *rate, *volume, *temperature, *pressure;
    } cases[] = {{false, "(Ft)", "ft/m", "(CuFt)", "(F)", "Atm"}, {true, "(M)", "M/m", "(L)", "(C)", "Bar"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        Build(c.metric);
        const int second = Text("Depth").GetTop() - kLine;
        // Air has two gas columns, which keeps Volume at 4860.
        const int g = 4860;
        EXPECT_EQ(At(second, 180)->GetText(), c.depth);
        EXPECT_EQ(At(second, 900)->GetText(), c.rate);
        EXPECT_EQ(At(second, g)->GetText(), c.volume);
        EXPECT_EQ(At(second, g + 2016)->GetText(), c.depth);
        EXPECT_EQ(At(second, g + 5616)->GetText(), c.temperature);
        // PPO2 in the rows without a unit, in the summary with it.
        const CPlanItem& item = table->GetPlanItem();
        const CReportRow& bottom = item.m_Rows[1];
        // Rows start one line under the units line, so m_Rows[1], the bottom level, is two lines
        // under it.
        const int row = second - 2 * kLine;
        // The rows show PPO2 in atm when imperial, converting from the stored bar value.
        const double ppo2 = c.metric ? bottom.m_dPPO2Departure : BarToAtm(bottom.m_dPPO2Departure);
        EXPECT_EQ(At(row, g + 3456)->GetText(), FormatMessageText("%.2f", {ppo2}));
        // 100 ft is 30.48 m, printed as "30" in metric.
        EXPECT_EQ(At(row, 180)->GetText(), c.metric ? "30" : "100");
        const CReportText& maxPPO2 = Text("Max PPO2");
        const double highest = c.metric ? item.m_dHighestPPO2 : BarToAtm(item.m_dHighestPPO2);
        // Summary values stand at x 11232 on their label's line, here with the pressure unit in
        // parentheses.
        EXPECT_EQ(At(maxPPO2.GetTop(), 11232)->GetText(), FormatMessageText("%0.2f (%s)", {highest, c.pressure}));
    }
}

TEST_F(LongTable, PPO2AndCnsWarnInRowsAsInTheSummary)
{
    const CReportStyle plain{kReportBlack, g_nFontNormal};
    const CReportStyle red{kReportRed, g_nFontNormal};
    const CReportStyle redBold{kReportRed, g_nFontBold};
    const struct {
        double bar;
        CReportStyle expected;
    } bands[] = {{0.1, redBold}, {0.15, redBold}, {0.16, red}, {0.2, red}, {0.21, plain}, {1.49, plain},
                 {1.5, red},     {1.59, red},     {1.6, redBold}, {1.7, redBold}};
    // The bands are: below 0.16 bold red, 0.16 up to 0.21 red, plain up to 1.5, red up to 1.6, and
    // bold red from 1.6. So 0.15 and 1.6 are bold red, while 0.2 and 1.5 are red.
    for (const auto& b : bands)
        EXPECT_EQ(GetRowPPO2Style(b.bar), b.expected) << b.bar;

    // Hand-made levels whose oxygen pressures sit on the edges.
    UseRoundGasFigures();
    const auto levels = AddHandDive(kAirMix);
    // Work slot 1 is printed as the arrive PPO2 (g + 2736) and slot 3 as the depart PPO2 (g +
    // 3456), as the cell table below checks.
    levels[1]->m_dWork[1] = 1.6;
    levels[1]->m_dWork[3] = 1.5;
    // Added after the three-level dive, so this shallow level is row 3.
    CDescentData* shallow = AddHandLevel(20.0, 5.0, 1.0);
    shallow->m_dWork[1] = 0.15;
    shallow->m_dWork[3] = 0.2;
    // A metric build, so the values print in bar without conversion.
    Build(true);
    // Row 0 is two lines under the Depth heading, after the units line.
    const int first = Text("Depth").GetTop() - 2 * kLine;
    const int g = 4860;
    const struct {
        int row, x;
        const char* text;
        CReportStyle expected;
    } cells[] = {
        {1, g + 2736, "1.60", redBold}, {1, g + 3456, "1.50", red},
        {3, g + 2736, "0.15", redBold}, {3, g + 3456, "0.20", red},
    };
    for (const auto& c : cells) {
        const CReportText* cell = At(first - c.row * kLine, c.x);
        ASSERT_NE(cell, nullptr) << c.text;
        EXPECT_EQ(cell->GetText(), c.text);
        EXPECT_EQ(StyleOf(*cell), c.expected) << c.text;
    }
    // The summary's highest PPO2 of exactly 1.6: bold red as in the rows.
    const CReportText* highest = At(Text("Max PPO2").GetTop(), 11232);
    ASSERT_NE(highest, nullptr);
    EXPECT_EQ(highest->GetText(), "1.60 (Bar)");
    EXPECT_EQ(StyleOf(*highest), redBold);

    // A long oxygen-rich dive: every row's CNS in its band, the summary's
    // in the same, and the plan goes past both edges.
    m_doc = std::make_unique<CDuvraDoc>();
    Configure(*m_doc, 1);
    // A 50 % oxygen mix held 70 minutes at 21 m, so CNS climbs through the warning bands during
    // the dive.
    AddPlan(*m_doc, {{0, 0, 18, 0.5, 0.5, 0.0}, {21, 70, 9, 0.5, 0.5, 0.0}, {0, 0, 9, 0.5, 0.5, 0.0}}, 1);
    m_doc->Recalculate();
    Build(true);
    const CPlanItem& item = table->GetPlanItem();
    const int top = Text("Depth").GetTop() - 2 * kLine;
    // CNS is the first column after Volume, 1080 to its right.
    const int xCns = 4860 + 1080;
    bool warned = false;
    for (std::size_t i = 0; i < item.m_Rows.size(); ++i) {
        const CReportText* cell = At(top - static_cast<int>(i) * kLine, xCns);
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->GetText(), FormatMessageText("%.1f", {item.m_Rows[i].m_dCns}));
        EXPECT_EQ(StyleOf(*cell), GetCnsStyle(item.m_Rows[i].m_dCns)) << i;
        // A row at 90 or more must occur, so the warning styles are actually exercised and not
        // just the plain one.
        warned |= item.m_Rows[i].m_dCns >= 90.0;
    }
    EXPECT_TRUE(warned) << item.m_dCns;
    // The summary CNS sits at x 11232 on the CNS Clock line, and its style comes from the same
    // GetCnsStyle as the rows.
    const CReportText* cns = At(Text("CNS Clock").GetTop(), 11232);
    ASSERT_NE(cns, nullptr);
    EXPECT_EQ(StyleOf(*cns), GetCnsStyle(item.m_dCns));
    EXPECT_NE(StyleOf(*cns), plain);
}

TEST_F(LongTable, DecoStopsAndDiveSummaryStandSideBySide)
{
    // A computed trimix plan, so the table has real deco stops to list.
    auto doc = MakeTrimix79mPlan();
    m_doc = std::move(doc);
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    Build(true);

    // The DECO Stops title is blue, at the left of the table.
    const CReportText& title = Text("DECO Stops");
    EXPECT_EQ(title.GetLeft(), 180);
    EXPECT_EQ(title.GetColour(), kReportBlue);
    // Stop rows start three lines under the title: the two heading lines and then the first row.
    const int rowsTop = title.GetTop() - 3 * kLine;
    // The stops, rows of their own from the third line under the title.
    std::vector<int> stopTops;
    // A stop's depth cell is the only text at left 180 between the first stop row and the Gas
    // Consumption title.
    for (const CReportText* t : Items<CReportText>())
        if (t->GetLeft() == 180 && t->GetTop() <= rowsTop && t->GetTop() > Text("Gas Consumption").GetTop())
            stopTops.push_back(t->GetTop());
    ASSERT_GT(stopTops.size(), 5u);
    for (std::size_t j = 0; j < stopTops.size(); ++j)
        EXPECT_EQ(stopTops[j], rowsTop - static_cast<int>(j) * kLine) << j;

    // Shading counts the printed rows: the first stop is shaded whatever its
    // level index.
    std::vector<int> shaded;
    for (const CReportBox* box : Items<CReportBox>())
        if (box->GetLeft() == 0 && box->GetWidth(*page) == 9901)
            shaded.push_back(box->GetTop());
    // Rows 0, 2, 4 and on are shaded by printed position, so n stops give (n + 1) / 2 boxes; for
    // example, 7 stops give 4.
    ASSERT_EQ(shaded.size(), (stopTops.size() + 1) / 2);
    for (std::size_t k = 0; k < shaded.size(); ++k)
        EXPECT_EQ(shaded[k], stopTops[2 * k]);

    // The summary's title level with the DECO Stops headings, its rows
    // level with the stops, shaded rows 1, 3 and 5 across its half.
    const CReportText& summary = Text("DIVE SUMMARY");
    // The summary title is level with the DECO Stops table's Depth heading, the second Depth in
    // page order.
    EXPECT_EQ(summary.GetTop(), Text("Depth", 1).GetTop());
    EXPECT_EQ(summary.GetLeft(), 10080);
    const char* labels[] = {"Run Time", "CNS Clock", "Max PPO2", "Max END", "RMV"};
    for (int k = 0; k < 5; ++k) {
        // The five summary labels take the first five stop lines, so the plan must have more than
        // five stops.
        EXPECT_EQ(Text(labels[k]).GetTop(), stopTops[k]) << labels[k];
        EXPECT_EQ(Text(labels[k]).GetLeft(), 10080);
    }
    std::vector<int> summaryShades;
    for (const CReportBox* box : Items<CReportBox>())
        if (box->GetLeft() == 9900)
            summaryShades.push_back(box->GetTop());
    // The summary half shades only its rows 1, 3 and 5, which are the lines of stops 0, 2 and 4.
    EXPECT_EQ(summaryShades, (std::vector<int>{stopTops[0], stopTops[2], stopTops[4]}));

    // The box is open on the right: beside its lines and under its last row
    // down to its closing rule, no border stands right of its left one.
    const CReportHLine* closing = nullptr;
    // The closing rule is the first rule in page order that starts at 9900 below the RMV line.
    for (const CReportHLine* rule : Items<CReportHLine>())
        if (rule->GetLeft() == 9900 && rule->GetTop() < Text("RMV").GetTop() && !closing)
            closing = rule;
    ASSERT_NE(closing, nullptr);
    EXPECT_EQ(closing->GetTop(), Text("RMV").GetTop() - kLine - 72);
    // A vertical line counts as beside the box when its span overlaps the stretch from the summary
    // title down to the closing rule; any such line must stand at or left of the box's left edge
    // at 9901.
    for (const CReportVLine* border : Items<CReportVLine>()) {
        const int low = std::min(border->GetTop(), border->GetTop() - border->GetLength());
        const int high = std::max(border->GetTop(), border->GetTop() - border->GetLength());
        if (low < summary.GetTop() && high > closing->GetTop()) {
            EXPECT_LE(border->GetLeft(), 9901) << "a border from " << high << " to " << low;
        }
    }
}

TEST_F(LongTable, GasConsumptionWithItsTotalsOnTheRight)
{
    UseRoundGasFigures();
    // The report kind is set before building, so the reserve rule is applied when the gas figures
    // are laid out.
    m_doc->m_nReportKind = 4;  // thirds: every record has a reserve
    AddHandDive(kAirMix);
    // A surface interval and a second dive at 60 ft follow the first dive, making two dives.
    AddHandLevel(0.0, 60.0);
    AddHandLevel(60.0, 30.0, 2.0);
    AddHandLevel(0.0, 0.0, 2.0);
    Build();
    const CPlanItem& item = table->GetPlanItem();
    ASSERT_EQ(item.GetDiveCount(), 2);

    // No stops: the DECO Stops title, both heading lines and the closing
    // rule only.
    const CReportText& stops = Text("DECO Stops");
    // With no stops, the DECO Stops box closes three lines under its title, at the left half's
    // width of 9901.
    bool closed = false;
    for (const CReportHLine* rule : Items<CReportHLine>())
        closed |= rule->GetLeft() == 0 && rule->GetLength() == 9901 && rule->GetTop() == stops.GetTop() - 3 * kLine;
    EXPECT_TRUE(closed);
    // The second O2% in page order is the DECO Stops heading, on the second line under its title.
    EXPECT_EQ(Text("O2%", 1).GetTop(), stops.GetTop() - 2 * kLine);

    const CReportText& title = Text("Gas Consumption");
    const CReportText& totals = Text("Gas Totals");
    EXPECT_EQ(totals.GetTop(), title.GetTop());
    EXPECT_EQ(totals.GetLeft(), 10080);
    EXPECT_EQ(StyleOf(totals), (CReportStyle{kReportBlue, g_nFontBold}));
    // Four rows from the first dive's heading down.
    const int yT = title.GetTop() - 2 * kLine;
    // The gas table begins one line under its headings, with the first dive's label.
    EXPECT_EQ(Text("Dive 1").GetTop(), yT - kLine);
    // The value column differs: most values stand at 14688, but the reserve rule text stands at
    // 12960. Only Total Gas Required is blue bold with its unit; the others keep the default
    // style.
    const struct {
        const char* label;
        int x;
        std::string value;
        CReportStyle style;
    } rows[] = {
        {"Total Gas Consumed", 14688, FormatMessageText("%0.2f", {item.m_dTotalGasUsed}), {}},
        {"Required reserve", 12960, item.m_strReserveRule, {}},
        {"Total Reserves", 14688, FormatMessageText("%0.2f", {item.m_dReserve}), {}},
        {"Total Gas Required", 14688, FormatMessageText("%0.2f (CuFt)", {item.m_dRequiredSupply}),
         {kReportBlue, g_nFontBold}},
    };
    for (int k = 0; k < 4; ++k) {
        const int y = yT - (k + 1) * kLine;
        EXPECT_EQ(Text(rows[k].label).GetTop(), y);
        const CReportText* value = At(y, rows[k].x);
        ASSERT_NE(value, nullptr) << rows[k].label;
        EXPECT_EQ(value->GetText(), rows[k].value);
        EXPECT_EQ(StyleOf(*value), rows[k].style) << rows[k].label;
    }
    // Both dives breathe air: one combined row, then the totals in bold.
    const CReportText& combined = Text("Combined");
    // Each dive breathes only air, so the head of each dive's usage list is that dive's air.
    const CGasUsage& first = *item.GetDiveGasUsage(0)->GetHead();
    const CGasUsage& second = *item.GetDiveGasUsage(1)->GetHead();
    // The used figure stands at 3060, one line under "Combined", and is the sum of both dives'
    // air.
    const CReportText* used = At(combined.GetTop() - kLine, 3060);
    ASSERT_NE(used, nullptr);
    EXPECT_EQ(used->GetText(), FormatMessageText("%0.1f", {first.m_dUsed + second.m_dUsed}));
    // The totals line, two lines under "Combined", is printed in bold.
    const CReportText* total = At(combined.GetTop() - 2 * kLine, 3060);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->GetText(), FormatMessageText("%.1f", {item.m_dTotalGasUsed}));
    EXPECT_EQ(total->GetFontIndex(), g_nFontBold);
    // The closing rule across the page, a line and 72 twips under the totals.
    const CReportHLine* last = Items<CReportHLine>().back();
    // The last rule in page order closes the page-wide gas table, one line and 72 twips under the
    // totals.
    EXPECT_EQ(last->GetTop(), total->GetTop() - kLine - 72);
    EXPECT_EQ(last->GetLength(), 18721);
}

// ---- drawn and read back ----

namespace {

using Lines = std::vector<std::vector<CTextPiece>>;

std::string TextAt(const std::vector<CTextPiece>& line, int x)
{
    for (const CTextPiece& piece : line)
        if (piece.x == x)
            return piece.text;
    return "<none>";
}

// Searches from line `from`, so a later occurrence of the same text can be found past an earlier
// one.
std::size_t FindLine(const Lines& lines, const std::string& text, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        for (const CTextPiece& piece : lines[i])
            if (piece.text == text)
                return i;
    throw std::runtime_error("no line with '" + text + "'");
}

}  // namespace

// Every level of the 79 m trimix plan with deep stops has its row, read as
// a diver reads it, and every stop its DECO Stops row with its time and run.
TEST_F(LongTable, RowsAreThePlansLevelsAndDecoStopsItsStops)
{
    m_doc = MakeTrimix79mPlan();
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    // A page of its own, not the fixture's, drawn to a text canvas so rows are read back as
    // positioned strings.
    CReportPage drawn(std::make_shared<CTwipsMeasure>());
    AddReportFonts(drawn);
    CLongTableReport().Build(drawn, *m_doc, true);
    CTextCanvas canvas;
    drawn.Draw(canvas, drawn.GetScreenBand(0, 0));
    const Lines lines = canvas.Lines();

    // Canvas x is the item's x plus the left margin.
    const int m = 180;
    // The heading line is the first line with "Status", and the Status cell's x is taken from it,
    // since that column shifts with the gases shown.
    const std::size_t heading = FindLine(lines, "Status");
    int status = 0;
    for (const CTextPiece& piece : lines[heading])
        if (piece.text == "Status")
            status = piece.x;
    const std::size_t decoTitle = FindLine(lines, "DECO Stops", heading);
    // Rows start two lines under the Status line; the DECO Stops title must come after at least
    // one row.
    ASSERT_GT(decoTitle, heading + 2);
    const std::vector<const CDescentData*> levels = Levels();
    ASSERT_EQ(decoTitle - (heading + 2), levels.size()) << "one row per level";

    // One CRunColumn is advanced through every level in order, as the report does, so its run
    // values carry over from row to row.
    CRunColumn column(*m_doc);
    std::vector<std::pair<const CDescentData*, CRunColumnEntry>> stops;
    bool deepStop = false;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const CDescentData& level = *levels[i];
        const std::vector<CTextPiece>& row = lines[heading + 2 + i];
        const CRunColumnEntry entry = column.Next(level);
        // The depth is read as the diver entered it, in metres, and printed as a whole number.
        const double depth = GetLevelDepthUnadjusted(*m_doc, level).GetValueIn(1);
        EXPECT_EQ(TextAt(row, m + 180), FormatMessageText("%.0f", {depth})) << i;
        EXPECT_EQ(TextAt(row, m + 1620), FormatMessageText("%.1f", {entry.m_dTime})) << i;
        EXPECT_EQ(TextAt(row, m + 2340), FormatMessageText("%.1f", {entry.m_dRun})) << i;
        // O2 stands at the first gas column and He at the third, 2 × 720 right of it, since this
        // mix shows O2, N2 and He.
        EXPECT_EQ(TextAt(row, m + 3060), FormatMessageText("%.0f", {GetLevelO2Percent(*m_doc, level)})) << i;
        EXPECT_EQ(TextAt(row, m + 3060 + 1440), FormatMessageText("%.0f", {GetLevelHePercent(*m_doc, level)})) << i;
        // A status code of 0 prints nothing, so only nonzero codes are checked against their text.
        const int code = m_doc->GetLevelStatus(&level);
        if (code) {
            EXPECT_EQ(TextAt(row, status), GetLevelStatusText(code)) << i;
        }
        // Both deco and deep stops are collected, in level order, each with its run entry for the
        // DECO Stops check.
        if (code == LevelStatusDeco || code == LevelStatusDeepStop)
            stops.emplace_back(&level, entry);
        deepStop |= code == LevelStatusDeepStop;
    }
    EXPECT_TRUE(deepStop);
    ASSERT_GT(stops.size(), 5u);
    // Past the title and its two heading lines; the summary stands right of
    // x 9900 on the same lines.
    for (std::size_t s = 0; s < stops.size(); ++s) {
        // Stop rows start three lines past the title; each repeats the depth, and shows the stop
        // time at 900 and the run at 1620.
        const std::vector<CTextPiece>& row = lines[decoTitle + 3 + s];
        const double depth = GetLevelDepthUnadjusted(*m_doc, *stops[s].first).GetValueIn(1);
        EXPECT_EQ(TextAt(row, m + 180), FormatMessageText("%.0f", {depth})) << s;
        EXPECT_EQ(TextAt(row, m + 900), FormatMessageText("%.1f", {stops[s].second.m_dTime})) << s;
        EXPECT_EQ(TextAt(row, m + 1620), FormatMessageText("%.1f", {stops[s].second.m_dRun})) << s;
    }
    // The line after the last stop row starts the gas table, so the stops table has no extra rows.
    EXPECT_EQ(TextAt(lines[decoTitle + 3 + stops.size()], m + 180), "Gas Consumption") << "no row past the stops";
}
