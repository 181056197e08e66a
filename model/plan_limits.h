#pragma once
// The limits of a plan: what a stored plan or template may hold, and how much
// work one computation may do. A file holding a value past them is refused as
// damaged when it is read. Each lies far beyond what the dialogs let a diver
// enter, times the largest J-factor, so that no file the program writes is
// refused; what lies inside them is still stopped by the computation's own
// step bound. Lengths in feet, rates in feet per minute, times in minutes,
// fractions as parts of one.

#include "model/units.h"

namespace plan_limits {

// A waypoint is entered at most 1000 ft deep.
inline constexpr double kMaxDepthFeet = 100000.0;
// A rate is entered at most 150 ft (46 m) per minute.
inline constexpr double kMaxRateFeetPerMinute = 10000.0;
// A stay is entered for at most 60000 minutes; a surface interval has no
// limit in its dialog, so some nineteen years stand for one.
inline constexpr double kMaxMinutes = 1.0e7;
// Above any height a diver flies or drives to, and below the 44 km where the
// standard atmosphere ends (its pressure is no number beyond).
inline constexpr double kMaxAltitudeFeet = 100000.0;
// The J-factor dialog offers -50 % to +50 %.
inline constexpr double kMinJFactor = -0.5;
inline constexpr double kMaxJFactor = 0.5;
// A computation puts the depth J-factor on the deepest waypoint: the levels
// it places and the plan's deepest depth, which a file carries too, lie up
// to that much deeper.
inline constexpr double kMaxComputedDepthFeet = kMaxDepthFeet * (1.0 + kMaxJFactor);
// Files written while the plan held its waypoints with the J-factors carry
// the gas factors in their fractions: +50 % on pure oxygen stored 1.5. The
// template's own gas rows are plain fractions.
inline constexpr double kMaxLevelFraction = 1.0 + kMaxJFactor;
inline constexpr double kMaxGasFraction = 1.0;

// The most steps one computation may take: tissue steps, ceiling samples,
// the foot-by-foot oxygen steps of its travels, and a level's worth for each
// level it inserts. The deepest dive the dialogs allow takes some 25000 on
// their finest intervals, 256 repetitive dives some 160000, the longest stay
// in half-minute real-time slices some 360000, and a stop ends at the 72
// hours its abort allows. A plan that needs more fails with the computation's
// message, in about a second, instead of running for minutes and filling
// memory.
inline constexpr long long kMaxComputationSteps = 2000000;
// What a level inserted into the plan counts for: its record is as large as
// some sixteen ceiling samples.
inline constexpr long long kStepsPerLevel = 16;

// Whether a diver can be at `altitude` (site plus post-dive ascent); beyond
// it the surface pressure is no pressure a plan can end at.
inline bool IsReachableAltitude(const CLength& altitude)
{
    CLength copy(altitude);
    const double feet = copy.GetValueIn(0);
    return feet >= -kMaxAltitudeFeet && feet <= kMaxAltitudeFeet;
}

}  // namespace plan_limits
