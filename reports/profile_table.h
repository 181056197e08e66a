#pragma once
// Condenses the document's computed plan into one CPlanItem: one row per
// level with its values as entered, the gas breathed per level, per gas and
// per dive, the run's totals and extremes, the supply the plan needs under
// the document's reserve gas rule, and the settings summary the tables print.
// It computes nothing of the decompression and reads the plan as the last
// computation left it, through copies: the plan is not touched.
//
// Gas: the ambient pressure of each level (bar) times the RMV (cubic feet per
// minute) times the workload factor, over the stay and over the travel to the
// next level, summed in steps of 0.01 ft. A level at the surface counts its
// stay only when the diver breathes the supply there (a gas family other
// than Air); the travel that leaves a surface level always counts, for
// every dive alike. The item comes back in the display unit system it is
// given (see plan_records.h). Nothing fails; a damaged level cannot make the
// travel sum run on (its steps are capped).

#include "model/duvra_doc.h"
#include "reports/plan_records.h"

// Walks the computed plan (CDuvraDoc::GetComputedLevels) from its head.
// `item` is a freshly constructed plan item.
void BuildProfileTable(const CDuvraDoc& doc, CPlanItem& item, bool metric);

// 0 below 180 ft, 1 from 180 ft to below 220 ft, 2 from 220 ft; compared as
// lengths, so the limits hold in metres too.
std::int32_t GetEndClass(const CLength& end);

// The ambient pressure (bar) breathed on the way from `from` to `to`, summed
// over the travel minutes of `to`: bar x minutes, 0 for no distance.
double GetTravelPressureMinutes(const CDuvraDoc& doc, const CDescentData& from, const CDescentData& to);

// The steps of the travel sum between two levels are never more than this;
// a longer travel (only a damaged file holds one) takes longer steps.
inline constexpr double kMaxTravelSteps = 1.0e6;
