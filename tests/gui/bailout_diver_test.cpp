// The bail-out table and the contingency worksheet as a diver meets them: a
// plan opened in the program, Bail-Out or Bail-Out Worksheet picked, the
// Contingency dialog and the reserve gas rule answered as a person would,
// the table printed to a PDF and read back with the words' positions, the
// worksheet saved and read back by a spreadsheet library. Every case's stops
// are checked against the plan recomputed by hand for that case.

#include "app_harness.h"
#include "plan_files.h"
#include "report_pdf.h"
#include "settle.h"

#include "app/ui/duvra_document.h"
#include "app/ui/main_frame.h"
#include "shared/sample_plans.h"
#include "dialogs/control_ids.h"
#include "model/duvra_doc.h"
#include "model/message_format.h"
#include "reports/report_view_logic.h"
#include "reports/run_column.h"
#include "reports/ui/report_printout.h"
#include "reports/ui/report_view.h"
#include "resources/command_ids.h"
#include "settings/contingency_logic.h"
#include "settings/reserve_gas_rule.h"
#include "settings/ui/reserve_gas_rule_dlg.h"
#include "settings/ui/scaling_dlg.h"
#include "tests/workbook/sheet_facts.h"
#include "workbook/workbook_builder.h"
#include "workbook/ui/workbook_view.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/imagpng.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cmath>
#include <cstdlib>
#include <map>

namespace fs = std::filesystem;
using namespace sheet_facts;
using gui_test::Settle;

namespace {

fs::path ShotFolder()
{
    const char* folder = std::getenv("DUVRA_SHOT_DIR");
    return folder ? fs::path(folder) : fs::path("/tmp/duvra-shots");
}

void SendCommand(wxFrame* frame, int id)
{
    wxCommandEvent command(wxEVT_MENU, ToCommandWindowId(id));
    command.SetEventObject(frame);
    frame->ProcessWindowEvent(command);
}

// A plan in metres with one 20-minute waypoint at 42 m on air, deep enough
// for stops.
std::string WriteTwentyMinutePlan(const fs::path& path)
{
    return WriteMetricAirPlan(path, {{0, 0, 0}, {42, 2.5, 20}, {0, 0, 0}});
}

std::string WriteTrimix79Plan(const fs::path& path)
{
    std::unique_ptr<CDuvraDoc> doc = MakeTrimix79mPlan();
    EXPECT_TRUE(doc->OnSaveDocument(path.string()));
    return doc->GetPathName();
}

// A plan's stops: depth in whole metres to the time at the stop, as the
// tables print it ("%.1f").
using Stops = std::map<std::string, std::string>;

// The bail-out table's rows as printed: each case's bottom time (as shown,
// "<<" included) with the stop times under the stop depths of the head.
struct PrintedTable {
    std::vector<std::string> depths;  // the stop columns, left to right
    std::vector<std::pair<std::string, Stops>> rows;
    std::string text;
};

PrintedTable ReadBailOutTable(const fs::path& pdf)
{
    PrintedTable table;
    const std::vector<PdfLine> lines = ReadPdfLines(pdf);
    for (const PdfLine& line : lines)
        table.text += PdfLineText(line) + "\n";
    // The stop depths stand on the head line that ends with "CNS", between
    // the two "Time" words on the left and the "Time" on the right.
    std::size_t head = 0;
    while (head < lines.size() && (lines[head].size() < 5 || lines[head].back().text != "CNS"))
        ++head;
    if (head == lines.size())
        return table;
    const PdfLine& h = lines[head];
    std::vector<PdfWord> columns(h.begin() + 2, h.end() - 2);
    for (const PdfWord& w : columns)
        table.depths.push_back(w.text);
    const double pitch = columns.size() > 1 ? columns[1].box.left - columns[0].box.left : 30.0;
    for (std::size_t i = head + 1; i < lines.size(); ++i) {
        const PdfLine& line = lines[i];
        if (line.empty() || PdfLineText(line).find("Notes") != std::string::npos)
            break;
        // The bottom time is the first word with a decimal point left of
        // the stop columns: the depth, when shown, has none.
        std::string bottom;
        Stops stops;
        for (const PdfWord& w : line) {
            if (bottom.empty() && w.text.find('.') != std::string::npos) {
                bottom = w.text;
                continue;
            }
            const double x = w.box.left;
            if (columns.empty() || x < columns.front().box.left - pitch / 2 || x > columns.back().box.left + pitch / 2)
                continue;
            std::size_t nearest = 0;
            for (std::size_t c = 1; c < columns.size(); ++c)
                if (std::abs(columns[c].box.left - x) < std::abs(columns[nearest].box.left - x))
                    nearest = c;
            EXPECT_EQ(stops.count(columns[nearest].text), 0u) << "two times in one column: " << PdfLineText(line);
            stops[columns[nearest].text] = w.text;
        }
        if (!bottom.empty())
            table.rows.emplace_back(bottom, stops);
    }
    return table;
}

class BailOutDiver : public ::testing::Test {
protected:
    // `defaults`: the Defaults switch on, as the diver left it last time
    // (the deco gases of the template are used).
    void Start(const std::string& plan, bool defaults = false)
    {
        harness.commandLine = {plan};
        harness.profile.WriteProfileInt("Options", "DefaultsEnabled", defaults ? 1 : 0);
        ASSERT_TRUE(harness.Start());
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 900);
        ASSERT_TRUE(TakeOpenedPlan(document, dive));
    }
    void TearDown() override
    {
        if (document)
            harness.Exit();
    }

    CDuvraDoc& Doc() { return document->GetDoc(); }

    // The Contingency dialog answered as a person would: the first
    // waypoint, the mode, the increments picked from their lists, the
    // iterations typed and +/- ticked; then the reserve gas rule.
    void ScriptCases(int mode, int timeIncrement, int depthIncrement, int iterations, int rule)
    {
        harness.dialogs.On(CContingencyDlg::kName, [=](wxDialog& dlg) {
            const auto pick = [&dlg](int id, int index) {
                auto* choice = dynamic_cast<wxChoice*>(dlg.FindWindow(ToWindowId(id)));
                ASSERT_NE(choice, nullptr) << id;
                choice->SetSelection(index);
                wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
                event.SetEventObject(choice);
                event.SetInt(index);
                choice->ProcessWindowEvent(event);
            };
            auto* radio = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(kIdcContingencyMode + mode)));
            EXPECT_NE(radio, nullptr);
            if (radio) {
                radio->SetValue(true);
                wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
                click.SetEventObject(radio);
                radio->ProcessWindowEvent(click);
            }
            pick(kIdcWaypoint, 0);
            const auto& times = kTimeIncrements;
            pick(kIdcTimeIncrement, static_cast<int>(std::find(std::begin(times), std::end(times), timeIncrement) - times));
            const auto& depths = kDepthIncrementsMetres;
            pick(kIdcDepthIncrement,
                 static_cast<int>(std::find(std::begin(depths), std::end(depths), depthIncrement) - depths));
            auto* count = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(ToWindowId(kIdcIterations)));
            EXPECT_NE(count, nullptr);
            if (count)
                count->SetValue(std::to_string(iterations));
            auto* both = dynamic_cast<wxCheckBox*>(dlg.FindWindow(ToWindowId(kIdcPlusMinus)));
            EXPECT_NE(both, nullptr);
            if (both)
                both->SetValue(true);
            return wxID_OK;
        });
        harness.dialogs.On(CReserveGasRuleDlg::kName, [rule](wxDialog& dlg) {
            auto* button = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(kIdcReserveRule + rule)));
            EXPECT_NE(button, nullptr);
            if (button)
                button->SetValue(true);
            return wxID_OK;
        });
    }

    CDescentData* FirstWaypoint()
    {
        for (CDescentData* level : Doc().m_Levels)
            if (level->m_wKind == kLevelUser && CLength(level->m_Depth).GetBaseValue() > 0.0)
                return level;
        return nullptr;
    }

    // What a diver reads of the plan: every level with its depth, times and
    // status, and the totals.
    std::vector<std::string> Plan()
    {
        std::vector<std::string> plan;
        for (const CDescentData* level : Doc().m_Levels)
            plan.push_back(FormatMessageText("%d %.6f %.6f %.6f %d",
                                             {static_cast<int>(level->m_wKind), CLength(level->m_Depth).GetValueIn(1),
                                              level->m_dStayTime, level->m_dRunTime,
                                              static_cast<int>(Doc().GetLevelStatus(level))}));
        plan.push_back(FormatMessageText("total %.6f levels %d", {Doc().GetTotalTime(), Doc().GetLevelCount()}));
        return plan;
    }

    // The stops of the plan with its first waypoint set by hand to `depth`
    // metres for `time` minutes and recalculated; the plan is put back.
    Stops StopsFor(double depth, double time)
    {
        CDescentData* waypoint = FirstWaypoint();
        const CDescentData planned(*waypoint);
        waypoint->m_Depth = CLength(depth, 1);
        waypoint->m_dStayTime = time;
        Doc().Recalculate();
        Stops stops;
        CRunColumn column(Doc());
        for (const CDescentData* level : Doc().m_Levels) {
            const CRunColumnEntry entry = column.Next(*level);
            const LevelStatus status = Doc().GetLevelStatus(level);
            if (status == LevelStatusDeco || status == LevelStatusDeepStop)
                stops[FormatMessageText("%.0f", {CLength(level->m_Depth).GetValueIn(1)})] =
                    FormatMessageText("%.1f", {entry.m_dTime});
        }
        *waypoint = planned;
        Doc().Recalculate();
        return stops;
    }

    CReportView* LastReport()
    {
        CReportView* last = nullptr;
        for (wxView* view : document->GetViewsVector())
            if (auto* report = dynamic_cast<CReportView*>(view))
                last = report;
        return last;
    }
    CWorkBookView* LastWorkBook()
    {
        CWorkBookView* last = nullptr;
        for (wxView* view : document->GetViewsVector())
            if (auto* workbook = dynamic_cast<CWorkBookView*>(view))
                last = workbook;
        return last;
    }

    PrintedTable PrintBailOut(const std::string& name)
    {
        CReportView* view = LastReport();
        EXPECT_NE(view, nullptr);
        if (!view)
            return {};
        std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
        const fs::path pdf = harness.home / (name + ".pdf");
        // On paper the way the program prints it: a table wider than a
        // portrait page goes across the page.
        PrintToPdf(*printout, pdf, view->GetReportPrintData().GetOrientation() == wxLANDSCAPE);
        return ReadBailOutTable(pdf);
    }

    CAppHarness harness;
    CDuvraDocument* document = nullptr;
    wxFrame* dive = nullptr;
};

// The stops of `expected` in their columns of a printed row, and nothing else.
void ExpectStopsInColumns(const PrintedTable& table, const Stops& printed, const Stops& expected)
{
    for (const auto& [depth, time] : expected) {
        EXPECT_NE(std::find(table.depths.begin(), table.depths.end(), depth), table.depths.end())
            << "a column for the stop at " << depth;
        const auto found = printed.find(depth);
        EXPECT_TRUE(found != printed.end() && found->second == time) << "stop at " << depth << " for " << time;
    }
    EXPECT_EQ(printed.size(), expected.size());
}

}  // namespace

// 79 m on trimix with EAN36 and oxygen: Next Depth, two steps of 3 m both
// ways, no reserve. Five cases from 73 to 85 m, 79 m blue; every case's
// stops printed under their depths as the plan recomputed for that depth
// has them; the plan afterwards as it was entered.
TEST_F(BailOutDiver, NextDepthOnTheTrimixPlanPrintsEveryCasesStopsInTheirColumns)
{
    Start(WriteTrimix79Plan(harness.home / "DIVES" / "trimix79"), true);
    ASSERT_NE(FirstWaypoint(), nullptr);
    ASSERT_DOUBLE_EQ(CLength(FirstWaypoint()->m_Depth).GetValueIn(1), 79.0) << "no J-factor on the waypoint";
    const std::vector<std::string> before = Plan();
    ScriptCases(kContingencyNextDepth, 5, 3, 2, 0);
    ChooseCommand(*dive, ID_BAIL_OUT);
    EXPECT_EQ(Plan(), before);
    EXPECT_TRUE(harness.ui.Messages().empty());

    const PrintedTable table = PrintBailOut("trimix79");
    SCOPED_TRACE(table.text);
    EXPECT_NE(table.text.find("SetPoint = 79 M for 30 Minutes"), std::string::npos);
    EXPECT_NE(table.text.find("Dive Notes"), std::string::npos);
    EXPECT_NE(table.text.find("Gas Notes"), std::string::npos);
    ASSERT_EQ(table.rows.size(), 5u);
    const double depths[] = {73, 76, 79, 82, 85};
    for (std::size_t r = 0; r < 5; ++r) {
        SCOPED_TRACE(depths[r]);
        EXPECT_EQ(table.rows[r].first, r == 2 ? "30.0<<" : "30.0");
        const Stops expected = StopsFor(depths[r], 30.0);
        EXPECT_GE(expected.size(), 5u) << "deep stops and deco stops";
        ExpectStopsInColumns(table, table.rows[r].second, expected);
    }
    // The planned case alone in blue.
    std::vector<std::string> blue;
    for (const auto& item : LastReport()->GetLogic().GetPage().GetItems())
        if (const auto* text = dynamic_cast<const CReportText*>(item.get()); text && text->GetColour() == kReportBlue)
            blue.push_back(text->GetText());
    EXPECT_EQ(std::count(blue.begin(), blue.end(), "30.0<<"), 1);
    EXPECT_EQ(std::count(blue.begin(), blue.end(), "30.0"), 0);
    EXPECT_EQ(Plan(), before);
}

// A 20-minute waypoint: Next Time, two steps of 5 minutes both ways, the
// Thirds rule. The worksheet shows 10 to 30 minutes with 20 chosen, every
// case's stops as the plan recomputed for that time has them, the same
// stops as the printed bail-out table of the same request; saved and read
// back as it stands.
TEST_F(BailOutDiver, NextTimeWorksheetMatchesThePlansAndThePrintedTable)
{
    Start(WriteTwentyMinutePlan(harness.home / "DIVES" / "twenty"));
    const std::vector<std::string> before = Plan();
    ScriptCases(kContingencyNextTime, 5, 3, 2, 4);
    ChooseCommand(*dive, ID_BAIL_OUT_WORKSHEET);
    EXPECT_EQ(Plan(), before);
    EXPECT_TRUE(harness.ui.Messages().empty());
    CWorkBookView* view = LastWorkBook();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->HasSheet());
    const CWorksheet& sheet = view->GetBuilder()->GetWorksheet();
    EXPECT_EQ(sheet.Name(), "Contingency Worksheet");

    // The stop depths stand on the third heading row, from column D.
    std::map<std::string, int> columnOf;
    for (int c = 4; c < 40; ++c) {
        const std::string depth = sheet.DisplayText({8, c});
        if (!depth.empty() && std::isdigit(static_cast<unsigned char>(depth[0])))
            columnOf[depth] = c;
    }
    ASSERT_GE(columnOf.size(), 2u) << "a plan with stops";

    const double times[] = {10, 15, 20, 25, 30};
    std::vector<Stops> expected;
    for (int r = 0; r < 5; ++r) {
        const int row = 9 + r;
        SCOPED_TRACE(row);
        EXPECT_EQ(sheet.DisplayText({row, 2}), FormatMessageText("%.0f", {times[r]}) + (r == 2 ? "<<" : ""));
        const std::vector<CSheetTextRun> depth = sheet.TextRuns({row, 1});
        if (r == 2) {
            ASSERT_EQ(depth.size(), 1u);
            EXPECT_EQ(depth[0].text, "42");
            EXPECT_EQ(depth[0].font.size, 14.0);
        } else {
            EXPECT_TRUE(depth.empty() || depth[0].text.empty());
        }
        expected.push_back(StopsFor(42.0, times[r]));
        Stops shown;
        for (const auto& [stopDepth, c] : columnOf)
            if (!sheet.DisplayText({row, c}).empty())
                shown[stopDepth] = sheet.DisplayText({row, c});
        Stops whole;
        for (const auto& [stopDepth, time] : expected.back()) {
            EXPECT_TRUE(columnOf.count(stopDepth)) << "a column for the stop at " << stopDepth;
            whole[stopDepth] = FormatMessageText("%.0f", {std::stod(time)});
        }
        EXPECT_EQ(shown, whole);
    }
    EXPECT_EQ(Plan(), before);

    // The printed table of the same request.
    ChooseCommand(*dive, ID_BAIL_OUT);
    EXPECT_EQ(Plan(), before);
    const PrintedTable table = PrintBailOut("twenty");
    ASSERT_EQ(table.rows.size(), 5u) << table.text;
    for (std::size_t r = 0; r < 5; ++r) {
        EXPECT_EQ(table.rows[r].first, FormatMessageText("%.1f", {times[r]}) + (r == 2 ? "<<" : ""));
        ExpectStopsInColumns(table, table.rows[r].second, expected[r]);
    }

    // Saved and read back: the file holds the sheet, its columns 0.8 of the
    // default, the note blocks merged, medium rules and both colours.
    const fs::path file = harness.home / "DIVES" / "contingency.xlsx";
    harness.ui.AnswerSaveFile(file.string());
    // The diver comes back to the worksheet window (the report window came
    // last) and saves it.
    view->Activate(true);
    SendCommand(dynamic_cast<wxFrame*>(view->GetFrame()), ID_FILE_SAVE_AS);
    EXPECT_EQ(harness.ui.Calls().back().prompt.initialName, "twenty - Contingency Worksheet.xlsx");
    ASSERT_TRUE(fs::is_regular_file(file));
    const FileRead read = ReadBack(file);
    ExpectSameFacts(ModelFacts(sheet), read);
    const auto has = [&read](const std::string& piece) {
        return std::any_of(read.lines.begin(), read.lines.end(),
                           [&](const std::string& line) { return line.find(piece) != std::string::npos; });
    };
    const std::string width = std::to_string(Pixels(kSheetColumnWidth * 0.8));
    for (const char* column : {"A", "B", "D", "N", "AN"})
        EXPECT_TRUE(has("width " + std::string(column) + " " + width + "")) << column;
    EXPECT_TRUE(has("medium"));
    EXPECT_TRUE(has(" 0000C8 "));
    EXPECT_TRUE(has(" C80000 "));
    // The planned case blue, its depth once in 14 pt, the note blocks of
    // three cells on the second row below the cases.
    EXPECT_TRUE(has("run B11 0 Arial 10b- 0000C8 |20<<|"));
    EXPECT_TRUE(has("cell A11 number 42 format=0 fill=none") && has("font=Arial 14b- 0000C8"));
    for (const char* block : {"A15:C15", "D15:F15", "I15:K15", "L15:N15"})
        EXPECT_TRUE(has(std::string("merge ") + block)) << block;
}

// Pictures to look at (DUVRA_SHOT_DIR, else /tmp/duvra-shots): the bail-out
// report window, its print preview and the contingency worksheet window.
TEST_F(BailOutDiver, DISABLED_Screenshots)
{
    const auto shoot = [](const std::string& name) {
        Settle(600);
        fs::create_directories(ShotFolder());
        const std::string command = "import -window root " + (ShotFolder() / (name + ".png")).string();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    };
    Start(WriteTrimix79Plan(harness.home / "DIVES" / "trimix79"), true);
    ScriptCases(kContingencyNextDepth, 5, 3, 2, 0);
    ChooseCommand(*dive, ID_BAIL_OUT);
    CReportView* report = LastReport();
    ASSERT_NE(report, nullptr);
    dynamic_cast<wxFrame*>(report->GetFrame())->Maximize();
    shoot("bailout-window");
    // Scrolled to the right edge: the CNS column and the table's frame.
    wxScrolledCanvas* canvas = report->GetReportWindow();
    canvas->Scroll(canvas->GetVirtualSize().x, 0);
    shoot("bailout-window-right");
    wxPrintPreview* preview = report->PrintPreview();
    ASSERT_NE(preview, nullptr);
    shoot("bailout-preview");
    preview->GetFrame()->Close(true);
    Settle(100);
    // The page as printed, across the paper.
    {
        std::unique_ptr<wxPrintout> printout(report->OnCreatePrintout());
        const fs::path pdf = ShotFolder() / "bailout-paper.pdf";
        PrintToPdf(*printout, pdf, report->GetReportPrintData().GetOrientation() == wxLANDSCAPE);
        const std::string command = "pdftoppm -png -r 100 -singlefile '" + pdf.string() + "' '" +
                                    (ShotFolder() / "bailout-paper").string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }

    ChooseCommand(*dive, ID_BAIL_OUT_WORKSHEET);
    CWorkBookView* workbook = LastWorkBook();
    ASSERT_NE(workbook, nullptr);
    dynamic_cast<wxFrame*>(workbook->GetFrame())->Maximize();
    shoot("contingency-worksheet");

    // Next Time on a 20-minute plan: five cases at one depth, the depth
    // once in 14 pt.
    CDuvraDocument* twenty = wxGetApp().OpenDocumentFile(WriteTwentyMinutePlan(harness.home / "DIVES" / "twenty"));
    ASSERT_NE(twenty, nullptr);
    twenty->GetDoc().Recalculate();
    ScriptCases(kContingencyNextTime, 5, 3, 2, 4);
    ChooseCommand(*dynamic_cast<wxFrame*>(twenty->GetFirstView()->GetFrame()), ID_BAIL_OUT_WORKSHEET);
    CWorkBookView* time = nullptr;
    for (wxView* view : twenty->GetViewsVector())
        if (auto* sheet = dynamic_cast<CWorkBookView*>(view))
            time = sheet;
    ASSERT_NE(time, nullptr);
    dynamic_cast<wxFrame*>(time->GetFrame())->Maximize();
    shoot("contingency-worksheet-time");
}


