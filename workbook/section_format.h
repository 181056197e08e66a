#pragma once
// What the worksheet's table sections share: the gas columns a plan shows,
// the unit labels of a build, the section-title font and the table box.
// Internal to the section writers. Labels and headings are string-table
// texts; nothing here fails but the sheet's own refusals (CSheetError).

#include "reports/level_emphasis.h"
#include "reports/plan_records.h"
#include "workbook/sheet_range.h"

#include <climits>
#include <string>
#include <vector>

class CDuvraDoc;

// One percentage column: the gas (kGasO2 .. kGasAr) and its heading's id.
struct CGasColumn {
    int gas;
    unsigned heading;
};

// O2 always; N2, He, Ar and Ne, in that order, when some level of the plan
// holds more than 0.0001 percent of the gas as entered.
std::vector<CGasColumn> ScanLevelGases(const CDuvraDoc& doc);
// The same over the gases of the plan item's dive gas records.
std::vector<CGasColumn> ScanRecordGases(const CDuvraDoc& doc, const CPlanItem& item);

// The labels a build prints its values with.
struct CUnitLabelSet {
    explicit CUnitLabelSet(bool metric);

    std::string depth;        // "M" / "Ft"
    std::string rate;         // "M/m" / "ft/m"
    std::string volume;       // "L" / "CuFt"
    std::string temperature;  // "C" / "F"
    std::string pressure;     // "Bar" / "Atm"
};

// "(%s)" around a label.
std::string Parenthesised(const std::string& label);

// Bold in a palette colour; a section title is bold and blue.
void SetBoldColour(const CSheetRange& cells, int colour);
void SetTitleFont(const CSheetRange& cell);
// A level status's emphasis (reports/level_emphasis.h) or a figure's
// warning (reports/warning_emphasis.h): only what it emphasises is set, so a
// plain colour leaves the cell's own (a surface depth stays green).
void SetEmphasis(const CSheetRange& cells, const CEmphasis& emphasis);

// Continuous lines round `rows` rows of `width` columns from `start`: the
// left and right edge of each row, the top of the first and the bottom of
// the last; odd rows from `greyFrom` on are shaded grey as the box is drawn.
void DrawTableBox(const CSheetRange& start, int rows, int width, int greyFrom = INT_MAX);
