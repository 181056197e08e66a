/*
 * Converts depths and altitude to absolute pressure and back, and gives the CNS clock rate for an
 * oxygen pressure from the header's table. Each rate is read plainly or with a per-row adjustment.
 * Depths are read in feet from copies, so callers' lengths keep their unit.
 */
#include "model/physics.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace {

double FeetPerBar(int fresh) { return fresh ? kFeetFreshWaterPerBar : kFeetSeaWaterPerBar; }

double DepthInFeet(const CLength& depth)
{
    // GetValueIn converts the object it is called on (AltitudeToPressure leaves its argument in
    // metres), so reading a copy keeps the caller's length unchanged.
    CLength copy(depth);
    return copy.GetValueIn(0);
}

// Rows scaled by (1 + adjust[row]); no adjustment reads the plain table.
double CnsRate(double po2, const double* adjust)
{
    auto rate = [adjust](std::size_t i) {
        return adjust ? (1.0 + adjust[i]) * CnsPo2Table[i].m_dRate : CnsPo2Table[i].m_dRate;
    };
    constexpr std::size_t last = CnsPo2Table.size() - 1;
    if (po2 < CnsPo2Table[0].m_dPO2)
        return 0.0;
    if (po2 >= CnsPo2Table[last].m_dPO2)
        return adjust ? (1.0 + adjust[last]) * 100.0 : 100.0;
    // Row 0 is never interpolated from, since lower pressures returned above, so i - 1 is valid.
    // For example, 1.45 bar lies between 1.4 (0.67) and 1.5 (0.83), giving 0.67 + 0.16 * 0.5 =
    // 0.75.
    for (std::size_t i = 0; i < CnsPo2Table.size(); ++i) {
        if (CnsPo2Table[i].m_dPO2 == po2)
            return rate(i);
        if (CnsPo2Table[i].m_dPO2 > po2) {
            const double width = CnsPo2Table[i].m_dPO2 - CnsPo2Table[i - 1].m_dPO2;
            return rate(i - 1) + (rate(i) - rate(i - 1)) * (po2 - CnsPo2Table[i - 1].m_dPO2) / width;
        }
    }
    // Only a NaN pressure gets here; pass it on rather than report a clock
    // that stands still.
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double AltitudeToPressure(CUnitValue& altitude)
{
    const double h = altitude.GetValueIn(1);
    return kSeaLevelPressure * std::pow(1.0 - h * 6.5 / 288000.0, 5.255);
}

double DepthToPressure(const CLength& depth, double surface, int fresh)
{
    return DepthInFeet(depth) / FeetPerBar(fresh) + surface;
}

double DepthToPartialPressure(double fraction, const CLength& depth, double surface, int fresh)
{
    return (DepthInFeet(depth) / FeetPerBar(fresh) + surface) * fraction;
}

double PartialPressureToFraction(double pp, const CLength& depth, double surface, int fresh)
{
    return pp / (DepthInFeet(depth) / FeetPerBar(fresh) + surface);
}

CLength DepthForPartialPressure(double pp, double fraction, double surface, int fresh)
{
    if (fraction <= 0.0)
        return CLength(100000.0, 0);
    // For example, 1.4 bar of a 0.32 fraction at 1.013247 bar in sea water gives (4.375 -
    // 1.013247) * 32.646, about 109.7 ft. A ratio below the surface pressure gives a negative
    // depth.
    return CLength((pp / fraction - surface) * FeetPerBar(fresh), 0);
}

double CnsRateAtPO2(double po2) { return CnsRate(po2, nullptr); }

double CnsRateAtDepth(std::span<const double, 17> adjust, double fraction, const CLength& depth,
                      double surface, int fresh)
{
    return CnsRate(DepthToPartialPressure(fraction, depth, surface, fresh), adjust.data());
}
