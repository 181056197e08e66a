#pragma once
// Fills the printf-style placeholders of a string-table text the way the C
// library does in the "C" locale, whatever the desktop's locale: the
// computation's warnings quote pressures and depths, and a German desktop
// must not turn 1.62 into 1,62.

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

using CMessageArg = std::variant<double, int, std::string_view>;

// Understands "%%" and the conversions d, s, f, F, e, E, g and G with the
// flags '-', '+', ' ', '0', a width, a precision (each at most 100) and the
// length modifier 'l' ("%.2lf"); the arguments are taken in order. A
// placeholder without a matching argument, or of another kind, throws
// std::invalid_argument: a text and its caller disagree, which is a fault.
std::string FormatMessageText(std::string_view format, std::initializer_list<CMessageArg> args);

// The string-table text `id` in a message box with OK and the exclamation
// icon: how the document and template files tell what stopped them.
void ShowError(unsigned id);
