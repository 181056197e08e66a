#pragma once
// The toolkit-free half of a DEFAULTS property sheet: its caption and its
// pages in tab order, driven as every property sheet is (CSheetLogic): a page
// shows the record each time it comes to view and writes it only when left
// or on OK with it on view, so the physiology pages' shared "&Enabled" is
// never set back by a tab the person did not touch; OK then runs every
// page's own check (the deco-gas totals).
//
// The wx sheet derives from CDefaultSheet and from one of these, attaches
// each page's window to GetPage(i) and lets CDefaultSheet drive it.

#include "dialogs/sheet_logic.h"
#include "settings/default_pages/defaults_page.h"

#include <string>

class CDefaultsSheetLogic : public CSheetLogic {
public:
    explicit CDefaultsSheetLogic(unsigned captionId) : m_nCaptionId(captionId) {}

    unsigned GetCaptionId() const { return m_nCaptionId; }
    // From the string table, blanks as stored.
    const std::string& GetCaption() const;

    // Every page of these sheets is a defaults page.
    CDefaultsPageLogic& GetPage(int index) const;
    CDefaultsPageLogic& GetActivePage() const { return GetPage(GetActiveIndex()); }

protected:
    // In tab order.
    void AddPage(CDefaultsPageLogic& page) { CSheetLogic::AddPage(page); }

private:
    unsigned m_nCaptionId;
};
