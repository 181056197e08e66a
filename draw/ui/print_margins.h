#pragma once
// The printable area of the paper a printout prints on. GTK's print path
// hands a printout the whole sheet as its page and draws from the sheet's
// corner; the printable area is only in the print job's page set-up, as four
// margins. This finds them: while GTK prints, from the print job's own page
// set-up (a printer may have margins of its own); otherwise (the print
// preview, a printout drawn on another device) the margins GTK's print
// dialog sets up for paper of that size and orientation, so that preview and
// paper agree.
//
// Twips, in the page's own orientation. Nothing fails: paper GTK does not
// know gets the margins of paper of its own size, and margins that leave no
// printable area are none.

#include "draw/geometry.h"

class wxPrintout;

struct CPaperMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    friend bool operator==(const CPaperMargins&, const CPaperMargins&) = default;
};

// The margins of the page being printed on; `paper` is the sheet's size in
// twips as the printout has it.
CPaperMargins GetPrintMargins(const wxPrintout& printout, CSize paper);

// The margins GTK's print dialog starts from for paper of this size in
// twips, upright when it is higher than wide, else across.
CPaperMargins GetDefaultPaperMargins(CSize paper);

// The printable area of `paper` within `margins`, from the sheet's corner;
// the whole sheet when the margins leave nothing.
CRect GetPrintableRect(CSize paper, const CPaperMargins& margins);
