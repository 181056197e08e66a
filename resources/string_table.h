#pragma once
// The program's texts by numeric id, each exactly as the program shows it.

#include <string>

// The text of `id`. An id that is not in the table throws std::out_of_range
// naming the id: a missing text is a fault to be caught by the tests, never an
// empty string on screen.
const std::string& LoadResourceString(unsigned id);
bool HasResourceString(unsigned id);
