#pragma once
// How large a report page is printed: at true size when what it draws fits
// the paper's printable area, else shrunk uniformly (never stretched) until
// it fits, so that no column of a wide table is cut off on smaller paper.
//
// Sizes in twips. The extent of a page (GetPrintExtent below)
// reaches from the top-left corner of the printable area (where a printer's
// page starts, as it did for the system's printer pages) to the rightmost
// item edge and to the foot of a band, margins included. Nothing fails: an empty extent or
// an empty printable area (a printer that reports none) prints at true size.

#include "draw/geometry.h"

class CReportPage;

// 1.0 when `extent` fits inside `printable` both ways, else the largest
// scale at which it fits both ways.
double GetPrintFitScale(CSize extent, CSize printable);

// Left margin plus the rightmost item edge; top margin plus the usable
// height of a band. The inch held back under each band is not counted: it
// is room for the last rows to run into, not part of the band.
CSize GetPrintExtent(const CReportPage& page);
