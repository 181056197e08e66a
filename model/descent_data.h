#pragma once
// One level of a dive plan: where the diver goes, how fast, for how long, on
// which gas, and once computed the tissue state at the end of the level.

#include "model/level_slots.h"
#include "model/tissue_load.h"
#include "model/units.h"
#include "platform/archive.h"
#include "platform/types.h"

inline constexpr int kTissueCompartments = 32;

// A level's depth, stay and gases as the plan holds them, before any
// J-factor. A computation keeps them here while it computes with the scaled
// values and puts them back when it ends (model/jfactor_scales.h); outside a
// computation nothing reads them. Not a field of the stored record.
struct CEnteredLevel {
    CLength m_Depth;
    double m_dStayTime = 0.0;
    double m_dFraction[kMixGases] = {};
};

class CDescentData : public CObject {
    DUVRA_DECLARE_SERIAL(CDescentData)

public:
    CDescentData() = default;
    CDescentData(const CDescentData& other) = default;
    CDescentData& operator=(const CDescentData& other) = default;
    ~CDescentData() override = default;

    void Serialize(CArchive& ar) override;
    // The record of files older than version 2.0; nothing when storing.
    virtual void LoadOld(CArchive& ar);

    bool IsAtSurface() const;
    // Equivalent depths in the current unit system (CLength::GetDefaultUnits):
    // metres with unit code 1 when metric, else feet with code 0.
    CLength GetEAD() const;
    CLength GetEND(bool oxygenNarcotic) const;

    WORD m_wKind = 0;
    CLength m_Depth;
    CLength m_Rate;
    double m_dTravelTime = 0.0;
    double m_dStayTime = 0.0;
    double m_dRunTime = 0.0;
    // Indexed by the option words of model/level_slots.h: workload, phase,
    // gas family and the four selected list entries.
    WORD m_wOptions[7] = {};
    // Indexed by gas (kGasO2 .. kGasAr of model/level_slots.h).
    double m_dFraction[6] = {};
    // Indexed by the work slots of model/level_slots.h: OTU on arrival, PPO2
    // of the previous gas here, OTU at the end, PPO2 of this level's gas.
    double m_dWork[4] = {};
    double m_dTemperature = 72.0;  // degrees Fahrenheit
    WORD m_wPenetration = 0;
    double m_dLevelFactor = 1.0;
    double m_dPhysiologyFactor = 1.0;
    double m_dTravelFactor = 1.0;
    double m_dInspiredInert = 0.0;
    CLength m_LastStepDepth;
    double m_dExtra = 0.0;
    // State of the level's last tissue step, rebuilt by every computation.
    double m_dStepLevelFactor = 0.0;
    double m_dStepPhysiologyFactor = 0.0;
    WORD m_wStepHalfTimeIndex = 0;
    CTissueLoad m_Tissue[kTissueCompartments] = {};
    WORD m_wTissueFlag[kTissueCompartments] = {};
    // The plan's values while a computation runs.
    CEnteredLevel m_Entered;
};

// Equivalent air depth in feet of a nitrox with the oxygen fraction `oxygen`
// at `depth` feet. Not clipped: near the surface a mix richer than air gives
// a depth above it.
double ComputeEAD(double oxygen, double depth);

// Equivalent narcotic depth in feet of a mix of oxygen, nitrogen, helium,
// neon, hydrogen and argon at `depth` feet, relative to air: air gives its own
// depth whether or not oxygen counts as narcotic.
double ComputeEND(double f1, double f2, double f3, double f4, double f5, double f6, double depth,
                  bool oxygenNarcotic);

// No compartment state: every tension 0, every flag unchanged.
void ClearTissueState(CDescentData& level);

// Whether the bottom-time J-factor applies to a level's time: not at the
// surface, where the time is a surface interval.
inline bool TakesBottomTimeFactor(const CDescentData& level)
{
    return !level.IsAtSurface();
}
