/*
 * Prints text pages through CTextPrintout onto an in-memory bitmap the size of an A4 sheet and
 * counts the sheets that come out. PrintedSheets sets the DC, resolutions and page sizes, prepares
 * the printout, prints each counted sheet and checks that no further sheet exists. The test checks
 * that each text page starts a sheet and that long or wide text runs on or wraps.
 */
#include "draw/ui/print_text.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

namespace {

// A printout laid out on an A4 sheet as a 100 dots-per-inch printer has it.
int PrintedSheets(std::vector<std::string> pages)
{
    // 8.27 by 11.69 inches at 100 dots per inch, the same sheet as 210 by 297 mm.
    const wxSize sheet(827, 1169);
    wxBitmap bitmap(sheet);
    wxMemoryDC dc(bitmap);
    CTextPrintout printout("Release", std::move(pages));
    printout.SetDC(&dc);
    printout.SetPPIScreen(96, 96);
    printout.SetPPIPrinter(100, 100);
    printout.SetPageSizePixels(sheet.x, sheet.y);
    printout.SetPageSizeMM(210, 297);
    printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), sheet));
    printout.OnPreparePrinting();
    const int count = printout.GetPrintedPageCount();
    for (int page = 1; page <= count; ++page)
        EXPECT_TRUE(printout.OnPrintPage(page)) << page;
    EXPECT_FALSE(printout.HasPage(count + 1));
    printout.SetDC(nullptr);
    return count;
}

}  // namespace

TEST(TextPrintout, EveryTextPageStartsASheetAndLongPagesGoOn)
{
    EXPECT_EQ(PrintedSheets({"Release text"}), 1);
    EXPECT_EQ(PrintedSheets({"", "After an empty page"}), 2) << "an empty page keeps its sheet";

    std::string longPage;
    for (int i = 0; i < 200; ++i)
        longPage += "Line " + std::to_string(i) + "\n";
    const int sheets = PrintedSheets({"First", longPage});
    EXPECT_GE(sheets, 4) << "200 lines do not fit on one or two sheets";

    // One line far wider than the paper is wrapped, not cut.
    std::string wide;
    for (int i = 0; i < 400; ++i)
        wide += "word ";
    EXPECT_EQ(PrintedSheets({wide}), 1);
    std::string wider;
    for (int i = 0; i < 40; ++i)
        wider += wide + "\n";
    // Each wide line wraps into several printed lines, so 40 of them need more sheets than 40
    // empty lines.
    EXPECT_GT(PrintedSheets({wider}), PrintedSheets({std::string(40, '\n')}));
}
