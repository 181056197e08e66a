#pragma once
// String-table ids of the texts the plan records, the level read-outs, the
// table commands and the printed tables load. Texts that come in runs (workload names, reserve rule
// names) are loaded as their first id plus an index that the caller has
// already brought into range.

namespace report_strings {

enum : unsigned {
    IDS_RMV_ZERO = 40011,

    IDS_FEET = 40304,
    IDS_METRES = 40306,
    IDS_LITERS = 40315,
    IDS_CUFT = 40325,
    IDS_BAR = 40346,
    IDS_ATM = 40347,
    IDS_SHORT_METRES = 40348,
    IDS_SHORT_FEET = 40349,
    IDS_SHORT_LITRES = 40350,
    IDS_CUBIC_FEET = 40381,
    IDS_SHORT_CUBIC_FEET = 40382,

    IDS_ALGORITHM_0 = 40354,  // algorithms 0 to 2 in a run
    IDS_ALGORITHM_UNKNOWN = 40357,
    IDS_ALGORITHM_RGBM = 40503,

    IDS_WORKLOAD_0 = 40358,  // workload indexes 0 to 5 in a run
    IDS_RESERVE_RULE_0 = 40374,  // reserve gas rules 0 to 6 in a run

    // Heading lines.
    IDS_REPORT_TITLE = 57356,
    IDS_SHORT_PRINTED_FOR = 40476,
    IDS_REPORT_DATE = 57347,
    IDS_PROFILE_NAME = 40470,
    IDS_DISCLAIMER_1 = 40465,
    IDS_DISCLAIMER_2 = 40464,
    IDS_DISCLAIMER_3 = 40466,
    IDS_SURFACE_ALTITUDE_LABEL = 57350,
    IDS_SAFETY_ALTITUDE_LABEL = 57351,
    IDS_ALGORITHM_LABEL = 57352,
    IDS_JFACTORS_LABEL = 40385,
    IDS_JFACTOR_DEPTH_SPACED = 40467,
    IDS_JFACTOR_BOTTOM_TIME = 40387,
    IDS_JFACTOR_N2 = 40388,
    IDS_JFACTOR_HE = 40389,
    IDS_JFACTOR_NE = 40390,
    IDS_JFACTOR_AR = 40391,
    IDS_DISABLED = 40392,

    // Column headings.
    IDS_COLUMN_DEPTH = 40421,
    IDS_COLUMN_TIME = 40423,
    IDS_COLUMN_RUN = 40424,
    IDS_COLUMN_GAS_PERCENT = 40425,
    IDS_COLUMN_VOLUME = 40426,
    IDS_COLUMN_STATUS = 40433,
    IDS_COLUMN_AT = 40434,
    IDS_COLUMN_O2 = 40437,
    IDS_COLUMN_N2 = 40438,
    IDS_COLUMN_HE = 40439,
    IDS_COLUMN_AR = 40440,
    IDS_COLUMN_NE = 40441,

    // Summary sections.
    IDS_DECO_STOPS = 40442,
    IDS_DIVE_SUMMARY = 40443,
    IDS_RUN_TIME = 40444,
    IDS_DECO_TIME = 40445,
    IDS_MINUTES_VALUE = 40446,
    IDS_CNS_CLOCK = 40447,
    IDS_OTUS = 40448,
    IDS_MAX_PPO2 = 40449,
    IDS_MIN_PPO2 = 40450,
    IDS_MAX_END = 40451,
    IDS_MAX_WORKLOAD = 40452,
    IDS_RMV = 40453,
    IDS_MAX_DEPTH = 40454,
    IDS_GAS_CONSUMPTION = 40455,
    IDS_COLUMN_RESERVE = 40457,
    IDS_TOTAL_GAS_CONSUMED = 40458,
    IDS_REQUIRED_RESERVE = 40459,
    IDS_TOTAL_RESERVES = 40460,
    IDS_TOTAL_GAS_REQUIRED = 40461,
};

}  // namespace report_strings
