#pragma once
// Saves a worksheet as an .xlsx file that any spreadsheet program opens:
// every value (numbers with their number formats, strings, never a formula),
// font, character run, fill, border, merged block, column width, row height,
// the sheet's name and its page set-up (orientation, fit to page width).
//
// Texts reach the file exactly as the sheet shows them: the sheet already
// holds only characters XML allows; a literal "_x0041_" is escaped so that a
// spreadsheet does not read it as the character it would encode. A run's font
// is the cell's font with the run's own changes; a text whose characters all
// share one font is a plain string with that font as its cell's font.
//
// The file is built aside and then written through WriteStoredFile: a
// temporary file beside the target renamed over it only when whole. Any
// failure returns something other than Written and leaves an existing file
// exactly as it was; the caller tells the user "Error writing file.".

#include "model/stored_file.h"
#include "workbook/worksheet.h"

#include <string>

StoredFileWrite WriteWorksheetFile(const CWorksheet& sheet, const std::string& path);
