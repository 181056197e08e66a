#pragma once
// Pressures from the dive's geometry and the CNS oxygen clock. Pressures are
// absolute, in bar; depths are lengths read in feet. A non-zero water flag
// means fresh water.

#include "model/units.h"

#include <array>
#include <span>

inline constexpr double kFeetFreshWaterPerBar = 33.456;
inline constexpr double kFeetSeaWaterPerBar = 32.646;
inline constexpr double kSeaLevelPressure = 1.013247;

struct CCnsPo2Row {
    double m_dPO2;   // bar
    int m_nLimit;    // exposure limit, minutes; data only
    double m_dRate;  // CNS clock, percent per minute
};

inline constexpr std::array<CCnsPo2Row, 17> CnsPo2Table{{
    {0.6, 720, 0.14},
    {0.7, 570, 0.17},
    {0.8, 450, 0.22},
    {0.9, 360, 0.28},
    {1.0, 300, 0.33},
    {1.1, 240, 0.42},
    {1.2, 210, 0.48},
    {1.3, 180, 0.55},
    {1.4, 150, 0.67},
    {1.5, 120, 0.83},
    {1.6, 45, 2.22},
    {1.7, 35, 2.86},
    {1.8, 25, 4.0},
    {1.9, 15, 6.67},
    {2.0, 10, 10.0},
    {2.1, 5, 20.0},
    {2.2, 1, 100.0},
}};

// Standard atmosphere. Reads the altitude with GetValueIn(1), so the object is
// left held in metres.
double AltitudeToPressure(CUnitValue& altitude);
double DepthToPressure(const CLength& depth, double surface, int fresh);
// The same for a depth in feet, without a length to read: for loops that
// step through the water column.
inline double FeetToPressure(double feet, double surface, int fresh)
{
    return feet / (fresh ? kFeetFreshWaterPerBar : kFeetSeaWaterPerBar) + surface;
}
double DepthToPartialPressure(double fraction, const CLength& depth, double surface, int fresh);
double PartialPressureToFraction(double pp, const CLength& depth, double surface, int fresh);
// In feet; a gas with no such component never reaches the pressure, which is
// given as 100000 ft.
CLength DepthForPartialPressure(double pp, double fraction, double surface, int fresh);

// Percent per minute, interpolated linearly between the table's rows.
double CnsRateAtPO2(double po2);
// As CnsRateAtPO2 at the gas's oxygen pressure, with each row's rate scaled by
// (1 + adjust[row]).
double CnsRateAtDepth(std::span<const double, 17> adjust, double fraction, const CLength& depth,
                      double surface, int fresh);
