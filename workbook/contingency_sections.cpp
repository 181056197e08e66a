// The contingency worksheet below its heading rows: the parameters line,
// the case grid with its headings, and the dive and gas notes of the chosen
// case. The grid's depths, labels, stop columns and note runs are the
// printed bail-out table's (CContingencyTable), so both show the same grid.

#include "model/duvra_doc.h"
#include "model/message_format.h"
#include "reports/warning_emphasis.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "workbook/section_format.h"
#include "workbook/sheet_text.h"
#include "workbook/workbook_builder.h"

#include <string>


namespace {

// These are BGR values for SetColor: kBlue has its high byte set and kRed its low byte, so
// 0xC80000 reads back from a file as RGB 0000C8.
constexpr std::uint32_t kBlue = 0xC80000;
constexpr std::uint32_t kRed = 0x0000C8;
constexpr std::uint32_t kBlack = 0x000000;
// Each note column spans this many merged sheet columns, and the second note column starts this
// many columns to the right.
constexpr int kNoteBlock = 3;

// Writes values as text with no decimal places.
std::string Whole(double value) { return FormatMessageText("%.0f", {value}); }

void Edge(const CSheetRange& cells, ESheetEdge edge)
{
    cells.Borders(edge).SetLineStyle(ESheetLineStyle::Continuous);
}

void MediumEdge(const CSheetRange& cells, ESheetEdge edge)
{
    Edge(cells, edge);
    // The line style goes on first, then the weight on that same edge.
    cells.Borders(edge).SetWeight(ESheetBorderWeight::Medium);
}

// A bold text in an RGB colour; nothing is written for an empty text.
void SetBoldText(const CSheetRange& cell, const std::string& text, std::uint32_t colour)
{
    if (!text.empty())
        cell.SetValue(text);
    // Bold and colour are set even for an empty text, so anything written into the cell later
    // takes them.
    cell.Font().SetBold(true);
    cell.Font().SetColor(colour);
}

// Headings loaded by resource id are always black.
void SetBoldText(const CSheetRange& cell, unsigned id) { SetBoldText(cell, LoadResourceString(id), kBlack); }

}  // namespace

CSheetRange CWorkBookBuilder::WriteContingencyParameters(CSheetRange start)
{
    // Each contingency section returns its start unchanged when there is no table, so the caller's
    // chain of ranges goes on from the same cell.
    if (!m_pContingency)
        return start;
    std::vector<CTextSpan> values;
    const std::string text = m_pContingency->FormatContingencyLine(&values);
    start.SetValue(text);
    // The whole line turns bold first; each value span counts m_nFirst from 0, so it is shifted by
    // one to the sheet's 1-based character positions before turning blue.
    start.Characters(1, static_cast<int>(SheetTextLength(text))).Font().SetBold(true);
    for (const CTextSpan& value : values)
        start.Characters(value.m_nFirst + 1, value.m_nLength).Font().SetColorIndex(kSheetBlue);
    return start;
}

CSheetRange CWorkBookBuilder::WriteContingencyHeadings(CSheetRange start)
{
    if (!m_pContingency)
        return start;
    CContingencyTable& table = *m_pContingency;
    table.FixGridParameters();
    const int n = table.GetColumnCount();
    const std::string depthWord = Parenthesised(CUnitLabelSet(table.GetUnits() == 1).depth);
    // Three heading rows over depth in A, bottom time in B, deco total in C, n stop-depth columns
    // from D, then the run column and the CNS column. With n = 4, run is H, CNS is I, and the
    // block is n + 5 = 9 columns wide.
    for (int h = 0; h < 3; ++h) {
        const CSheetRange a = start.Offset(h, 0);
        const CSheetRange b = a.Offset(0, 1);
        const CSheetRange c = a.Offset(0, 2);
        const CSheetRange d = a.Offset(0, 3);
        const CSheetRange run = d.Offset(0, n);
        const CSheetRange cns = run.Offset(0, 1);
        switch (h) {
        case 0:
            SetBoldText(a, IDS_COLUMN_DEPTH);
            a.Font().SetColorIndex(kSheetBlue);
            SetBoldText(b, IDS_COLUMN_BOTTOM);
            SetBoldText(c, IDS_COLUMN_TOTAL);
            SetBoldText(run, IDS_COLUMN_TOTAL);
            for (const CSheetRange& cell : {a, b, run})
                Edge(cell, ESheetEdge::Left);
            for (const CSheetRange& cell : {c, cns})
                Edge(cell, ESheetEdge::Right);
            start.Resize(1, n + 5).Borders(ESheetEdge::Top).SetLineStyle(ESheetLineStyle::Continuous);
            break;
        case 1:
            SetBoldText(a, depthWord, kBlack);
            SetBoldText(b, IDS_COLUMN_RUN);
            SetBoldText(c, IDS_COLUMN_DECO);
            SetBoldText(run, IDS_COLUMN_RUN);
            for (const CSheetRange& cell : {a, b, run})
                Edge(cell, ESheetEdge::Left);
            for (const CSheetRange& cell : {c, cns})
                Edge(cell, ESheetEdge::Right);
            break;
        default:
            SetBoldText(b, IDS_COLUMN_TIME);
            SetBoldText(c, IDS_COLUMN_TIME);
            SetBoldText(run, IDS_COLUMN_TIME);
            SetBoldText(cns, LoadResourceString(IDS_COLUMN_CNS), kRed);
            for (const CSheetRange& cell : {a, b, run})
                Edge(cell, ESheetEdge::Left);
            for (const CSheetRange& cell : {c, cns})
                Edge(cell, ESheetEdge::Right);
            MediumEdge(a.Resize(1, n + 5), ESheetEdge::Bottom);
            break;
        }
        for (int k = 0; k < n; ++k) {
            const CSheetRange cell = d.Offset(0, k);
            // The third row labels each stop column with its depth; rows one and two take a gas
            // label and colour from GetGasAtDepth, and an empty label leaves the cell without
            // text.
            if (h == 2) {
                SetBoldText(cell, Whole(table.GetColumnDepth(k)), kBlue);
                continue;
            }
            std::string label;
            COLORREF colour = kBlack;
            table.GetGasAtDepth(k, h + 1, &label, &colour);
            SetBoldText(cell, label, colour);
        }
    }
    // Returns the last stop-depth cell of the third heading row: with n = 4, Offset(2, 6) is
    // column G. With no stop columns it returns start.
    return n > 0 ? start.Offset(2, 3 + n - 1) : start;
}

CSheetRange CWorkBookBuilder::WriteContingencyRows(CSheetRange start)
{
    if (!m_pContingency)
        return start;
    CContingencyTable& table = *m_pContingency;
    const CBailOutRequest& request = *table.GetRequest();
    const int n = table.GetColumnCount();
    const int count = table.CountSameDepthDives();
    // The depth is printed on the middle row of each run of same-depth cases: with count = 5,
    // middle = 3. position restarts at 1 where a deeper case begins a group, so it reaches 3 on
    // that group's third row.
    const int middle = count / 2 + 1;
    int position = 0;
    CLength deepest;
    // row starts as the first row's span so the closing bottom edge has a range even with no
    // cases; each pass resets it to columns A through CNS of the current row.
    CSheetRange row = start.Resize(1, n + 5);
    for (std::size_t r = 0; r < request.m_Cases.size(); ++r) {
        const CPlanItem& item = *request.m_Cases[r];
        const CSheetRange a = start.Offset(static_cast<int>(r), 0);
        const CSheetRange b = a.Offset(0, 1);
        const CSheetRange c = a.Offset(0, 2);
        const CSheetRange d = a.Offset(0, 3);
        const CSheetRange run = d.Offset(0, n);
        const CSheetRange cns = run.Offset(0, 1);
        row = m_worksheet.Range(a, cns);

        ++position;
        std::uint32_t colour = kBlack;
        // Requested cases are drawn in blue, and SetChosenCase runs for each of them before the
        // notes sections read GetChosenItem.
        if (table.IsRequestedCase(item)) {
            colour = kBlue;
            table.SetChosenCase(static_cast<int>(r));
        }
        // The second, fourth and later even-numbered rows are shaded grey.
        if (r % 2 == 1)
            row.Interior().SetColorIndex(kSheetGrey);
        // A waypoint deeper than every one before starts a new group with a medium top edge; the
        // first row gets no such edge.
        if (item.m_CaseWaypointDepth > deepest) {
            deepest = item.m_CaseWaypointDepth;
            if (r > 0) {
                position = 1;
                MediumEdge(row, ESheetEdge::Top);
            }
        }
        for (const CSheetRange& cell : {a, d, run})
            Edge(cell, ESheetEdge::Left);
        Edge(cns, ESheetEdge::Right);

        const bool failed = item.m_bComputationFailed;
        if (position == middle) {
            SetBoldText(a, Whole(table.InUnits(item.m_CaseWaypointDepth)), failed ? kRed : kBlue);
            // Depths that head a group of several cases are printed larger.
            if (count > 1)
                a.Font().SetSize(14);
        }
        const CCaseDive dive = table.GetCaseDive(item);
        // Deco time, stops, run time and CNS are written only for a case that computed and has a
        // dive; the bottom time in B is written for every case, in red when it failed.
        const bool shown = !failed && dive.m_bHasDive;
        if (shown) {
            c.SetValue(Whole(dive.m_dDecoTime));
            c.Font().SetItalic(true);
            c.Font().SetColor(colour);
            for (const CReportRow* stop : dive.m_Stops) {
                // Stops at depths without a grid column (a negative index) are skipped; deep stops
                // are red.
                const int column = table.GetDepthColumn(stop->m_Depth);
                if (column >= 0)
                    SetBoldText(d.Offset(0, column), Whole(stop->m_dTime),
                                stop->m_nStatus == LevelStatusDeepStop ? kRed : colour);
            }
        }
        // The "<<" mark follows only a requested case's time, since only those rows are blue.
        SetBoldText(b, Whole(item.m_dCaseWaypointTime) + (colour == kBlue ? "<<" : ""), failed ? kRed : colour);
        if (shown) {
            SetBoldText(run, Whole(dive.m_dLastRunTime - dive.m_dStartRunTime), colour);
            // Only a clock that warns is worth a diver's eye.
            const CEmphasis warning = GetCnsEmphasis(item.m_dCns);
            // The CNS cell stays empty unless the emphasis is red, and turns bold only when the
            // emphasis asks for it.
            if (warning.m_Colour == EEmphasisColour::Red) {
                cns.SetValue(Whole(dive.m_dLastCns - dive.m_dStartCns));
                cns.Font().SetColor(kRed);
                if (warning.m_bBold)
                    cns.Font().SetBold(true);
            }
        }
    }
    // row is the last case's row, or the initial first-row span when there are no cases; returning
    // it lets the next section start below.
    Edge(row, ESheetEdge::Bottom);
    return row;
}

// The title goes into the first merged cell of row 0, which also carries the block's top edges;
// notes fill rows 1 to lines.size(). With two notes, rows 0 to 2 are merged pairs, row 1 is grey,
// and bottom edges go under row 2.
CSheetRange CWorkBookBuilder::WriteNotes(CSheetRange start, unsigned title, const std::vector<CNoteLine>& lines)
{
    SetBoldText(start, LoadResourceString(title), kBlue);
    // With no notes only the title row is written: nothing is merged, and bottom edges go under
    // start and under the cell kNoteBlock columns to the right.
    if (lines.empty()) {
        Edge(start, ESheetEdge::Bottom);
        Edge(start.Offset(0, kNoteBlock), ESheetEdge::Bottom);
        return start;
    }
    CSheetRange first = start;
    CSheetRange second = start;
    for (int line = 0; line <= static_cast<int>(lines.size()); ++line) {
        first = start.Offset(line, 0).Resize(1, kNoteBlock);
        first.Merge();
        second = start.Offset(line, kNoteBlock).Resize(1, kNoteBlock);
        second.Merge();
        if (line == 0) {
            Edge(first, ESheetEdge::Top);
            Edge(first, ESheetEdge::Left);
            Edge(second, ESheetEdge::Top);
            Edge(second, ESheetEdge::Right);
            continue;
        }
        if (line % 2 == 1)
            m_worksheet.Range(first, second).Interior().SetColorIndex(kSheetGrey);
        const CNoteLine& note = lines[line - 1];
        first.SetValue(note.m_strWhat);
        Edge(first, ESheetEdge::Left);
        second.SetValue(note.m_strRange);
        Edge(second, ESheetEdge::Right);
    }
    Edge(first, ESheetEdge::Bottom);
    Edge(second, ESheetEdge::Bottom);
    return second;
}

CSheetRange CWorkBookBuilder::WriteDiveNotes(CSheetRange start)
{
    // Both notes sections do nothing without a table or a chosen item, and return start so the
    // caller goes on from it.
    const CPlanItem* chosen = m_pContingency ? m_pContingency->GetChosenItem() : nullptr;
    if (!chosen)
        return start;
    return WriteNotes(start, IDS_DIVE_NOTES, m_pContingency->GetDiveNoteLines(*chosen));
}

CSheetRange CWorkBookBuilder::WriteGasNotes(CSheetRange start)
{
    const CPlanItem* chosen = m_pContingency ? m_pContingency->GetChosenItem() : nullptr;
    if (!chosen)
        return start;
    return WriteNotes(start, IDS_GAS_NOTES, m_pContingency->GetGasNoteLines(*chosen));
}
