#pragma once
// Ids of the string table's texts that code names. They keep the system's
// numbers: the texts are looked up by them, and help contexts and stored
// settings of the original program refer to the same numbers.

inline constexpr unsigned kIdsMixTotal = 40000;  // "Mix total must be 100%."

// The bail-out table and the contingency worksheet.
inline constexpr unsigned kIdsFsw = 40334;                // "fsw"
inline constexpr unsigned kIdsSetPointValue = 40335;      // "%.0f %s for %.0f Minutes,     "
inline constexpr unsigned kIdsDepthStepValue = 40336;     // "%.0f %s increments,     "
inline constexpr unsigned kIdsTimeStepValue = 40337;      // "%d Minute increments     "
inline constexpr unsigned kIdsGasAir = 40338;             // "Air"
inline constexpr unsigned kIdsGasEan = 40339;             // "EAN"
inline constexpr unsigned kIdsGasOxygenPercent = 40340;   // "100%"
inline constexpr unsigned kIdsGasOxygenName = 40341;      // "O2"
inline constexpr unsigned kIdsGasTrimix = 40342;          // "TRI"
inline constexpr unsigned kIdsGasHeliox = 40343;          // "HELI"
inline constexpr unsigned kIdsGasNeox = 40344;            // "NEOX"
inline constexpr unsigned kIdsGasArgox = 40345;           // "ARGX"
inline constexpr unsigned kIdsFromToDepth = 40351;        // "From %.0f to %.0f %s"
inline constexpr unsigned kIdsColumnBottom = 40471;       // "Btm"
inline constexpr unsigned kIdsColumnTotal = 40472;        // "Total"
inline constexpr unsigned kIdsColumnDeco = 40473;         // "Deco"
inline constexpr unsigned kIdsDiveNotes = 40474;          // "Dive Notes"
inline constexpr unsigned kIdsGasNotes = 40475;           // "Gas Notes"
inline constexpr unsigned kIdsSetPointLabel = 57353;      // "SetPoint = "
inline constexpr unsigned kIdsDepthStepLabel = 57354;     // "+/- Depth = "
inline constexpr unsigned kIdsTimeStepLabel = 57355;      // "+/- Time = "
inline constexpr unsigned kIdsMetre = 40305;                  // "metre"
inline constexpr unsigned kIdsMetresPerMinute = 40311;        // "m/min"
inline constexpr unsigned kIdsDescent = 40330;                // "Descent"
inline constexpr unsigned kIdsAscent = 40332;                 // "Ascent"
inline constexpr unsigned kIdsColumnCns = 40427;              // "CNS"
inline constexpr unsigned kIdsContingencyPrintedFor = 40469;  // "This Contingency table printed for: %s on %s"
inline constexpr unsigned kIdsContingencyGridTooWide = 40530;  // "This contingency table needs %d columns, ..."
