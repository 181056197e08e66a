#pragma once
// A computing document (the reports' fixture) with a workbook builder on it,
// a fixed date for the printed-for line, and the worksheet read back cell by
// cell in words: "10 bold red" is a cell's font.

#include "tests/reports/report_fixture.h"
#include "workbook/sheet_range.h"
#include "workbook/workbook_builder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Pieces of a cell's text with the fonts they are drawn in.
using CellRuns = std::vector<std::pair<std::string, std::string>>;

class WorkBookTest : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        m_builder = std::make_unique<CWorkBookBuilder>(*m_doc);
        m_builder->SetClock([] { return CCalendarDate{2026, 3, 5}; });
    }
    void TearDown() override
    {
        m_builder.reset();
        ReportTest::TearDown();
    }

    const CWorksheet& Sheet() const { return m_builder->GetWorksheet(); }
    CWorksheet& Sheet() { return m_builder->GetWorksheet(); }

    static CSheetAddress At(const std::string& cell)
    {
        const auto address = ParseSheetAddress(cell);
        EXPECT_TRUE(address) << cell;
        return address.value_or(CSheetAddress{});
    }

    std::string Text(const std::string& cell) const { return Sheet().DisplayText(At(cell)); }

    static std::string Colour(const CSheetColour& colour)
    {
        if (colour.IsAutomatic())
            return "";
        switch (colour.Rgb()) {
        case 0x0000FF:
            return " red";
        case 0xFF0000:
            return " blue";
        case 0x008000:
            return " green";
        case 0xC0C0C0:
            return " grey";
        default:
            return " " + std::to_string(colour.Rgb());
        }
    }

    static std::string Describe(const CSheetFont& font)
    {
        char size[16];
        std::snprintf(size, sizeof size, "%g", font.size);
        std::string text = size;
        if (font.bold)
            text += " bold";
        if (font.italic)
            text += " italic";
        if (!font.bold && !font.italic)
            text += " plain";
        return text + Colour(font.colour);
    }

    // The cell's own font.
    std::string Font(const std::string& cell) const { return Describe(Sheet().FormatAt(At(cell)).font); }
    std::string Fill(const std::string& cell) const
    {
        const CSheetColour& fill = Sheet().FormatAt(At(cell)).fill;
        return fill.IsAutomatic() ? "none" : Colour(fill).substr(1);
    }
    ESheetLine Edge(const std::string& cell, ESheetEdge edge) const
    {
        return Sheet().FormatAt(At(cell)).Border(edge);
    }

    // Each piece of the shown text with the font it is drawn in.
    CellRuns Runs(const std::string& cell) const
    {
        CellRuns runs;
        for (const CSheetTextRun& run : Sheet().TextRuns(At(cell)))
            runs.emplace_back(run.text, Describe(run.font));
        return runs;
    }

    std::vector<std::string> Merges() const
    {
        std::vector<std::string> merges;
        for (const CSheetArea& area : Sheet().MergedAreas())
            merges.push_back(SheetCellName(area.TopLeft()) + ":" + SheetCellName({area.lastRow, area.lastColumn}));
        return merges;
    }

    // A cell of a start range by offsets, as the writers count them.
    static std::string Cell(const std::string& start, int row, int column)
    {
        const CSheetAddress a = At(start);
        return SheetCellName({a.row + row, a.column + column});
    }

    // The plan item a writer reads, made afresh as a build makes it.
    CPlanItem& MakePlanItem(bool metric = false)
    {
        m_builder->MakePlanItem(metric);
        return m_builder->GetPlanItem();
    }

    CSheetRange Range(const std::string& cell) { return Sheet().Range(cell); }

    std::unique_ptr<CWorkBookBuilder> m_builder;
};
