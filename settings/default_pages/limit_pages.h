#pragma once
// The pages of the three Limits sheets: the CNS clock adjustments (Normal
// PO2 0.6 to 1.6, Exceptional 1.7 to 2.2 with the clock's half-time and the
// narcotic-oxygen flag), the END limits and the PPO2 limits, each per dive
// phase (Travel) and per workload (Workload).
//
// CNS adjustments are fractions by which a row's standard rate is raised,
// picked from a list (a stored value between two entries shows the lower).
// END limits are lengths in the page's units. PPO2 limits are partial
// pressures (1 bar taken as 1 atm) picked from 1.00 to 2.20 in steps of
// 0.05 (a stored value between two entries shows the higher). A limit that
// breaks the order caution <= warning <= stop, or a limit that grows with
// workload, is refused with the framework's range message.

#include "model/default_records.h"
#include "settings/default_pages/defaults_page.h"

// ---- dialog ids ----
inline constexpr int kIddCnsNormal = 193;
inline constexpr int kIddCnsExceptional = 194;
inline constexpr int kIddEndTravel = 198;
inline constexpr int kIddEndWorkload = 199;
inline constexpr int kIddPpo2Travel = 205;
inline constexpr int kIddPpo2Workload = 206;

// ---- control ids ----
inline constexpr int kIdcCnsAdjust = 1100;  // + PO2 row, rows 0 (0.6) to 16 (2.2)
inline constexpr int kIdcCnsHalfTime = 1117;
inline constexpr int kIdcOxygenNarcotic = 1118;
inline constexpr int kIdcEndCaution = 1701;  // + phase
inline constexpr int kIdcEndStop = 1705;
inline constexpr int kIdcEndWarning = 1709;
inline constexpr int kIdcEndWorkload = 1713;  // + workload level
inline constexpr int kIdcPpo2Caution = 1724;  // + phase
inline constexpr int kIdcPpo2Stop = 1733;
inline constexpr int kIdcPpo2Warning = 1738;
inline constexpr int kIdcPpo2Workload = 1750;  // + workload level

inline constexpr int kCnsNormalRows = 11;  // PO2 0.6 to 1.6; 1.7 to 2.2 are exceptional

// The adjustment choices, in list order, and their texts.
const std::vector<double>& CnsAdjustChoices();
std::vector<std::string> CnsAdjustTexts();
// 1.00 to 2.20 in steps of 0.05, and their texts.
const std::vector<double>& Ppo2Choices();
std::vector<std::string> Ppo2Texts();

// The adjustments of PO2 rows first .. first + count - 1.
class CCnsPageLogic : public CDefaultsPageLogic {
public:
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // This page's adjustments become "n/c".
    void OnReset() override;

protected:
    CCnsPageLogic(CCnsDefaults* record, int units, int dialogId, std::string caption, int firstRow, int rows);
    virtual void AddExtraLayout(CPageLayout&) const {}

    CCnsDefaults* m_pRecord;

private:
    int m_nFirstRow;
    int m_nRows;
};

class CCnsNormalPageLogic : public CCnsPageLogic {
public:
    CCnsNormalPageLogic(CCnsDefaults* record, int units);
};

// Also the clock's half-time (45 to 180 minutes) and the narcotic flag,
// which Reset leaves as they are.
class CCnsExceptionalPageLogic : public CCnsPageLogic {
public:
    CCnsExceptionalPageLogic(CCnsDefaults* record, int units);
    void DoDataExchange(CDataExchange& dx) override;

private:
    void AddExtraLayout(CPageLayout& layout) const override;
};

class CEndTravelPageLogic : public CDefaultsPageLogic {
public:
    CEndTravelPageLogic(CEndDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // The four phase rows; metric factory values on a metric page.
    void OnReset() override;

private:
    CEndDefaults* m_pRecord;
};

class CEndWorkloadPageLogic : public CDefaultsPageLogic {
public:
    CEndWorkloadPageLogic(CEndDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnReset() override;

private:
    CEndDefaults* m_pRecord;
};

class CPpo2TravelPageLogic : public CDefaultsPageLogic {
public:
    CPpo2TravelPageLogic(CPpo2Defaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnReset() override;

private:
    CPpo2Defaults* m_pRecord;
};

class CPpo2WorkloadPageLogic : public CDefaultsPageLogic {
public:
    CPpo2WorkloadPageLogic(CPpo2Defaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnReset() override;

private:
    CPpo2Defaults* m_pRecord;
};
