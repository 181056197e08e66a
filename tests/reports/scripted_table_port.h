#pragma once
// A table command port that answers from a script: the rule it is given (or
// Cancel), and an RMV sheet that sets its RMV and closes with OK or Cancel.
// It counts what it was asked.

#include "reports/reserve_gas.h"

#include <optional>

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

    std::optional<int> m_Rule = 4;
    double m_dEditedRmv = 0.75;
    bool m_bRmvOk = true;
    int m_nRuleAsked = 0;
    int m_nRmvAsked = 0;
    bool m_bRmvMetric = false;
};
