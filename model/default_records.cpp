/*
 * Supplies the factory values of the settings template's records and the queries computed from
 * them. Constructors and SetDefaults set the imperial values, and SetMetricDefaults or SetDepths
 * overwrite the lengths with metric ones. Each IsCustom compares a record field by field with the
 * matching record of g_DefaultTemplate, so that template must already hold factory values. The
 * physiology scores add up one factor per choice, each looked up in a table indexed by the chosen
 * option, and a choice outside its table throws. The rate lookups scan the enabled rows in order
 * and fall back to the fifth row.
 */
#include "model/default_records.h"

#include "model/physics.h"
#include "model/template_data.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>

namespace {

// Unit code 0 is feet and 1 is metres. InSystem takes both figures and keeps only one: InSystem(1,
// 10, 3) gives 3 m, and InSystem(0, 10, 3) gives 10 ft.
CLength Feet(double value) { return CLength(value, 0); }
CLength Metres(double value) { return CLength(value, 1); }
CLength InSystem(int metric, double feet, double metres) { return metric ? Metres(metres) : Feet(feet); }

// Negative indexes are rejected before the cast, so a choice of -1 fails here rather than relying
// on the unsigned wrap to make it too large.
bool InTable(std::span<const double> table, int index)
{
    return index >= 0 && static_cast<std::size_t>(index) < table.size();
}

// Each choice's factor, by the index of the chosen entry.
double FactorOf(std::span<const double> table, int index, const char* what)
{
    // The message names the group and the index, for example "thermal choice 9 has no factor".
    if (!InTable(table, index))
        throw std::out_of_range(std::string(what) + " choice " + std::to_string(index) +
                                " has no factor");
    return table[static_cast<std::size_t>(index)];
}

constexpr double kPersonal1[] = {0, -5};
constexpr double kPersonal2[] = {-10, 5};
constexpr double kPersonal3[] = {5, 10, 10, 5, 0, -5, -5};
constexpr double kPersonal4[] = {-15, 15, 30, 40, 50};
constexpr double kPersonal5[] = {-10, -5, 5, -5, -15};
constexpr double kPersonal6[] = {5, 10, 20, 25, 20, 10};
constexpr double kPersonal7[] = {5, 10, 15, 17, 20, 20};
constexpr double kPersonal8[] = {5, -5, -10, -25};
constexpr double kPersonal9[] = {0, 1, 2, 5};
constexpr double kPersonal10[] = {0, 1, 2};
constexpr double kPersonal11[] = {0, 2, 1, 2, 5};
// Holds one table per CPersonalDefaults::Choice, in enum order; a table's length is the number of
// options for that choice. kChoices fixes the count, so a new choice needs both a table here and
// an enum entry.
constexpr std::span<const double> kPersonalFactors[CPersonalDefaults::kChoices] = {
    kPersonal1, kPersonal2, kPersonal3, kPersonal4, kPersonal5, kPersonal6,
    kPersonal7, kPersonal8, kPersonal9, kPersonal10, kPersonal11,
};

constexpr double kThermal1[] = {0, -0.1, -0.12, -0.14, -0.15, -0.17, -0.2, -0.25, -0.27, -0.1, -0.2};
constexpr double kThermal2[] = {0, -0.3, -0.35, -0.37, -0.4};
constexpr double kThermal3[] = {0, -0.01, -0.02, -0.03, -0.06, -0.08};
constexpr double kThermal4[] = {0, -0.04, -0.06, -0.08};
constexpr double kThermal5[] = {0, -0.1};
constexpr double kThermal6[] = {0, -0.15};
constexpr double kThermal7[] = {0, -0.05};
constexpr double kThermal8[] = {0, -0.05};
constexpr double kThermal9[] = {0.1, 0, -0.1};
// Follows CThermalDefaults::Choice order. The first table has eleven suit options, and the last
// table starts at +0.1 so it can raise the score.
constexpr std::span<const double> kThermalFactors[CThermalDefaults::kChoices] = {
    kThermal1, kThermal2, kThermal3, kThermal4, kThermal5, kThermal6, kThermal7, kThermal8, kThermal9,
};

// Degrees Fahrenheit a workload adds to the felt water temperature.
constexpr double kThermalBooster[kWorkloadLevels] = {0, 2, 5, 15, 20, 25};

// Holds one rate row's from depth, to depth and rate, as plain numbers. SetRates attaches the
// unit.
struct RateFactory {
    double from, to, rate;
};
// Descent rows step from shallow to deep, with to greater than from. The ascent tables below run
// the other way, with from deeper than to.
constexpr RateFactory kDescentFeet[CAscDescDefaults::kRows] = {
    {0, 60, 150}, {60, 120, 150}, {120, 180, 150}, {180, 240, 150}, {240, 300, 150}};
constexpr RateFactory kDescentMetres[CAscDescDefaults::kRows] = {
    {0, 20, 46}, {20, 35, 46}, {35, 55, 46}, {55, 75, 46}, {75, 95, 46}};
constexpr RateFactory kAscentFeet[CAscDescDefaults::kRows] = {
    {20, 0, 60}, {60, 20, 60}, {90, 60, 60}, {180, 90, 60}, {300, 180, 60}};
constexpr RateFactory kAscentMetres[CAscDescDefaults::kRows] = {
    {6, 0, 18}, {20, 6, 18}, {30, 20, 18}, {55, 30, 18}, {95, 55, 18}};

// Every row is left disabled, so until the user enables one, both rate lookups return the fifth
// row's rate.
void SetRates(CRateRow (&rows)[CAscDescDefaults::kRows], const RateFactory (&values)[CAscDescDefaults::kRows],
              int units)
{
    for (int i = 0; i < CAscDescDefaults::kRows; ++i) {
        rows[i].m_bEnabled = 0;
        rows[i].m_From = CLength(values[i].from, units);
        rows[i].m_To = CLength(values[i].to, units);
        rows[i].m_Rate = CLength(values[i].rate, units);
    }
}

void SetLimits(CLimitDefaults& limits, const double (&row)[3], const double (&workload)[kWorkloadLevels],
               int units)
{
    // Every phase gets the same caution, warning and stop values. Only the workload limits differ
    // from level to level.
    for (CEndRow& phase : limits.m_Phase) {
        phase.m_Caution = CLength(row[0], units);
        phase.m_Warning = CLength(row[1], units);
        phase.m_Stop = CLength(row[2], units);
    }
    for (int i = 0; i < kWorkloadLevels; ++i)
        limits.m_Workload[i] = CLength(workload[i], units);
}

}  // namespace

// ---- CCnsDefaults ----

bool CCnsDefaults::IsCustom() const
{
    const CCnsDefaults& reference = g_DefaultTemplate.m_CnsDefaults;
    // Doubles are compared exactly, so any edited adjustment, however small, counts as custom.
    return !std::equal(std::begin(m_dAdjust), std::end(m_dAdjust), std::begin(reference.m_dAdjust));
}

// ---- CDecoDefaults ----

void CDecoDefaults::SetDefaults(int metric)
{
    m_nMode = 1;
    m_bDeepStops = 1;
    m_dAirBreakO2 = 0.21;
    m_dAirBreakN2 = 0.79;
    m_nFirstDeepStopTime = 1;
    m_nOtherDeepStopTime = 1;
    // Columns follow the row order of oxygen, nitrogen, helium, neon and argon. The three rows are
    // pure oxygen, 50/50 oxygen and nitrogen, and 36 % oxygen in nitrogen. m_Gas[3] keeps whatever
    // it held.
    constexpr double kFactoryGases[3][5] = {
        {1.0, 0.0, 0.0, 0.0, 0.0},
        {0.5, 0.5, 0.0, 0.0, 0.0},
        {0.36, 0.64, 0.0, 0.0, 0.0},
    };
    for (int r = 0; r < 3; ++r)
        std::copy(std::begin(kFactoryGases[r]), std::end(kFactoryGases[r]), m_Gas[r].m_dFraction);
    SetDepths(metric);
}

void CDecoDefaults::SetDepths(int metric)
{
    m_StopInterval = InSystem(metric, 10, 3);
    m_LastStop = InSystem(metric, 10, 3);
    // The air-break timings change with the unit system too: 5 and 25 minutes metric, 1 and 5
    // imperial.
    m_nAirBreakLength = metric ? 5 : 1;
    m_nAirBreakInterval = metric ? 25 : 5;
    m_DeepStopLength = InSystem(metric, 30, 9);
    m_Gas[0].m_SwitchDepth = InSystem(metric, 20, 6);
    m_Gas[0].m_EndDepth = InSystem(metric, 0, 0);
    m_Gas[1].m_SwitchDepth = InSystem(metric, 70, 21);
    m_Gas[1].m_EndDepth = InSystem(metric, 20, 6);
    m_Gas[2].m_SwitchDepth = InSystem(metric, 110, 33);
    m_Gas[2].m_EndDepth = InSystem(metric, 70, 21);
}

namespace {

// The level's mix slots of a decompression-gas row's five gases: oxygen,
// nitrogen, helium, neon, argon (hydrogen has none).
constexpr int kRowSlot[5] = {kGasO2, kGasN2, kGasHe, kGasNe, kGasAr};

}  // namespace

// Fractions must match exactly, so a mix that was computed rather than copied from the row may
// fail to match.
bool CDecoGasRow::IsGasOf(const double (&mix)[kMixGases]) const
{
    for (int i = 0; i < 5; ++i)
        if (mix[kRowSlot[i]] != m_dFraction[i])
            return false;
    return true;
}

void CDecoGasRow::PutGasInto(double (&mix)[kMixGases]) const
{
    for (int i = 0; i < 5; ++i)
        mix[kRowSlot[i]] = m_dFraction[i];
}

bool CDecoDefaults::HasDecoGas() const
{
    return std::any_of(std::begin(m_Gas), std::end(m_Gas), [](const CDecoGasRow& row) { return row.m_bEnabled != 0; });
}

// ---- CPersonalDefaults ----

double CPersonalDefaults::GetPhysiologyScore() const
{
    // A disabled record returns the top of the range, so it adds no penalty.
    if (!m_bEnabled)
        return 100.0;
    // With the default choices {0,1,1,2,2,1,1,0,0,0,0} the factors are 0+5+10+30+5+10+10+5+0+0+0,
    // giving 75.
    double score = 0.0;
    for (int i = 0; i < kChoices; ++i)
        score += FactorOf(kPersonalFactors[i], m_nChoice[i], "personal");
    // A sum outside the range is clamped: choices totalling -20 score 0, and 120 scores 100.
    return std::clamp(score, 0.0, 100.0);
}

bool CPersonalDefaults::HasChoicesInTables() const
{
    for (int i = 0; i < kChoices; ++i)
        if (!InTable(kPersonalFactors[i], m_nChoice[i]))
            return false;
    return true;
}

// ---- END and PPO2 limits ----

bool CLimitDefaults::DiffersFrom(const CLimitDefaults& other) const
{
    // CEndRow has no comparison operator, so each of its three lengths is compared here.
    for (int i = 0; i < kPhases; ++i) {
        const CEndRow& a = m_Phase[i];
        const CEndRow& b = other.m_Phase[i];
        if (a.m_Caution != b.m_Caution || a.m_Warning != b.m_Warning || a.m_Stop != b.m_Stop)
            return true;
    }
    for (int i = 0; i < kWorkloadLevels; ++i)
        if (m_Workload[i] != other.m_Workload[i])
            return true;
    return false;
}

CEndDefaults::CEndDefaults()
{
    // Sets imperial END limits in feet: 100/130/150 for every phase, and 140 for resting down to
    // 80 for extreme workload.
    SetLimits(*this, {100, 130, 150}, {140, 130, 120, 110, 90, 80}, 0);
}

void CEndDefaults::SetMetricDefaults()
{
    SetLimits(*this, {30, 39, 45}, {45, 42, 36, 33, 27, 24}, 1);
}

bool CEndDefaults::IsCustom() const { return DiffersFrom(g_DefaultTemplate.m_EndDefaults); }

CPpo2Defaults::CPpo2Defaults()
{
    // Values in atmospheres, held under unit code 0.
    SetLimits(*this, {1.5, 1.55, 1.6}, {1.6, 1.5, 1.4, 1.3, 1.2, 1.2}, 0);
}

bool CPpo2Defaults::IsCustom() const { return DiffersFrom(g_DefaultTemplate.m_Ppo2Defaults); }

// ---- CAscDescDefaults ----

CAscDescDefaults::CAscDescDefaults()
{
    // Uses the imperial tables. The rows stay disabled.
    SetRates(m_Descent, kDescentFeet, 0);
    SetRates(m_Ascent, kAscentFeet, 0);
}

void CAscDescDefaults::SetMetricDefaults()
{
    SetRates(m_Descent, kDescentMetres, 1);
    SetRates(m_Ascent, kAscentMetres, 1);
}

CLength CAscDescDefaults::GetDescentRate(const CLength& depth) const
{
    // For example, with all rows enabled and a depth of 100 ft, the row ending at 60 fails and the
    // one ending at 120 matches, giving 150.
    for (const CRateRow& row : m_Descent)
        if (row.m_bEnabled && row.m_To > depth)
            return row.m_Rate;
    return m_Descent[kRows - 1].m_Rate;
}

CLength CAscDescDefaults::GetAscentRate(const CLength& depth) const
{
    // For example, with all rows enabled and a depth of 50 ft, the row from 20 fails and the row
    // from 60 matches, giving 60.
    for (const CRateRow& row : m_Ascent)
        if (row.m_bEnabled && row.m_From >= depth)
            return row.m_Rate;
    return m_Ascent[kRows - 1].m_Rate;
}

bool CAscDescDefaults::IsCustom() const
{
    const CAscDescDefaults& reference = g_DefaultTemplate.m_AscDescDefaults;
    // The enabled flag counts as a difference too, so merely enabling a factory row makes the
    // record custom.
    auto differs = [](const CRateRow& a, const CRateRow& b) {
        return a.m_bEnabled != b.m_bEnabled || a.m_From != b.m_From || a.m_To != b.m_To || a.m_Rate != b.m_Rate;
    };
    for (int i = 0; i < kRows; ++i)
        if (differs(m_Descent[i], reference.m_Descent[i]))
            return true;
    for (int i = 0; i < kRows; ++i)
        if (differs(m_Ascent[i], reference.m_Ascent[i]))
            return true;
    return false;
}

// ---- CRmvDefaults ----

void CRmvDefaults::SetMetricDefaults()
{
    // 14 litres a minute, held in cubic feet like every RMV. A bare 0.14
    // here would be read as cubic feet: under 4 litres, a quarter of the gas.
    m_dRmv = LitresToCubicFeet(14.0);
    m_bFullFaceMask = 1;
    m_bComms = 1;
}

double CRmvDefaults::GetAdjustedRmv() const
{
    // Both accessories are on, so 0.5 cubic feet a minute becomes 0.53.
    if (m_bFullFaceMask && m_bComms)
        return m_dRmv * 1.06;
    if (m_bFullFaceMask || m_bComms)
        return m_dRmv * 1.03;
    return m_dRmv;
}

// ---- CContingencyDefaults ----

void CContingencyDefaults::SetMetricDefaults() { m_DepthIncrement = Metres(3); }

// ---- CThermalDefaults ----

double CThermalDefaults::GetPhysiologyScore() const
{
    if (!m_bEnabled)
        return 0.0;
    // Starts from 1 and adds negative factors. The default choices {4,0,0,0,0,0,0,0,1} add -0.15
    // and 0, giving 0.85.
    double score = 1.0;
    for (int i = 0; i < kChoices; ++i)
        score += FactorOf(kThermalFactors[i], m_nChoice[i], "thermal");
    return std::clamp(score, 0.0, 1.0);
}

bool CThermalDefaults::HasChoicesInTables() const
{
    for (int i = 0; i < kChoices; ++i)
        if (!InTable(kThermalFactors[i], m_nChoice[i]))
            return false;
    return true;
}

double CThermalDefaults::GetThermalFactor(bool addBooster, int workloadLevel, double waterTemperature) const
{
    double felt = waterTemperature;
    // The level indexes kThermalBooster. For example, level 2 adds 5 F, so 68 F water is felt as
    // 73 F.
    if (addBooster)
        felt += FactorOf(kThermalBooster, workloadLevel, "workload");
    // With a score of 0.85 and 68 F with no booster, 0.85 × (1 − 68/80) gives 0.1275. At 80 F or
    // warmer the bracket reaches zero or below.
    const double factor = GetPhysiologyScore() * (1.0 - felt / 80.0);
    return factor < 0.0 ? 0.0 : factor;
}

// ---- CWorkloadDefaults ----

bool CWorkloadDefaults::IsCustom() const
{
    const CWorkloadDefaults& reference = g_DefaultTemplate.m_WorkloadDefaults;
    // The enabled flags and all four per-phase levels are compared. Any one change makes the
    // record custom.
    return m_bEnabled != reference.m_bEnabled || m_bBoosterEnabled != reference.m_bBoosterEnabled ||
           !std::equal(std::begin(m_nPhaseLevel), std::end(m_nPhaseLevel), std::begin(reference.m_nPhaseLevel));
}

// ---- CScalingDefaults ----

void CScalingDefaults::SetMetricDefaults()
{
    m_DepthPerTick = Metres(18);
    m_CalcInterval = Metres(3);
}

// ---- CAltitudeDefaults ----

CAltitudeDefaults::CAltitudeDefaults()
{
    // A named local is used because the conversion changes its argument's unit, as
    // GetAscentAltitudePressure also notes.
    CLength cabin = Feet(8000);
    m_dCabinPressure = AltitudeToPressure(cabin);
}

double CAltitudeDefaults::GetAscentAltitudePressure() const
{
    // The conversion leaves its argument in metres: read through a copy so
    // the stored altitude keeps its unit.
    CLength altitude = m_AscentAltitude;
    return AltitudeToPressure(altitude);
}

void CAltitudeDefaults::ResetAscentAltitude(int decoMode, int metric, int deepStops)
{
    // Mode 3 takes the zero altitude in the unit system shown, whatever the deep-stop setting.
    if (decoMode == 3)
        m_AscentAltitude = CLength(0.0, metric ? 1 : 0);
    else if (deepStops)
        m_AscentAltitude = InSystem(metric, 325, 100);
    else
        m_AscentAltitude = InSystem(metric, 885, 270);
}

void CAltitudeDefaults::SetMetricAscentAltitude() { m_AscentAltitude = Metres(270); }

void CAltitudeDefaults::OnDeepStopsChanged(int deepStopsOn)
{
    // Switching off lands on 1770.49 ft, not on the 885 ft factory value:
    // templates in use carry that value, and switching on maps it back to
    // 325 ft all the same.
    if (deepStopsOn) {
        // Only these exact factory values move. The metric branch maps 270 m to 100 m, and a
        // user's own altitude matches nothing here, so it stays.
        if (m_AscentAltitude == Feet(1770.49) || m_AscentAltitude == Feet(885))
            m_AscentAltitude = Feet(325);
        else if (m_AscentAltitude == Metres(270))
            m_AscentAltitude = Metres(100);
    } else {
        if (m_AscentAltitude == Feet(325))
            m_AscentAltitude = Feet(1770.49);
        else if (m_AscentAltitude == Metres(100))
            m_AscentAltitude = Metres(270);
    }
}

// ---- CRgbmParams ----

void CRgbmParams::SetDefaults() { *this = CRgbmParams(); }

// Compares all eight bubble parameters exactly. SetDefaults resets them by assigning a
// default-constructed record.
bool CRgbmParams::operator!=(const CRgbmParams& other) const
{
    return m_dBFTP != other.m_dBFTP || m_dBSTP != other.m_dBSTP || m_dEBV != other.m_dEBV ||
           m_dRTNBS != other.m_dRTNBS || m_dFSBTTP != other.m_dFSBTTP || m_dHBMR != other.m_dHBMR ||
           m_dNBMR != other.m_dNBMR || m_dBFac != other.m_dBFac;
}
