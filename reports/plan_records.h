#pragma once
// The plain records a computed plan leaves the document as, which every table
// and worksheet formats: one CPlanItem per run of BuildProfileTable over the
// plan (one CReportRow per level, the gas used per gas and dive, totals,
// extremes, reserve figures and a summary of the settings), and the
// CBailOutRequest that carries one plan item per contingency case.
//
// Units: gas volumes in cubic feet and temperatures in degrees Fahrenheit,
// except where BuildProfileTable has put a finished item into the metric
// system (the item's totals and its rows in litres and degrees Celsius); the
// per-gas records always hold cubic feet. Pressures are bar. Lengths carry
// their own unit.
//
// The records hold copies of whatever they describe: a gas record keeps its
// own copy of the level that first breathed the gas, so the plan may be
// recomputed or closed while the records are read. Nothing here fails except
// GetDiveGasUsage with an index past the dives (std::out_of_range).

#include "model/descent_data.h"
#include "model/units.h"
#include "platform/object_list.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// One row of the profile table, one per plan level.
struct CReportRow {
    CLength m_Depth;  // as entered, display units
    CLength m_Rate;   // per minute, display units
    double m_dTime = 0.0;     // minutes at the level, as entered
    double m_dRunTime = 0.0;  // minutes from the run's first level, entered times
    double m_dEND = 0.0;      // display units, never below 0
    std::int32_t m_nENDClass = 0;
    double m_dCns = 0.0;  // percent through this level
    // Oxygen, nitrogen, helium, neon, hydrogen, argon, as entered.
    double m_dFraction[6] = {};
    double m_dGasUsed = 0.0;  // at the level and on the way to the next
    double m_dPPO2Arrival = 0.0;
    double m_dPPO2Departure = 0.0;
    double m_dOtuArrival = 0.0;
    double m_dOtuDeparture = 0.0;
    double m_dTemperature = 0.0;
    std::string m_strWorkload;
    std::string m_strStatus;
    std::int32_t m_nStatus = 0;  // LevelStatus
};

// The gas used of one gas.
class CGasUsage {
public:
    CGasUsage(const CDescentData& gas, double used) : m_dUsed(used), m_Gas(gas) {}
    CGasUsage(const CDescentData& gas, double used, double reserve, double required)
        : m_dUsed(used), m_Gas(gas), m_dRequired(required), m_dReserve(reserve)
    {
    }

    double m_dUsed = 0.0;
    // A copy of the first level that breathed the gas: its six fractions name
    // the gas as the plan holds it.
    CDescentData m_Gas;
    double m_dRequired = 0.0;  // the supply the gas needs under the reserve rule
    double m_dReserve = 0.0;   // required less used
};

// Gas records in the order their gases were first breathed, one per gas. Two
// levels breathe the same gas when all six fractions are exactly equal.
class CGasUsageList : public CObjectList<CGasUsage> {
public:
    CGasUsageList() = default;
    CGasUsageList(const CGasUsageList& other);
    CGasUsageList& operator=(const CGasUsageList& other);

    // Adds `used` to the gas's record, or appends a record for the gas.
    void AddUsage(const CDescentData& level, double used);
    // Adds `used` and `reserve` to the gas's record (its required supply
    // stays), or appends a record with all four values.
    void MergeUsage(const CDescentData& level, double used, double reserve, double required);
    // The record of the gas `level` breathes, or null.
    CGasUsage* Find(const CDescentData& level) const;
};

bool IsSameGas(const CDescentData& a, const CDescentData& b);

// The computed output of one run over the whole plan, all its dives together.
class CPlanItem {
public:
    int GetDiveCount() const { return static_cast<int>(m_DiveGasLists.size()); }
    // The gas list of dive 0 .. GetDiveCount() - 1.
    CGasUsageList* GetDiveGasUsage(int dive);
    const CGasUsageList* GetDiveGasUsage(int dive) const;

    double m_dTotalGasUsed = 0.0;
    double m_dPenetrationGasUsed = 0.0;
    double m_dDiveTime = 0.0;  // minutes, surface stays left out
    double m_dDecoTime = 0.0;  // minutes at decompression and deep stops
    double m_dCns = 0.0;
    double m_dOtu = 0.0;
    double m_dHighestPPO2 = 0.0;
    double m_dLowestPPO2 = 0.0;
    CLength m_DeepestEND;
    std::int32_t m_nENDClass = 0;
    CLength m_DeepestDepth;  // as computed, J-factors included
    std::int16_t m_nHardestWorkload = 0;
    std::string m_strHardestWorkload;
    // One list per dive, in dive order; a deque keeps the lists in place as
    // dives are added.
    std::deque<CGasUsageList> m_DiveGasLists;
    CGasUsageList m_PenetrationGas;
    double m_dRmv = 0.0;  // per minute
    double m_dWorkloadFactor[6] = {};
    bool m_bHypoxicGas = false;
    bool m_bNeonOrArgon = false;
    double m_dReserve = 0.0;
    double m_dRequiredSupply = 0.0;
    double m_dRequiredPenetrationSupply = 0.0;
    std::string m_strReserveRule;
    // Set by the bail-out commands for their contingency cases: the
    // waypoint's time at level and depth as the diver entered them (the plan
    // holds them so), in the item's unit system.
    double m_dCaseWaypointTime = 0.0;
    CLength m_CaseWaypointDepth;
    CLength m_CaseWaypointLength;
    // The case's computation failed (a stop past 72 hours, a bubble-model
    // failure): its rows hold partial stops and the user's remaining levels,
    // no schedule to dive.
    bool m_bComputationFailed = false;
    // Settings summary.
    bool m_bCustomABValues = false;
    bool m_bCustomHalfTimes = false;
    bool m_bCustomAscDescRates = false;
    bool m_bDecoGases = false;
    CLength m_StopInterval;
    CLength m_FinalStop;
    std::string m_strDepthUnit;
    std::string m_strShortDepthUnit;
    std::string m_strVolumeUnit;
    std::string m_strShortVolumeUnit;
    bool m_bCustomCnsClock = false;
    double m_dCnsHalfTime = 0.0;
    bool m_bOxygenNarcotic = false;
    bool m_bCustomPpo2Limits = false;
    bool m_bCustomEndLimits = false;
    bool m_bGasOptimized = false;
    double m_dPersonalPhysiology = 0.0;
    double m_dThermalPhysiology = 0.0;
    bool m_bCustomRmvModifiers = false;
    bool m_bWorkloadPhysiology = false;
    bool m_bWorkloadBooster = false;
    std::vector<CReportRow> m_Rows;
};

// The contingency cases of one bail-out command, handed to the view that
// builds the bail-out table or worksheet.
struct CBailOutRequest {
    // One plan item per case, in the order computed; the request owns them.
    // None when no waypoint was chosen. Cases whose waypoint would lie at or
    // above the surface are not computed and not counted.
    std::vector<std::unique_ptr<CPlanItem>> m_Cases;
    std::int32_t m_nTimeCases = 0;
    std::int32_t m_nDepthCases = 0;
    std::int16_t m_nMode = 0;
    std::int16_t m_nTimeStep = 0;  // minutes
    CLength m_DepthStep;
    std::int16_t m_nSteps = 0;
    std::int16_t m_nBothDirections = 0;
    // The planned waypoint as the diver entered it, in the request's unit
    // system (m_bMetric).
    double m_dWaypointDepth = 0.0;
    double m_dWaypointTime = 0.0;   // minutes
    std::int32_t m_nStartRow = 0;
    // The display unit system the command read once; every case is in it.
    bool m_bMetric = false;
};
