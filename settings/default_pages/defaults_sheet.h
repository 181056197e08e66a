#pragma once
// The toolkit-free half of a DEFAULTS property sheet: its caption, its pages
// in tab order, and when the pages read and write the one record they share.
//
// Pages of one sheet edit the same record, and some show the same field (the
// physiology pages' "&Enabled"), so a page shows the record as it stands
// each time it comes to view and writes back only when it is left or when OK
// is pressed with it on view: a page the person never looked at writes
// nothing. OK then runs every page's own check of the record; a refusal
// brings that page to view with its message, and the sheet stays open.
//
// The window wires it so: attach each page's controls, call OnInitDialog
// when the sheet opens, ask SetActivePage before a tab changes (a false
// answer vetoes the change), call OnReset for the Reset button and OnOK for
// OK (false keeps the sheet open), and after either show the tab of
// GetActiveIndex. Cancel needs nothing: the command copies the record back
// only after OK.

#include "settings/default_pages/defaults_page.h"

#include <string>
#include <vector>

class CDefaultsSheetLogic {
public:
    explicit CDefaultsSheetLogic(unsigned captionId) : m_nCaptionId(captionId) {}
    virtual ~CDefaultsSheetLogic() = default;
    CDefaultsSheetLogic(const CDefaultsSheetLogic&) = delete;
    CDefaultsSheetLogic& operator=(const CDefaultsSheetLogic&) = delete;

    unsigned GetCaptionId() const { return m_nCaptionId; }
    // From the string table, blanks as stored.
    const std::string& GetCaption() const;

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CDefaultsPageLogic& GetPage(int index) const;
    int GetActiveIndex() const { return m_nActive; }
    CDefaultsPageLogic& GetActivePage() const { return GetPage(m_nActive); }

    // The sheet opens on its first tab, which shows the record.
    void OnInitDialog();
    // Another tab is chosen: the page on view writes the record, then the
    // chosen page shows it. False, and the tab stays, when the page on view
    // does not read.
    bool SetActivePage(int index);
    // The Reset button: the page on view takes its factory values.
    void OnReset();
    // True when the sheet may close with the record as it is.
    bool OnOK();

protected:
    // In tab order.
    void AddPage(CDefaultsPageLogic& page) { m_pages.push_back(&page); }

private:
    void BringToView(int index);

    unsigned m_nCaptionId;
    std::vector<CDefaultsPageLogic*> m_pages;
    int m_nActive = 0;
};
