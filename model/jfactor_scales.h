#pragma once
// The J-factors as multipliers, applied to a plan's waypoints for the length
// of one computation.
//
// While the defaults are on, the diver's waypoints are computed with their
// depth, stay (below the surface) and every gas but hydrogen multiplied by
// 1 + the template's factor. The plan itself always holds the diver's values:
// a computation keeps each waypoint's own values in the level's
// CDescentData::m_Entered while it runs, computes with the scaled ones, and
// puts the plan's back when it ends. The optimiser's waypoints are placed in
// the terms a computation breathes (gas_optimization.cpp) and are computed as
// they stand. A factor of -100 % or less (only a damaged file holds one)
// counts as none. The depth factor's number is a fraction whatever unit it is
// held in. Nothing here fails.

#include "model/descent_data.h"

class CTemplateData;

struct CJFactorScales {
    double m_dDepth = 1.0;
    double m_dStay = 1.0;
    // Indexed by gas, kGasO2 .. kGasAr; hydrogen's is always 1.
    double m_dGas[kMixGases] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};

    // The template's factors.
    static CJFactorScales Of(const CTemplateData& tmpl);

    bool IsIdentity() const;
    bool operator==(const CJFactorScales& other) const;
};

// Whether the level is a waypoint the diver entered: the one kind of level
// that takes the J-factors.
bool IsEnteredWaypoint(const CDescentData& level);
// Whether a computation starts from the level: the diver's waypoints and the
// optimiser's; it makes every other level again.
bool IsComputationInput(const CDescentData& level);

// The level's plan values (depth, stay, gases) as the computation must give
// them back. The diver's waypoint keeps all three; any other level keeps the
// gas it has in the plan, which a level the computation made takes from its
// source (its depth and stay are its own).
void KeepPlanValues(CDescentData& level);
// A waypoint's depth, stay and gases from its kept plan values times the
// scales.
void ApplyScales(CDescentData& level, const CJFactorScales& scales);
// A level taken on by a computation: its plan values kept, and a waypoint's
// scaled (KeepPlanValues, then ApplyScales).
void TakeOnScales(CDescentData& level, const CJFactorScales& scales);
// The plan's values back on a level the computation is done with: a
// waypoint's depth, stay and gases, a computed level's gas.
void RestorePlanValues(CDescentData& level);
// Sets the gas of a level the computation makes (a default gas switch),
// which is breathed as the template has it, in the plan as well.
void SetPlanGas(CDescentData& level, const double (&plan)[kMixGases]);
