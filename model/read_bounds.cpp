/*
 * Checks each value read from a stored plan or template and throws CArchiveException at the first
 * that fails, with a message such as "level depth out of range". Every number must be finite, and
 * lengths are checked both in their own unit and in feet. Depths, altitudes, rates, minutes,
 * fractions and J-factors must also lie within the plan_limits bounds. Compartment coefficients
 * are range-checked only when the template uses a dissolved-gas model.
 */
#include "model/read_bounds.h"

#include "model/descent_data.h"
#include "model/jfactor_scales.h"
#include "model/plan_limits.h"
#include "model/plan_values.h"
#include "model/template_data.h"
#include "platform/archive.h"

#include <cmath>
#include <string>

using namespace plan_limits;

namespace read_bounds {

namespace {

[[noreturn]] void Refuse(const char* what, const char* why)
{
    // The message joins the field name and the reason with one space; for example, "level depth"
    // and "is no number" give "level depth is no number".
    throw CArchiveException(CArchiveException::generic, std::string(what) + " " + why);
}

// The number a length holds, in its own unit.
double Raw(const CLength& length)
{
    CLength copy(length);
    return copy.GetValueIn(copy.GetUnits());
}

double Feet(const CLength& length)
{
    CLength copy(length);
    return copy.GetValueIn(0);
}

// A number from `low` to `high`, both included; NaN is outside every range.
void CheckRange(double value, double low, double high, const char* what)
{
    // Written as a negated conjunction so that NaN fails; value < low || value > high would let it
    // pass.
    if (!(value >= low && value <= high))
        Refuse(what, "out of range");
}

void CheckLength(const CLength& length, const char* what)
{
    // A finite number can still overflow on conversion: 1e308 metres is finite, but in feet it
    // exceeds the largest double and becomes infinite, so both readings are checked.
    CheckNumber(Raw(length), what);
    CheckNumber(Feet(length), what);
}

void CheckRate(const CLength& rate, const char* what)
{
    // Only the range in feet is checked here; callers check the raw value first. A negative rate
    // is refused.
    CheckRange(Feet(rate), 0.0, kMaxRateFeetPerMinute, what);
}

void CheckMinutes(double minutes, const char* what) { CheckRange(minutes, 0.0, kMaxMinutes, what); }

void CheckGasFraction(double fraction, const char* what) { CheckRange(fraction, 0.0, kMaxGasFraction, what); }

void CheckJFactor(double factor, const char* what) { CheckRange(factor, kMinJFactor, kMaxJFactor, what); }

template <class Range>
void CheckNumbers(const Range& values, const char* what)
{
    for (double value : values)
        CheckNumber(value, what);
}

void CheckTissue(const CTissueLoad& t)
{
    // Each of the four inert-gas tensions must be finite; their sizes are not bounded.
    for (double tension : {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe})
        CheckNumber(tension, "tension");
}

void CheckLimitRecord(const CLimitDefaults& r, bool depths, const char* what)
{
    for (const CEndRow& row : r.m_Phase)
        for (const CLength* limit : {&row.m_Caution, &row.m_Warning, &row.m_Stop})
            depths ? CheckDepth(*limit, what) : CheckLength(*limit, what);
    for (const CLength& limit : r.m_Workload)
        depths ? CheckDepth(limit, what) : CheckLength(limit, what);
}

// The phase pages' checks, in their order: the optimiser composes its mixes
// from these targets, and a minimum PPO2 below none would make a fraction
// below none.
void CheckGasOptimization(const CGasOptDefaults& g)
{
    for (int i = 0; i < kPhases; ++i) {
        const CGasOptPhaseRow& ppo2 = g.m_Phase[i];
        // Each bound uses a value already checked: the minimum lies from kLowestMinimumPPO2 to
        // kHighestTargetPPO2, the maximum from that minimum up, and the desired value between the
        // two. So minimum <= desired <= maximum holds in every phase.
        CheckRange(ppo2.m_dMinimumPPO2, kLowestMinimumPPO2, kHighestTargetPPO2, "gas optimisation PPO2");
        CheckRange(ppo2.m_dMaximumPPO2, ppo2.m_dMinimumPPO2, kHighestTargetPPO2, "gas optimisation PPO2");
        CheckRange(ppo2.m_dDesiredPPO2, ppo2.m_dMinimumPPO2, ppo2.m_dMaximumPPO2, "gas optimisation PPO2");
        const CGasOptEndRow& end = g.m_End[i];
        CheckDepth(end.m_MaximumEND, "gas optimisation END");
        CheckDepth(end.m_DesiredEND, "gas optimisation END");
        // Both depths are already finite and in range here; this adds that the desired END is no
        // deeper than the maximum.
        if (!(end.m_DesiredEND <= end.m_MaximumEND))
            Refuse("gas optimisation END", "out of range");
    }
}

// What the half-time and a/b dialogs take. A b of 0 or below tolerates any
// ascent, and a half-time of next to nothing any load. The bubble model
// reads none of these cells; nor is anything but a half-time kept in the
// off-gassing table.
void CheckCoefficients(const CCompartmentTable& table)
{
    for (int c = 0; c < CCompartmentTable::kCompartments; ++c) {
        for (int gas = 0; gas < CCompartmentTable::kGases; ++gas) {
            // HUGE_VAL leaves half-times unbounded above. CheckTemplate has already refused
            // infinite cells before calling this.
            CheckRange(table.m_dTable[c][gas], CCompartmentTable::kMinHalfTime, HUGE_VAL, "half-time");
            CheckRange(table.m_dOffGas[c][gas], CCompartmentTable::kMinHalfTime, HUGE_VAL, "half-time");
            if (!(table.m_dTable[c][CCompartmentTable::BColumn(gas)] > 0.0))
                Refuse("compartment b value", "out of range");
        }
    }
}

}  // namespace

void CheckNumber(double value, const char* what)
{
    // isfinite refuses NaN and both infinities.
    if (!std::isfinite(value))
        Refuse(what, "is no number");
}

void CheckDepth(const CLength& depth, const char* what)
{
    CheckNumber(Raw(depth), what);
    // For example, 200 m is about 656 ft and passes, while a negative depth or one past 100000 ft
    // is refused.
    CheckRange(Feet(depth), 0.0, kMaxDepthFeet, what);
}

void CheckComputedDepth(const CLength& depth, const char* what)
{
    CheckNumber(Raw(depth), what);
    // The ceiling is kMaxDepthFeet * 1.5, which is 150000 ft, for depths a computation deepened by
    // the largest depth J-factor.
    CheckRange(Feet(depth), 0.0, kMaxComputedDepthFeet, what);
}

void CheckAltitude(const CLength& altitude, const char* what)
{
    CheckNumber(Raw(altitude), what);
    // Negative altitudes down to -100000 ft pass, so a site below sea level can be read.
    CheckRange(Feet(altitude), -kMaxAltitudeFeet, kMaxAltitudeFeet, what);
}

void CheckLevel(const CDescentData& level)
{
    // The diver's waypoint is held as entered; the levels a computation or
    // the optimiser placed lie as deep as the computation went.
    if (IsEnteredWaypoint(level))
        CheckDepth(level.m_Depth, "level depth");
    else
        CheckComputedDepth(level.m_Depth, "level depth");
    // Checking the raw value first reports a stored infinity or NaN as no number. A finite value
    // that overflows in feet is then refused as out of range.
    CheckNumber(Raw(level.m_Rate), "level rate");
    CheckRate(level.m_Rate, "level rate");
    CheckMinutes(level.m_dStayTime, "level stay");
    for (double fraction : level.m_dFraction)
        CheckRange(fraction, 0.0, kMaxLevelFraction, "level gas fraction");
    CheckNumber(level.m_dTravelTime, "level travel time");
    CheckNumber(level.m_dRunTime, "level run time");
    CheckNumbers(level.m_dWork, "level oxygen figure");
    CheckNumber(level.m_dTemperature, "level water temperature");
    CheckNumber(level.m_dLevelFactor, "level factor");
    CheckNumber(level.m_dPhysiologyFactor, "level physiology factor");
    CheckNumber(level.m_dTravelFactor, "level travel factor");
    CheckNumber(level.m_dInspiredInert, "level inspired pressure");
    // The last step depth is checked only for being finite, not against the depth bounds.
    CheckLength(level.m_LastStepDepth, "level step depth");
    CheckNumber(level.m_dExtra, "level extra value");
    CheckNumber(level.m_dStepLevelFactor, "level step factor");
    CheckNumber(level.m_dStepPhysiologyFactor, "level step factor");
    for (const CTissueLoad& t : level.m_Tissue)
        CheckTissue(t);
}

void CheckTemplate(const CTemplateData& t)
{
    CheckNumbers(t.m_CnsDefaults.m_dAdjust, "CNS adjustment");
    CheckNumber(t.m_CnsDefaults.m_dHalfTime, "CNS half-time");

    for (const CCustomGasMix& mix : t.m_GasMixTable.m_Mix)
        for (double fraction : mix.m_dFraction)
            CheckGasFraction(fraction, "custom mix fraction");
    for (const CHelioxMix& mix : t.m_HelioxMixes)
        for (double fraction : {mix.m_dOxygen, mix.m_dHelium})
            CheckGasFraction(fraction, "heliox fraction");
    for (const CTrimixMix& mix : t.m_TrimixMixes)
        for (double fraction : {mix.m_dOxygen, mix.m_dNitrogen, mix.m_dHelium})
            CheckGasFraction(fraction, "trimix fraction");
    for (const CNitroxMix& mix : t.m_NitroxMixes)
        for (double fraction : {mix.m_dOxygen, mix.m_dNitrogen})
            CheckGasFraction(fraction, "nitrox fraction");

    const CDecoDefaults& deco = t.m_DecoDefaults;
    for (const CDecoGasRow& row : deco.m_Gas) {
        for (double fraction : row.m_dFraction)
            CheckGasFraction(fraction, "deco gas fraction");
        CheckDepth(row.m_SwitchDepth, "deco gas switch depth");
        CheckDepth(row.m_EndDepth, "deco gas end depth");
    }
    CheckDepth(deco.m_StopInterval, "stop interval");
    CheckDepth(deco.m_LastStop, "last stop");
    CheckDepth(deco.m_DeepStopLength, "deep-stop length");
    CheckGasFraction(deco.m_dAirBreakO2, "air-break fraction");
    CheckGasFraction(deco.m_dAirBreakN2, "air-break fraction");

    CheckLimitRecord(t.m_EndDefaults, true, "END limit");
    CheckLimitRecord(t.m_Ppo2Defaults, false, "PPO2 limit");

    // The two row arrays decay to pointers in the initializer list, so descent and ascent rows go
    // through one loop, kRows each.
    for (const auto* rows : {t.m_AscDescDefaults.m_Descent, t.m_AscDescDefaults.m_Ascent}) {
        for (int i = 0; i < CAscDescDefaults::kRows; ++i) {
            CheckDepth(rows[i].m_From, "rate row depth");
            CheckDepth(rows[i].m_To, "rate row depth");
            CheckNumber(Raw(rows[i].m_Rate), "rate row rate");
            CheckRate(rows[i].m_Rate, "rate row rate");
        }
    }

    for (const CRebreatherRow& row : t.m_RebreatherDefaults.m_Phase) {
        CheckNumber(row.m_dDesiredPPO2, "rebreather PPO2");
        CheckNumber(row.m_dVariation, "rebreather variation");
    }
    CheckNumber(t.m_RmvDefaults.m_dRmv, "RMV");
    CheckNumber(t.m_RmvDefaults.m_dWorkModifier[0], "RMV work modifier");
    CheckDepth(t.m_ContingencyDefaults.m_DepthIncrement, "contingency depth increment");
    CheckNumber(t.m_ThermalDefaults.m_dWaterTemperature, "water temperature");

    const CJFactorDefaults& j = t.m_JFactorDefaults;
    for (double factor : j.m_dFactor)
        CheckJFactor(factor, "J-factor");
    CheckNumber(Raw(j.m_DepthFactor), "depth J-factor");
    // The depth J-factor is a length whose raw number is the factor, and it is bounded to -0.5
    // through 0.5 like the others.
    CheckJFactor(Raw(j.m_DepthFactor), "depth J-factor");
    CheckNumbers(j.m_dExtra, "J-factor record");

    CheckGasOptimization(t.m_GasOptDefaults);

    for (const auto& row : t.m_CompartmentTable.m_dTable)
        CheckNumbers(row, "compartment coefficient");
    for (const auto& row : t.m_CompartmentTable.m_dOffGas)
        CheckNumbers(row, "compartment coefficient");
    // The bubble model reads no compartment cell, so its tables need only be finite.
    if (t.m_AlgorithmDefaults.m_nAlgorithm != kAlgorithmRgbm)
        CheckCoefficients(t.m_CompartmentTable);

    const CScalingDefaults& s = t.m_ScalingDefaults;
    CheckNumber(s.m_dMinutesPerTick, "minutes per tick");
    CheckDepth(s.m_DepthPerTick, "depth per tick");
    CheckDepth(s.m_CalcInterval, "calculation interval");

    const CAltitudeDefaults& a = t.m_AltitudeDefaults;
    // The initial, final and post-dive ascent altitudes share the ±100000 ft bound; travel time
    // and cabin pressure need only be finite.
    CheckAltitude(a.m_InitialAltitude, "initial altitude");
    CheckAltitude(a.m_FinalAltitude, "final altitude");
    CheckNumber(a.m_dTravelTime, "travel time to the site");
    CheckAltitude(a.m_AscentAltitude, "post-dive ascent altitude");
    CheckNumber(a.m_dCabinPressure, "cabin pressure");

    const CRgbmParams& p = t.m_AlgorithmDefaults.m_Rgbm;
    for (double value : {p.m_dBFTP, p.m_dBSTP, p.m_dEBV, p.m_dRTNBS, p.m_dFSBTTP, p.m_dHBMR, p.m_dNBMR, p.m_dBFac})
        CheckNumber(value, "bubble-model parameter");
}

}  // namespace read_bounds
