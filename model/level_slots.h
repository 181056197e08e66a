#pragma once
// Names of the numbered slots of a plan level (CDescentData) and of the
// entry record (CLevelData): the gases of a mix, the level kinds, the
// phases, the option words and the work slots. The numbers are fixed: the
// .DPD files store the slots in this order and the template's per-phase
// tables are indexed by phase. Only names; nothing here fails.

#include "platform/types.h"

// The gases of a mix in the entry dialogs' order, which is also the order of
// CDescentData::m_dFraction and CLevelData::m_dFraction.
inline constexpr int kGasO2 = 0;
inline constexpr int kGasN2 = 1;
inline constexpr int kGasHe = 2;
inline constexpr int kGasNe = 3;
inline constexpr int kGasH2 = 4;
inline constexpr int kGasAr = 5;
inline constexpr int kMixGases = 6;

// Gas families (CDescentData::m_wOptions[kOptionGasFamily]).
inline constexpr int kGasFamilyAir = 0;
inline constexpr int kGasFamilyNitrox = 1;
inline constexpr int kGasFamilyTrimix = 2;
inline constexpr int kGasFamilyHeliox = 3;
inline constexpr int kGasFamilyCustom = 4;
inline constexpr int kGasFamilyOxygen = 5;
inline constexpr int kGasFamilies = 6;

// The four standard lists a mix can be picked from: nitrox, trimix, heliox,
// custom. Entry 0 of each is "none".
inline constexpr int kGasLists = 4;

// Level kinds (CDescentData::m_wKind).
inline constexpr WORD kLevelUser = 0;
inline constexpr WORD kLevelDecoStop = 1;
inline constexpr WORD kLevelDefaultRateChange = 2;
inline constexpr WORD kLevelDefaultDecoGasChange = 3;
inline constexpr WORD kLevelOptimizedGas = 4;
inline constexpr WORD kLevelDeepStop = 5;

// Phases of a level (CDescentData::m_wOptions[kOptionPhase]), the rows of
// the template's per-phase tables (limits, workloads, gas optimisation).
inline constexpr WORD kPhaseDescent = 0;
inline constexpr WORD kPhaseBottom = 1;
inline constexpr WORD kPhaseAscent = 2;
inline constexpr WORD kPhaseDeco = 3;

// The option words of a level (CDescentData::m_wOptions).
inline constexpr int kOptionWorkload = 0;   // workload index, 0 resting .. 5 extreme
inline constexpr int kOptionPhase = 1;      // one of the phases above
inline constexpr int kOptionGasFamily = 2;  // kGasFamilyAir .. kGasFamilyOxygen
// The first of four: the selected nitrox, trimix, heliox and custom list
// entries.
inline constexpr int kOptionGasList = 3;

// The work slots of a level (CDescentData::m_dWork).
inline constexpr int kWorkOtuArrival = 0;     // OTU on arrival
inline constexpr int kWorkPpo2Arrival = 1;    // PPO2 of the previous gas here
inline constexpr int kWorkOtuDeparture = 2;   // OTU at the end of the level
inline constexpr int kWorkPpo2Departure = 3;  // PPO2 of this level's gas
