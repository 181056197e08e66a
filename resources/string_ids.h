#pragma once
// Ids of the string table's texts that code names. They keep the system's
// numbers: the texts are looked up by them, and help contexts and stored
// settings of the original program refer to the same numbers.

inline constexpr unsigned kIdsMixTotal = 40000;  // "Mix total must be 100%."

// The long table's texts beside those of reports/report_strings.h, in the
// same namespace so that a report builder names them all alike.
namespace report_strings {

enum : unsigned {
    IDS_CELSIUS = 40314,
    IDS_FAHRENHEIT = 40324,
    IDS_LONG_DISCLAIMER_1 = 40383,
    IDS_LONG_DISCLAIMER_2 = 40384,
    IDS_JFACTOR_DEPTH = 40386,
    IDS_CUSTOM = 40393,
    IDS_DEFAULT = 40394,
    IDS_GRID_DESCENT_ASCENT = 40395,
    IDS_GRID_DECO_GASES = 40396,
    IDS_ENABLED = 40397,
    IDS_GRID_AB_VALUES = 40398,
    IDS_GRID_HALF_TIMES = 40399,
    IDS_GRID_AIR_BREAKS = 40400,
    IDS_GRID_CNS_CLOCK_RATE = 40401,
    IDS_GRID_CNS_HALF_TIME = 40402,
    IDS_GRID_STOP_INTERVAL = 40403,
    IDS_GRID_FINAL_STOP = 40404,
    IDS_GRID_PPO2_LIMITS = 40405,
    IDS_GRID_GAS_OPTIMIZATION = 40406,
    IDS_OPTIMIZED = 40407,
    IDS_NOT_OPTIMIZED = 40408,
    IDS_GRID_PERSONAL_PHYSIOLOGY = 40409,
    IDS_GRID_OXYGEN = 40410,
    IDS_NARCOTIC = 40411,
    IDS_NON_NARCOTIC = 40412,
    IDS_GRID_END_LIMITS = 40413,
    IDS_GRID_RMV_MODIFIERS = 40414,
    IDS_GRID_WORKLOAD_PHYSIOLOGY = 40415,
    IDS_GRID_WORKLOAD_BOOSTER = 40416,
    IDS_GRID_RMV = 40417,
    IDS_GRID_THERMAL_PHYSIOLOGY = 40418,
    IDS_RATE_METRIC = 40419,
    IDS_RATE_IMPERIAL = 40420,
    IDS_COLUMN_RATE = 40422,
    IDS_COLUMN_CNS = 40427,
    IDS_COLUMN_END = 40428,
    IDS_COLUMN_PPO2 = 40429,
    IDS_COLUMN_OTU = 40430,
    IDS_COLUMN_TEMP = 40431,
    IDS_COLUMN_WORKLOAD = 40432,
    IDS_COLUMN_ARRIVE = 40435,
    IDS_COLUMN_DEPART = 40436,
    IDS_GAS_TOTALS = 40456,
    IDS_LONG_PRINTED_FOR = 40462,
};

}  // namespace report_strings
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
inline constexpr unsigned kIdsAllFiles = 40003;  // "All Files (*.*)"
inline constexpr unsigned kIdsErrorWriting = 40009;  // "Error writing file."
inline constexpr unsigned kIdsWorksheetFiles = 40531;  // "Worksheet Files (*.xlsx)"
