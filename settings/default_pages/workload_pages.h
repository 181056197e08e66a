#pragma once
// The pages of the Workload sheet (the workload of each dive phase, and two
// pages of fixed tables telling what a workload does to the half-times and to
// the felt water temperature) and of the RMV sheet (the breathing rate with
// its mask and communications flags, and a modifier per workload level).
//
// The RMV is held in cubic feet per minute and shown in litres per minute on
// a metric page; it may be 0 but never negative. Work modifiers are fractions
// picked from a list (a stored value between two entries shows the lower).

#include "model/default_records.h"
#include "settings/default_pages/defaults_page.h"

// ---- dialog ids ----
inline constexpr int kIddWorkload = 241;
inline constexpr int kIddHalftimeModifiers = 242;
inline constexpr int kIddThermalBoosters = 243;
inline constexpr int kIddRmv = 212;
inline constexpr int kIddWorkModifiers = 213;

// ---- control ids ----
inline constexpr int kIdcWorkloadEnabled = 6023;
inline constexpr int kIdcBoosterEnabled = 6024;
inline constexpr int kIdcPhaseWorkload = 2801;  // + phase
inline constexpr int kIdcComms = 2200;          // radio No, Yes
inline constexpr int kIdcCommsYes = 2209;
inline constexpr int kIdcFullFaceMask = 2201;   // radio No, Yes
inline constexpr int kIdcFullFaceMaskYes = 2210;
inline constexpr int kIdcWorkModifier = 2202;   // + workload level
inline constexpr int kIdcRmv = 2208;

// "1 Resting" ... "5 Extreme".
std::vector<std::string> WorkloadTexts();
// The work-modifier choices, in list order, and their texts.
const std::vector<double>& WorkModifierChoices();
std::vector<std::string> WorkModifierTexts();

class CWorkloadPageLogic : public CDefaultsPageLogic {
public:
    CWorkloadPageLogic(CWorkloadDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // The whole record.
    void OnReset() override;

private:
    CWorkloadDefaults* m_pRecord;
};

// Fixed texts only; nothing is exchanged and Reset changes nothing.
class CHalftimeModifiersPageLogic : public CDefaultsPageLogic {
public:
    CHalftimeModifiersPageLogic(CWorkloadDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void OnReset() override {}
};

// Fixed texts only; Reset redraws the page.
class CThermalBoostersPageLogic : public CDefaultsPageLogic {
public:
    CThermalBoostersPageLogic(CWorkloadDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void OnReset() override { UpdateData(false); }
};

class CRmvPageLogic : public CDefaultsPageLogic {
public:
    CRmvPageLogic(CRmvDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // The RMV (14 L/min on a metric page) and the two flags.
    void OnReset() override;

private:
    CRmvDefaults* m_pRecord;
};

class CWorkModifiersPageLogic : public CDefaultsPageLogic {
public:
    CWorkModifiersPageLogic(CRmvDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // The six modifiers become "n/c".
    void OnReset() override;

private:
    CRmvDefaults* m_pRecord;
};
