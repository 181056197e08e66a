#pragma once
// The settings template's value records, one per group of settings. Each is a
// plain value: its constructor sets the imperial factory values, and records
// holding lengths can switch to their metric factory values. Dialogs edit a
// copy and assign it back whole, so nothing points into a record.
//
// Lengths are CLength values carrying their own unit code (0 feet, 1 metres);
// a record keeps meaningful values whichever unit system the template shows.
// The PPO2 limits reuse the length type for values in atmospheres, always with
// unit code 0 and never converted.

#include "model/level_slots.h"
#include "model/units.h"

inline constexpr int kPhases = 4;           // descent, bottom, ascent, decompression
inline constexpr int kWorkloadLevels = 6;   // resting, mild, moderate, heavy, very heavy, extreme
inline constexpr int kCnsRows = 17;         // PO2 0.6, 0.7 ... 2.2

// ---- CNS clock ----

struct CCnsDefaults {
    // Fraction by which each PO2 row's standard rate is raised.
    double m_dAdjust[kCnsRows] = {};
    double m_dHalfTime = 60.0;  // minutes
    int m_bOxygenNarcotic = 1;

    // Compared with the default template: the adjustments only.
    bool IsCustom() const;
};

// ---- gas optimisation ----

// What a phase page takes, in bar: a minimum from 0.15, and no target above
// 2.2. Read templates are held to the same.
inline constexpr double kLowestMinimumPPO2 = 0.15;
inline constexpr double kHighestTargetPPO2 = 2.2;

struct CGasOptPhaseRow {
    double m_dDesiredPPO2 = 1.45;
    double m_dMinimumPPO2 = 0.9;
    double m_dMaximumPPO2 = 1.6;
};

struct CGasOptEndRow {
    CLength m_DesiredEND{160.0, 0};
    CLength m_MaximumEND{180.0, 0};
};

struct CGasOptUseRow {
    int m_bUsable[5] = {1, 1, 1, 1, 1};  // oxygen, nitrogen, helium, neon, argon
};

struct CGasOptDefaults {
    CGasOptPhaseRow m_Phase[kPhases];
    CGasOptEndRow m_End[kPhases];
    CGasOptUseRow m_Usable[kPhases];
};

// ---- decompression ----

struct CDecoGasRow {
    int m_bEnabled = 0;
    double m_dFraction[5] = {};  // oxygen, nitrogen, helium, neon, argon
    CLength m_SwitchDepth;
    CLength m_EndDepth;

    // Whether a level's mix (six fractions, model/level_slots.h) is this
    // row's gas: its five gases equal, whatever the hydrogen.
    bool IsGasOf(const double (&mix)[kMixGases]) const;
    // Puts the row's five gases into a level's mix; hydrogen stays.
    void PutGasInto(double (&mix)[kMixGases]) const;
};

struct CDecoDefaults {
    CDecoDefaults() { SetDefaults(0); }

    // Mode, deep stops, air-break gas, deep-stop times and the factory gases
    // of rows 1 to 3, then SetDepths. Enabled flags and row 4 are left alone.
    void SetDefaults(int metric);
    // The depths and air-break timings of the given unit system.
    void SetDepths(int metric);
    bool HasDecoGas() const;

    CDecoGasRow m_Gas[4];
    int m_nMode = 1;  // mode 3 makes the post-dive ascent altitude default 0
    CLength m_StopInterval;
    CLength m_LastStop;
    double m_dAirBreakO2 = 0.21;
    double m_dAirBreakN2 = 0.79;
    int m_nAirBreakLength = 1;    // minutes, 0 to 9
    int m_nAirBreakInterval = 5;  // minutes, a multiple of 5
    int m_bDeepStops = 1;
    CLength m_DeepStopLength;
    int m_nFirstDeepStopTime = 1;  // minutes
    int m_nOtherDeepStopTime = 1;  // minutes
};

// ---- personal physiology ----

struct CPersonalDefaults {
    enum Choice {
        kGender, kSmoker, kAge, kCondition, kBodyFat, kYearsDiving, kCertification,
        kDcsHistory, kCaveTraining, kWreckTraining, kSpecialtyTraining, kChoices
    };

    // 0 to 100; a disabled record scores 100. A choice outside its factor
    // table throws std::out_of_range rather than score from unrelated memory.
    double GetPhysiologyScore() const;
    // False when a choice names no entry of its factor table (a damaged
    // file): the record has no score to show.
    bool HasChoicesInTables() const;

    int m_bEnabled = 1;
    int m_nChoice[kChoices] = {0, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0};
};

// ---- END and PPO2 limits ----

struct CEndRow {
    CLength m_Caution;
    CLength m_Warning;
    CLength m_Stop;
};

// The END and PPO2 records share one shape.
struct CLimitDefaults {
    CEndRow m_Phase[kPhases];
    CLength m_Workload[kWorkloadLevels];

protected:
    bool DiffersFrom(const CLimitDefaults& other) const;
};

struct CEndDefaults : CLimitDefaults {
    CEndDefaults();
    void SetMetricDefaults();
    bool IsCustom() const;
};

struct CPpo2Defaults : CLimitDefaults {
    CPpo2Defaults();
    bool IsCustom() const;
};

// ---- descent and ascent rates ----

struct CRateRow {
    int m_bEnabled = 0;
    CLength m_From;
    CLength m_To;
    CLength m_Rate;  // per minute
};

struct CAscDescDefaults {
    static constexpr int kRows = 5;

    CAscDescDefaults();
    void SetMetricDefaults();  // rows stay disabled

    // The rate of the first enabled descent row that ends deeper than the
    // depth; with none, the fifth row's rate.
    CLength GetDescentRate(const CLength& depth) const;
    // The rate of the first enabled ascent row that starts at or below the
    // depth; with none, the fifth row's rate.
    CLength GetAscentRate(const CLength& depth) const;
    bool IsCustom() const;

    CRateRow m_Descent[kRows];
    CRateRow m_Ascent[kRows];
};

// ---- rebreather ----

struct CRebreatherRow {
    double m_dDesiredPPO2 = 1.0;
    double m_dVariation = 0.2;
};

struct CRebreatherDefaults {
    CRebreatherRow m_Phase[kPhases];
    int m_nType = 0;              // 0 closed circuit, 1 semi-closed
    int m_nDecoPurge = 10;        // minutes
    int m_nSwitchPurge = 5;       // minutes
    int m_nSwitchPurgeSpan = 15;  // minutes after a gas switch the purging applies
};

// ---- respiratory minute volume ----

struct CRmvDefaults {
    // 14 litres a minute, a full-face mask and communications.
    void SetMetricDefaults();
    // The RMV raised 6 % with both a full-face mask and communications, 3 %
    // with one of them.
    double GetAdjustedRmv() const;

    double m_dRmv = 0.5;  // cubic feet per minute
    int m_bFullFaceMask = 0;
    int m_bComms = 0;
    double m_dWorkModifier[kWorkloadLevels] = {};
};

// ---- contingency (bail-out) tables ----

struct CContingencyDefaults {
    void SetMetricDefaults();

    int m_nMode = 0;
    int m_nTimeIncrement = 5;  // minutes
    CLength m_DepthIncrement{10.0, 0};
    int m_nIterations = 1;
    int m_bPlusMinus = 0;
    int m_bShortTable = 0;
};

// ---- thermal physiology ----

struct CThermalDefaults {
    enum Choice {
        kSuit, kUnderwear, kGloves, kHood, kArgon, kRebreather, kElectricHeat, kChemicalHeat,
        kCoolingRate, kChoices
    };

    // 0 to 1; a disabled record scores 0. A choice outside its factor table
    // throws std::out_of_range.
    double GetPhysiologyScore() const;
    bool HasChoicesInTables() const;
    // The score scaled down as the water (plus the workload's booster) warms
    // towards 80 F; never below 0. A workload level outside 0 to 5 throws
    // std::out_of_range when the booster is asked for.
    double GetThermalFactor(bool addBooster, int workloadLevel, double waterTemperature) const;

    int m_bEnabled = 1;
    int m_nChoice[kChoices] = {4, 0, 0, 0, 0, 0, 0, 0, 1};
    double m_dWaterTemperature = 68.0;  // degrees Fahrenheit
};

// ---- workload ----

struct CWorkloadDefaults {
    bool IsCustom() const;

    int m_bEnabled = 1;
    int m_bBoosterEnabled = 1;
    int m_nPhaseLevel[kPhases] = {};  // workload level 0 to 5 per phase
};

// ---- J-factors ----

// The slots of CJFactorDefaults::m_dFactor, in the record's order.
inline constexpr int kJFactorOxygen = 0;
inline constexpr int kJFactorHelium = 1;
inline constexpr int kJFactorArgon = 2;
inline constexpr int kJFactorNeon = 3;
inline constexpr int kJFactorNitrogen = 4;
inline constexpr int kJFactorBottomTime = 5;
inline constexpr int kJFactorSlots = 6;

struct CJFactorDefaults {
    double m_dFactor[kJFactorSlots] = {};
    CLength m_DepthFactor;  // its number is the fraction
    double m_dExtra[2] = {};
};

// ---- graph scaling and calculation ----

struct CScalingDefaults {
    void SetMetricDefaults();

    int m_bAutoScale = 1;
    double m_dMinutesPerTick = 2.0;
    CLength m_DepthPerTick{60.0, 0};
    CLength m_CalcInterval{10.0, 0};
    int m_bRealTime = 0;
    int m_nTissueScale = 30;
};

// ---- altitude ----

struct CAltitudeDefaults {
    CAltitudeDefaults();

    double GetAscentAltitudePressure() const;
    // Deco mode 3: 0 in the given units; else 100 m / 325 ft with deep
    // stops, 270 m / 885 ft without.
    void ResetAscentAltitude(int decoMode, int metric, int deepStops);
    void SetMetricAscentAltitude();
    // Moves the post-dive ascent altitude between the deep-stop and plain
    // factory values; a value the user chose stays.
    void OnDeepStopsChanged(int deepStopsOn);

    CLength m_InitialAltitude;
    CLength m_FinalAltitude;
    double m_dTravelTime = 0.0;  // minutes
    CLength m_AscentAltitude{885.0, 0};
    double m_dCabinPressure;  // bar
};

// ---- algorithm ----

struct CRgbmParams {
    void SetDefaults();
    bool operator!=(const CRgbmParams& other) const;

    double m_dBFTP = 17.9;     // bubble film tension pressure
    double m_dBSTP = 256.9;    // bubble surfactant tension pressure
    double m_dEBV = 7500.0;    // excited bubble volume
    double m_dRTNBS = 692.64;  // relaxation time for new bubble seeds
    double m_dFSBTTP = 40.0;   // film to solid bubble tension transition pressure
    double m_dHBMR = 0.7;      // helium bubble mean radius
    double m_dNBMR = 0.8;      // nitrogen bubble mean radius
    double m_dBFac = 1.0;      // bubble expansion-contraction factor
};

struct CAlgorithmDefaults {
    int m_nAlgorithm = 0;  // 0 to 2 the compartment models, 3 the bubble model
    CRgbmParams m_Rgbm;
};
