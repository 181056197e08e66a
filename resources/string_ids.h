#pragma once
// Ids of the string table's texts that code names. They keep the system's
// numbers: the texts are looked up by them, and help contexts and stored
// settings of the original program refer to the same numbers.

inline constexpr unsigned kIdsMixTotal = 40000;  // "Mix total must be 100%."
