#pragma once
// String-table ids of the texts the plan records, the level read-outs and the
// table commands load. Texts that come in runs (workload names, reserve rule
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
};

}  // namespace report_strings
