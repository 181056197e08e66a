#pragma once
// File > Save As in a workbook window, without the toolkit: the save prompt
// for an .xlsx file, starting in the DIVES folder with a name made of the
// plan's title and the sheet's name and ending in ".xlsx", then the file
// written whole or not at all (workbook/xlsx_writer.h). Nothing is opened or
// started once the file is written.
//
// Failure: a file that cannot be written shows "Error writing file." and
// leaves a file already there exactly as it was; a cancelled prompt writes
// nothing and says nothing.

#include "workbook/worksheet.h"

#include <string>

// "<plain title> - <sheet name>", the title without the plan file's ".DPD",
// or the one of the two that is not empty; characters
// a file name cannot hold on the desktop ('/' and NUL) become '_'.
std::string WorksheetFileName(const std::string& plainTitle, const std::string& sheetName);

// True when the file was written.
bool SaveWorksheetAs(const CWorksheet& sheet, const std::string& plainTitle);
