#pragma once
// How large a report page is printed and where it goes on the paper: at true
// size when what it draws fits the paper's printable area, else shrunk
// uniformly (never stretched) until it fits, so that no column of a wide
// table is cut off on smaller paper. Its corner goes on the corner of the
// printable area, where the printed page's measures start.
//
// Sizes in twips. The extent of a report (GetPrintExtent below) is what
// its printed pages draw, counted from the corner of a printed page, the
// page's own margins included: every item of every band where that band
// draws it, also the items that run on below the band into the inch held
// back for them. One extent for all pages, so that every page of a report
// is printed at the same scale. Nothing fails: an empty extent or an empty
// printable area (a printer that reports none) prints at true size.

#include "draw/geometry.h"

class CReportPage;

// 1.0 when `extent` fits inside `printable` both ways, else the largest
// scale at which it fits both ways.
double GetPrintFitScale(CSize extent, CSize printable);

// The area the printed pages draw on, from the page's corner: it always
// holds the corner itself (0, 0), and reaches left of or above it only for
// an item placed there.
CRect GetPrintExtent(const CReportPage& page);

// Sets the page's print scale from its width: 1 when the report's width fits
// `printable`, else the scale at which it does, so that its bands grow to
// fill the shrunk pages to their foot. Returns the scale.
double FitPrintScale(CReportPage& page, CSize printable);

// Where a picture of `extent` (its own units) lands on paper: the scale from
// its units to the printable area's and the point of the printable area's
// units where the picture's (0, 0) goes, so that the extent's top-left corner
// sits on the printable area's.
struct CPrintPlacement {
    double scale = 1.0;
    double originX = 0.0;
    double originY = 0.0;
};
CPrintPlacement PlaceOnPrintable(const CRect& extent, const CRect& printable, double scale);
