/*
 * Writes a CWorksheet to an .xlsx file through libxlsxwriter, first into a scratch file that is
 * then read back whole and handed to WriteStoredFile for the chosen path. CXlsxBuilder::Write sets
 * the workbook's Normal style, page setup, column widths and row heights, then merged blocks, then
 * every stored cell. It caches one library format per distinct cell format and per run font. Every
 * text passes through XlsxEscapedText, and CScratchFile deletes the scratch file on every return
 * path.
 */
#include "workbook/xlsx_writer.h"

#include <xlsxwriter.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// Larger than any sheet the program writes; a scratch file beyond it means
// something else went wrong.
constexpr std::size_t kFileSizeMax = std::size_t{1} << 30;

// Accepts upper- and lower-case hex digits, for spotting a literal "_xHHHH_" in XlsxEscapedText.
bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

// A text as an .xlsx string carries it: a spreadsheet reads "_xHHHH_" as the
// character it encodes, so a literal one gets its underscore escaped; a
// carriage return travels as such an escape, since XML readers turn a raw one
// into a line feed.
std::string XlsxEscapedText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Needs seven characters from i. For "_x0041_", "_x005F" goes before the underscore
        // itself, giving "_x005F_x0041_", which a reader decodes back to "_x0041_".
        const bool escapeLike = text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && IsHex(text[i + 2]) &&
                                IsHex(text[i + 3]) && IsHex(text[i + 4]) && IsHex(text[i + 5]) && text[i + 6] == '_';
        if (escapeLike)
            out += "_x005F";
        // A carriage return is replaced by its escape, not copied.
        if (text[i] == '\r')
            out += "_x000D_";
        else
            out += text[i];
    }
    return out;
}

lxw_color_t FileColour(const CSheetColour& colour)
{
    const std::uint32_t bgr = colour.Rgb();
    // Swaps the lowest and third bytes: 0x336699 becomes 0x996633.
    const std::uint32_t rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
    // The library reads 0 as "no colour" and has its own name for black.
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;
}

uint8_t FileLine(ESheetLine line)
{
    // Every line other than Thin or Medium, None included, is written as no border.
    switch (line) {
    case ESheetLine::Thin:
        return LXW_BORDER_THIN;
    case ESheetLine::Medium:
        return LXW_BORDER_MEDIUM;
    case ESheetLine::None:
        break;
    }
    return LXW_BORDER_NONE;
}

void SetFont(lxw_format* format, const CSheetFont& font)
{
    // Every font is written in kSheetFontFace; only size, bold, italic and a non-automatic colour
    // vary.
    format_set_font_name(format, kSheetFontFace);
    format_set_font_size(format, font.size);
    if (font.bold)
        format_set_bold(format);
    if (font.italic)
        format_set_italic(format);
    if (!font.colour.IsAutomatic())
        format_set_font_color(format, FileColour(font.colour));
}

// The library's scratch file, removed however the save ends.
class CScratchFile {
public:
    // Creates the file with mkstemp and closes its descriptor, since the library opens the file by
    // name; if that fails the path stays empty, which WriteWorksheetFile treats as a failed write.
    CScratchFile()
    {
        std::error_code error;
        std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        if (error)
            folder = "/tmp";
        std::string pattern = (folder / "duvra-sheet-XXXXXX").string();
        const int fd = ::mkstemp(pattern.data());
        if (fd >= 0) {
            ::close(fd);
            m_path = pattern;
        }
    }
    ~CScratchFile()
    {
        // Only a file this object created is removed.
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    CScratchFile(const CScratchFile&) = delete;
    CScratchFile& operator=(const CScratchFile&) = delete;

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// Used for one Write: it owns the workbook until workbook_close takes it over.
class CXlsxBuilder {
public:
    explicit CXlsxBuilder(const CWorksheet& sheet) : m_sheet(sheet) {}
    ~CXlsxBuilder()
    {
        if (m_workbook)
            lxw_workbook_free(m_workbook);
    }
    CXlsxBuilder(const CXlsxBuilder&) = delete;
    CXlsxBuilder& operator=(const CXlsxBuilder&) = delete;

    bool Write(const std::string& file);

private:
    lxw_format* CellFormat(const CSheetFormat& format);
    lxw_format* RunFormat(const CSheetFont& font);
    bool WriteColumns(lxw_format* defaultFormat);
    bool WriteText(CSheetAddress address, const CSheetCell& cell, lxw_format* format);

    const CWorksheet& m_sheet;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_worksheet = nullptr;
    // Keyed by the whole format, so every cell with the same look shares one library format.
    std::map<CSheetFormat, lxw_format*> m_cellFormats;
    std::map<CSheetFont, lxw_format*> m_runFormats;
};

lxw_format* CXlsxBuilder::CellFormat(const CSheetFormat& format)
{
    const auto found = m_cellFormats.find(format);
    if (found != m_cellFormats.end())
        return found->second;
    lxw_format* f = workbook_add_format(m_workbook);
    SetFont(f, format.font);
    if (!format.fill.IsAutomatic()) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, FileColour(format.fill));
    }
    format_set_left(f, FileLine(format.Border(ESheetEdge::Left)));
    format_set_top(f, FileLine(format.Border(ESheetEdge::Top)));
    format_set_bottom(f, FileLine(format.Border(ESheetEdge::Bottom)));
    format_set_right(f, FileLine(format.Border(ESheetEdge::Right)));
    // Only left and top alignment are written; other values leave the library's default.
    if (format.horizontal == ESheetHorizontal::Left)
        format_set_align(f, LXW_ALIGN_LEFT);
    if (format.vertical == ESheetVertical::Top)
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
    if (format.wrap)
        format_set_text_wrap(f);
    if (!format.numberFormat.empty())
        format_set_num_format(f, format.numberFormat.c_str());
    m_cellFormats.emplace(format, f);
    return f;
}

lxw_format* CXlsxBuilder::RunFormat(const CSheetFont& font)
{
    const auto found = m_runFormats.find(font);
    if (found != m_runFormats.end())
        return found->second;
    lxw_format* f = workbook_add_format(m_workbook);
    SetFont(f, font);
    m_runFormats.emplace(font, f);
    return f;
}

bool CXlsxBuilder::WriteColumns(lxw_format* defaultFormat)
{
    const double defaultWidth = m_sheet.DefaultColumnWidth();
    // When the sheet's default format and width are untouched, the default stretches are not
    // written at all and the own-width columns get no format.
    const bool plainDefault = m_sheet.DefaultFormat() == CSheetFormat() && defaultWidth == kSheetColumnWidth;
    // Column ranges must not overlap in the file, so the default columns are
    // written as the stretches between the columns of their own width.
    int next = 1;
    // Turns the sheet's 1-based columns into the library's 0-based ones; an empty stretch, as
    // between adjacent own-width columns, succeeds without a call.
    const auto stretch = [&](int first, int last, double width) {
        if (first > last)
            return true;
        return worksheet_set_column(m_worksheet, static_cast<lxw_col_t>(first - 1), static_cast<lxw_col_t>(last - 1),
                                    width, plainDefault ? nullptr : defaultFormat) == LXW_NO_ERROR;
    };
    // With own widths at columns 3 and 5 on a non-plain sheet, this writes 1–2 default, 3, 4
    // default, 5, then 6 to kSheetColumns default.
    for (const auto& [column, width] : m_sheet.ColumnWidths()) {
        if (!plainDefault && !stretch(next, column - 1, defaultWidth))
            return false;
        if (!stretch(column, column, width))
            return false;
        next = column + 1;
    }
    return plainDefault || stretch(next, kSheetColumns, defaultWidth);
}

bool CXlsxBuilder::WriteText(CSheetAddress address, const CSheetCell& cell, lxw_format* format)
{
    const auto row = static_cast<lxw_row_t>(address.row - 1);
    const auto column = static_cast<lxw_col_t>(address.column - 1);
    std::vector<CSheetTextRun> runs = m_sheet.TextRuns(address);
    // A text in one font is a plain string in that font (the library takes
    // no rich string of a single piece).
    if (runs.size() == 1) {
        // A single run whose font differs from the cell's font, as when one run change covers the
        // whole text, gets a cell format carrying that font instead.
        if (runs[0].font != cell.Format().font) {
            CSheetFormat shown = cell.Format();
            shown.font = runs[0].font;
            format = CellFormat(shown);
        }
        runs.clear();
    }
    if (runs.empty())
        return worksheet_write_string(m_worksheet, row, column, XlsxEscapedText(cell.Text()).c_str(), format) ==
               LXW_NO_ERROR;

    // Both vectors are reserved first: pieces point into texts, and list points into pieces, so
    // neither may reallocate once pointers are taken.
    std::vector<std::string> texts;
    std::vector<lxw_rich_string_tuple> pieces;
    texts.reserve(runs.size());
    pieces.reserve(runs.size());
    for (const CSheetTextRun& run : runs) {
        texts.push_back(XlsxEscapedText(run.text));
        pieces.push_back({RunFormat(run.font), texts.back().data()});
    }
    std::vector<lxw_rich_string_tuple*> list;
    for (lxw_rich_string_tuple& piece : pieces)
        list.push_back(&piece);
    // The library reads the list up to this null entry.
    list.push_back(nullptr);
    return worksheet_write_rich_string(m_worksheet, row, column, list.data(), format) == LXW_NO_ERROR;
}

bool CXlsxBuilder::Write(const std::string& file)
{
    // The library writes nothing to disk until workbook_close.
    m_workbook = workbook_new(file.c_str());
    if (!m_workbook)
        return false;
    // The workbook's first format is its Normal style: the sheet's own face
    // and size, so empty cells and column widths match the cells written.
    lxw_format* normal = STAILQ_FIRST(m_workbook->formats);
    if (!normal)
        return false;
    format_set_font_name(normal, kSheetFontFace);
    format_set_font_size(normal, kSheetFontSize);

    // The name is passed as stored; SetName already refuses names a spreadsheet would reject.
    m_worksheet = workbook_add_worksheet(m_workbook, m_sheet.Name().c_str());
    if (!m_worksheet)
        return false;

    const CSheetPageSetup& page = m_sheet.PageSetup();
    if (page.landscape)
        worksheet_set_landscape(m_worksheet);
    else
        worksheet_set_portrait(m_worksheet);
    // One page wide, any number of pages tall.
    if (page.fitToPageWidth)
        worksheet_fit_to_pages(m_worksheet, 1, 0);

    // The default format also goes to every default stretch of columns.
    if (!WriteColumns(CellFormat(m_sheet.DefaultFormat())))
        return false;
    if (const auto height = m_sheet.DefaultRowHeight())
        worksheet_set_default_row(m_worksheet, *height, LXW_FALSE);
    for (const auto& [row, height] : m_sheet.RowHeights())
        if (worksheet_set_row(m_worksheet, static_cast<lxw_row_t>(row - 1), height, nullptr) != LXW_NO_ERROR)
            return false;

    // Merged blocks first: the library fills a block's cells as it merges
    // it, and each cell written afterwards replaces that with its own format.
    for (const CSheetArea& area : m_sheet.MergedAreas()) {
        // Merged with an empty string and no format; the stored top-left cell written later
        // supplies the value.
        if (worksheet_merge_range(m_worksheet, static_cast<lxw_row_t>(area.firstRow - 1),
                                  static_cast<lxw_col_t>(area.firstColumn - 1), static_cast<lxw_row_t>(area.lastRow - 1),
                                  static_cast<lxw_col_t>(area.lastColumn - 1), "", nullptr) != LXW_NO_ERROR)
            return false;
    }

    // Empty stored cells are written blank, so their format still reaches the file.
    for (const auto& [address, cell] : m_sheet.StoredCells()) {
        lxw_format* format = CellFormat(cell.Format());
        const auto row = static_cast<lxw_row_t>(address.row - 1);
        const auto column = static_cast<lxw_col_t>(address.column - 1);
        lxw_error result = LXW_NO_ERROR;
        switch (cell.Kind()) {
        case ESheetValue::Number:
            result = worksheet_write_number(m_worksheet, row, column, cell.Number(), format);
            break;
        case ESheetValue::Text:
            if (!WriteText(address, cell, format))
                return false;
            break;
        case ESheetValue::Empty:
            result = worksheet_write_blank(m_worksheet, row, column, format);
            break;
        }
        if (result != LXW_NO_ERROR)
            return false;
    }

    // Detached first so the destructor does not free a workbook that workbook_close has already
    // freed.
    lxw_workbook* workbook = m_workbook;
    m_workbook = nullptr;  // closing frees it, whatever the result
    return workbook_close(workbook) == LXW_NO_ERROR;
}

}  // namespace

StoredFileWrite WriteWorksheetFile(const CWorksheet& sheet, const std::string& path)
{
    // The scratch file outlives the builder, whose inner scope frees the workbook before the file
    // is read back.
    const CScratchFile scratch;
    if (scratch.Path().empty())
        return StoredFileWrite::WriteFailed;
    {
        CXlsxBuilder builder(sheet);
        if (!builder.Write(scratch.Path()))
            return StoredFileWrite::WriteFailed;
    }
    std::vector<BYTE> bytes;
    // Every failure before this point returns before the destination is touched; only a finished
    // file's bytes, no larger than kFileSizeMax, reach WriteStoredFile.
    if (ReadStoredFile(scratch.Path(), kFileSizeMax, bytes) != StoredFileRead::Read)
        return StoredFileWrite::WriteFailed;
    return WriteStoredFile(path, bytes);
}
