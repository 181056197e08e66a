#pragma once
// Small helpers shared by the computation's source files; what other
// libraries read of them is in model/plan_values.h.

#include "model/plan_edits.h"
#include "model/plan_values.h"
#include "model/units.h"
#include "platform/types.h"

#include <cmath>

namespace computation_detail {

using ::InFeet;
using ::InUnits;
using ::RawValue;

// The one travel time of the program, which the profile graph's previews
// share.
using ::TravelMinutes;

using ::FactoryInterval;
using ::JFactorScale;
using ::kAlgorithmRgbm;
using ::kSmallestInterval;

}  // namespace computation_detail
