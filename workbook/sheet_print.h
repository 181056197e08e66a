#pragma once
// A worksheet on paper, without the toolkit: which cells each printed page
// holds and how much the sheet is shrunk, and the fields of the worksheet's
// Page Setup dialog.
//
// Pages hold the used cells from A1 to the last used row and column, whole
// rows and whole columns only, down the sheet first and then across, as a
// spreadsheet prints. Fitted to the page width, a sheet wider than the
// printable area is shrunk until its columns fit across one page (a narrower
// one is never enlarged) and runs on over as many pages down as it needs;
// unfitted, it prints at true size on as many pages across as its columns
// need. A row or column larger than a page gets a page of its own and is cut
// at the page's edge.
//
// Units: the layout's (twips for a printout); the printable area in the same
// units at true size. Nothing fails: an empty sheet prints one empty page,
// and a printable area of nothing is taken as one unit each way.

#include "dialogs/data_exchange.h"
#include "workbook/sheet_painter.h"

#include <optional>
#include <vector>

// One printed page: the corner of its first cell counted from A1's corner,
// and the extent of its rows and columns, in layout units at true size.
struct CSheetPrintPage {
    CPoint corner;
    CSize size;
    // Its first row and column, and its last.
    CSheetArea cells;

    friend bool operator==(const CSheetPrintPage&, const CSheetPrintPage&) = default;
};

class CSheetPrintPlan {
public:
    // `layout` of the sheet without headings; `used` its used area.
    CSheetPrintPlan(const CSheetLayout& layout, const std::optional<CSheetArea>& used, CSize printable,
                    const CSheetPageSetup& setup);

    // Printed size over true size: 1 unless fitted to a narrower page.
    double GetScale() const { return m_dScale; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // Page 1 and up.
    const CSheetPrintPage& GetPage(int page) const { return m_pages.at(static_cast<std::size_t>(page - 1)); }
    const std::vector<CSheetPrintPage>& GetPages() const { return m_pages; }

private:
    double m_dScale = 1.0;
    std::vector<CSheetPrintPage> m_pages;
};

// The worksheet's Page Setup dialog: the orientation's buttons (portrait
// first) and the fit-to-width check box.
inline constexpr int kIdcSheetPortrait = 1101;
inline constexpr int kIdcSheetLandscape = 1102;
inline constexpr int kIdcSheetFitToWidth = 1103;

struct CSheetPageSetupFields {
    CSheetPageSetupFields() = default;
    explicit CSheetPageSetupFields(const CSheetPageSetup& setup)
        : m_nOrientation(setup.landscape ? 1 : 0), m_bFitToWidth(setup.fitToPageWidth ? 1 : 0)
    {
    }

    // Nothing chosen keeps landscape, the worksheet's default.
    CSheetPageSetup GetSetup() const { return {m_nOrientation != 0, m_bFitToWidth != 0}; }
    void DoDataExchange(CDataExchange& dx);

    int m_nOrientation = 1;  // 0 portrait, 1 landscape
    int m_bFitToWidth = 1;
};
