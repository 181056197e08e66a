#pragma once
// The pages of the Rebreather sheet (set-point PPO2 per dive phase, purging
// habits, circuit type) and of the Gas Optimization sheet (per phase the PPO2
// and END targets, the gases the optimiser may use, and a Misc page that
// stores nothing).
//
// Rebreather values are picked from lists. Gas-optimisation PPO2 values are
// held in bar and shown in atmospheres on an imperial page; they are checked
// on the held bar values, minimum 0.15 to 2.2, not-to-exceed from the
// minimum to 2.2, desired between the two, and a range message names the
// limits as the page shows them. END targets are lengths in the page's units.

#include "model/default_records.h"
#include "settings/default_pages/defaults_page.h"

// ---- dialog ids ----
inline constexpr int kIddRebreatherTravel = 209;
inline constexpr int kIddPurging = 210;
inline constexpr int kIddSpecs = 211;
inline constexpr int kIddGasOptPhase = 200;  // each of the four phase pages
inline constexpr int kIddUsableGases = 204;
inline constexpr int kIddGasOptMisc = 6313;

// ---- control ids ----
inline constexpr int kIdcDecoPurge = 2000;
inline constexpr int kIdcRebreatherPPO2 = 2001;  // + phase
inline constexpr int kIdcSwitchPurgeSpan = 2005;
inline constexpr int kIdcSwitchPurge = 2006;
inline constexpr int kIdcRebreatherType = 2007;  // radio Closed Circuit, Semi-Closed
inline constexpr int kIdcVariation = 2009;       // + phase
inline constexpr int kIdcDesiredEnd = 6208;
inline constexpr int kIdcMaximumEnd = 6209;
inline constexpr int kIdcMinimumPPO2 = 6210;
inline constexpr int kIdcDesiredPPO2 = 6211;
inline constexpr int kIdcMaximumPPO2 = 6212;
inline constexpr int kIdcUsable[5] = {1335, 1324, 1319, 1330, 1309};  // + phase; oxygen .. argon
inline constexpr int kIdcMaxCnsClock = 2786;
inline constexpr int kIdcMaxGases = 2787;

// The rebreather lists, in list order.
const std::vector<double>& SetPointChoices();     // 1.0 to 2.0 by 0.1
const std::vector<double>& VariationChoices();    // 0.40 down to 0.02 by 0.02
const std::vector<double>& PurgeChoices();        // 1, 5, 10 ... 30 minutes
const std::vector<double>& PurgeSpanChoices();    // 1, 5, 10 ... 60 minutes

class CTravelPageLogic : public CDefaultsPageLogic {
public:
    CTravelPageLogic(CRebreatherDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // The whole rebreather record: set points, purging and type.
    void OnReset() override;

private:
    CRebreatherDefaults* m_pRecord;
};

class CPurgingPageLogic : public CDefaultsPageLogic {
public:
    CPurgingPageLogic(CRebreatherDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // The three purge values.
    void OnReset() override;

private:
    CRebreatherDefaults* m_pRecord;
};

class CSpecsPageLogic : public CDefaultsPageLogic {
public:
    CSpecsPageLogic(CRebreatherDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // The type.
    void OnReset() override;

private:
    CRebreatherDefaults* m_pRecord;
};

// One dive phase's targets; the four phases share one layout.
class CPhasePageLogic : public CDefaultsPageLogic {
public:
    // `phase` 0 to 3; the tab's text is string `captionId`.
    CPhasePageLogic(CGasOptDefaults* record, int units, int phase, unsigned captionId);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // This phase's PPO2 row and END pair.
    void OnReset() override;
    int GetPhase() const { return m_nPhase; }

private:
    // The held bar value within limits in bar; the message in the page's
    // pressure unit, rounded as the page shows it.
    void CheckPPO2(CDataExchange& dx, double bar, double minBar, double maxBar) const;

    CGasOptDefaults* m_pRecord;
    int m_nPhase;
};

class CUsableGasesPageLogic : public CDefaultsPageLogic {
public:
    CUsableGasesPageLogic(CGasOptDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void DoDataExchange(CDataExchange& dx) override;
    // All four phases' flags.
    void OnReset() override;

private:
    CGasOptDefaults* m_pRecord;
};

// Two lists shown empty and bound to nothing.
class CMiscPageLogic : public CDefaultsPageLogic {
public:
    CMiscPageLogic(CGasOptDefaults* record, int units);
    CPageLayout GetLayout() const override;
    void OnReset() override { UpdateData(false); }
};
