#include "reports/profile_table.h"

#include "model/computation_state.h"
#include "model/level_data.h"
#include "model/physics.h"
#include "model/plan_values.h"
#include "model/travel_rules.h"
#include "reports/level_readouts.h"
#include "reports/reserve_gas.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Consumption of each workload index relative to resting.
constexpr double kWorkloadBase[kWorkloadLevels] = {1.0, 1.5, 2.0, 3.0, 4.0, 5.0};

constexpr double kTravelStepFeet = 0.01;

// A workload index beyond the tables (a file can carry one) is the hardest
// workload, as the computation takes it.
int WorkloadIndex(const CDescentData& level)
{
    return std::min<int>(level.m_wOptions[kOptionWorkload], kWorkloadLevels - 1);
}

CLength InDisplayUnits(const CLength& length, int units)
{
    CLength copy(length);
    copy.SetUnits(units);
    return copy;
}

// Ambient pressure, bar, at a depth in feet.
double AmbientPressure(const CDuvraDoc& doc, double feet)
{
    return DepthToPartialPressure(1.0, CLength(feet, 0), doc.m_dSurfacePressure, doc.m_wFreshWater);
}

// The level with the gas as the diver entered it, for the gas lists, which
// name and group gases as the tables print them; `scratch` holds the copy
// when the computation breathed another mix (the J-factors on).
const CDescentData& WithEnteredGas(const CDuvraDoc& doc, const CDescentData& level, CDescentData& scratch)
{
    const CDescentData& plan = doc.GetPlanLevel(level);
    if (&plan == &level)
        return level;
    scratch = level;
    std::copy(std::begin(plan.m_dFraction), std::end(plan.m_dFraction), scratch.m_dFraction);
    return scratch;
}

void ApplyReserveRule(const CDuvraDoc& doc, CPlanItem& item)
{
    const int rule = NormalizeReserveRule(doc.m_nReportKind);
    const double usable = GetReserveUsableFraction(rule);
    auto required = [rule, usable](double used) { return rule != 0 ? used / usable : used; };

    if (doc.m_nPenetration) {
        item.m_dRequiredPenetrationSupply = required(item.m_dPenetrationGasUsed);
        item.m_dRequiredSupply =
            item.m_dRequiredPenetrationSupply + item.m_dTotalGasUsed - item.m_dPenetrationGasUsed;
    } else {
        item.m_dRequiredSupply = required(item.m_dTotalGasUsed);
    }
    if (rule != 0)
        item.m_dReserve = item.m_dRequiredSupply - item.m_dTotalGasUsed;
    item.m_strReserveRule = GetReserveRuleName(rule);
    for (CGasUsageList& list : item.m_DiveGasLists) {
        for (CGasUsage* record : list) {
            record->m_dRequired = required(record->m_dUsed);
            if (rule != 0)
                record->m_dReserve = record->m_dRequired - record->m_dUsed;
        }
    }
}

void ConvertToMetric(CPlanItem& item)
{
    item.m_dTotalGasUsed = CubicFeetToLitres(item.m_dTotalGasUsed);
    item.m_dPenetrationGasUsed = CubicFeetToLitres(item.m_dPenetrationGasUsed);
    item.m_dRmv = CubicFeetToLitres(item.m_dRmv);
    item.m_dReserve = CubicFeetToLitres(item.m_dReserve);
    item.m_dRequiredSupply = CubicFeetToLitres(item.m_dRequiredSupply);
    item.m_dRequiredPenetrationSupply = CubicFeetToLitres(item.m_dRequiredPenetrationSupply);
    item.m_DeepestEND.SetUnits(1);
    item.m_DeepestDepth.SetUnits(1);
    item.m_CaseWaypointDepth.SetUnits(1);
    item.m_CaseWaypointLength.SetUnits(1);
    for (CReportRow& row : item.m_Rows) {
        row.m_dGasUsed = CubicFeetToLitres(row.m_dGasUsed);
        row.m_dTemperature = FahrenheitToCelsius(row.m_dTemperature);
    }
}

void CopySettingsSummary(const CDuvraDoc& doc, CPlanItem& item, bool metric)
{
    const CTemplateData& t = *doc.GetTemplateData();
    const int algorithm = t.m_AlgorithmDefaults.m_nAlgorithm;
    item.m_strHardestWorkload = LoadResourceString(IDS_WORKLOAD_0 + static_cast<unsigned>(item.m_nHardestWorkload));
    item.m_bCustomABValues = t.m_CompartmentTable.IsCustomABValues(algorithm);
    item.m_bCustomHalfTimes = t.m_CompartmentTable.IsCustomHalfTimes(algorithm);
    item.m_bCustomAscDescRates = t.m_AscDescDefaults.IsCustom();
    item.m_bDecoGases = t.m_DecoDefaults.HasDecoGas();
    item.m_StopInterval = t.m_DecoDefaults.m_StopInterval;
    item.m_FinalStop = t.m_DecoDefaults.m_LastStop;
    item.m_bOxygenNarcotic = t.m_CnsDefaults.m_bOxygenNarcotic == 1;
    item.m_bCustomCnsClock = t.m_CnsDefaults.IsCustom();
    item.m_dCnsHalfTime = t.m_CnsDefaults.m_dHalfTime;
    item.m_bCustomPpo2Limits = t.m_Ppo2Defaults.IsCustom();
    item.m_bCustomEndLimits = t.m_EndDefaults.IsCustom();
    item.m_bGasOptimized = doc.m_bGasOptimized;
    item.m_dPersonalPhysiology = t.m_PersonalDefaults.GetPhysiologyScore();
    item.m_dThermalPhysiology = (1.0 - t.m_ThermalDefaults.GetPhysiologyScore()) * 100.0;
    item.m_bCustomRmvModifiers = t.m_WorkloadDefaults.IsCustom();
    item.m_bWorkloadPhysiology = t.m_WorkloadDefaults.m_bEnabled != 0;
    item.m_bWorkloadBooster = t.m_WorkloadDefaults.m_bBoosterEnabled != 0;
    item.m_strDepthUnit = LoadResourceString(metric ? IDS_METRES : IDS_FEET);
    item.m_strShortDepthUnit = LoadResourceString(metric ? IDS_SHORT_METRES : IDS_SHORT_FEET);
    item.m_strVolumeUnit = LoadResourceString(metric ? IDS_LITERS : IDS_CUBIC_FEET);
    item.m_strShortVolumeUnit = LoadResourceString(metric ? IDS_SHORT_LITRES : IDS_SHORT_CUBIC_FEET);
}

}  // namespace

// In steps of 0.01 ft (longer ones past kMaxTravelSteps); the part step at
// the end is timed by the rate of `from`.
double GetTravelPressureMinutes(const CDuvraDoc& doc, const CDescentData& from, const CDescentData& to)
{
    const double fromFeet = InFeet(from.m_Depth);
    const double toFeet = InFeet(to.m_Depth);
    const double distance = std::fabs(toFeet - fromFeet);
    if (!(distance > 0.0) || !std::isfinite(distance))
        return 0.0;
    double step = kTravelStepFeet;
    if (distance / step > kMaxTravelSteps)
        step = distance / kMaxTravelSteps;
    const double perStep = to.m_dTravelTime / (distance / step);
    // Adding a step to a depth too large to change by it would never end.
    const long limit = static_cast<long>(kMaxTravelSteps) + 2;

    // The steps read the pressure straight from the depth in feet, as
    // AmbientPressure does through a length: thousands of them per travel.
    const double surface = doc.m_dSurfacePressure;
    const int fresh = doc.m_wFreshWater;
    double sum = 0.0;
    long n = 0;
    if (toFeet > fromFeet) {
        double d = fromFeet + step;
        for (; d < toFeet && n < limit; ++n) {
            sum += FeetToPressure(d, surface, fresh) * perStep;
            d += step;
        }
        sum += AmbientPressure(doc, toFeet) * TravelMinutes(CLength(toFeet - d + step, 0), from.m_Rate);
    } else {
        double a = fromFeet;
        for (double d = a - step; d > toFeet && n < limit; ++n) {
            a = d;
            sum += FeetToPressure(a, surface, fresh) * perStep;
            d -= step;
        }
        sum += AmbientPressure(doc, toFeet) * TravelMinutes(CLength(a - toFeet, 0), from.m_Rate);
    }
    return sum;
}

std::int32_t GetEndClass(const CLength& end)
{
    static const CLength kNarcotic(180.0, 0);
    static const CLength kSevere(220.0, 0);
    if (end >= kSevere)
        return 2;
    if (end >= kNarcotic)
        return 1;
    return 0;
}

void BuildProfileTable(const CDuvraDoc& doc, CPlanItem& item, bool metric)
{
    const CTemplateData& t = *doc.GetTemplateData();
    const int units = metric ? 1 : 0;
    const bool oxygenNarcotic = t.m_CnsDefaults.m_bOxygenNarcotic != 0;
    const double rmv = t.m_RmvDefaults.GetAdjustedRmv();
    item.m_dRmv = rmv;
    for (int i = 0; i < kWorkloadLevels; ++i)
        item.m_dWorkloadFactor[i] = kWorkloadBase[i] * (1.0 + t.m_RmvDefaults.m_dWorkModifier[i]);

    // One running CNS clock, started at the plan's head like the document's
    // own, instead of a walk from the head for every row.
    const CCnsDefaults& cnsSettings = t.m_CnsDefaults;
    CCnsClock cns;
    auto addToCns = [&](const CDescentData& level) {
        cns.Add(level, cnsSettings.m_dAdjust, cnsSettings.m_dHalfTime, doc.m_dSurfacePressure, doc.m_wFreshWater);
    };
    const CLevelList& levels = doc.GetComputedLevels();
    POSITION pos = doc.GetLevelHeadPosition(&levels);
    const CDescentData* level = doc.GetNextLevel(pos, &levels);
    double start = 0.0;
    double removed = 0.0;
    double surfaceTime = 0.0;
    CDescentData enteredGas;
    bool afterSurface = false;
    bool nextDiveOpened = false;
    if (level) {
        item.m_dHighestPPO2 = item.m_dLowestPPO2 = level->m_dWork[kWorkPpo2Arrival];
        item.m_DeepestDepth = InDisplayUnits(level->m_Depth, units);
        start = GetLevelRunTime(doc, *level);
    }
    const CDescentData* const first = level;

    while (level) {
        const CDescentData* next = doc.GetNextLevel(pos, &levels);
        const bool atSurface = level->IsAtSurface();

        // A surface level ends the dive; the level after it opens the next.
        // The descent from the surface level is the next dive's, so its
        // list may already be open when that level comes.
        bool endsDive = false;
        if (!afterSurface && atSurface && !item.m_DiveGasLists.empty()) {
            afterSurface = true;
            endsDive = true;
        } else if (item.m_DiveGasLists.empty() || afterSurface) {
            if (!nextDiveOpened)
                item.m_DiveGasLists.emplace_back();
            afterSurface = false;
        }
        nextDiveOpened = false;

        // The gas as entered, for the row and the gas lists alike.
        const CDescentData& gas = WithEnteredGas(doc, *level, enteredGas);
        CReportRow row;
        row.m_Depth = InDisplayUnits(GetLevelDepthUnadjusted(doc, *level), units);
        row.m_Rate = InDisplayUnits(level->m_Rate, units);
        std::copy(std::begin(gas.m_dFraction), std::end(gas.m_dFraction), row.m_dFraction);
        double added = 0.0;
        row.m_dTime = GetLevelTimeUnadjusted(doc, *level, added);
        removed += added;

        if (row.m_dFraction[kGasO2] <= 0.12)
            item.m_bHypoxicGas = true;
        if (row.m_dFraction[kGasAr] > 0.0 || row.m_dFraction[kGasNe] > 0.0)
            item.m_bNeonOrArgon = true;

        CLength end = level->GetEND(oxygenNarcotic);
        row.m_dEND = std::max(0.0, end.GetValueIn(units));
        row.m_nENDClass = GetEndClass(CLength(row.m_dEND, units));
        addToCns(*level);
        row.m_dCns = cns.m_dTotal;

        const double arrival = level->m_dWork[kWorkPpo2Arrival];
        const double departure = level->m_dWork[kWorkPpo2Departure];
        item.m_dLowestPPO2 = std::min({item.m_dLowestPPO2, arrival, departure});
        item.m_dHighestPPO2 = std::max({item.m_dHighestPPO2, arrival, departure});
        const CLength endLength(row.m_dEND, units);
        if (endLength > item.m_DeepestEND)
            item.m_DeepestEND = endLength;
        if (level->m_Depth > item.m_DeepestDepth)
            item.m_DeepestDepth = InDisplayUnits(level->m_Depth, units);
        const int workload = WorkloadIndex(*level);
        item.m_nHardestWorkload = static_cast<std::int16_t>(std::max<int>(item.m_nHardestWorkload, workload));
        item.m_dCns = row.m_dCns;
        item.m_dOtu = level->m_dWork[kWorkOtuDeparture];

        // The first level's stay is already outside the run, which starts at
        // its end.
        if (atSurface && level != first)
            surfaceTime += level->m_dStayTime;

        item.m_dDiveTime = GetLevelRunTimeLess(doc, *level, start, removed);
        row.m_dRunTime = item.m_dDiveTime;

        const double workloadFactor = item.m_dWorkloadFactor[workload];
        // At the surface a level on Air breathes the atmosphere; on any other
        // family the diver breathes the supply.
        double use = 0.0;
        if (!atSurface || level->m_wOptions[kOptionGasFamily] != kGasFamilyAir)
            use = AmbientPressure(doc, InFeet(level->m_Depth)) * rmv * workloadFactor * level->m_dStayTime;
        double travel = 0.0;
        if (next)
            travel = GetTravelPressureMinutes(doc, *level, *next) * rmv * workloadFactor;

        if (doc.m_nPenetration && level->m_wPenetration == 0) {
            item.m_dPenetrationGasUsed += use + travel;
            item.m_PenetrationGas.AddUsage(gas, use + travel);
        }
        item.m_dTotalGasUsed += use + travel;
        if (endsDive && next && travel != 0.0) {
            // The stay ends this dive; the descent that leaves it begins the
            // next one and is breathed there.
            if (use != 0.0)
                item.m_DiveGasLists.back().AddUsage(gas, use);
            item.m_DiveGasLists.emplace_back();
            item.m_DiveGasLists.back().AddUsage(gas, travel);
            nextDiveOpened = true;
        } else {
            item.m_DiveGasLists.back().AddUsage(gas, use + travel);
        }

        row.m_dGasUsed = use + travel;
        row.m_dPPO2Arrival = arrival;
        row.m_dPPO2Departure = departure;
        row.m_dOtuArrival = level->m_dWork[kWorkOtuArrival];
        row.m_dOtuDeparture = level->m_dWork[kWorkOtuDeparture];
        row.m_dTemperature = level->m_dTemperature;
        row.m_strWorkload = LoadResourceString(IDS_WORKLOAD_0 + static_cast<unsigned>(workload));
        row.m_nStatus = doc.GetLevelStatus(level);
        row.m_strStatus = GetLevelStatusText(row.m_nStatus);

        if (level->m_wKind == kLevelDecoStop || level->m_wKind == kLevelDeepStop)
            item.m_dDecoTime += level->m_dStayTime;

        item.m_Rows.push_back(std::move(row));
        level = next;
    }
    item.m_dDiveTime -= surfaceTime;

    ApplyReserveRule(doc, item);
    item.m_nENDClass = GetEndClass(item.m_DeepestEND);
    if (metric)
        ConvertToMetric(item);
    CopySettingsSummary(doc, item, metric);
}
