#pragma once
// The J-factors as multipliers, applied to a plan's waypoints for the length
// of one computation.
//
// While the defaults are on, the waypoints the diver and the gas optimiser
// place are computed with their depth, stay (below the surface) and every
// gas but hydrogen multiplied by 1 + the template's factor; a default switch
// breathes the template's gas as it stands, and so does an optimiser's level
// that holds one. The plan itself
// always holds them without the factors, in the diver's terms: a
// computation keeps each waypoint's own values in the level's
// CDescentData::m_Entered while it runs, computes with the scaled ones, and
// puts the plan's back when it ends. So no factor outlives itself: a plan
// holds the same levels whatever factors were in force when they were
// placed, and a file of it reads the same with the Defaults on or off.
// Every other level (a stop, a default change) is computed as it stands.
// A factor of -100 % or less (only a damaged file holds one) counts as none.
// The depth factor's number is a fraction whatever unit it is held in.
// Nothing here fails.

#include "model/default_records.h"
#include "model/descent_data.h"
#include "model/units.h"

class CTemplateData;

struct CJFactorScales {
    double m_dDepth = 1.0;
    double m_dStay = 1.0;
    // Indexed by gas, kGasO2 .. kGasAr; hydrogen's is always 1.
    double m_dGas[kMixGases] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
    // The template's stop grid, which scaled depths are taken back onto
    // (ScaledDepth). Not one of the factors.
    CLength m_StopGrid = CLength(10.0, 0);
    // The template's decompression-gas rows, whose gases a default switch
    // breathes as the template has them. Not factors either.
    CDecoGasRow m_SwitchRows[4];

    // The template's factors.
    static CJFactorScales Of(const CTemplateData& tmpl);

    bool IsIdentity() const;
    // The factors alone.
    bool operator==(const CJFactorScales& other) const;
    // Whether `mix` is the gas of an enabled switch row (hydrogen aside).
    bool IsSwitchGas(const double (&mix)[kMixGases]) const;
};

// Whether the level is a waypoint the diver entered.
bool IsEnteredWaypoint(const CDescentData& level);
// Whether a computation starts from the level: the diver's waypoints and the
// optimiser's, the levels held in the diver's terms and computed with the
// J-factors on; it makes every other level again.
bool IsComputationInput(const CDescentData& level);

// The depth a computation puts a plan depth at: the depth times the depth
// factor. A product of two numbers cannot land on every depth (no depth times
// 0.9 is exactly 15 m), while the stops lie on the stop grid; so a product
// that lands beside a grid depth no product reaches, from the plan depth that
// grid depth divides back to (PlanDepthOf), is that grid depth.
CLength ScaledDepth(const CLength& plan, const CJFactorScales& scales);
// The plan depth that a computation puts at `computed`. It is exact, that
// plan depth's ScaledDepth is `computed` to the last digit, where `computed`
// is a depth ScaledDepth gives: every depth on the stop grid, as the stops
// are, and the scaled depth of every plan depth, as a waypoint's is. A level
// the computation places off the stop grid at a depth of its own, such as a
// default gas switch at its switch depth or a rate change at its row's depth,
// is in general no scaled depth: its plan depth is the quotient, as near as
// the division gets it, and scaled again it may land a last digit beside
// where the level is. With no depth factor every depth comes back as it is.
CLength PlanDepthOf(const CLength& computed, const CJFactorScales& scales);
// The depth a level of the plan is computed at: a computation input's scaled,
// every other level's as it stands.
CLength ComputedDepthOf(const CDescentData& level, const CJFactorScales& scales);

// Whether the computation breathes the level's gas as the plan holds it,
// with no factor: the optimiser's level on a default switch gas, which
// stands in for the switch it marks and is breathed as the switch is.
bool BreathesUnscaled(const CDescentData& level, const CJFactorScales& scales);

// The level's plan values (depth, stay, gases) as the computation must give
// them back. A computation input keeps all three; any other level keeps the
// gas it has in the plan, which a level the computation made takes from its
// source (its depth and stay are its own).
void KeepPlanValues(CDescentData& level);
// A computation input's depth, stay and gases from its kept plan values
// times the scales.
void ApplyScales(CDescentData& level, const CJFactorScales& scales);
// A level taken on by a computation: its plan values kept, and an input's
// scaled (KeepPlanValues, then ApplyScales).
void TakeOnScales(CDescentData& level, const CJFactorScales& scales);
// The plan's values back on a level the computation is done with: an
// input's depth, stay and gases, a computed level's gas.
void RestorePlanValues(CDescentData& level);
// Sets the gas of a level the computation makes (a default gas switch),
// which is breathed as the template has it, in the plan as well.
void SetPlanGas(CDescentData& level, const double (&plan)[kMixGases]);
