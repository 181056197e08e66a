#pragma once
// Numbers as the dialogs read and show them. The decimal point is '.' on
// every desktop, whatever its locale: a German desktop must not read "12.5"
// as 125 or show it as "12,5".

#include <string>
#include <string_view>

// A number typed into a dialog. Blanks and tabs around it are allowed and
// nothing else is. Refused: text that reads as zero without beginning with
// '0' (so "-0", "+0" and ".0"), anything that is not finite or lies beyond a
// double's range, hexadecimal. On refusal `out` is left as it was.
bool ParseDouble(std::string_view text, double& out);

// A whole decimal number within int's range, by the same rules.
bool ParseInteger(std::string_view text, int& out);

// `value` written as printf writes it in the "C" locale. The format holds
// literal text, "%%", and exactly one conversion f, F, e, E, g or G with
// optional flags '-', '+', ' ', '0', a width, a precision and the length
// modifier 'l'. Any other format is a programming fault: std::invalid_argument.
std::string FormatDouble(std::string_view format, double value);

// A limit in a range message: 15 significant digits, trailing zeros dropped,
// so that 15000 feet shows as "4572" metres.
std::string FormatLimit(double value);
