#pragma once
// The rule that decides whether a text put into a cell becomes a number.
//
// The writers hand every value over as the program's own formatted text. A
// text that reads wholly as a plain decimal number in the "C" locale (an
// optional minus, digits, optionally a point and more digits) is kept as that
// number with a number format of exactly its decimals, so a spreadsheet shows
// the very same characters and can still compute with the value. Everything
// else stays a string and is never a formula: "5.50%", "25<<", "=1+1", "1e5",
// "nan", "+5", ".5", "007" are strings. So are texts a number could not show
// back unchanged: a negative zero ("-0.0" would come back as "0.0") and more
// than 15 digits in all (a spreadsheet shows no more).

#include <optional>
#include <string>
#include <string_view>

struct CSheetNumber {
    double value = 0.0;
    int decimals = 0;  // digits after the point, 0 when there is no point
};

std::optional<CSheetNumber> ReadSheetNumber(std::string_view text);

// "0" for no decimals, otherwise "0." followed by one zero per decimal.
std::string SheetNumberFormat(int decimals);
