#pragma once
// The rules of the two waypoint dialogs of the profile graph, on top of the
// New Dive Profile dialog's gas panel (surface fields off):
//
// New Stop Data (CNewStopDlg, dialog 142) enters or changes one waypoint:
// depth, rate, time at depth, temperature, workload and gas, the "Best Gas"
// proposal, and for a diver surfacing after a dive the question whether a
// repetitive dive follows.
//
// Modify Waypoint (CModifyWaypointDlg, dialog 140) shows one computed
// waypoint read-only and ends with the button the diver chose; the profile
// graph acts on it.

#include "app/new_dive_logic.h"
#include "app/repetitive_dive.h"
#include "resources/string_ids.h"

#include <functional>
#include <optional>

class CDuvraDoc;

inline constexpr int kIdcTimeAtDepth = 2725;
inline constexpr int kIdcEnd = 2707;
inline constexpr int kIdcEad = 2706;
inline constexpr int kIdcTimeJFactor = 1408;
inline constexpr int kIdcDepthJFactor = 1409;
inline constexpr int kIdcBestGas = 6213;
inline constexpr int kIdcTransfer = 6214;
inline constexpr int kIdcSuggestion[3] = {6215, 6216, 6217};  // O2, N2, He
inline constexpr int kIdcAskAscentFirst = 2730;  // 2730 .. 2733
inline constexpr int kIdcAskAscentLast = 2733;
inline constexpr int kIdcDepthSpin = 6221;
inline constexpr int kIdcTimeSpin = 6223;

class CNewStopLogic : public CNewDiveLogic {
public:
    // `previous*`: the waypoint this one follows (depth, run time, stay and
    // phase) and the maximum depth of the dive it ends, in feet.
    CNewStopLogic(const CDuvraDoc& doc, bool defaultsEnabled, bool metric, double surfacePressure,
                  const CTemplateData& tmpl, const CLength& previousDepth, double previousRunTime,
                  double previousStayTime, int previousPhase, double previousMaxDepthFeet);

    std::vector<CNumEditSetup> GetNumEdits() const override;
    std::vector<CControlState> GetControlStates() const override;
    std::vector<CReadOut> GetReadOuts() const override;
    void DoDataExchange(CDataExchange& dx) override;

    // The depth edit changed: the rate for leaving the new depth towards the
    // next waypoint is offered (OfferedRate) and the END and partial
    // pressures follow.
    void OnDepthChanged();
    // The time edit changed: a stay of 2 minutes or more is bottom time, and
    // takes the bottom workload unless the creator asked to keep it.
    void OnTimeChanged();
    void OnBestGas();
    void OnTransfer();
    // Beyond the mix and the fields: a diver surfacing after a dive with
    // more than a minute at the surface is asked whether a repetitive dive
    // follows; Yes runs the Repetitive Dive dialog through
    // m_runRepetitiveDive and stores its factors. Cancelling either keeps
    // New Stop Data open.
    bool OnOK() override;

    // The phase whose gas-optimisation targets "Best Gas" uses.
    int GetBestGasPhase() const;
    // The time at depth as the diver entered it, after an exchange.
    double GetEnteredTime() const { return m_dEnteredTime; }

    std::function<bool(CRepetitiveDiveLogic&)> m_runRepetitiveDive;
    bool m_bAskAscent = false;
    bool m_bDecoStop = false;
    bool m_bKeepWorkload = false;
    double m_dPreviousRunTime;
    double m_dPreviousStayTime;
    int m_nPreviousPhase;
    double m_dPreviousMaxDepthFeet;
    // "Best Gas": O2, N2, He as the diver reads them; empty for a gas the
    // family does not use.
    std::optional<double> m_Suggestion[3];

protected:
    // The END too follows the depth and the gas.
    void RefreshTotals() override;

private:
    const CDuvraDoc& m_Doc;
    double m_dEnteredTime = 0.0;
};

// The read-outs of one computed waypoint.
struct CWaypointData {
    double m_dTravelTime = 0.0;  // of the descent or ascent to it, minutes
    double m_dUnused = 0.0;
    double m_dPO2Arrival = 0.0;    // bar
    double m_dPO2Departure = 0.0;  // bar
    double m_dOtuArrival = 0.0;
    double m_dOtuDeparture = 0.0;
    double m_dCns = 0.0;  // percent
    double m_dThermalEfficiency = 0.0;  // fraction
    CLength m_EAD;
    int m_nUnused[3] = {};
    // The level as computed: its END, and the depth and mix breathed there,
    // at which a computed level's partial pressures are read.
    CLength m_END;
    CLength m_BreathedDepth;
    double m_dBreathed[kMixGases] = {};
};

// The buttons of Modify Waypoint, each of which closes it with its own id.
inline constexpr int kIdcModify = 1;
inline constexpr int kIdcCancel = 2;
inline constexpr int kIdcDelete = 2704;
inline constexpr int kIdcAfter = 2710;
inline constexpr int kIdcBefore = 2711;
inline constexpr int kIdcNext = 2712;
inline constexpr int kIdcPrevious = 2713;
inline constexpr int kIdcTravelTime = 2722;
inline constexpr int kIdcTotalTime = 2726;
inline constexpr int kIdcPO2Arrival = 2719;
inline constexpr int kIdcPO2Departure = 2720;
inline constexpr int kIdcOtuArrival = 2716;
inline constexpr int kIdcOtuDeparture = 2717;
inline constexpr int kIdcCns = 2701;
inline constexpr int kIdcThermalEfficiency = 2723;

class CModifyWaypointLogic : public CNewDiveLogic {
public:
    CModifyWaypointLogic(bool defaultsEnabled, bool metric, double surfacePressure, const CTemplateData& tmpl);

    std::vector<CControlState> GetControlStates() const override;
    // Every field here only shows a value: each is a read-out.
    std::vector<CReadOut> GetReadOuts() const override;
    // Shows the waypoint; nothing is ever read back.
    void DoDataExchange(CDataExchange& dx) override;

    CWaypointData m_Waypoint;
    double m_dRunTime = 0.0;
    // A level the computation or the optimiser placed (a stop, a gas switch,
    // a rate change, an optimised-gas waypoint): its partial pressures are
    // those at its depth of the mix breathed there.
    bool m_bComputedLevel = false;
    bool m_bReadOnly = false;

protected:
    CLength PressureDepth() const override;
    double PressureFraction(int gas) const override;
};
