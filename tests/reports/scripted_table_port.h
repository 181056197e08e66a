#pragma once
// A table command port that answers from a script: the rule it is given (or
// Cancel), an RMV sheet that sets its RMV and closes with OK or Cancel, and a
// Contingency dialog that picks a waypoint and settings (or cancels). It
// counts what it was asked and keeps the waypoint list the dialog offered.

#include "reports/reserve_gas.h"
#include "settings/contingency_logic.h"

#include <optional>
#include <string>
#include <vector>

class CScriptedTablePort : public ITableCommandPort {
public:
    std::optional<int> AskReserveGasRule() override
    {
        ++m_nRuleAsked;
        return m_Rule;
    }
    bool EditRmv(CRmvDefaults& rmv, bool metric) override
    {
        ++m_nRmvAsked;
        m_bRmvMetric = metric;
        rmv.m_dRmv = m_dEditedRmv;
        return m_bRmvOk;
    }

    bool RunContingency(CContingencyLogic& dlg) override
    {
        ++m_nContingencyAsked;
        m_OfferedWaypoints = dlg.WaypointChoices();
        m_nOfferedWaypoints = static_cast<int>(dlg.m_WaypointList.size());
        if (!m_Contingency)
            return false;
        dlg.m_Record = *m_Contingency;
        dlg.m_nWaypoint = dlg.m_WaypointList.empty() ? -1 : m_nWaypoint;
        return true;
    }

    // Nothing: Cancel.
    std::optional<CContingencyDefaults> m_Contingency = CContingencyDefaults{};
    int m_nWaypoint = 0;
    int m_nContingencyAsked = 0;
    int m_nOfferedWaypoints = 0;
    std::vector<std::string> m_OfferedWaypoints;

    std::optional<int> m_Rule = 4;
    double m_dEditedRmv = 0.75;
    bool m_bRmvOk = true;
    int m_nRuleAsked = 0;
    int m_nRmvAsked = 0;
    bool m_bRmvMetric = false;
};
