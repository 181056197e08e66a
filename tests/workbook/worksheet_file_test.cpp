#include "model/message_format.h"
#include "tests/workbook/sheet_facts.h"
#include "tests/workbook/workbook_fixture.h"
#include "workbook/worksheet_save.h"
#include "workbook/xlsx_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class WorksheetFile : public WorkBookTest {
protected:
    void SetUp() override
    {
        WorkBookTest::SetUp();
        std::string pattern = (fs::temp_directory_path() / "duvra-worksheet-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(m_dir, ignored);
        WorkBookTest::TearDown();
    }

    fs::path m_dir;
};

// The value of each cell the file holds, by its name: "number 60" or "text".
std::map<std::string, std::string> CellValues(const std::vector<std::string>& lines)
{
    std::map<std::string, std::string> values;
    for (const std::string& line : lines) {
        if (line.rfind("cell ", 0) != 0)
            continue;
        std::istringstream words(line.substr(5));
        std::string name, kind, number;
        words >> name >> kind;
        if (kind == "number")
            words >> number;
        values[name] = kind == "number" ? kind + " " + number : kind;
    }
    return values;
}

TEST_F(WorksheetFile, ATwoDiveTrimixWorksheetReadsBackAsBuilt)
{
    // Two trimix dives entered in metres, EAN50 and oxygen for the stops,
    // with +10 % on depth and bottom time: the plan is computed scaled, the
    // sheet shows what was entered.
    Configure(*m_doc, 1);
    EnableDecoGases(*m_doc, {0, 1});
    m_doc->m_nReportKind = 4;  // thirds
    CJFactorDefaults& j = m_doc->m_Template.m_JFactorDefaults;
    j.m_DepthFactor = CLength(0.10, 1);
    j.m_dFactor[kJFactorBottomTime] = 0.10;
    const std::vector<CDescentData*> plan = AddPlan(*m_doc,
                                                       {{0, 0, 18, 0.18, 0.37, 0.45},
                                                        {60, 20, 9, 0.18, 0.37, 0.45},
                                                        {0, 90, 18, 0.18, 0.37, 0.45},
                                                        {45, 25, 9, 0.21, 0.35, 0.44},
                                                        {0, 0, 9, 0.21, 0.35, 0.44}},
                                                       1);
    m_doc->OnToggleDefaults();
    ASSERT_TRUE(m_doc->m_bDefaultsEnabled);
    // The waypoints as computed.
    std::vector<const CDescentData*> entered;
    for (const CDescentData* waypoint : plan)
        entered.push_back(&m_doc->GetComputedLevel(*waypoint));
    // Any bytes may name the file.
    m_doc->SetTitle("Trimix \xFF\xFE two dives");
    ASSERT_EQ(m_builder->OnUpdate(kHintDiveProfileWorksheet, true), EWorkBookUpdate::Built);

    const fs::path file = m_dir / "Dive Profile Worksheet.xlsx";
    ASSERT_EQ(WriteWorksheetFile(Sheet(), file.string()), StoredFileWrite::Written);
    const sheet_facts::FileRead read = sheet_facts::ReadBack(file);
    sheet_facts::ExpectSameFacts(sheet_facts::ModelFacts(Sheet()), read);
    const std::map<std::string, std::string> cells = CellValues(read.lines);

    // A row per level, from row 13.
    const std::vector<const CDescentData*> levels = Levels();
    ASSERT_GT(levels.size(), entered.size());
    for (std::size_t k = 0; k < levels.size(); ++k)
        EXPECT_NE(cells.count("Q" + std::to_string(13 + k)), 0u) << "no status for level " << k;
    EXPECT_EQ(cells.count("A" + std::to_string(13 + levels.size())), 0u);

    // The waypoints with their depth and time as entered; each bottom's run
    // counts from the surface level its dive leaves, with the minutes the
    // factor added taken out again.
    const double entries[][2] = {{0, 0}, {60, 20}, {0, 90}, {45, 25}, {0, 0}};
    for (std::size_t w = 0; w < entered.size(); ++w) {
        const auto at = std::find(levels.begin(), levels.end(), entered[w]);
        ASSERT_NE(at, levels.end());
        const std::string row = std::to_string(13 + (at - levels.begin()));
        SCOPED_TRACE("waypoint " + std::to_string(w) + " on row " + row);
        EXPECT_EQ(cells.at("A" + row), "number " + FormatMessageText("%.0f", {entries[w][0]}));
        EXPECT_EQ(Text("D" + row), FormatMessageText("%.1f", {entries[w][1]}));
        if (entries[w][0] > 0) {
            const CDescentData& bottom = *entered[w];
            const double run = bottom.m_dRunTime - entered[w - 1]->m_dRunTime - (bottom.m_dStayTime - entries[w][1]);
            EXPECT_EQ(Text("E" + row), FormatMessageText("%.1f", {run}));
            EXPECT_EQ(cells.at("E" + row).rfind("number ", 0), 0u);
        }
    }

    // The plan's required supply under thirds, in litres.
    CPlanItem item;
    BuildProfileTable(*m_doc, item, true);
    const auto label = std::find_if(Sheet().StoredCells().begin(), Sheet().StoredCells().end(),
                                    [](const auto& cell) { return cell.second.Text() == "Total Gas Required"; });
    ASSERT_NE(label, Sheet().StoredCells().end());
    const CSheetAddress value{label->first.row, label->first.column + 2};
    EXPECT_EQ(cells.at(SheetCellName(value)), "text");
    EXPECT_EQ(Sheet().DisplayText(value), FormatMessageText("%0.2f (L)", {item.m_dRequiredSupply}));
    EXPECT_GT(item.m_dRequiredSupply, 0.0);
}

// Save As: the prompt starts in DIVES with the plan's and the sheet's
// names; the file is written, a failure is said and leaves what was there,
// and nothing is written when the person cancels.
TEST_F(WorksheetFile, SaveAsPromptsInTheDivesFolderAndKeepsTheOldFileOnFailure)
{
    m_app.m_strHome = m_dir.string();
    Sheet().SetName("Dive Profile Worksheet");
    Sheet().Range("A1").SetValue("20.0");
    const fs::path target = m_dir / "DIVES" / "deep.xlsx";

    m_ui.AnswerSaveFile(target.string());
    EXPECT_TRUE(SaveWorksheetAs(Sheet(), "deep.DPD"));
    ASSERT_EQ(m_ui.Calls().size(), 1u);
    const FilePrompt& prompt = m_ui.Calls()[0].prompt;
    EXPECT_EQ(prompt.initialFolder, (m_dir / "DIVES").string());
    EXPECT_EQ(prompt.initialName, "deep - Dive Profile Worksheet.xlsx");
    EXPECT_EQ(prompt.defaultExtension, ".xlsx");
    ASSERT_FALSE(prompt.filters.empty());
    EXPECT_EQ(prompt.filters[0].description, "Worksheet Files (*.xlsx)");
    EXPECT_EQ(prompt.filters[0].pattern, "*.xlsx");
    ASSERT_TRUE(fs::is_regular_file(target));
    const auto written = fs::file_size(target);
    EXPECT_TRUE(Messages().empty());

    // A folder in the file's place, then a cancelled prompt.
    fs::create_directories(m_dir / "DIVES" / "folder.xlsx");
    m_ui.AnswerSaveFile((m_dir / "DIVES" / "folder.xlsx").string());
    Sheet().Range("A2").SetValue("more");
    EXPECT_FALSE(SaveWorksheetAs(Sheet(), "deep"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error writing file."});
    EXPECT_TRUE(fs::is_empty(m_dir / "DIVES" / "folder.xlsx"));
    m_ui.AnswerSaveFile(std::nullopt);
    EXPECT_FALSE(SaveWorksheetAs(Sheet(), "deep"));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(fs::file_size(target), written);

    // A title with a dot in it: the offered name still ends in the
    // extension, since a name that seems to have one gets none added.
    m_ui.AnswerSaveFile(std::nullopt);
    EXPECT_FALSE(SaveWorksheetAs(Sheet(), "wreck 2.5.DPD"));
    EXPECT_EQ(m_ui.Calls().back().prompt.initialName, "wreck 2.5 - Dive Profile Worksheet.xlsx");

    EXPECT_EQ(WorksheetFileName("a/b.dpd", ""), "a_b");
    EXPECT_EQ(WorksheetFileName("plan.v2", "Sheet"), "plan.v2 - Sheet");
    EXPECT_EQ(WorksheetFileName("", "Contingency Worksheet"), "Contingency Worksheet");
}

}  // namespace
