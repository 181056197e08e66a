#pragma once
// What travels with the update hints that ask for a table or a worksheet
// (named in model/update_hints.h).
//
// A table or worksheet command reads the display unit system once (the
// active window changes when the new report window opens) and sends it with
// its hint, so that every builder and writer uses that value and never asks
// the document again. The request travels as the hint's payload
// (UpdateAllViews' third argument); every other hint carries none. Nothing
// here fails.

#include "model/update_hints.h"
#include "platform/document.h"
#include "reports/plan_records.h"

// The payload of the table and worksheet hints (kHintShortTable,
// kHintLongTable, kHintBailOutTable, kHintContingencyWorksheet,
// kHintDiveProfileWorksheet). It lives only as long as the broadcast: a view
// copies what it keeps.
struct CReportRequest : CHintPayload {
    // kHintShortTable, kHintLongTable and kHintDiveProfileWorksheet: the
    // display unit system the command read.
    bool m_bMetric = false;
    // kHintBailOutTable and kHintContingencyWorksheet: the contingency
    // cases, which carry their own unit system.
    const CBailOutRequest* m_pBailOut = nullptr;

    bool IsMetricRequest() const { return m_pBailOut ? m_pBailOut->m_bMetric : m_bMetric; }
};

// The name a table or worksheet window goes by once it shows the report of
// `hint`; the help book's table answers a question about the window by it.
// Empty for every other hint.
constexpr const char* TableFrameName(long hint)
{
    switch (hint) {
    case kHintShortTable: return "ShortTableFrame";
    case kHintLongTable: return "LongTableFrame";
    case kHintBailOutTable: return "BailOutTableFrame";
    case kHintDiveProfileWorksheet: return "ProfileWorksheetFrame";
    case kHintContingencyWorksheet: return "BailOutWorksheetFrame";
    default: return "";
    }
}
