#pragma once
// A worksheet as a sorted list of facts, one a line (name, page set-up,
// merged blocks, widths in pixels, heights, every stored cell with its value,
// format and the fonts of its characters), in the form tests/workbook/
// read_xlsx.py prints what a saved file holds; and the reading of a file
// back through Debian's python3 and its openpyxl. Two sheets, or a sheet
// and its file, are equal when their facts are.

#include "workbook/sheet_text.h"
#include "workbook/worksheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace sheet_facts {

inline std::string Number(double x)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17g", x);
    return buffer;
}

inline std::string Hex(const CSheetColour& colour)
{
    if (colour.IsAutomatic())
        return "auto";
    const std::uint32_t bgr = colour.Rgb();
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    return buffer;
}

inline std::string FontText(const CSheetFont& font)
{
    return std::string(kSheetFontFace) + " " + Number(font.size) + (font.bold ? "b" : "-") + (font.italic ? "i" : "-") +
           " " + Hex(font.colour);
}

inline std::string Line(ESheetLine line)
{
    return line == ESheetLine::Thin ? "thin" : line == ESheetLine::Medium ? "medium" : "none";
}

inline std::string OneLine(const std::string& text)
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

inline int Pixels(double width)
{
    // A column's width in characters of a 7-pixel digit, with its padding.
    return width < 1.0 ? static_cast<int>(width * 12 + 0.5) : static_cast<int>(width * 7 + 0.5) + 5;
}

// What the model says the file must hold, in the form read_xlsx.py prints
// what a file does hold.
inline std::vector<std::string> ModelFacts(const CWorksheet& sheet)
{
    std::vector<std::string> lines;
    lines.push_back("name " + OneLine(sheet.Name()));
    lines.push_back(std::string("orientation ") + (sheet.PageSetup().landscape ? "landscape" : "portrait"));
    lines.push_back(std::string("fit ") + (sheet.PageSetup().fitToPageWidth ? "1 0" : "none"));
    for (const CSheetArea& area : sheet.MergedAreas())
        lines.push_back("merge " + SheetCellName(area.TopLeft()) + ":" + SheetCellName({area.lastRow, area.lastColumn}));
    for (int column = 1; column <= 41; ++column) {
        const int c = column == 41 ? kSheetColumns : column;
        lines.push_back("width " + SheetColumnName(c) + " " + std::to_string(Pixels(sheet.ColumnWidth(c))));
    }
    if (sheet.DefaultRowHeight())
        lines.push_back("default height " + Number(*sheet.DefaultRowHeight()));
    for (const auto& [row, height] : sheet.RowHeights())
        lines.push_back("height " + std::to_string(row) + " " + Number(height));

    const auto describe = [](const CSheetFormat& f) {
        std::string text = "format=" + (f.numberFormat.empty() ? std::string("General") : f.numberFormat);
        text += " fill=" + (f.fill.IsAutomatic() ? std::string("none") : Hex(f.fill));
        text += " borders=" + Line(f.Border(ESheetEdge::Left)) + "," + Line(f.Border(ESheetEdge::Top)) + "," +
                Line(f.Border(ESheetEdge::Bottom)) + "," + Line(f.Border(ESheetEdge::Right));
        text += std::string(" align=") + (f.horizontal == ESheetHorizontal::Left ? "left" : "general") + "," +
                (f.vertical == ESheetVertical::Top ? "top" : "bottom");
        text += std::string(" wrap=") + (f.wrap ? "1" : "0");
        return text;
    };
    lines.push_back("untouched " + describe(sheet.DefaultFormat()) + " font=" + FontText(sheet.DefaultFormat().font));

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
        int i = 0;
        for (const CSheetTextRun& run : cell.Kind() == ESheetValue::Text ? sheet.TextRuns(address)
                                                                         : std::vector<CSheetTextRun>())
            lines.push_back("run " + ref + " " + std::to_string(i++) + " " + FontText(run.font) + " |" +
                            OneLine(run.text) + "|");
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

struct FileRead {
    int status = -1;
    std::vector<std::string> lines;
};

// The facts read_xlsx.py prints of a saved file.
inline FileRead ReadBack(const std::filesystem::path& file)
{
    const std::string command =
        std::string("/usr/bin/python3 '") + DUVRA_XLSX_READER + "' '" + file.string() + "' 2>&1";
    FileRead read;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return read;
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    read.status = ::pclose(pipe);
    std::istringstream stream(out);
    for (std::string line; std::getline(stream, line);)
        read.lines.push_back(line);
    return read;
}

// Lines in one list and not the other, so a failure names the facts that
// differ rather than two screens of text.
inline void ExpectSameFacts(const std::vector<std::string>& model, const FileRead& file)
{
    ASSERT_EQ(file.status, 0) << "the reader failed:\n" << [&] {
        std::string all;
        for (const std::string& line : file.lines)
            all += line + "\n";
        return all;
    }();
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

}  // namespace sheet_facts
