/*
 * Maps a reserve rule number to its usable fraction and its name, reading any number outside 0-6
 * as rule 0. It also runs the rule prompt and the zero-RMV check that open each table command.
 */
#include "reports/reserve_gas.h"

#include "model/duvra_doc.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace {

// Thirds is 0.66666, not two thirds: the printed figures of every table rest
// on that number.
constexpr double kUsableFraction[kReserveRules] = {1.0, 0.2, 0.4, 0.5, 0.66666, 0.75, 0.8};

}  // namespace

// For example, 7 or -1 both give 0.
int NormalizeReserveRule(int rule) { return rule >= 0 && rule < kReserveRules ? rule : 0; }

double GetReserveUsableFraction(int rule) { return kUsableFraction[NormalizeReserveRule(rule)]; }

std::string GetReserveRuleName(int rule)
{
    // Because the rule is normalised, the id always stays inside the seven-entry run.
    return LoadResourceString(IDS_RESERVE_RULE_0 + static_cast<unsigned>(NormalizeReserveRule(rule)));
}

bool AskReserveGasAndRmv(CDuvraDoc& doc, ITableCommandPort& port, bool metric)
{
    const std::optional<int> rule = port.AskReserveGasRule();
    if (!rule)
        return false;
    // The rule is stored before the RMV check, so it is kept even if the RMV sheet is cancelled.
    doc.m_nReportKind = *rule;

    CTemplateData& tmpl = *doc.GetTemplateData();
    if (tmpl.m_RmvDefaults.GetAdjustedRmv() == 0.0) {
        GetUI().MessageBox(LoadResourceString(IDS_RMV_ZERO), MsgButtons::OK);
        // The sheet edits a copy, so Cancel leaves the template and its modified flag untouched.
        CRmvDefaults rmv = tmpl.m_RmvDefaults;
        if (port.EditRmv(rmv, metric)) {
            tmpl.m_RmvDefaults = rmv;
            tmpl.SetModified();
        }
    }
    return true;
}
