#pragma once
// The toolkit-free half of a property sheet: its pages in tab order, which
// one is on view, and when the pages read and write the data they share.
//
// Pages of one sheet often edit one record, and some show the same field, so
// a page shows the data as it stands each time it comes to view and writes
// back only when it is left or when OK is pressed with it on view: a page the
// person never looked at writes nothing, and cannot undo what another page
// changed. OK then runs every page's own check of the data; a refusal brings
// that page to view with its message and keeps the sheet open.
//
// The wx sheet (CDefaultSheet) drives it: OnInitDialog when the sheet opens,
// SetActivePage before a tab changes (false vetoes the change), OnReset for
// the Reset button and OnOK for OK (false keeps the sheet open); after a
// refused OK it shows the tab of GetActiveIndex. Cancel needs nothing: the
// caller copies the data back only after OK.
//
// A page index outside the sheet is a programming fault (std::out_of_range).

#include "dialogs/exchange_window.h"

#include <vector>

class CSheetLogic {
public:
    CSheetLogic() = default;
    virtual ~CSheetLogic() = default;
    CSheetLogic(const CSheetLogic&) = delete;
    CSheetLogic& operator=(const CSheetLogic&) = delete;

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CExchangePage& GetPage(int index) const;
    int GetActiveIndex() const { return m_nActive; }
    CExchangePage& GetActivePage() const { return GetPage(m_nActive); }

    // The sheet opens on its first tab, which shows the data.
    void OnInitDialog();
    // Another tab is chosen: the page on view writes the data, then the
    // chosen page shows it. False, and the tab stays, when the page on view
    // does not read.
    bool SetActivePage(int index);
    // The Reset button: the page on view takes its factory values; no page
    // is read and the sheet stays open.
    void OnReset();
    // True when the sheet may close with the data as it is.
    bool OnOK();

protected:
    // In tab order.
    void AddPage(CExchangePage& page) { m_pages.push_back(&page); }

private:
    void BringToView(int index);

    std::vector<CExchangePage*> m_pages;
    int m_nActive = 0;
};
