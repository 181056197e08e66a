#pragma once
// A calendar date written with string 57347 ("%B %d, %Y", "March 05, 2026"),
// with English month names whatever the desktop's language: the About box's
// build date, the printed tables' and the worksheets' date. Nothing fails; a
// month outside 1-12 is written as its number.

#include <string>

// `month` 1-12.
std::string FormatLongDate(int year, int month, int day);
