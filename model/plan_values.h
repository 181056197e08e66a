#pragma once
// What every library may read of a plan's settings without reaching into the
// computation: the algorithm ids, the calculation interval's limits and
// factory steps, and the multiplier a J-factor makes. Nothing here fails.

#include "model/units.h"

class CTemplateData;

// The algorithms of the template's algorithm record: three dissolved-gas
// compartment models (0-2) and the reduced-gradient bubble model.
inline constexpr int kAlgorithmRgbm = 3;

// Whether the template computes with the bubble model.
bool IsBubbleModel(const CTemplateData& tmpl);

// The multiplier of a J-factor. A factor of -100 % or less (only a damaged
// file holds one) would zero what it scales or turn it around: it counts as
// no factor.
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

// Whether `depth` lies on the stop grid of `step`, as the ascent schedule's
// candidate depths do.
inline bool OnStopGrid(const CLength& depth, const CLength& step)
{
    CLength rounded = depth;
    rounded.RoundToMultiple(step, step.GetUnits());
    return rounded == depth;
}

// The template's stop interval in its own unit system: the grid the ascent
// schedule places its stops on. One that would never leave the bottom is
// the factory interval.
CLength StopIntervalOf(const CTemplateData& tmpl);
