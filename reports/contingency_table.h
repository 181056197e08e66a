#pragma once
// The bail-out (contingency) table: one row per contingency case of a
// bail-out request, every decompression and deep stop in the column of its
// depth, and the dive and gas notes of one chosen case. Laid out once on a
// portrait report page (Build), and the grid it stands on shared with the
// contingency worksheet, which embeds a CContingencyTable and calls only
// the operations below "shared" (they need no page).
//
// Units: every depth, rate and interval is read in the request's unit system
// (CBailOutRequest::m_bMetric: metres when set, else feet); the request's
// waypoint depth is in that system too. Times are minutes, positions twips
// (reports/report_page.h), colours COLORREF (0x00BBGGRR).
//
// The grid's depths: the stop interval is the one the computation used (the
// factory step, 10 ft or 3 m, in place of a stored interval below 0.1), the
// final stop the first case's, the deepest stop the deepest decompression or
// deep stop of any case's waypoint dive. Column c stands for the deepest
// stop less c intervals, never shallower than the final stop; a request
// whose cases have no stop has no stop columns.
//
// A case's waypoint dive is its rows from the request's start row up to the
// first later row at the surface. A case without a row at the start row has
// no dive: it shows its depth and bottom time only. A case whose
// recomputation failed shows its depth and bottom time in red and nothing
// else. The chosen case (blue, "<<", the notes) is the last whose waypoint
// lies within 0.01 (depth in the request's units, minutes) of the request's.
//
// Nothing fails: a request without cases prints its heading lines only, a
// stop off the grid goes to the nearest stop column, and nothing reads past
// a case's rows. An unknown string id throws std::out_of_range (a fault the
// tests catch).

#include "model/duvra_doc.h"
#include "reports/plan_records.h"
#include "reports/report_page.h"

#include <string>
#include <vector>

// The depths of the grid's stop columns.
struct CContingencyGrid {
    CLength m_StopInterval;
    CLength m_FinalStop;
    CLength m_DeepestStop;  // 0.0 when no case has a stop
    int m_nColumns = 0;     // N, 0 when no case has a stop
};

// What one case's waypoint dive adds up to.
struct CCaseDive {
    bool m_bHasDive = false;  // the case has a row at the start row
    double m_dDecoTime = 0.0;  // minutes at decompression and deep stops
    // The stop rows (status DECO or DEEP STOP) in the order visited.
    std::vector<const CReportRow*> m_Stops;
    double m_dStartRunTime = 0.0;  // of the row at the start row
    double m_dStartCns = 0.0;
    // On arriving at the surface that ends the dive (the last row's when
    // the plan does not end at the surface).
    double m_dLastRunTime = 0.0;
    double m_dLastCns = 0.0;  // of the last row before the surface
};

// One line of a notes box: the rows [first, last] of the chosen case it
// describes, and its two texts.
struct CNoteLine {
    int m_nFirst = 0;
    int m_nLast = 0;
    std::string m_strWhat;   // "Ascent 30 fsw" or the gas, "EAN 32"
    std::string m_strRange;  // "From 150 to 20 Ft"
};

// A piece of a text, in characters (UTF-8 code points) from 0.
struct CTextSpan {
    int m_nFirst = 0;
    int m_nLength = 0;
};

class CContingencyTable {
public:
    // Lays the table out on `page` (empty, sized portrait). The page width
    // becomes the grid's width; items may lie right of it (the title, the
    // notes), which the view's extent covers. A null request builds nothing.
    void Build(CReportPage& page, const CDuvraDoc& doc, const CBailOutRequest* request);

    // ---- shared with the contingency worksheet; no page needed ----

    void SetDocument(const CDuvraDoc* doc) { m_pDoc = doc; }
    void SetRequest(const CBailOutRequest* request) { m_pRequest = request; }
    const CBailOutRequest* GetRequest() const { return m_pRequest; }
    // 1 metric, 0 imperial: the request's.
    int GetUnits() const;
    bool HasCases() const { return m_pRequest && !m_pRequest->m_Cases.empty(); }

    // Fixes the grid from the request's cases (see the file's head).
    void FixGridParameters();
    const CContingencyGrid& GetGrid() const { return m_Grid; }
    int GetColumnCount() const { return m_Grid.m_nColumns; }
    // The depth stop column `column` stands for, in the request's units.
    double GetColumnDepth(int column) const;
    // The stop column 0 .. N-1 of a stop depth; a depth off the grid gets
    // the nearest column; -1 when the grid has no stop columns.
    int GetDepthColumn(const CUnitValue& depth) const;
    // Part 1 or 2 of the label of stop column `column`: the gas leading into
    // the first stop at or above the column's depth, in the waypoint dive of
    // the last case that has such a stop; empty and black when none has.
    void GetGasAtDepth(int column, int part, std::string* text, COLORREF* colour) const;
    // Part 1 ("EAN") or 2 ("32") of a row's gas label, and its colour.
    static void FormatGasName(const CReportRow& row, int part, std::string* text, COLORREF* colour);
    // Both parts with a blank between them.
    static std::string FormatRowGas(const CReportRow& row);
    // The size of the leading group of cases at the first case's waypoint
    // depth; 0 without cases.
    int CountSameDepthDives() const;
    // A level of three minutes or more that is not a stop: a notes run ends
    // before it.
    static bool IsNoteRow(const CReportRow& row);

    // Whether the case's waypoint is the request's (the 0.01 rule).
    bool IsRequestedCase(const CPlanItem& item) const;
    // The case's waypoint dive (see the file's head).
    CCaseDive GetCaseDive(const CPlanItem& item) const;
    // "SetPoint = 150 Ft for 25 Minutes,     +/- Depth = ...": the request's
    // waypoint and steps; `values` receives where the three values stand.
    std::string FormatContingencyLine(std::vector<CTextSpan>* values) const;
    // The lines of the Dive Notes and the Gas Notes of a case: none for a
    // case whose recomputation failed (it has no schedule to describe) or
    // without rows past the start row.
    std::vector<CNoteLine> GetDiveNoteLines(const CPlanItem& item) const;
    std::vector<CNoteLine> GetGasNoteLines(const CPlanItem& item) const;

    // The case the notes describe, -1 for none.
    int GetChosenCase() const { return m_nChosenCase; }
    void SetChosenCase(int index) { m_nChosenCase = index; }
    // That case's plan item; none when no case of the request is chosen.
    const CPlanItem* GetChosenItem() const;
    // A length in the request's units.
    double InUnits(const CUnitValue& length) const;

    // ---- the printed layout, for tests ----

    int GetTableLeft() const { return m_nTableLeft; }
    int GetTableRight() const { return m_nTableRight; }
    int GetRowHeight() const { return m_nRowHeight; }
    int GetFirstStopX() const { return m_nFirstStopX; }
    int GetNotesLeft() const;

private:
    void AddContingencyLine();
    void AddTableHead();
    void AddTableRows();
    void AddDiveNotes(int y);
    void AddGasNotes(int y);
    // The frame and title of a notes box; returns the title's height and
    // leaves y at the title line.
    int AddNotesFrame(int& y, int left, int right, int textX, unsigned title);
    void AddNotesLine(int& y, int k, int height, int left, int right);
    void AddNotesClosing(int y, int height, int left, int right);
    // A notes box from `left` to `right`, each line's range at `rangeX`.
    void AddNotes(int y, int left, int right, int rangeX, unsigned title, const std::vector<CNoteLine>& lines);

    void Add(std::unique_ptr<CReportItem> item);
    // Where the chosen case's bottom time with its "<<" starts: left of the
    // column when it would otherwise reach the total deco.
    int MarkedBottomTimeX(const std::string& text) const;
    void AddText(std::string text, int y, int x, COLORREF colour, int font);
    void AddVLines(int length, int y, std::initializer_list<int> xs);
    void AddHLine(int y, int left, int length);

    CContingencyGrid m_Grid;
    int m_nTableLeft = 0;
    int m_nTableRight = 0;
    int m_nDepthX = 0;
    int m_nBottomTimeX = 0;
    int m_nTotalRunX = 0;
    int m_nCnsX = 0;
    int m_nTotalDecoX = 0;
    int m_nFirstStopX = 0;
    int m_nTableWidth = 0;
    int m_nRowHeight = 0;
    int m_nChosenCase = -1;
    CReportPage* m_pPage = nullptr;
    const CDuvraDoc* m_pDoc = nullptr;
    const CBailOutRequest* m_pRequest = nullptr;
};

// The stop interval the computation steps by for a stored interval: the
// factory step of the interval's unit when it lies below 0.1.
CLength GetUsedStopInterval(const CLength& stored);
