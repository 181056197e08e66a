#pragma once
// The sheet a printout prints on and its printable area. GTK's print path
// hands a printout the whole sheet as its page and draws from what wx takes
// for the sheet's corner; the printable area is only in the print job's page
// set-up. This finds it: while GTK prints, from the print job's own page
// set-up (a printer may have margins of its own); otherwise (the print
// preview, a printout drawn on another device) as GTK's print dialog sets it
// up for paper of that size and orientation, so that preview and paper
// agree.
//
// GTK keeps a page set-up's four margins for the sheet upright and turns
// them with the page: across, the sheet's foot is the page's left edge. wx
// moves the device's origin back by the margins as they stand upright, so
// that across, its origin is not the sheet's corner: the printable area is
// found where GTK put it, counted from wx's origin, and the sheet around it
// by the margins as the page stands.
//
// Twips, in the page's own orientation, from the device's origin. Nothing
// fails: paper GTK does not name gets the margins of paper of its size, and
// margins that leave no printable area leave the whole sheet.

#include "draw/geometry.h"

class wxPrintout;

// The sheet and its printable area, both counted from one origin.
struct CPaperArea {
    CRect sheet;
    CRect printable;
};

// The sheet and printable area of the page being printed on; `paper` is the
// sheet's size in twips as the printout has it.
CPaperArea GetPaperArea(const wxPrintout& printout, CSize paper);

// The sheet of this size in twips, from its corner, and the printable area
// GTK's print dialog sets up on it, upright when it is higher than wide,
// else across.
CPaperArea GetDefaultPaperArea(CSize paper);
