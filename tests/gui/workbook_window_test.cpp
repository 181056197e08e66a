// The workbook window as a diver meets it: a two-dive trimix plan opened,
// Profile Worksheet picked with the Thirds rule, the sheet painted in a
// window of its own, saved as an .xlsx file and read back by a spreadsheet
// library, previewed, printed and set up on the page.

#include "app_harness.h"
#include "settle.h"

#include "app/ui/duvra_document.h"
#include "app/ui/main_frame.h"
#include "dialogs/control_ids.h"
#include "draw/ui/print_data.h"
#include "draw/ui/twips_window.h"
#include "model/duvra_doc.h"
#include "model/message_format.h"
#include "reports/profile_table.h"
#include "reports/run_column.h"
#include "reports/ui/report_canvas.h"
#include "reports/ui/report_printout.h"
#include "resources/command_ids.h"
#include "settings/reserve_gas_rule.h"
#include "settings/ui/reserve_gas_rule_dlg.h"
#include "tests/workbook/sheet_facts.h"
#include "workbook/sheet_painter.h"
#include "workbook/sheet_print.h"
#include "workbook/workbook_builder.h"
#include "workbook/ui/sheet_page_setup_dlg.h"
#include "workbook/ui/sheet_printout.h"
#include "workbook/ui/workbook_view.h"

#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/imagpng.h>
#include <wx/menu.h>
#include <wx/radiobut.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <map>
#include <sstream>

namespace fs = std::filesystem;
using namespace sheet_facts;
using gui_test::Settle;

namespace {

// Two trimix dives planned in metres, an hour apart.
std::string WriteTrimixPlan(const fs::path& path)
{
    // Five levels, each reached at 18 per minute: travel time is depth / 18, so 45 m takes 2.5
    // minutes and a surface level takes none. The 0-depth level with a 60-minute stay separates
    // the two dives. Every level carries the same three fractions, which sum to 1.00.
    CDuvraDoc doc;
    doc.m_Template.m_bMetric = 1;
    const double levels[][2] = {{0, 0}, {45, 20}, {0, 60}, {40, 15}, {0, 0}};
    for (const auto& [depth, stay] : levels) {
        auto level = std::make_unique<CDescentData>();
        // The unit argument 1 is the one ExpectALevelPerRow later reads depths back in with
        // GetValueIn(1).
        level->m_Depth = CLength(depth, 1);
        level->m_Rate = CLength(18.0, 1);
        level->m_dTravelTime = depth / 18.0;
        level->m_dStayTime = stay;
        level->m_dFraction[0] = 0.18;
        level->m_dFraction[1] = 0.37;
        level->m_dFraction[2] = 0.45;
        doc.m_Levels.AddTail(std::move(level));
    }
    // The returned path is what SetUp passes on the command line, so the harness starts with this
    // plan open.
    EXPECT_TRUE(doc.OnSaveDocument(path.string()));
    return doc.GetPathName();
}

fs::path ShotFolder()
{
    // An unset variable falls back to the fixed folder; an empty value is used as it stands.
    const char* folder = std::getenv("DUVRA_SHOT_DIR");
    return folder ? fs::path(folder) : fs::path("/tmp/duvra-shots");
}

void SendCommand(wxFrame* frame, int id)
{
    // The menu event goes through the frame's own handler chain, as a pick from its menu would, so
    // the frame's view answers it rather than the main frame.
    wxCommandEvent command(wxEVT_MENU, ToCommandWindowId(id));
    command.SetEventObject(frame);
    frame->ProcessWindowEvent(command);
}

bool IsEnabled(wxFrame* frame, int id)
{
    // A command whose handlers never call Enable leaves GetSetEnabled false and counts as enabled
    // here; only an explicit Enable(false) makes this return false.
    wxUpdateUIEvent update(ToCommandWindowId(id));
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    return !update.GetSetEnabled() || update.GetEnabled();
}

// What the window shows, as pixels.
wxImage Grab(wxWindow* window)
{
    // Refresh and Update force a paint now, and Settle lets pending events run, so the blit copies
    // what was just painted. The bitmap is deselected before ConvertToImage so the memory DC no
    // longer holds it.
    window->Refresh();
    window->Update();
    Settle(200);
    const wxSize size = window->GetClientSize();
    wxBitmap bitmap(size, 24);
    wxMemoryDC memory(bitmap);
    wxClientDC client(window);
    memory.Blit(0, 0, size.x, size.y, &client, 0, 0);
    memory.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

// Prints as the print framework does on Letter paper at 100 dots per inch
// and writes down what it was asked.
class CRecordingPrinter : public CReportPrinter {
public:
    // Each call appends to prompts and orientations, so a test sees every print in order, while
    // pages is reset and counts only this call. The sheet is 1100 by 850 pixels in landscape, that
    // is 11 by 8.5 inches at the 100 dots per inch given to the printout. Every page from first to
    // last is drawn on a cleared white bitmap, and pages counts those for which OnPrintPage
    // returned true.
    bool Print(wxWindow*, wxPrintout& printout, wxPrintData& data, bool prompt) override
    {
        prompts.push_back(prompt);
        orientations.push_back(data.GetOrientation());
        const wxSize sheet = data.GetOrientation() == wxLANDSCAPE ? wxSize(1100, 850) : wxSize(850, 1100);
        wxBitmap bitmap(sheet);
        wxMemoryDC dc(bitmap);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(100, 100);
        printout.SetPageSizePixels(sheet.x, sheet.y);
        printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), sheet));
        int first = 0, last = 0, from = 0, to = 0;
        printout.GetPageInfo(&first, &last, &from, &to);
        pages = 0;
        for (int page = first; page <= last; ++page) {
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            pages += printout.OnPrintPage(page) ? 1 : 0;
            // Only the first page is kept, named by orientation, so a portrait print does not
            // overwrite the landscape picture.
            if (page == first) {
                // The first page, to look at.
                fs::create_directories(ShotFolder());
                if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
                    wxImage::AddHandler(new wxPNGHandler);
                const wxString name = data.GetOrientation() == wxLANDSCAPE ? "landscape" : "portrait";
                bitmap.ConvertToImage().SaveFile((ShotFolder() / ("workbook-paper-" + name.ToStdString() + ".png")).string(),
                                                 wxBITMAP_TYPE_PNG);
            }
        }
        // The DC is detached before it and the bitmap go out of scope, so the printout keeps no
        // pointer to them.
        printout.SetDC(nullptr);
        return true;
    }
    std::vector<bool> prompts;
    std::vector<wxPrintOrientation> orientations;
    int pages = 0;
};

// The cells of a saved file: "number 45" or the text, by the cell's name.
std::map<std::string, std::string> FileCells(const FileRead& read)
{
    // A line "cell A13 number 45" gives cells["A13"] = "number 45"; a cell line with any other
    // value adds nothing. A "run" line appends the text between its first and last '|', so a
    // cell's runs join in file order. Using rfind keeps a '|' inside the text, and a line with one
    // bar or none adds nothing.
    std::map<std::string, std::string> cells;
    for (const std::string& line : read.lines) {
        std::istringstream words(line);
        std::string kind, name, value;
        words >> kind >> name;
        if (kind == "cell") {
            words >> value;
            if (value == "number") {
                words >> value;
                cells[name] = "number " + value;
            }
        } else if (kind == "run") {
            const auto open = line.find('|'), close = line.rfind('|');
            if (open != std::string::npos && close > open)
                cells[name] += line.substr(open + 1, close - open - 1);
        }
    }
    return cells;
}

// A number cell's value; NaN for any other cell.
double Number(const std::map<std::string, std::string>& cells, const std::string& name)
{
    // rfind at position 0 tests for the "number " prefix, and substr(7) skips those seven
    // characters. NaN equals nothing, so an EXPECT_EQ against a missing or text cell fails.
    const auto found = cells.find(name);
    if (found == cells.end() || found->second.rfind("number ", 0) != 0)
        return std::nan("");
    return std::stod(found->second.substr(7));
}

// The text a printout draws on one page of Letter paper at 100 dots per
// inch, drawn into an SVG file and read back from its text elements.
std::string PageText(wxPrintout& printout, int page, const fs::path& svg)
{
    // The sheet is portrait Letter at 100 dots per inch. The inner scope destroys the SVG DC,
    // which finishes the file before it is read back.
    const wxSize sheet(850, 1100);
    {
        wxSVGFileDC dc(svg.string(), sheet.x, sheet.y, 100);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(100, 100);
        printout.SetPageSizePixels(sheet.x, sheet.y);
        printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), sheet));
        EXPECT_TRUE(printout.OnPrintPage(page));
        printout.SetDC(nullptr);
    }
    std::ifstream in(svg);
    const std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string text;
    // Each match's group is the content of a text element that holds no nested tag; each piece
    // becomes its own line.
    const std::regex element("<text[^>]*>([^<]*)</text>");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element); it != std::sregex_iterator(); ++it) {
        std::string piece = (*it)[1];
        // "&amp;" is replaced last, so an escaped "&amp;lt;" becomes the literal "&lt;" and not
        // "<".
        for (const auto& [entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"},
                                        {"&#39;", "'"}, {"&amp;", "&"}})
            for (std::size_t at; (at = piece.find(entity)) != std::string::npos;)
                piece.replace(at, std::string(entity).size(), c);
        text += piece + "\n";
    }
    return text;
}

// The characters other than blanks, sorted: what a page shows whatever
// order the text comes back from the PDF in.
std::string Letters(const std::string& text)
{
    // Comparing the sorted multiset of visible characters ignores line breaks, spacing and the
    // order in which pieces are drawn, but still catches a missing or extra letter.
    std::string letters;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            letters += c;
    std::sort(letters.begin(), letters.end());
    return letters;
}

class WorkBookWindow : public ::testing::Test {
protected:
    // The printer is installed and the reserve gas dialog is scripted before Start, so both apply
    // from the first command. Whenever that dialog opens, the radio button at kIdcReserveRule + 4
    // is picked and the dialog is answered OK. The main frame gets a fixed size before the pixel
    // checks, and TakeOpenedPlan fills document and dive.
    void SetUp() override
    {
        harness.commandLine = {WriteTrimixPlan(harness.home / "DIVES" / "trimix")};
        SetReportPrinter(&printer);
        harness.dialogs.On(CReserveGasRuleDlg::kName, [](wxDialog& dlg) {
            auto* thirds = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(kIdcReserveRule + 4)));
            EXPECT_NE(thirds, nullptr);
            if (thirds)
                thirds->SetValue(true);
            return wxID_OK;
        });
        ASSERT_TRUE(harness.Start());
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 900);
        ASSERT_TRUE(TakeOpenedPlan(document, dive));
    }
    void TearDown() override
    {
        // The harness exits before the printer is uninstalled, so nothing in the app refers to the
        // fixture's printer member after the fixture is gone.
        harness.Exit();
        SetReportPrinter(nullptr);
    }

    CDuvraDoc& Doc() { return document->GetDoc(); }

    // Returns the worksheet views in the document's own order.
    std::vector<CWorkBookView*> WorkBookViews()
    {
        std::vector<CWorkBookView*> views;
        for (wxView* view : document->GetViewsVector())
            if (auto* workbook = dynamic_cast<CWorkBookView*>(view))
                views.push_back(workbook);
        return views;
    }

    CWorkBookView* ProfileWorksheet()
    {
        // The last worksheet view in the list is taken as the one the command just made; the
        // result is nullptr if there is none.
        ChooseCommand(*dive, ID_PROFILE_WORKSHEET);
        const std::vector<CWorkBookView*> views = WorkBookViews();
        return views.empty() ? nullptr : views.back();
    }

    static wxFrame* FrameOf(CWorkBookView* view) { return dynamic_cast<wxFrame*>(view->GetFrame()); }

    FileRead SaveAs(CWorkBookView* view, const std::string& name)
    {
        const fs::path file = harness.home / "DIVES" / name;
        // The save dialog's answer is scripted before the command is sent, because the command
        // asks for the name while it runs.
        harness.ui.AnswerSaveFile(file.string());
        SendCommand(FrameOf(view), ID_FILE_SAVE_AS);
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        return ReadBack(file);
    }

    // The levels of the plan, each with the row of the sheet it is on.
    void ExpectALevelPerRow(const std::map<std::string, std::string>& cells)
    {
        // One CRunColumn is fed every level in order, so each entry's run builds on the levels
        // before it. Expected values pass through the sheet's formats: depth to whole units, time
        // and run to one decimal. A 2.46-minute time is expected as 2.5. Rows start at 13.
        CRunColumn column(Doc());
        int row = 13;
        int levels = 0;
        for (const CDescentData* level : Doc().m_Levels) {
            const CRunColumnEntry entry = column.Next(*level);
            const std::string r = std::to_string(row++);
            SCOPED_TRACE("row " + r);
            ++levels;
            EXPECT_EQ(Number(cells, "A" + r), std::stod(FormatMessageText("%.0f", {CLength(level->m_Depth).GetValueIn(1)})));
            EXPECT_EQ(Number(cells, "D" + r), std::stod(FormatMessageText("%.1f", {entry.m_dTime})));
            EXPECT_EQ(Number(cells, "E" + r), std::stod(FormatMessageText("%.1f", {entry.m_dRun})));
        }
        // The plan was written with five levels, so at least that many rows must be checked.
        EXPECT_GE(levels, 5);
    }

    CAppHarness harness;
    CRecordingPrinter printer;
    CDuvraDocument* document = nullptr;
    wxFrame* dive = nullptr;
};

}  // namespace

TEST_F(WorkBookWindow, TheProfileWorksheetIsPaintedSavedPreviewedAndPrinted)
{
    CWorkBookView* view = ProfileWorksheet();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->HasSheet());
    EXPECT_EQ(view->GetBuilder()->GetWorksheetKind(), 13);
    const CWorksheet& sheet = view->GetBuilder()->GetWorksheet();
    EXPECT_EQ(sheet.Name(), "Dive Profile Worksheet");
    EXPECT_TRUE(harness.ui.Messages().empty());
    wxFrame* frame = FrameOf(view);
    ASSERT_NE(frame, nullptr);
    // With a sheet present, every sheet command must be enabled.
    for (int id : {ID_FILE_SAVE_AS, ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PAGE_SETUP})
        EXPECT_TRUE(IsEnabled(frame, id)) << id;
    wxMenuItem* print = frame->GetMenuBar()->FindItem(ToCommandWindowId(ID_FILE_PRINT));
    ASSERT_NE(print, nullptr);
    // The label's text after the tab is the shortcut.
    EXPECT_EQ(print->GetItemLabel().AfterFirst('\t'), "Ctrl+P");

    // The frame paints the sheet: grey headings along the top and left, the
    // title's blue initials and black text on white in the cells.
    frame->Maximize();
    wxWindow* window = view->GetSheetWindow();
    ASSERT_NE(window, nullptr);
    const wxImage shown = Grab(window);
    fs::create_directories(ShotFolder());
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    shown.SaveFile((ShotFolder() / "workbook-window.png").string(), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(shown.IsOk());
    // Pixel (2, 2) lies in the heading corner, which must be the heading grey.
    EXPECT_EQ(wxColour(shown.GetRed(2, 2), shown.GetGreen(2, 2), shown.GetBlue(2, 2)), wxColour(240, 240, 240));
    int blue = 0, dark = 0;
    // The scan starts at y 30 and x 60, past the headings, and stops at y 400. It counts strongly
    // blue pixels and near-black pixels.
    for (int y = 30; y < std::min(shown.GetHeight(), 400); ++y)
        for (int x = 60; x < shown.GetWidth(); ++x) {
            const int r = shown.GetRed(x, y), g = shown.GetGreen(x, y), b = shown.GetBlue(x, y);
            blue += b > 150 && r < 100 && g < 100;
            dark += r < 80 && g < 80 && b < 80;
        }
    EXPECT_GT(blue, 20) << "the title's blue letters";
    EXPECT_GT(dark, 500) << "the cells' text";

    // Saved and read back: a row per level with depth, time and run, and
    // the plan's gas required under thirds.
    const FileRead read = SaveAs(view, "trimix.xlsx");
    // ModelFacts describes the sheet in memory, and ExpectSameFacts compares it with what the
    // spreadsheet library read back from the file.
    ExpectSameFacts(ModelFacts(sheet), read);
    const std::map<std::string, std::string> cells = FileCells(read);
    ExpectALevelPerRow(cells);
    CPlanItem item;
    // The profile table is built from the same plan, giving the required supply the sheet should
    // show.
    BuildProfileTable(Doc(), item, true);
    const auto label = std::find_if(cells.begin(), cells.end(),
                                    [](const auto& cell) { return cell.second == "Total Gas Required"; });
    ASSERT_NE(label, cells.end());
    // The value sits two columns right of its label, so a label at B40 gives D40. Only the first
    // character is shifted, which holds for single-letter columns.
    const std::string valueCell = std::string(1, static_cast<char>(label->first[0] + 2)) + label->first.substr(1);
    EXPECT_EQ(cells.at(valueCell), FormatMessageText("%0.2f (L)", {item.m_dRequiredSupply}));
    // The last scripted UI call is the save dialog, which proposes a name made from the plan and
    // the sheet, in the plan's folder.
    const FilePrompt& prompt = harness.ui.Calls().back().prompt;
    EXPECT_EQ(prompt.initialName, "trimix - Dive Profile Worksheet.xlsx");
    EXPECT_EQ(prompt.initialFolder, (harness.home / "DIVES").string());
    ASSERT_FALSE(prompt.filters.empty());
    EXPECT_EQ(prompt.filters[0].pattern, "*.xlsx") << "the sheet is saved, not the plan";

    // The preview's first page shows the cells that page holds: the page
    // drawn into an SVG file, whose text elements are read back.
    wxPrintPreview* preview = view->PrintPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->RenderPage(1));
    auto* pages = dynamic_cast<CSheetPrintout*>(preview->GetPrintout());
    ASSERT_NE(pages, nullptr);
    const std::string text = PageText(*pages, 1, ShotFolder() / "workbook-page1.svg");
    // The printout's plan gives the cells page 1 holds. The expected text is the display text of
    // every stored cell in that area.
    const std::optional<CSheetPrintPlan> plan = pages->MakePlan();
    ASSERT_TRUE(plan);
    const CSheetArea first = plan->GetPage(1).cells;
    EXPECT_EQ(first.firstRow, 1);
    EXPECT_GT(first.lastRow, 13) << "the profile table starts on the first page";
    std::string expected;
    for (const auto& [address, cell] : sheet.StoredCells())
        if (first.Contains(address))
            expected += sheet.DisplayText(address);
    EXPECT_EQ(Letters(text), Letters(expected)) << text;
    // The preview frame is closed before printing, so no preview is left open.
    preview->GetFrame()->Close(true);

    // Ctrl+P prints every page of the sheet, landscape until set otherwise.
    SendCommand(frame, ID_FILE_PRINT);
    // Ctrl+P shows the print dialog, so prompt is true. The print-direct command later in the
    // portrait test passes false.
    EXPECT_EQ(printer.prompts, std::vector<bool>{true});
    EXPECT_EQ(printer.orientations, std::vector<wxPrintOrientation>{wxLANDSCAPE});
    EXPECT_GE(printer.pages, 1);
    EXPECT_TRUE(harness.ui.Messages().empty());
}

TEST_F(WorkBookWindow, AChangedPlanShowsInEveryWorksheetWindow)
{
    CWorkBookView* first = ProfileWorksheet();
    ASSERT_NE(first, nullptr);
    ExpectALevelPerRow(FileCells(SaveAs(first, "before.xlsx")));

    // The second dive stays longer.
    std::vector<CDescentData*> user;
    // Only user levels deeper than 39 m qualify, so the 45 m and 40 m levels are picked, in plan
    // order. The second is the second dive's bottom.
    for (CDescentData* level : Doc().m_Levels)
        if (level->m_wKind == kLevelUser && CLength(level->m_Depth).GetValueIn(1) > 39.0)
            user.push_back(level);
    ASSERT_EQ(user.size(), 2u);
    user[1]->m_dStayTime = 25.0;
    // Recalculate rebuilds the plan's derived levels before the sheets are compared.
    Doc().Recalculate();

    CWorkBookView* second = ProfileWorksheet();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    // The first window, opened before the change, must now hold the same facts as one made after
    // it.
    EXPECT_EQ(ModelFacts(first->GetBuilder()->GetWorksheet()), ModelFacts(second->GetBuilder()->GetWorksheet()));
    const std::map<std::string, std::string> cells = FileCells(SaveAs(first, "after.xlsx"));
    ExpectALevelPerRow(cells);
    bool found = false;
    for (const auto& [name, value] : cells)
        found = found || (name[0] == 'D' && Number(cells, name) == 25.0);
    EXPECT_TRUE(found) << "the longer stay";
    EXPECT_TRUE(harness.ui.Messages().empty());
}

// Page Setup is the program's own dialog: portrait and fitted, written to
// the file and used for printing.
TEST_F(WorkBookWindow, PortraitPageSetupGivesAPortraitFileAndPrint)
{
    CWorkBookView* view = ProfileWorksheet();
    ASSERT_NE(view, nullptr);
    // The scripted handler selects portrait and only checks that fit-to-width is already on,
    // leaving it as it is.
    harness.dialogs.On(CSheetPageSetupDlg::kName, [](wxDialog& dlg) {
        auto* portrait = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(kIdcSheetPortrait)));
        auto* fit = dynamic_cast<wxCheckBox*>(dlg.FindWindow(ToWindowId(kIdcSheetFitToWidth)));
        EXPECT_NE(portrait, nullptr);
        EXPECT_NE(fit, nullptr);
        if (portrait)
            portrait->SetValue(true);
        if (fit) {
            EXPECT_TRUE(fit->GetValue()) << "fitted by default";
        }
        return wxID_OK;
    });
    SendCommand(FrameOf(view), ID_FILE_PAGE_SETUP);
    EXPECT_EQ(harness.dialogs.Asked().back(), CSheetPageSetupDlg::kName);
    const CSheetPageSetup setup = view->GetBuilder()->GetWorksheet().PageSetup();
    EXPECT_FALSE(setup.landscape);
    EXPECT_TRUE(setup.fitToPageWidth);

    const FileRead read = SaveAs(view, "portrait.xlsx");
    // The saved file must carry the orientation and the fit settings read back as these lines.
    EXPECT_NE(std::find(read.lines.begin(), read.lines.end(), "orientation portrait"), read.lines.end());
    EXPECT_NE(std::find(read.lines.begin(), read.lines.end(), "fit 1 0"), read.lines.end());
    // Direct printing skips the print dialog but uses the page setup's orientation.
    SendCommand(FrameOf(view), ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(printer.orientations, std::vector<wxPrintOrientation>{wxPORTRAIT});
    EXPECT_EQ(printer.prompts, std::vector<bool>{false});

    // Cancel keeps what was set.
    harness.dialogs.Answer(CSheetPageSetupDlg::kName, wxID_CANCEL);
    SendCommand(FrameOf(view), ID_FILE_PAGE_SETUP);
    EXPECT_EQ(view->GetBuilder()->GetWorksheet().PageSetup(), setup);
}

// Before a sheet exists the sheet's commands are greyed and do nothing; a
// save that fails says so and leaves the old file.
TEST_F(WorkBookWindow, NoSheetNoCommandsAndAFailedSaveKeepsTheOldFile)
{
    // Opening a workbook frame directly makes a view with no sheet yet.
    ASSERT_TRUE(wxGetApp().OpenWorkBookFrame(Doc()));
    std::vector<CWorkBookView*> views = WorkBookViews();
    ASSERT_EQ(views.size(), 1u);
    CWorkBookView* empty = views[0];
    EXPECT_FALSE(empty->HasSheet());
    wxFrame* frame = FrameOf(empty);
    // Each command is also sent, and the counts below prove that none of them opened a save
    // dialog, showed a message, printed or opened page setup.
    for (int id : {ID_FILE_SAVE_AS, ID_FILE_PRINT, ID_FILE_PRINT_DIRECT, ID_FILE_PRINT_PREVIEW, ID_FILE_PAGE_SETUP}) {
        EXPECT_FALSE(IsEnabled(frame, id)) << id;
        SendCommand(frame, id);
    }
    EXPECT_EQ(std::count_if(harness.ui.Calls().begin(), harness.ui.Calls().end(),
                            [](const auto& call) { return call.kind == CScriptedUserInterface::Call::SaveFile; }),
              0);
    EXPECT_TRUE(harness.ui.Messages().empty());
    EXPECT_TRUE(printer.prompts.empty());
    EXPECT_EQ(std::count(harness.dialogs.Asked().begin(), harness.dialogs.Asked().end(), CSheetPageSetupDlg::kName), 0);

    // The hint reaches the empty window too: it is a worksheet window.
    CWorkBookView* view = ProfileWorksheet();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(empty->HasSheet());
    const fs::path old = harness.home / "DIVES" / "old.xlsx";
    SaveAs(view, "old.xlsx");
    const auto size = fs::file_size(old);
    // A directory with the target's name makes the write fail. The error message appears, and the
    // size of the earlier file must stay unchanged.
    fs::create_directories(harness.home / "folder.xlsx");
    harness.ui.AnswerSaveFile((harness.home / "folder.xlsx").string());
    SendCommand(FrameOf(view), ID_FILE_SAVE_AS);
    EXPECT_EQ(harness.ui.Messages(), std::vector<std::string>{"Error writing file."});
    EXPECT_EQ(fs::file_size(old), size);
}

// Pictures to look at (DUVRA_SHOT_DIR, else /tmp/duvra-shots): the worksheet
// window scrolled down, its print preview and its Page Setup dialog.
TEST_F(WorkBookWindow, DISABLED_Screenshots)
{
    // Captures the whole screen with ImageMagick's import after letting painting settle, so it
    // needs a display and that tool. The test is disabled and runs only when asked for.
    const auto shoot = [](const std::string& name) {
        Settle(600);
        fs::create_directories(ShotFolder());
        const std::string command = "import -window root " + (ShotFolder() / (name + ".png")).string();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    };
    CWorkBookView* view = ProfileWorksheet();
    ASSERT_NE(view, nullptr);
    FrameOf(view)->Maximize();
    view->GetSheetWindow()->Scroll(0, 12);
    shoot("workbook-scrolled");
    // The page setup dialog is shown long enough to capture, then cancelled, so the settings stay
    // unchanged.
    harness.dialogs.On(CSheetPageSetupDlg::kName, [&](wxDialog& dlg) {
        dlg.Show();
        shoot("workbook-page-setup");
        dlg.Hide();
        return wxID_CANCEL;
    });
    SendCommand(FrameOf(view), ID_FILE_PAGE_SETUP);
    wxPrintPreview* preview = view->PrintPreview();
    ASSERT_NE(preview, nullptr);
    shoot("workbook-preview");
    preview->GetFrame()->Close(true);
    Settle(100);
}

// The warning on row 3 runs across a merged block of small italic text,
// wrapped as the paper has it. The screen rounds the small font's letters
// wider than the layout measured them; the window still shows every line
// whole: no letter is cut at the block's right edge.
TEST_F(WorkBookWindow, TheWarningRowShowsEveryLineWhole)
{
    CWorkBookView* view = ProfileWorksheet();
    ASSERT_NE(view, nullptr);
    const CWorksheet& sheet = view->GetBuilder()->GetWorksheet();
    // Row 3, column 1 must start a merged block that covers that one row.
    const std::optional<CSheetArea> warning = sheet.MergedAreaAt({3, 1});
    ASSERT_TRUE(warning.has_value());
    ASSERT_EQ(warning->firstRow, 3);
    ASSERT_EQ(warning->lastRow, 3);
    ASSERT_NE(sheet.DisplayText({3, 1}).find("I won't be injured or killed."), std::string::npos);

    FrameOf(view)->Maximize();
    auto* window = dynamic_cast<CTwipsWindow*>(view->GetSheetWindow());
    ASSERT_NE(window, nullptr);
    // Scrolling past the end stops at the rightmost position; the vertical position stays 0, so
    // row edges need no scroll offset.
    window->Scroll(window->GetVirtualSize().x, 0);  // as far right as it goes
    const wxImage shown = Grab(window);
    ASSERT_TRUE(shown.IsOk());

    // Where the window paints the block, as it lays the sheet out.
    const CSheetLayout layout(sheet, *GetReportMeasure(), SheetTwipsStyle(true));
    int unitX = 0, unitY = 0, startX = 0, startY = 0;
    window->GetScrollPixelsPerUnit(&unitX, &unitY);
    window->GetViewStart(&startX, &startY);
    // The view start is in scroll units; times pixels per unit it gives pixels, which Twips
    // converts to the layout's units before subtracting.
    const int scrolled = window->Twips(startX * unitX);
    const int left = window->Pixels(layout.HeadingWidth() + layout.ColumnLeft(warning->firstColumn) - scrolled);
    // The right edge is the left of the column after the block's last one.
    const int right = window->Pixels(layout.HeadingWidth() + layout.ColumnLeft(warning->lastColumn + 1) - scrolled);
    const int top = window->Pixels(layout.HeadingHeight() + layout.RowTop(3));
    const int bottom = window->Pixels(layout.HeadingHeight() + layout.RowTop(4));
    ASSERT_GT(right, 0);
    ASSERT_LT(right, shown.GetWidth()) << "the block's right edge is in view";

    // The rightmost ink of the text, gridlines being lighter.
    int rightmost = -1;
    // One pixel at the top and bottom of the row is skipped. Ink is any pixel whose strongest
    // channel is below 160, which the lighter gridlines do not reach.
    for (int y = top + 1; y < bottom - 1; ++y)
        for (int x = std::max(0, left); x < right; ++x)
            if (std::max({shown.GetRed(x, y), shown.GetGreen(x, y), shown.GetBlue(x, y)}) < 160)
                rightmost = std::max(rightmost, x);
    if (const char* folder = std::getenv("DUVRA_SHOT_DIR")) {
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        shown.SaveFile((fs::path(folder) / "workbook-warning-row.png").string(), wxBITMAP_TYPE_PNG);
    }
    // With the block from x 100 to x 500, the ink must pass x 300 and stop before x 497, leaving
    // at least 3 pixels clear of the edge.
    EXPECT_GT(rightmost, right - (right - std::max(0, left)) / 2) << "the warning's first line runs most of the way";
    EXPECT_LT(rightmost, right - 3) << "a letter cut at the block's edge, " << right;
}
