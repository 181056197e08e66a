#pragma once
// The reserve gas rules the tables size the gas supply with, and the first
// steps every table and worksheet command takes: ask for the rule, and make
// sure the respiratory minute volume is not zero.
//
// A rule is an int 0-6 kept in CDuvraDoc::m_nReportKind; its usable fraction
// is the part of the supply the plan may breathe (1.0 under rule 0, "No
// reserve"). A rule outside 0-6 (only a damaged setting holds one) counts as
// rule 0, as the reserve gas dialog reads it. The dialogs (and the bail-out
// commands' Contingency dialog) are reached through ITableCommandPort, which
// the windows fill; tests script it.

#include "model/default_records.h"

class CContingencyLogic;

#include <optional>
#include <string>

class CDuvraDoc;

inline constexpr int kReserveRules = 7;

// The rule as the builder uses it: 0-6, anything else 0.
int NormalizeReserveRule(int rule);
double GetReserveUsableFraction(int rule);
std::string GetReserveRuleName(int rule);

// What a table command asks of the person.
class ITableCommandPort {
public:
    virtual ~ITableCommandPort() = default;
    // The Reserve Gas Rule dialog; nothing when the person cancels.
    virtual std::optional<int> AskReserveGasRule() = 0;
    // The RMV sheet on `rmv`, which it edits in place; false on Cancel.
    virtual bool EditRmv(CRmvDefaults& rmv, bool metric) = 0;
    // The Contingency dialog on `dlg`, its record and waypoint list filled;
    // false on Cancel.
    virtual bool RunContingency(CContingencyLogic& dlg) = 0;
};

// Asks for the rule and keeps it in the document; false when the person
// cancelled (nothing changed). Then, when the adjusted RMV is 0, says so
// (message 40011) and offers the RMV sheet on a copy of the template's RMV
// settings, which OK copies back (marking the template modified). The
// command goes on either way, so true.
bool AskReserveGasAndRmv(CDuvraDoc& doc, ITableCommandPort& port, bool metric);
