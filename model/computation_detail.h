#pragma once
// Small length helpers shared by the computation's source files.

#include "model/plan_edits.h"
#include "model/units.h"
#include "platform/types.h"

#include <cmath>

namespace computation_detail {

// Lengths are read through copies: reading one in a unit converts it.
inline double InFeet(const CLength& length)
{
    CLength copy(length);
    return copy.GetValueIn(0);
}

inline double InUnits(const CLength& length, int units)
{
    CLength copy(length);
    return copy.GetValueIn(units);
}

// The number the length holds, in whatever unit it holds it.
inline double RawValue(const CLength& length)
{
    CLength copy(length);
    return copy.GetValueIn(copy.GetUnits());
}

// The one travel time of the program, which the profile graph's previews
// share.
using ::TravelMinutes;

// The multiplier of a J-factor. A factor of -100 % or less (only a damaged
// file holds one) would zero what it scales and divide by zero when taken
// off again: it counts as no factor.
inline double JFactorScale(double factor)
{
    const double scale = 1.0 + factor;
    return scale > 0.0 ? scale : 1.0;
}

// Intervals below this many feet (or metres) would make the stepping loops
// run for hours or never end; such a value can only come from a damaged file.
inline constexpr double kSmallestInterval = 0.1;

// The factory calculation and stop interval of a unit system.
inline CLength FactoryInterval(int units) { return units == 1 ? CLength(3.0, 1) : CLength(10.0, 0); }

inline constexpr int kAlgorithmRgbm = 3;

}  // namespace computation_detail

