#pragma once
// The dive window on paper: the profile graph of the plan, the whole plan on
// one page (app/profile_print.h), scaled uniformly onto the printable area
// of the paper (draw/ui/print_margins.h) centred on the sheet, and drawn at
// the printer's own resolution, lines and text alike; the print preview
// draws its page through this printout too.
//
// The picture is made when a page is printed, from the document as it is
// then and the scales and fonts the window had when the printout was made.
// OnPrintPage answers false for any page but the first, for a device that
// gives no page size and once the document is gone. A plan still waiting to
// be recomputed prints an empty page, as its window shows none.

#include "app/profile_picture.h"
#include "app/profile_scale.h"
#include "draw/profile_font.h"

#include <wx/print.h>
#include <wx/weakref.h>

class CDuvraDocument;

class CProfilePrintout : public wxPrintout {
public:
    CProfilePrintout(CDuvraDocument& document, const CProfileScale& scale, const LOGFONT& labelFont,
                     const LOGFONT& scaleFont, int gray, const wxString& title);

    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    bool OnPrintPage(int page) override;

    // What the last page printed drew, in picture pixels, and the device
    // units per pixel it was drawn at; empty and 0 before the first.
    const CProfilePicture& GetLastPicture() const { return m_lastPicture; }
    double GetLastScale() const { return m_dLastScale; }

private:
    wxWeakRef<CDuvraDocument> m_pDocument;
    CProfileScale m_scale;
    LOGFONT m_lfLabel;
    LOGFONT m_lfScale;
    int m_nGray;
    CProfilePicture m_lastPicture;
    double m_dLastScale = 0.0;
};
