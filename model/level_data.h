#pragma once
// The entry record of the New Dive Profile, New Stop Data and Modify Waypoint
// dialogs: one waypoint as the diver enters it. The document turns it into
// the plan's first level and the profile graph into every later one.
//
// Depth, time at depth and gas fractions are held as the diver enters them,
// which is how the plan stores them; only a computation puts the template's
// J-factors on.

#include "model/level_slots.h"
#include "model/units.h"

class CDescentData;
class CTemplateData;

struct CLevelData {
    CLength m_Depth;
    // For the travel away from this waypoint, per minute.
    CLength m_Rate;
    double m_dTemperature = 72.0;  // degrees Fahrenheit
    double m_dTime = 0.0;          // minutes at depth
    int m_nWorkload = 0;           // 0 resting .. 5 extreme
    int m_nPenetration = 0;        // 0 no, 1 yes
    int m_nWaterType = 0;          // 0 sea water, 1 fresh water
    int m_nGasFamily = kGasFamilyAir;
    int m_nGasList[kGasLists] = {};
    double m_dFraction[kMixGases] = {0.21, 0.79, 0.0, 0.0, 0.0, 0.0};
    double m_dRepetitiveFactor = 1.0;
    // How much of the last dive's oxygen load an air diver carries into the
    // next one.
    double m_dCarryOverFactor = 1.0;
};

// The template's J-factor of a gas (kGasO2 .. kGasAr); hydrogen has none.
double GetGasJFactor(const CTemplateData& tmpl, int gas);
// The depth J-factor is a plain fraction kept in a length: its number is
// used as it stands, whatever unit the length or the plan is in.
double GetDepthJFactor(const CTemplateData& tmpl);
double GetTimeJFactor(const CTemplateData& tmpl);

// The fields the diver enters: depth, rate, stay, workload, gas family and
// list entries, fractions, temperature, penetration, the repetitive factor
// (as the level factor) and the carry-over factor (as the travel factor).
// Kind, phase and physiology factor are the caller's.
void CopyLevelDataToLevel(const CLevelData& data, CDescentData& level);
void CopyLevelToLevelData(const CDescentData& level, CLevelData& data);
