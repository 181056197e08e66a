/*
 * Builds worksheets through the sheet model, writes them to .xlsx files, and reads each file back
 * through the Python script named by DUVRA_XLSX_READER. The test then compares the script's lines
 * with lines derived from the model. ModelFacts renders the model in the script's line format, and
 * ReadBack runs the script and collects its output. ExpectSameFacts reports each line that one
 * side holds and the other lacks. The XlsxFile fixture gives each test a fresh temporary folder
 * and removes it afterwards. The tests cover a sheet using many properties under two page setups,
 * text with bad bytes and an over-long value, and saves that must fail without touching existing
 * files.
 */
#include "workbook/sheet_range.h"
#include "workbook/sheet_text.h"
#include "workbook/worksheet.h"
#include "workbook/xlsx_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What the model says the file must hold, in the form read_xlsx.py prints
// what a file does hold.
std::string Number(double x)
{
    // "%.17g" gives enough significant digits that distinct doubles print differently, and it
    // drops trailing zeros: 95 prints as "95" and 0.1 as "0.10000000000000001".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

// Prints the low byte first, turning the stored BGR value into RRGGBB text: 0xC80000 gives
// "0000C8". Automatic colours print as "auto" whatever their value.
std::string Hex(const CSheetColour& colour)
{
    if (colour.IsAutomatic())
        return "auto";
    const std::uint32_t bgr = colour.Rgb();
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    return buffer;
}

// Face, size, one flag each for bold and italic ('-' when off), then the colour, e.g. "Arial 10b-
// 0000C8" as in the D11 expectation below.
std::string FontText(const CSheetFont& font)
{
    return std::string(kSheetFontFace) + " " + Number(font.size) + (font.bold ? "b" : "-") + (font.italic ? "i" : "-") +
           " " + Hex(font.colour);
}

// Every style other than Thin and Medium prints as "none".
std::string Line(ESheetLine line)
{
    return line == ESheetLine::Thin ? "thin" : line == ESheetLine::Medium ? "medium" : "none";
}

// Escapes the characters that would split or blur a fact across output lines; doubling the
// backslash keeps a literal backslash followed by n apart from an escaped newline.
std::string OneLine(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Below one character the width scales by 12 with no padding: 0.5 gives 6. From one upwards it is
// 7 per character plus 5: 3.5 gives 25 + 5 = 30, and 20 gives 140 + 5 = 145.
int Pixels(double width)
{
    // A column's width in characters of a 7-pixel digit, with its padding.
    return width < 1.0 ? static_cast<int>(width * 12 + 0.5) : static_cast<int>(width * 7 + 0.5) + 5;
}

// One line per fact, in the reader's wording; the final sort only fixes an order, since the
// comparison works on multisets.
std::vector<std::string> ModelFacts(const CWorksheet& sheet)
{
    std::vector<std::string> lines;
    lines.push_back("name " + OneLine(sheet.Name()));
    lines.push_back(std::string("orientation ") + (sheet.PageSetup().landscape ? "landscape" : "portrait"));
    lines.push_back(std::string("fit ") + (sheet.PageSetup().fitToPageWidth ? "1 0" : "none"));
    for (const CSheetArea& area : sheet.MergedAreas())
        lines.push_back("merge " + SheetCellName(area.TopLeft()) + ":" + SheetCellName({area.lastRow, area.lastColumn}));
    // Columns 1 to 40 are checked one by one, then pass 41 checks the sheet's last column instead,
    // so a width set for all columns is seen at both ends.
    for (int column = 1; column <= 41; ++column) {
        const int c = column == 41 ? kSheetColumns : column;
        lines.push_back("width " + SheetColumnName(c) + " " + std::to_string(Pixels(sheet.ColumnWidth(c))));
    }
    // No default-height line exists when the sheet has no default height.
    if (sheet.DefaultRowHeight())
        lines.push_back("default height " + Number(*sheet.DefaultRowHeight()));
    for (const auto& [row, height] : sheet.RowHeights())
        lines.push_back("height " + std::to_string(row) + " " + Number(height));

    // Shared by the untouched line and every cell line: an empty number format reads as General,
    // an automatic fill as none, and borders go left, top, bottom, right.
    const auto describe = [](const CSheetFormat& f) {
        std::string text = "format=" + (f.numberFormat.empty() ? std::string("General") : f.numberFormat);
        text += " fill=" + (f.fill.IsAutomatic() ? std::string("none") : Hex(f.fill));
        text += " borders=" + Line(f.Border(ESheetEdge::Left)) + "," + Line(f.Border(ESheetEdge::Top)) + "," +
                Line(f.Border(ESheetEdge::Bottom)) + "," + Line(f.Border(ESheetEdge::Right));
        // Only Left and Top are told apart; any other alignment is reported as general or bottom.
        text += std::string(" align=") + (f.horizontal == ESheetHorizontal::Left ? "left" : "general") + "," +
                (f.vertical == ESheetVertical::Top ? "top" : "bottom");
        text += std::string(" wrap=") + (f.wrap ? "1" : "0");
        return text;
    };
    // The default format stands for cells that were never stored.
    lines.push_back("untouched " + describe(sheet.DefaultFormat()) + " font=" + FontText(sheet.DefaultFormat().font));

    // Text cells report their fonts through run lines instead of a font field; number and empty
    // cells carry font= on the cell line itself.
    for (const auto& [address, cell] : sheet.StoredCells()) {
        const CSheetFormat& f = cell.Format();
        const std::string ref = SheetCellName(address);
        std::string text = "cell " + ref + " ";
        text += cell.Kind() == ESheetValue::Number ? "number " + Number(cell.Number())
                : cell.Kind() == ESheetValue::Text ? "text"
                                                   : "empty";
        text += " " + describe(f);
        if (cell.Kind() != ESheetValue::Text)
            text += " font=" + FontText(f.font);
        lines.push_back(text);
        // Runs are numbered from 0 in TextRuns order; non-text cells loop over an empty vector and
        // so add no run lines.
        int i = 0;
        for (const CSheetTextRun& run : cell.Kind() == ESheetValue::Text ? sheet.TextRuns(address)
                                                                         : std::vector<CSheetTextRun>())
            lines.push_back("run " + ref + " " + std::to_string(i++) + " " + FontText(run.font) + " |" +
                            OneLine(run.text) + "|");
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

// status stays -1 when the pipe can't be opened, so ExpectSameFacts fails on it like on any reader
// error.
struct FileRead {
    int status = -1;
    std::vector<std::string> lines;
};

FileRead ReadBack(const fs::path& file)
{
    // Both paths go inside single quotes for the shell, and stderr is folded into stdout so the
    // reader's own error text lands in the lines printed on failure.
    const std::string command =
        std::string("/usr/bin/python3 '") + DUVRA_XLSX_READER + "' '" + file.string() + "' 2>&1";
    FileRead read;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return read;
    std::string out;
    char buffer[4096];
    // Reads until fread returns 0, at end of output or on a read error.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    // pclose gives the wait status, which is 0 only when the reader exited normally with code 0.
    read.status = ::pclose(pipe);
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);)
        read.lines.push_back(line);
    return read;
}

// Lines in one list and not the other, so a failure names the facts that
// differ rather than two screens of text.
void ExpectSameFacts(const std::vector<std::string>& model, const FileRead& file)
{
    // On a reader failure the comparison stops and all its output is printed, since those lines
    // aren't facts.
    ASSERT_EQ(file.status, 0) << "the reader failed:\n" << [&] {
        std::string all;
        for (const std::string& line : file.lines)
            all += line + "\n";
        return all;
    }();
    // Multisets keep duplicates, so a fact held twice on one side and once on the other still
    // shows up; set_difference also needs the sorted order they give.
    const std::multiset<std::string> expected(model.begin(), model.end());
    const std::multiset<std::string> found(file.lines.begin(), file.lines.end());
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    std::set_difference(expected.begin(), expected.end(), found.begin(), found.end(), std::back_inserter(missing));
    std::set_difference(found.begin(), found.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    for (const std::string& line : missing)
        ADD_FAILURE() << "the file lacks: " << line;
    for (const std::string& line : extra)
        ADD_FAILURE() << "the file also holds: " << line;
}

std::vector<char> Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class XlsxFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the XXXXXX in the buffer and creates that folder, so the edited pattern
        // becomes the test's folder name.
        std::string pattern = (fs::temp_directory_path() / "duvra-xlsx-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern;
    }
    void TearDown() override
    {
        std::error_code ignored;
        // Write permission goes back on the locked folder first, since entries of a folder without
        // it can't be removed; errors are ignored because only one test makes that folder.
        fs::permissions(m_dir / "locked", fs::perms::owner_all, ignored);
        fs::remove_all(m_dir, ignored);
    }

    fs::path m_dir;
};

// A sheet that uses every property the file carries.
void FillSheet(CWorksheet& sheet)
{
    sheet.SetName("Dive Profile Worksheet");
    const CSheetRange a1 = sheet.Range("A1");

    const CSheetRange title = a1;
    title.Font().SetBold(true);
    title.Font().SetSize(20);
    title.SetValue("DUVRA-2000, Advanced Dive Planning Software");
    // Positions count from 1: the first run covers characters 1 to 10, each later run one
    // character.
    for (const auto& [start, length] : {std::pair{1, 10}, {13, 1}, {22, 1}, {27, 1}, {36, 1}})
        title.Characters(start, length).Font().SetColorIndex(kSheetBlue);

    // Two rows below A1 and 19 columns wide, so the merge covers A3:S3.
    const CSheetRange disclaimer = a1.Offset(2, 0).Resize(1, 19);
    disclaimer.Merge();
    disclaimer.SetRowHeight(20);
    disclaimer.SetVerticalAlignment(ESheetVertical::Top);
    disclaimer.SetWrapText(true);
    disclaimer.Font().SetSize(7);
    disclaimer.Font().SetItalic(true);
    disclaimer.SetValue("ATTENTION: The fact that this table was generated by DUVRA does not guarantee freedom");
    disclaimer.Characters(1, 10).Font().SetItalic(false);
    disclaimer.Borders(ESheetEdge::Right).SetLineStyle(ESheetLineStyle::Continuous);

    const CSheetRange altitude = a1.Offset(3, 0).Resize(1, 4);
    altitude.Merge();
    altitude.SetValue("Surface Altitude, 0 m\xC3\xA8tres");
    altitude.Characters(19, 8).Font().SetBold(true);
    altitude.Characters(19, 8).Font().SetColorIndex(kSheetRed);

    const CSheetRange table = a1.Offset(9, 0);
    // Values go in as strings; the D11 expectation below shows "95.0" read back as the number 95
    // with format 0.0, so the model decides which strings become numbers and in what format.
    const char* values[] = {"20.0", "18", "1.55", "95.0", "5.50%", "25<<", "=1+1", "1e5", "nan", "-0.0"};
    for (int c = 0; c < 10; ++c)
        table.Offset(1, c).SetValue(values[c]);
    table.Offset(1, 2).Font().SetColorIndex(kSheetRed);
    table.Offset(1, 3).Font().SetBold(true);
    // SetColor takes a BGR value, so this reads back as RGB 0000C8, as checked on D11.
    table.Offset(1, 3).Font().SetColor(0xC80000);
    table.Offset(2, 0).Resize(1, 10).Interior().SetColorIndex(kSheetGrey);
    table.Offset(2, 0).SetValue("Surface");
    table.Offset(2, 0).Font().SetColorIndex(kSheetGreen);
    table.Offset(2, 1).SetValue("DECO");
    table.Offset(2, 1).Characters(1, 4).Font().SetBold(true);  // one font for the whole text
    table.Resize(3, 10).Borders(ESheetEdge::Top).SetLineStyle(ESheetLineStyle::Continuous);
    table.Resize(3, 10).Borders(ESheetEdge::Bottom).SetWeight(ESheetBorderWeight::Medium);
    table.Resize(3, 1).CellBorders(ESheetEdge::Left).SetLineStyle(ESheetLineStyle::Continuous);
    table.Offset(0, 9).Resize(3, 1).CellBorders(ESheetEdge::Right).SetLineStyle(ESheetLineStyle::Continuous);

    // Texts a spreadsheet could misread: an escape look-alike, line breaks.
    table.Offset(4, 0).SetValue("_x0041_ stays\ttabbed\nand\r\nbroken");

    sheet.Cells().SetHorizontalAlignment(ESheetHorizontal::Left);
    // Dereferencing ColumnWidth() relies on all columns still sharing one width here, before M and
    // N:O get their own widths.
    sheet.Cells().SetColumnWidth(*sheet.Cells().ColumnWidth() * 0.8);
    sheet.Range("M1").SetColumnWidth(20);
    sheet.Range("N1:O1").SetColumnWidth(3.5);
}

TEST_F(XlsxFile, HoldsEveryPropertyOfTheModel)
{
    struct Setup {
        const char* what;
        CSheetPageSetup page;
    };
    // Only the page setup differs between the passes, so each of landscape and fit-to-width is
    // written both on and off.
    for (const Setup& setup : {Setup{"landscape, fitted", {true, true}}, Setup{"portrait, not fitted", {false, false}}}) {
        SCOPED_TRACE(setup.what);
        CWorksheet sheet;
        FillSheet(sheet);
        sheet.SetPageSetup(setup.page);
        // Both passes write the same path, so the second pass also saves over an existing file.
        const fs::path file = m_dir / "sheet.xlsx";
        ASSERT_EQ(WriteWorksheetFile(sheet, file.string()), StoredFileWrite::Written);

        const FileRead read = ReadBack(file);
        ExpectSameFacts(ModelFacts(sheet), read);
        // Colours swap their bytes on the way: BGR 0xC80000 is RGB 0000C8.
        EXPECT_NE(std::find(read.lines.begin(), read.lines.end(),
                            "cell D11 number 95 format=0.0 fill=none borders=none,none,none,none "
                            "align=left,bottom wrap=0 font=Arial 10b- 0000C8"),
                  read.lines.end());
    }
}

TEST_F(XlsxFile, BrokenTextStillMakesAFileThatOpens)
{
    CWorksheet sheet;
    sheet.SetName("Dive \xFF");
    // The explicit lengths keep the embedded NUL: 15 bytes from the first literal and 5 from the
    // second, which starts with \0.
    const std::string title = std::string("Profile: caf\xE9\x01\x7F", 15) + std::string("\0.DPD", 5);
    sheet.Range("A2").SetValue("   This Long table printed for: %s on %n   " + title);
    // Longer than kSheetTextMax; the last check expects the stored text cut to exactly that
    // length.
    sheet.Range("A3").SetValue(std::string(40000, 'x'));
    const fs::path file = m_dir / "broken.xlsx";
    ASSERT_EQ(WriteWorksheetFile(sheet, file.string()), StoredFileWrite::Written);

    const FileRead read = ReadBack(file);
    ExpectSameFacts(ModelFacts(sheet), read);
    // These two checks look at the model itself after SetName and SetValue, not at what the file
    // read back.
    EXPECT_EQ(sheet.Name(), "Dive \xEF\xBF\xBD");
    EXPECT_EQ(sheet.DisplayText({3, 1}).size(), kSheetTextMax);
}

TEST_F(XlsxFile, AFailedSaveLeavesTheOldFile)
{
    const std::vector<char> old(100, 'o');
    fs::create_directories(m_dir / "locked");
    fs::create_directories(m_dir / "folder.xlsx");
    std::ofstream(m_dir / "locked" / "plan.xlsx", std::ios::binary).write(old.data(), old.size());
    // Read and execute only: the file inside stays readable, but nothing there can be created or
    // replaced.
    fs::permissions(m_dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    // The super-user writes into any folder whatever its mode; procfs makes
    // no new files for anyone.
    const bool modeBinds = ::access((m_dir / "locked").c_str(), W_OK) != 0;
    // When the folder's mode doesn't stop this process from writing, a path under /proc/self is
    // the unwritable target instead.
    const fs::path unwritable = modeBinds ? m_dir / "locked" / "plan.xlsx" : fs::path("/proc/self/plan.xlsx");

    CWorksheet sheet;
    FillSheet(sheet);
    // Three saves that must fail: an unwritable place, a path that is a folder, and a file whose
    // parent folder doesn't exist.
    for (const fs::path& target : {unwritable, m_dir / "folder.xlsx", m_dir / "nowhere" / "plan.xlsx"}) {
        SCOPED_TRACE(target.string());
        EXPECT_NE(WriteWorksheetFile(sheet, target.string()), StoredFileWrite::Written);
    }
    EXPECT_EQ(Bytes(m_dir / "locked" / "plan.xlsx"), old);
    EXPECT_TRUE(fs::is_directory(m_dir / "folder.xlsx"));
    EXPECT_TRUE(fs::is_empty(m_dir / "folder.xlsx"));
    // Only the locked folder and folder.xlsx may remain; a leftover temporary file or a created
    // nowhere folder would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 2) << "no temporary file is left";

    // Over an existing file, a save replaces it whole.
    fs::permissions(m_dir / "locked", fs::perms::owner_all);
    // With write access back the save must succeed, and the file read back must match the model in
    // full, so none of the 100 old bytes survive.
    ASSERT_EQ(WriteWorksheetFile(sheet, (m_dir / "locked" / "plan.xlsx").string()), StoredFileWrite::Written);
    ExpectSameFacts(ModelFacts(sheet), ReadBack(m_dir / "locked" / "plan.xlsx"));
}

}  // namespace
