#pragma once
// String-table ids of the texts the worksheet writers put into their cells:
// sheet names, headings, labels, formats and the unit labels only the
// worksheets use (the others are named in reports/report_strings.h). Texts
// that come in runs are loaded as their first id plus an index the caller
// keeps in range. Only names: an id missing from the table makes
// LoadResourceString throw, a fault the tests catch.

namespace workbook_strings {

enum : unsigned {
    IDS_DIVE_PROFILE_WORKSHEET = 31,
    IDS_CONTINGENCY_WORKSHEET = 32,
    IDS_DIVE_PROFILE = 33,

    // Unit labels.
    IDS_CELSIUS = 40314,
    IDS_FAHRENHEIT = 40324,
    IDS_RATE_METRES = 40419,
    IDS_RATE_FEET = 40420,

    // Heading and settings sections.
    IDS_DISCLAIMER_1 = 40383,
    IDS_DISCLAIMER_2 = 40384,
    IDS_JFACTOR_NAME_0 = 40386,  // depth, bottom time, N2, He, Ne, Ar in a run
    IDS_DISABLED = 40392,
    IDS_CUSTOM = 40393,
    IDS_DEFAULT = 40394,
    IDS_DESCENT_ASCENT = 40395,
    IDS_DECO_GASES = 40396,
    IDS_ENABLED = 40397,
    IDS_AB_VALUES = 40398,
    IDS_HALF_TIMES = 40399,
    IDS_AIR_BREAKS = 40400,
    IDS_CNS_CLOCK_RATE = 40401,
    IDS_CNS_HALF_TIME = 40402,
    IDS_STOP_INTERVAL = 40403,
    IDS_FINAL_STOP = 40404,
    IDS_PPO2_LIMITS = 40405,
    IDS_GAS_OPTIMIZATION = 40406,
    IDS_OPTIMIZED = 40407,
    IDS_NOT_OPTIMIZED = 40408,
    IDS_PERSONAL_PHYSIOLOGY = 40409,
    IDS_OXYGEN = 40410,
    IDS_NARCOTIC = 40411,
    IDS_NON_NARCOTIC = 40412,
    IDS_END_LIMITS = 40413,
    IDS_RMV_MODIFIERS = 40414,
    IDS_WORKLOAD_PHYSIOLOGY = 40415,
    IDS_WORKLOAD_BOOSTER = 40416,
    IDS_RMV_SETTING = 40417,
    IDS_THERMAL_PHYSIOLOGY = 40418,
    IDS_PRINTED_FOR_PROFILE = 40462,
    IDS_PRINTED_FOR_CONTINGENCY = 40469,
    IDS_JFACTORS = 40508,
    IDS_TITLE = 57356,
    IDS_SURFACE_ALTITUDE = 57350,
    IDS_SAFETY_ALTITUDE = 57351,
    IDS_ALGORITHM = 57352,

    // Table headings.
    IDS_DEPTH = 40421,
    IDS_RATE = 40422,
    IDS_TIME = 40423,
    IDS_RUN = 40424,
    IDS_GAS_PERCENT = 40425,
    IDS_VOLUME = 40426,
    IDS_CNS = 40427,
    IDS_END = 40428,
    IDS_PPO2 = 40429,
    IDS_OTU = 40430,
    IDS_TEMP = 40431,
    IDS_WORKLOAD = 40432,
    IDS_STATUS = 40433,
    IDS_AT = 40434,
    IDS_ARRIVE = 40435,
    IDS_DEPART = 40436,
    IDS_O2_PERCENT = 40437,
    IDS_N2_PERCENT = 40438,
    IDS_HE_PERCENT = 40439,
    IDS_AR_PERCENT = 40440,
    IDS_NE_PERCENT = 40441,
    IDS_NO_HEADING = 40509,  // an empty text

    // Summary sections.
    IDS_DECO_STOPS = 40442,
    IDS_DIVE_SUMMARY = 40443,
    IDS_RUN_TIME = 40444,
    IDS_DECO_TIME = 40445,
    IDS_MINUTES = 40446,
    IDS_CNS_CLOCK = 40447,
    IDS_OTUS = 40448,
    IDS_MAX_PPO2 = 40449,
    IDS_MIN_PPO2 = 40450,
    IDS_MAX_END = 40451,
    IDS_MAX_WORKLOAD = 40452,
    IDS_RMV = 40453,
    IDS_MAX_DEPTH = 40454,
    IDS_GAS_CONSUMPTION = 40455,
    IDS_GAS_TOTALS = 40456,
    IDS_RESERVE = 40457,
    IDS_TOTAL_GAS_CONSUMED = 40458,
    IDS_REQUIRED_RESERVE = 40459,
    IDS_TOTAL_RESERVES = 40460,
    IDS_TOTAL_GAS_REQUIRED = 40461,
};

}  // namespace workbook_strings
