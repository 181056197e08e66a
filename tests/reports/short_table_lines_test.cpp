// The short table of computed plans drawn on a text canvas and read back
// line by line, as a diver reads the printed table: one profile row per
// level, one DECO Stops row per stop, and the Run column of a single dive
// as the plan item has it.

#include "model/message_format.h"
#include "reports/level_readouts.h"
#include "reports/report_date.h"
#include "reports/short_table.h"
#include "tests/reports/report_fixture.h"
#include "tests/reports/text_canvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::vector<CTextPiece>>;

// The text drawn at canvas x on a line, or null.
const CTextPiece* At(const std::vector<CTextPiece>& line, int x)
{
    // Linear scan that returns the first piece whose x equals the given value exactly, so a cell
    // shifted by even one twip counts as missing; the pointer is only good while the line it
    // points into lives.
    for (const CTextPiece& piece : line)
        if (piece.x == x)
            return &piece;
    return nullptr;
}

std::string TextAt(const std::vector<CTextPiece>& line, int x)
{
    const CTextPiece* piece = At(line, x);
    return piece ? piece->text : "<none>";
}

// Searches from line `from` onward for a piece with exactly this text; passing `from` lets Render
// find the DECO Stops title only below the profile rows, and the throw turns a missing heading
// into a test failure.
std::size_t FindLine(const Lines& lines, const std::string& text, std::size_t from = 0)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        for (const CTextPiece& piece : lines[i])
            if (piece.text == text)
                return i;
    throw std::runtime_error("no line with '" + text + "'");
}

class ShortTableLines : public ReportTest {
protected:
    struct Table {
        Lines profile;  // the rows below the two heading lines
        int x0 = 0;     // canvas x of the Depth column
        // Canvas x of the Status heading, read from the same heading line as x0.
        int status = 0;
        Lines decoStops;
    };

    // Builds the short table on a twips page, draws band (0, 0) onto a text canvas and splits the
    // resulting lines into the profile rows and the DECO Stops rows.
    Table Render(bool metric)
    {
        CReportPage page(std::make_shared<CTwipsMeasure>());
        AddReportFonts(page);
        CShortTable().Build(page, *m_doc, metric);
        CTextCanvas canvas;
        page.Draw(canvas, page.GetScreenBand(0, 0));
        const Lines lines = canvas.Lines();

        Table table;
        const std::size_t heading = FindLine(lines, "Status");
        // The first piece on the Status heading line is taken as the Depth column, so every
        // profile cell is located relative to it.
        table.x0 = lines[heading].front().x;
        for (const CTextPiece& piece : lines[heading])
            if (piece.text == "Status")
                table.status = piece.x;
        // Skips the heading line and the line under it; profile rows are the consecutive lines
        // that have a piece at x0, and the loop stops at the first line without one.
        std::size_t i = heading + 2;
        for (; i < lines.size() && At(lines[i], table.x0); ++i)
            table.profile.push_back(lines[i]);
        // DECO Stops and DIVE SUMMARY stand side by side, a twip apart: keep
        // what lies left of the box, past the two heading lines.
        const std::size_t title = FindLine(lines, "DECO Stops", i);
        const std::size_t end = FindLine(lines, "Gas Consumption", title);
        int headings = 0;
        for (i = title + 1; i < end; ++i) {
            std::vector<CTextPiece> left;
            for (const CTextPiece& piece : lines[i])
                if (piece.x < 180 + 5868)
                    left.push_back(piece);
            if (left.empty())
                continue;
            // Only lines with something left of the box are counted, so blank lines never use up
            // the two headings that are skipped.
            if (headings++ < 2)
                continue;
            table.decoStops.push_back(left);
        }
        return table;
    }

    // Formats one value the same way the table does, so expected and drawn text match character
    // for character.
    static std::string F(const char* format, double value) { return FormatMessageText(format, {value}); }

    // Every level has its row with its depth, time, gases and status; every
    // stop its DECO Stops row.
    void ExpectRowsForEveryLevel(const Table& table, bool metric)
    {
        const std::vector<const CDescentData*> levels = Levels();
        ASSERT_EQ(table.profile.size(), levels.size());
        std::vector<const CDescentData*> stops;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const CDescentData& level = *levels[i];
            const std::vector<CTextPiece>& row = table.profile[i];
            CLength depth = GetLevelDepthUnadjusted(*m_doc, level);
            // Unit index 1 gives metres and 0 gives feet, as in every depth check in these tests.
            EXPECT_EQ(TextAt(row, table.x0), F("%.0f", depth.GetValueIn(metric ? 1 : 0))) << i;
            // The O2% cell sits 2160 right of Depth; the Time and Run cells sit 720 and 1440 right
            // of it, as the tests below read them.
            EXPECT_EQ(TextAt(row, table.x0 + 2160), F("%.0f", GetLevelO2Percent(*m_doc, level))) << i;
            const int status = m_doc->GetLevelStatus(&level);
            // A level with status 0 must show an empty Status cell, not a label.
            EXPECT_EQ(TextAt(row, table.status), status ? GetLevelStatusText(status) : "") << i;
            // Only deco and deep stops get a DECO Stops row, and in level order, so the nth such
            // level pairs with the nth DECO Stops row.
            if (status == LevelStatusDeco || status == LevelStatusDeepStop)
                stops.push_back(&level);
        }
        ASSERT_EQ(table.decoStops.size(), stops.size());
        for (std::size_t s = 0; s < stops.size(); ++s) {
            CLength depth = GetLevelDepthUnadjusted(*m_doc, *stops[s]);
            // DECO Stops cells have fixed x positions: depth at 360, stay time at 1080 and run at
            // 1800.
            EXPECT_EQ(TextAt(table.decoStops[s], 360), F("%.0f", depth.GetValueIn(metric ? 1 : 0))) << s;
            EXPECT_EQ(TextAt(table.decoStops[s], 1080), F("%.1f", stops[s]->m_dStayTime)) << s;
        }
    }
};

}  // namespace

TEST_F(ShortTableLines, AirDiveTo30Metres)
{
    Configure(*m_doc, 1);
    AddPlan(*m_doc, {Air(0, 0, 18), Air(30, 25, 9), Air(0, 0, 9)}, 1);
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    const Table table = Render(true);
    ExpectRowsForEveryLevel(table, true);
    EXPECT_GT(table.decoStops.size(), 0u);
    // Row 1 is the bottom level: 30 in the Depth column and 25.0 in the Time column.
    EXPECT_EQ(TextAt(table.profile[1], table.x0), "30");
    EXPECT_EQ(TextAt(table.profile[1], table.x0 + 720), "25.0");
}

TEST_F(ShortTableLines, TrimixTo79MetresWithTwoDecoGases)
{
    AddTrimix79m();
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    const Table table = Render(true);
    ExpectRowsForEveryLevel(table, true);
    EXPECT_GT(table.decoStops.size(), 5u);
    // Trimix shows helium; the gas switches show their oxygen.
    bool oxygen = false, ean36 = false;
    for (const auto& row : table.decoStops) {
        // The cell at x 2520 holds the oxygen figure of each stop's gas, so 100 and 36 show that
        // both deco gases appear.
        oxygen |= TextAt(row, 180 + 2340) == "100";
        ean36 |= TextAt(row, 180 + 2340) == "36";
    }
    EXPECT_TRUE(oxygen);
    EXPECT_TRUE(ean36);
}

TEST_F(ShortTableLines, ThreeRepetitiveDives)
{
    AddThreeAirDives();
    m_doc->Recalculate();
    ASSERT_TRUE(m_doc->IsComputationOK());
    const Table table = Render(false);
    ExpectRowsForEveryLevel(table, false);
}

TEST_F(ShortTableLines, TheRunColumnOfASingleDiveIsThePlanItems)
{
    struct Case {
        const char* name;
        bool defaults;
        double bottomFactor;
    };
    // The three cases are: defaults off, defaults on with no bottom-time factor, and defaults on
    // with a +10 % bottom-time factor.
    const Case cases[] = {{"defaults off", false, 0.0}, {"defaults on", true, 0.0}, {"+10 % bottom time", true, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a new document so state from the previous case cannot carry over.
        m_doc = std::make_unique<CDuvraDoc>();
        AddTrimix79m();
        m_doc->m_bDefaultsEnabled = false;
        m_doc->m_Template.m_JFactorDefaults.m_dFactor[kJFactorBottomTime] = c.bottomFactor;
        // The defaults-on cases reach that state through the toggle command, which starts from the
        // disabled flag set above; the other case only recalculates.
        if (c.defaults)
            m_doc->OnToggleDefaults();
        else
            m_doc->Recalculate();
        ASSERT_TRUE(m_doc->IsComputationOK());
        const CPlanItem item = Build(true);
        const Table table = Render(true);
        ExpectRowsForEveryLevel(table, true);
        // Profile rows and plan item rows correspond one to one, so index i pairs them.
        ASSERT_EQ(table.profile.size(), item.m_Rows.size());
        std::size_t stop = 0;
        for (std::size_t i = 0; i < item.m_Rows.size(); ++i) {
            const std::string run = F("%.1f", item.m_Rows[i].m_dRunTime);
            EXPECT_EQ(TextAt(table.profile[i], table.x0 + 1440), run) << i;
            EXPECT_EQ(TextAt(table.profile[i], table.x0 + 720), F("%.1f", item.m_Rows[i].m_dTime)) << i;
            const int status = item.m_Rows[i].m_nStatus;
            if (status == LevelStatusDeco || status == LevelStatusDeepStop) {
                ASSERT_LT(stop, table.decoStops.size());
                // `stop` advances only on deco and deep stop rows, matching each one to its DECO
                // Stops row, whose Run cell must equal the profile's Run cell.
                EXPECT_EQ(TextAt(table.decoStops[stop++], 1800), run) << i;
            }
        }
        // Every DECO Stops row must have been matched, with none left over.
        EXPECT_EQ(stop, table.decoStops.size());
        if (c.bottomFactor > 0.0) {
            // 30 minutes entered, 33 computed: the diver's clock is 3 behind.
            const double computed = m_doc->m_Levels.GetTail()->m_dRunTime - m_doc->m_Levels.GetHead()->m_dRunTime;
            EXPECT_EQ(TextAt(table.profile.back(), table.x0 + 1440), F("%.1f", computed - 3.0));
        }
    }
}
