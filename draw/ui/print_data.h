#pragma once
// The printer and paper chosen with File > Print Setup, kept for the
// program's life and used by every print and print preview. It starts as the
// toolkit's default printer and paper.

#include <wx/cmndata.h>

wxPrintData& GetProgramPrintData();
