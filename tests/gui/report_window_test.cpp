// The report window as a diver meets it: a plan opened, Short Profile Table
// picked, the short table in a window of its own, previewed page by page and
// printed; the printout drawn on a PDF and read back as text.

#include "app_harness.h"
#include "diver_actions.h"
#include "report_pdf.h"
#include "settle.h"

#include "app/ui/duvra_document.h"
#include "dialogs/control_ids.h"
#include "draw/ui/print_data.h"
#include "draw/ui/twips_window.h"
#include "model/duvra_doc.h"
#include "reports/contingency_table.h"
#include "reports/level_readouts.h"
#include "reports/profile_table.h"
#include "reports/ui/report_canvas.h"
#include "reports/print_fit.h"
#include "reports/report_view_logic.h"
#include "reports/run_column.h"
#include "reports/ui/report_commands.h"
#include "reports/ui/report_printout.h"
#include "reports/ui/report_view.h"
#include "resources/command_ids.h"
#include "settings/reserve_gas_rule.h"
#include "settings/default_pages/workload_pages.h"
#include "settings/ui/default_sheets.h"
#include "settings/ui/defaults_page_window.h"
#include "settings/ui/reserve_gas_rule_dlg.h"
#include "settings/ui/scaling_dlg.h"

#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct PlanLevel {
    double depth;  // metres
    double travel;
    double stay;
};

// Air levels planned in metres.
std::string WritePlan(const fs::path& path, const std::vector<PlanLevel>& levels)
{
    CDuvraDoc doc;
    doc.m_Template.m_bMetric = 1;
    for (const PlanLevel& l : levels) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(l.depth, 1);
        level->m_Rate = CLength(18.0, 1);
        level->m_dTravelTime = l.travel;
        level->m_dStayTime = l.stay;
        level->m_dFraction[0] = 0.21;
        level->m_dFraction[1] = 0.79;
        doc.m_Levels.AddTail(std::move(level));
    }
    EXPECT_TRUE(doc.OnSaveDocument(path.string()));
    return doc.GetPathName();
}

// 40 m on air for 25 minutes: decompression stops.
std::string WriteDecoPlan(const fs::path& path) { return WritePlan(path, {{0, 0, 0}, {40, 2.5, 25}, {0, 0, 0}}); }

// A slow multi-level ascent from 45 m, a waypoint every half metre: more
// rows than one page holds.
std::string WriteLongPlan(const fs::path& path)
{
    std::vector<PlanLevel> levels = {{0, 0, 0}};
    for (double depth = 45.0; depth > 15.0; depth -= 0.5)
        levels.push_back({depth, 0.1, 0.5});
    levels.push_back({0, 0, 0});
    return WritePlan(path, levels);
}

// A command sent as its menu item or accelerator would send it, also one
// that has no item.
void SendCommand(wxFrame* frame, int id)
{
    wxCommandEvent command(wxEVT_MENU, ToCommandWindowId(id));
    command.SetEventObject(frame);
    frame->ProcessWindowEvent(command);
}

bool IsEnabled(wxFrame* frame, int id)
{
    wxUpdateUIEvent update(ToCommandWindowId(id));
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    return !update.GetSetEnabled() || update.GetEnabled();
}

// Prints through the printout as the print framework does, on a page of
// Letter paper at 100 dots per inch, and writes down what it was asked.
class CRecordingReportPrinter : public CReportPrinter {
public:
    bool Print(wxWindow*, wxPrintout& printout, wxPrintData& data, bool prompt) override
    {
        prompts.push_back(prompt);
        orientations.push_back(data.GetOrientation());
        const wxSize sheet(850, 1100);
        wxBitmap bitmap(sheet);
        wxMemoryDC dc(bitmap);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(100, 100);
        printout.SetPageSizePixels(sheet.x, sheet.y);
        printout.SetPageSizeMM(216, 279);
        printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), sheet));
        int first = 0, last = 0, from = 0, to = 0;
        printout.GetPageInfo(&first, &last, &from, &to);
        pages = 0;
        for (int page = first; page <= last; ++page)
            pages += printout.OnPrintPage(page) ? 1 : 0;
        printout.SetDC(nullptr);
        return succeeds;
    }
    std::vector<bool> prompts;
    std::vector<wxPrintOrientation> orientations;
    int pages = 0;
    bool succeeds = true;
};

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The words of a line, spaces dropped.
std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// A text whose characters all stand on the baseline and none reaches below
// it: the lowest row of its ink is the row it stands on.
bool StandsOnItsBaseline(const CReportText& text)
{
    const std::string& s = text.GetText();
    if (text.HasColumnFonts() || text.HasColumnColours())
        return false;
    if (s.find_first_of("gjpqyQJ(),;/_|[]{}@$") != std::string::npos)
        return false;
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

// The report painted as its window paints it, at `pixelsPerTwip`, and each
// text that stands on its baseline with the lowest pixel row of its ink,
// gathered by the text's top in the report (a line of the table). Rules and
// borders that cross a text's box are not its ink.
std::map<int, std::vector<std::pair<std::string, int>>> PaintedLines(const CReportViewLogic& logic,
                                                                      double pixelsPerTwip)
{
    const CReportPage& page = logic.GetPage();
    const CSize twips = logic.GetReportSize();
    wxBitmap bitmap(static_cast<int>(twips.cx * pixelsPerTwip) + 40, static_cast<int>(twips.cy * pixelsPerTwip) + 40,
                    24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        CReportDcCanvas canvas(dc, pixelsPerTwip, {0, 0}, *GetReportMeasure());
        logic.Draw(canvas.Get(), {0, 0});
    }
    const wxImage image = bitmap.ConvertToImage();
    auto ink = [&image](int x, int y) {
        const double luminance =
            0.299 * image.GetRed(x, y) + 0.587 * image.GetGreen(x, y) + 0.114 * image.GetBlue(x, y);
        return luminance < 128.0;
    };
    auto device = [pixelsPerTwip](int twips) { return static_cast<int>(std::lround(twips * pixelsPerTwip)); };

    std::map<int, std::vector<std::pair<std::string, int>>> lines;
    for (const auto& item : page.GetItems()) {
        const auto* text = dynamic_cast<const CReportText*>(item.get());
        if (!text || !StandsOnItsBaseline(*text))
            continue;
        const int left = device(page.GetLeftMargin() + text->GetLeft());
        const int right = std::min(device(page.GetLeftMargin() + text->GetLeft() + text->GetWidth(page)),
                                   image.GetWidth());
        const int top = device(page.GetTopMargin() - text->GetTop());
        const int bottom = std::min(device(page.GetTopMargin() - text->GetTop() + text->GetHeight(page)),
                                    image.GetHeight());
        // A rule is inked across the whole box, a border down all of it.
        auto across = [&](int y) {
            for (int x = left; x < right; ++x)
                if (!ink(x, y))
                    return false;
            return true;
        };
        auto down = [&](int x) {
            for (int y = top; y < bottom; ++y)
                if (!ink(x, y))
                    return false;
            return true;
        };
        int lowest = -1;
        for (int x = left; x < right; ++x) {
            if (down(x))
                continue;
            for (int y = top; y < bottom; ++y)
                if (ink(x, y) && !across(y))
                    lowest = std::max(lowest, y);
        }
        if (lowest >= 0)
            lines[text->GetTop()].emplace_back(text->GetText(), lowest);
    }
    return lines;
}

class ReportWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        harness.commandLine = {WriteDecoPlan(harness.home / "DIVES" / "deco")};
        SetReportPrinter(&printer);
        ScriptRule(4);
        ASSERT_TRUE(harness.Start());
        ASSERT_TRUE(TakeOpenedPlan(document, dive));
    }
    void TearDown() override
    {
        harness.Exit();
        SetReportPrinter(nullptr);
    }

    CDuvraDoc& Doc() { return document->GetDoc(); }

    // The Reserve Gas Rule dialog answers with `rule` (0 to 6), as a person
    // clicking its button and OK would.
    void ScriptRule(int rule)
    {
        harness.dialogs.On(CReserveGasRuleDlg::kName, [rule](wxDialog& dlg) {
            auto* button = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(kIdcReserveRule + rule)));
            EXPECT_NE(button, nullptr);
            if (button) {
                button->SetValue(true);
                wxCommandEvent click(wxEVT_RADIOBUTTON, button->GetId());
                click.SetEventObject(button);
                button->GetEventHandler()->ProcessEvent(click);
            }
            return wxID_OK;
        });
    }

    std::vector<CReportView*> ReportViews()
    {
        std::vector<CReportView*> views;
        for (wxView* view : document->GetViewsVector())
            if (auto* report = dynamic_cast<CReportView*>(view))
                views.push_back(report);
        return views;
    }

    CReportView* ShortTable()
    {
        ChooseCommand(*dive, ID_SHORT_PROFILE_TABLE);
        const std::vector<CReportView*> views = ReportViews();
        return views.empty() ? nullptr : views.back();
    }

    CAppHarness harness;
    CRecordingReportPrinter printer;
    CDuvraDocument* document = nullptr;
    wxFrame* dive = nullptr;
};

}  // namespace

TEST_F(ReportWindow, TheShortTableOpensInAWindowOfItsOwnWithTheDiveMenus)
{
    CReportView* view = ShortTable();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Doc().m_nReportKind, 4);
    EXPECT_EQ(view->GetLogic().GetReportKind(), kHintShortTable);
    const CSize twips = view->GetLogic().GetReportSize();
    EXPECT_EQ(twips.cx, 12240);
    EXPECT_GT(twips.cy, 0);
    wxScrolledCanvas* window = view->GetReportWindow();
    ASSERT_NE(window, nullptr);
    // The true size on a 96 dpi screen, or the window's where that is larger.
    const wxSize client = window->GetClientSize();
    EXPECT_EQ(window->GetVirtualSize(),
              wxSize(std::max(816, client.x), std::max((twips.cy * 96 + 1439) / 1440, client.y)));

    auto* frame = dynamic_cast<wxFrame*>(view->GetFrame());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetMenuBar(), nullptr);
    EXPECT_NE(frame->GetMenuBar()->FindMenu("Deco-Tables"), wxNOT_FOUND);
    for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_SHORT_PROFILE_TABLE})
        EXPECT_TRUE(IsEnabled(frame, id)) << id;
    document->GetFirstView()->Activate(true);
    for (int id : {ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW})
        EXPECT_TRUE(IsEnabled(dive, id)) << "the dive window prints its graph: " << id;

    // A later table hint leaves this report as it is; the next command
    // opens a window of its own.
    ScriptRule(1);
    ASSERT_NE(ShortTable(), view);
    EXPECT_EQ(Doc().m_nReportKind, 1);
    EXPECT_EQ(ReportViews().size(), 2u);
    EXPECT_EQ(view->GetLogic().GetReportSize(), twips);
}

// A table's tab comes to the front laid out and painted once, each window
// in it once; the dive window, behind it from then on, is not painted again.
TEST_F(ReportWindow, ANewTablesTabPaintsOnceAndTheDiveWindowNotAtAll)
{
    wxGetApp().CloseSplash();
    gui_test::Settle(400);
    // How often each window was painted from here on.
    struct CPaints : wxEventFilter {
        int FilterEvent(wxEvent& event) override
        {
            if (event.GetEventType() == wxEVT_PAINT)
                if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
                    ++count[window];
            return Event_Skip;
        }
        std::map<wxWindow*, int> count;
    } paints;
    wxEvtHandler::AddFilter(&paints);
    CReportView* view = ShortTable();
    gui_test::Settle(600);
    wxEvtHandler::RemoveFilter(&paints);
    ASSERT_NE(view, nullptr);

    auto inside = [](wxWindow* window, wxWindow* outer) {
        for (; window; window = window->GetParent())
            if (window == outer)
                return true;
        return false;
    };
    EXPECT_EQ(paints.count[view->GetReportWindow()], 1);
    for (const auto& [window, count] : paints.count) {
        if (inside(window, view->GetFrame())) {
            EXPECT_EQ(count, 1) << window->GetName() << " in the table's tab";
        }
        EXPECT_FALSE(inside(window, dive)) << window->GetName() << " in the dive window painted " << count << " times";
    }
}

TEST_F(ReportWindow, CancelOpensNoWindowAndAZeroRmvIsOfferedForCorrectionFirst)
{
    Doc().m_nReportKind = 2;
    harness.dialogs.Answer(CReserveGasRuleDlg::kName, wxID_CANCEL);
    EXPECT_EQ(ShortTable(), nullptr);
    EXPECT_EQ(Doc().m_nReportKind, 2);
    EXPECT_EQ(harness.dialogs.Asked().back(), CReserveGasRuleDlg::kName);

    // The sheet comes in litres a minute, the plan being shown in metres.
    ScriptRule(4);
    Doc().GetTemplateData()->m_RmvDefaults.m_dRmv = 0.0;
    harness.dialogs.On(CRmvSheet::kName, [](wxDialog& dlg) {
        CDefaultsPageWindow* page = dynamic_cast<CDefaultsSheetWindow&>(dlg).GetPageWindow(0);
        auto* rmv = page ? dynamic_cast<wxTextCtrl*>(page->FindWindow(ToWindowId(kIdcRmv))) : nullptr;
        EXPECT_NE(rmv, nullptr);
        if (rmv)
            rmv->SetValue("20");
        return wxID_OK;
    });
    ASSERT_NE(ShortTable(), nullptr);
    EXPECT_EQ(harness.ui.Messages().back(), "Your Respiratory Minute Volume must not be zero.");
    EXPECT_EQ(harness.dialogs.Asked().back(), CRmvSheet::kName);
    EXPECT_NEAR(Doc().GetTemplateData()->m_RmvDefaults.m_dRmv, 20.0 / 28.316, 1e-3);
}

TEST_F(ReportWindow, ThePreviewShowsThePagesOfTheReport)
{
    CDuvraDocument* plan = wxGetApp().OpenDocumentFile(WriteLongPlan(harness.home / "DIVES" / "long"));
    ASSERT_NE(plan, nullptr);
    plan->GetDoc().Recalculate();
    auto* frame = dynamic_cast<wxFrame*>(plan->GetFirstView()->GetFrame());
    ChooseCommand(*frame, ID_SHORT_PROFILE_TABLE);
    CReportView* view = nullptr;
    for (wxView* candidate : plan->GetViewsVector())
        if (auto* report = dynamic_cast<CReportView*>(candidate))
            view = report;
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetLogic().GetPageCount(), 2);

    wxPrintPreview* preview = view->PrintPreview();
    ASSERT_NE(preview, nullptr);
    // The preview learns its pages from the printout as it shows the first.
    EXPECT_TRUE(preview->RenderPage(1));
    EXPECT_EQ(preview->GetMinPage(), 1);
    EXPECT_EQ(preview->GetMaxPage(), 2);
    EXPECT_TRUE(preview->SetCurrentPage(2));
    ASSERT_NE(preview->GetFrame(), nullptr);
    preview->GetFrame()->Close(true);
}

// The report window closes on its own, the plan stays open in its dive
// window and takes no hint to the closed report; a preview left open keeps
// the report it shows.
TEST_F(ReportWindow, ClosingTheWindowLeavesThePlanAndThePreviewAsTheyAre)
{
    CReportView* view = ShortTable();
    ASSERT_NE(view, nullptr);
    const int pages = view->GetLogic().GetPageCount();
    wxPrintPreview* preview = view->PrintPreview();
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(view->GetFrame()->Close(true));
    gui_test::Settle(20);
    EXPECT_TRUE(ReportViews().empty());
    EXPECT_EQ(document->GetViewsVector().size(), 1u) << "the dive window";
    EXPECT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), 1u);
    Doc().Recalculate();
    EXPECT_TRUE(preview->SetCurrentPage(pages));
    preview->GetFrame()->Close(true);
}

// Print asks with the dialog, the direct print does not; both print every
// page in the report's orientation, and a failure is reported.
TEST_F(ReportWindow, PrintingGoesThroughThePrinterInTheReportsOrientation)
{
    CReportView* view = ShortTable();
    ASSERT_NE(view, nullptr);
    auto* frame = dynamic_cast<wxFrame*>(view->GetFrame());
    GetProgramPrintData().SetOrientation(wxLANDSCAPE);
    SendCommand(frame, ID_FILE_PRINT);
    SendCommand(frame, ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(printer.prompts, (std::vector<bool>{true, false}));
    EXPECT_EQ(printer.orientations, (std::vector<wxPrintOrientation>{wxPORTRAIT, wxPORTRAIT}));
    EXPECT_EQ(printer.pages, view->GetLogic().GetPageCount());
    EXPECT_EQ(GetProgramPrintData().GetOrientation(), wxLANDSCAPE) << "the program's own stays";
    EXPECT_TRUE(harness.ui.Messages().empty());

    printer.succeeds = false;
    SendCommand(frame, ID_FILE_PRINT);
    EXPECT_EQ(harness.ui.Messages(), std::vector<std::string>{"Could not print the report."});
    GetProgramPrintData().SetOrientation(wxPORTRAIT);

    // The long table prints across the page.
    ChooseCommand(*dive, ID_LONG_PROFILE_TABLE);
    CReportView* longTable = ReportViews().back();
    ASSERT_NE(longTable, view);
    EXPECT_EQ(longTable->GetLogic().GetReportKind(), kHintLongTable);
    printer.succeeds = true;
    SendCommand(dynamic_cast<wxFrame*>(longTable->GetFrame()), ID_FILE_PRINT);
    EXPECT_EQ(printer.orientations.back(), wxLANDSCAPE);
    EXPECT_EQ(GetProgramPrintData().GetOrientation(), wxPORTRAIT);
}

// True size where the report fits the printable area; uniformly smaller
// where it does not, so no column is cut off; the preview's smaller device
// draws the same page smaller still. The printable area is the paper within
// the margins GTK's print dialog gives it: a quarter inch on Letter, with
// 0.56 inch at the foot, and a quarter inch all round on paper GTK does not
// name.
TEST_F(ReportWindow, APageFitsThePrintableArea)
{
    CReportView* view = ShortTable();
    ASSERT_NE(view, nullptr);
    const auto scale = [view](wxSize paper, wxSize device) {
        std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
        wxBitmap bitmap(device);
        wxMemoryDC dc(bitmap);
        printout->SetDC(&dc);
        printout->SetPPIPrinter(100, 100);
        printout->SetPageSizePixels(paper.x, paper.y);
        printout->SetPaperRectPixels(wxRect(wxPoint(0, 0), paper));
        EXPECT_TRUE(printout->OnPrintPage(1));
        const std::optional<CPrintedPage> printed = MeasurePrintedPage(*printout);
        printout->SetDC(nullptr);
        return std::make_pair(dynamic_cast<CReportPrintout&>(*printout).GetLastScale(), printed.value());
    };
    const double trueSize = 100.0 / 1440.0;
    const auto [letter, letterPage] = scale({850, 1100}, {850, 1100});
    EXPECT_DOUBLE_EQ(letter, trueSize) << "Letter";
    EXPECT_EQ(letterPage.printable, (CRect{360, 360, 12240 - 360, 15840 - 806}));
    EXPECT_DOUBLE_EQ(scale({850, 1100}, {425, 550}).first, trueSize / 2) << "a preview at half size";

    const CRect extent = GetPrintExtent(view->GetLogic().GetPage());
    ASSERT_GT(extent.Width(), 550 * 1440 / 100) << "wider than five and a half inches";
    const auto [narrow, narrowPage] = scale({600, 1100}, {600, 1100});
    EXPECT_EQ(narrowPage.printable, (CRect{360, 360, 8640 - 360, 15840 - 360}));
    EXPECT_NEAR(narrow, trueSize * (8640 - 720) / extent.Width(), 1e-6);
}

// What a diver reads on paper: every stop of the plan with its time, and
// the gas the plan needs.
TEST_F(ReportWindow, ThePrintedPagesShowTheStopsAndTheGasRequired)
{
    CReportView* view = ShortTable();
    ASSERT_NE(view, nullptr);
    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
    const fs::path pdf = harness.home / "short.pdf";
    PrintToPdf(*printout, pdf);
    const std::string text = ReadPdfText(pdf);
    EXPECT_NE(text.find("Total Gas Required"), std::string::npos) << text;
    EXPECT_NE(text.find("Thirds"), std::string::npos) << "the rule chosen";

    const std::vector<std::string> lines = SplitLines(text);
    std::size_t stops = 0;
    while (stops < lines.size() && lines[stops].find("DECO Stops") == std::string::npos)
        ++stops;
    ASSERT_LT(stops, lines.size()) << text;

    // Each stop on a line of its own, in plan order: depth in metres, then
    // the time at the stop.
    CRunColumn column(Doc());
    std::size_t line = stops;
    int count = 0;
    for (const CDescentData* level : Doc().m_Levels) {
        const CRunColumnEntry entry = column.Next(*level);
        if (Doc().GetLevelStatus(level) != LevelStatusDeco)
            continue;
        ++count;
        char depth[32], time[32];
        std::snprintf(depth, sizeof depth, "%.0f", CLength(level->m_Depth).GetValueIn(1));
        std::snprintf(time, sizeof time, "%.1f", entry.m_dTime);
        bool found = false;
        while (!found && ++line < lines.size()) {
            const std::vector<std::string> words = Words(lines[line]);
            found = words.size() >= 2 && words[0] == depth && words[1] == time;
        }
        EXPECT_TRUE(found) << "stop " << depth << " m, " << time << " min\n" << text;
    }
    EXPECT_GE(count, 2) << "a plan with stops";
}


// The long table on Letter paper across the page: every column of the
// profile table on one heading line, the stops with their Status, and the
// Gas Totals, nothing cut off at the right edge.
TEST_F(ReportWindow, TheLongTablePrintedAcrossLetterShowsEveryColumn)
{
    ChooseCommand(*dive, ID_LONG_PROFILE_TABLE);
    ASSERT_FALSE(ReportViews().empty());
    CReportView* view = ReportViews().back();
    ASSERT_EQ(view->GetLogic().GetReportKind(), kHintLongTable);
    EXPECT_EQ(view->GetLogic().GetPage().GetPageWidth(), 20160);
    EXPECT_EQ(view->GetLogic().GetPage().GetPageHeight(), 12240);
    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
    const fs::path pdf = harness.home / "long.pdf";
    PrintToPdf(*printout, pdf, true);
    const std::string text = ReadPdfText(pdf);
    const std::vector<std::string> lines = SplitLines(text);

    const std::vector<std::string> columns = {"Depth", "Rate", "Time", "Run", "Gas", "&", "Percent", "Volume", "CNS",
                                              "END", "PPO2", "OTU", "Temp", "Workload", "Status"};
    std::size_t heading = 0;
    while (heading < lines.size() && Words(lines[heading]) != columns)
        ++heading;
    ASSERT_LT(heading, lines.size()) << "one heading line of fifteen columns\n" << text;
    EXPECT_EQ(Words(lines[heading + 1]),
              (std::vector<std::string>{"(M)", "M/m", "at", "Time", "O2%", "N2%", "(L)", "(M)", "arrive", "depart",
                                        "arrive", "depart", "(C)"}))
        << text;

    // A row per level: the stops end their lines with their Status.
    int stops = 0;
    for (std::size_t i = heading + 2; i < lines.size(); ++i) {
        const std::vector<std::string> words = Words(lines[i]);
        if (words.empty() || words[0] == "DECO")
            break;
        stops += words.back() == "DECO";
    }
    int expected = 0;
    for (const CDescentData* level : Doc().m_Levels)
        expected += Doc().GetLevelStatus(level) == LevelStatusDeco;
    EXPECT_GE(expected, 2);
    EXPECT_EQ(stops, expected) << text;

    for (const char* shown : {"DECO Stops", "DIVE SUMMARY", "Gas Consumption", "Gas Totals", "Total Gas Required",
                              "Thirds", "Air Breaks = Disabled", "Thermal Physiology"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
}

// The long table painted at its window's scale and at a 300 dots-per-inch
// printer's: a text drawn in a smaller font to keep to its column ("OTU's",
// "Min PPO2" in the DIVE SUMMARY, figures in the rows) stands on the same
// baseline as the words beside it.
TEST_F(ReportWindow, EveryWordOfALongTableLineStandsOnOneBaseline)
{
    ChooseCommand(*dive, ID_LONG_PROFILE_TABLE);
    ASSERT_FALSE(ReportViews().empty());
    CReportView* view = ReportViews().back();
    ASSERT_EQ(view->GetLogic().GetReportKind(), kHintLongTable);
    auto* window = dynamic_cast<CTwipsWindow*>(view->GetReportWindow());
    ASSERT_NE(window, nullptr);

    for (double pixelsPerTwip : {window->PixelsPerTwip(), 300.0 / 1440}) {
        SCOPED_TRACE(pixelsPerTwip * 1440);
        const auto lines = PaintedLines(view->GetLogic(), pixelsPerTwip);
        std::size_t words = 0;
        for (const auto& [top, line] : lines) {
            words += line.size();
            for (const auto& [text, lowest] : line)
                EXPECT_EQ(lowest, line.front().second)
                    << "\"" << text << "\" beside \"" << line.front().first << "\" on the line at " << top;
        }
        EXPECT_GT(words, 100u);
        for (const char* word : {"OTU's", "Min PPO2", "RMV", "CNS Clock"})
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [word](const auto& line) {
                return std::any_of(line.second.begin(), line.second.end(),
                                   [word](const auto& text) { return text.first == word; });
            })) << word;
    }
}

// The bail-out table on paper: three cases of the plan recomputed as the
// Bail-Out command recomputes them (20, 25 and 30 minutes at 40 m), sent
// with kHintBailOutTable to a new report window; the PDF shows every stop
// column, the CNS column and the notes of the planned case.
TEST_F(ReportWindow, TheBailOutTableShowsEveryStopColumnOnPaper)
{
    CDuvraDoc& doc = Doc();
    CDescentData* waypoint = nullptr;
    for (CDescentData* level : doc.m_Levels)
        if (!waypoint && level->m_wKind == kLevelUser && CLength(level->m_Depth).GetBaseValue() > 0.0)
            waypoint = level;
    ASSERT_NE(waypoint, nullptr);
    const CDescentData planned(*waypoint);
    CBailOutRequest request;
    request.m_bMetric = true;
    request.m_nTimeStep = 5;
    request.m_DepthStep = CLength(3.0, 1);
    request.m_dWaypointDepth = 40.0;
    request.m_dWaypointTime = 25.0;
    for (double time : {20.0, 25.0, 30.0}) {
        waypoint->m_dStayTime = time;
        doc.Recalculate();
        auto item = std::make_unique<CPlanItem>();
        BuildProfileTable(doc, *item, true);
        item->m_CaseWaypointDepth = waypoint->m_Depth;
        item->m_dCaseWaypointTime = time;
        request.m_Cases.push_back(std::move(item));
    }
    *waypoint = planned;
    doc.Recalculate();

    ASSERT_TRUE(doc.OpenReportFrame());
    CReportRequest hint;
    hint.m_pBailOut = &request;
    doc.UpdateAllViews(nullptr, kHintBailOutTable, &hint);
    const std::vector<CReportView*> views = ReportViews();
    ASSERT_FALSE(views.empty());
    CReportView* view = views.back();
    ASSERT_EQ(view->GetLogic().GetReportKind(), kHintBailOutTable);

    std::unique_ptr<wxPrintout> printout(view->OnCreatePrintout());
    const fs::path pdf = harness.home / "bailout.pdf";
    PrintToPdf(*printout, pdf);
    const std::string text = ReadPdfText(pdf);
    for (const char* piece : {"SetPoint = 40 M for 25 Minutes,", "Dive Notes", "Gas Notes", "25.0<<", "CNS"})
        EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;

    // The stop depths stand on the line that ends with the CNS heading.
    std::vector<std::string> depths;
    for (const std::string& line : SplitLines(text)) {
        const std::vector<std::string> words = Words(line);
        if (!words.empty() && words.back() == "CNS")
            depths = words;
    }
    std::vector<std::string> expected = {"Time", "Time"};
    int columns = 0;
    {
        CReportPage page(std::make_shared<CWxTwipsMeasure>());
        AddReportFonts(page);
        CContingencyTable table;
        table.Build(page, doc, &request);
        columns = table.GetColumnCount();
        for (int c = 0; c < columns; ++c) {
            char depth[16];
            std::snprintf(depth, sizeof depth, "%.0f", table.GetColumnDepth(c));
            expected.push_back(depth);
        }
    }
    expected.insert(expected.end(), {"Time", "CNS"});
    EXPECT_GE(columns, 2) << "a plan with stops";
    EXPECT_EQ(depths, expected) << text;
}

// Bail-Out asks the Contingency dialog first, then the reserve gas rule, and
// opens a report window; the plan comes back as it was. Cancel in the
// Contingency dialog asks nothing more and opens nothing.
TEST_F(ReportWindow, BailOutAsksTheContingencyDialogThenTheRuleAndLeavesThePlan)
{
    const int levels = Doc().GetLevelCount();
    const double total = Doc().GetTotalTime();
    harness.dialogs.Answer(CContingencyDlg::kName, wxID_CANCEL);
    ChooseCommand(*dive, ID_BAIL_OUT);
    EXPECT_EQ(harness.dialogs.Asked().back(), CContingencyDlg::kName);
    EXPECT_TRUE(ReportViews().empty());

    harness.dialogs.Answer(CContingencyDlg::kName, wxID_OK);
    ChooseCommand(*dive, ID_BAIL_OUT);
    const std::vector<std::string>& asked = harness.dialogs.Asked();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[asked.size() - 2], CContingencyDlg::kName);
    EXPECT_EQ(asked.back(), CReserveGasRuleDlg::kName);
    EXPECT_EQ(ReportViews().size(), 1u);
    EXPECT_EQ(Doc().GetLevelCount(), levels);
    EXPECT_EQ(Doc().GetTotalTime(), total);
}
