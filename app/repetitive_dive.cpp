#include "app/repetitive_dive.h"

#include <cmath>

void CRepetitiveDiveLogic::DoDataExchange(CDataExchange& dx)
{
    DDX_Number(dx, kIdcSurfaceInterval, m_dSurfaceInterval, "%.2lf");
    // A negative interval would make the factors of a dive before the last
    // one; the surface stay of New Stop Data has the same bounds.
    DDV_MinMaxDouble(dx, m_dSurfaceInterval, 0.0, kMaxSurfaceInterval);
    DDX_Length(dx, kIdcNextMaxDepth, m_NextMaxDepth);
    DDV_LengthRange(dx, m_NextMaxDepth, CLength(0.0, 0), GetMaxEntryDepth());
}

namespace {

struct IntervalRow {
    double below;  // minutes
    double a;
    double k;  // B = 0.3 x exp(-k x (D - P) / P) when D < P; 0 keeps B
};

constexpr IntervalRow kIntervalRows[] = {
    {24.0, 0.485, 0.1}, {48.0, 0.47, 0.4}, {72.0, 0.44, 0.2}, {96.0, 0.47, 0.1}, {120.0, 0.485, 0.0},
};

double CarryOverHalvings(double interval, double halfTime)
{
    if (!(halfTime > 0.0) || !(interval >= halfTime))
        return 0.0;
    return std::floor(interval / halfTime);
}

}  // namespace

void ComputeRepetitiveFactors(const CRepetitiveDiveInputs& in, double& repetitiveFactor, double& carryOverFactor)
{
    const double si = in.surfaceInterval;
    if (si > 480.0) {
        repetitiveFactor = 1.0;
        return;
    }
    double a = 0.5;
    double b = 0.3;
    for (const IntervalRow& row : kIntervalRows) {
        if (si < row.below) {
            a = row.a;
            const double d = in.nextMaxDepthFeet;
            const double p = in.lastMaxDepthFeet;
            if (d < p && p > 0.0 && row.k != 0.0)
                b = 0.3 * std::exp(-row.k * (d - p) / p);
            break;
        }
    }
    const double days = (in.lastRunTime + si) / 1440.0;
    double c = 0.2;
    if (days >= 5.0)
        c = 0.135;
    else if (days >= 4.0)
        c = 0.15;
    else if (days >= 3.0)
        c = 0.165;
    else if (days >= 2.0)
        c = 0.18;
    else if (days >= 1.0)
        c = 0.19;

    if (in.gasFamily == kGasFamilyAir) {
        // Computed rather than counted down, so that a tiny half-time read
        // from a file cannot keep the program halving.
        carryOverFactor = std::ldexp(1.0, -static_cast<int>(std::fmin(CarryOverHalvings(si, in.cnsHalfTime), 2000.0)));
    }
    repetitiveFactor = in.ignoreRGBM ? 1.0 : a + b + c;
}
