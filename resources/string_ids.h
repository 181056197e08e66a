#pragma once
// Ids of the string table's texts that code names. They keep the system's
// numbers: the texts are looked up by them, and help contexts and stored
// settings of the original program refer to the same numbers.

inline constexpr unsigned kIdsMixTotal = 40000;  // "Mix total must be 100%."
inline constexpr unsigned kIdsAllFiles = 40003;  // "All Files (*.*)"
inline constexpr unsigned kIdsErrorWriting = 40009;  // "Error writing file."
inline constexpr unsigned kIdsWorksheetFiles = 40530;  // "Worksheet Files (*.xlsx)"
