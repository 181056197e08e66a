#include "workbook/workbook_builder.h"

#include "model/duvra_doc.h"
#include "platform/ui.h"
#include "reports/profile_table.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>

CWorkBookBuilder::CWorkBookBuilder(const CDuvraDoc& doc)
    : m_doc(doc), m_pPlanItem(std::make_unique<CPlanItem>()), m_today(GetReportDate)
{
}

EWorkBookUpdate CWorkBookBuilder::OnUpdate(long hint, bool metric, const CBailOutRequest* request)
{
    if (!IsWorksheetHint(hint))
        return EWorkBookUpdate::Ignored;
    if (m_nWorksheetKind == 0)
        m_nWorksheetKind = static_cast<int>(hint);
    if (m_nWorksheetKind != hint)
        return EWorkBookUpdate::Ignored;
    if (hint == kHintContingencyWorksheet)
        return BuildContingencyWorksheet(metric, request);
    return RunBuild([&] { BuildProfileWorksheet(metric); });
}

void CWorkBookBuilder::MakePlanItem(bool metric)
{
    // The builder only ever adds to the item it is given: a second build
    // into the same item would list every dive twice.
    m_bMetric = metric;
    m_pPlanItem = std::make_unique<CPlanItem>();
    POSITION pos = m_doc.GetLevelHeadPosition();
    BuildProfileTable(m_doc, *m_pPlanItem, pos, metric);
}

EWorkBookUpdate CWorkBookBuilder::RunBuild(const std::function<void()>& build)
{
    CWaitCursor wait;
    try {
        build();
    } catch (const CSheetError&) {
        GetUI().MessageBox(kWorksheetFailedText);
        return EWorkBookUpdate::Incomplete;
    }
    return EWorkBookUpdate::Built;
}

void CWorkBookBuilder::BuildProfileWorksheet(bool metric)
{
    MakePlanItem(metric);
    m_dColumnScale = 1.0;
    const CSheetRange base = m_worksheet.Range("A1");
    m_worksheet.SetName(LoadResourceString(IDS_DIVE_PROFILE_WORKSHEET));
    m_worksheet.Cells().Clear();

    WriteTitle(base);
    WritePrintedFor(base.Offset(1, 0));
    WriteDisclaimer(base.Offset(2, 0));
    WriteAltitudeAlgorithm(base.Offset(3, 0));
    WriteJFactors(base.Offset(4, 0));
    WriteSettings(base.Offset(5, 0));

    // Below the table the sections stand side by side in columns A and J,
    // each pair starting two rows below the lower of what is above it.
    constexpr int kRightColumn = 9;
    const CSheetRange table = WriteDiveProfileTable(base.Offset(9, 0));
    const int stopsRow = table.Row() + 2;
    const CSheetRange stops = WriteDecoStops(base.Offset(stopsRow - 1, 0));
    const CSheetRange summary = WriteDiveSummary(base.Offset(stopsRow - 1, kRightColumn));
    const int gasRow = std::max(stops.Row(), summary.Row()) + 2;
    WriteGasConsumption(base.Offset(gasRow - 1, 0));
    WriteGasTotals(base.Offset(gasRow - 1, kRightColumn));

    m_worksheet.Cells().SetHorizontalAlignment(ESheetHorizontal::Left);
}

EWorkBookUpdate CWorkBookBuilder::BuildContingencyWorksheet(bool, const CBailOutRequest*)
{
    return EWorkBookUpdate::Ignored;
}
