#include "workbook/workbook_builder.h"

#include "model/duvra_doc.h"
#include "platform/ui.h"
#include "reports/profile_table.h"
#include "model/message_format.h"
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
    // The contingency worksheet is made of its request's cases alone.
    if (hint == kHintContingencyWorksheet && !request)
        return EWorkBookUpdate::Ignored;
    if (m_nWorksheetKind == 0)
        m_nWorksheetKind = static_cast<int>(hint);
    if (m_nWorksheetKind != hint)
        return EWorkBookUpdate::Ignored;
    if (hint == kHintContingencyWorksheet)
        return BuildContingencyWorksheet(*request);
    return RunBuild([&] { BuildProfileWorksheet(metric); });
}

void CWorkBookBuilder::MakePlanItem(bool metric)
{
    // The builder only ever adds to the item it is given: a second build
    // into the same item would list every dive twice.
    m_bMetric = metric;
    m_pPlanItem = std::make_unique<CPlanItem>();
    BuildProfileTable(m_doc, *m_pPlanItem, metric);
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

EWorkBookUpdate CWorkBookBuilder::BuildContingencyWorksheet(const CBailOutRequest& request)
{
    // Every build starts from a fresh table (no chosen case, no deepest
    // stop), so that a sheet depends on its own request only; the request
    // is not kept past the build (the command deletes it afterwards).
    CContingencyTable table;
    table.SetDocument(&m_doc);
    table.SetRequest(&request);
    m_pContingency = &table;
    struct Release {
        CContingencyTable*& table;
        ~Release() { table = nullptr; }
    } release{m_pContingency};

    bool tooWide = false;
    const EWorkBookUpdate result = RunBuild([&] {
        MakePlanItem(request.m_bMetric);
        m_dColumnScale = kContingencyColumnScale;
        const CSheetRange base = m_worksheet.Range("A1");
        m_worksheet.SetName(LoadResourceString(IDS_CONTINGENCY_WORKSHEET));
        m_worksheet.Cells().Clear();

        WriteTitle(base);
        WritePrintedFor(base.Offset(1, 0));
        WriteDisclaimer(base.Offset(2, 0));
        WriteAltitudeAlgorithm(base.Offset(3, 0));
        WriteContingencyParameters(base.Offset(4, 0));
        if (table.HasCases()) {
            table.FixGridParameters();
            // The stop columns, the five others and nothing cut off.
            tooWide = table.GetColumnCount() > kSheetColumns - 5;
        }
        if (table.HasCases() && !tooWide) {
            WriteContingencyHeadings(base.Offset(5, 0));
            const CSheetRange rows = WriteContingencyRows(base.Offset(8, 0));
            const int notesRow = rows.Row() + 2;
            const CSheetRange dive = WriteDiveNotes(base.Offset(notesRow - 1, 0));
            WriteGasNotes(base.Offset(notesRow - 1, dive.Column() - 1 + 5));
        }

        m_worksheet.Cells().SetHorizontalAlignment(ESheetHorizontal::Left);
        // Set, not scaled: a rebuild must not narrow the columns again.
        m_worksheet.Cells().SetColumnWidth(kSheetColumnWidth * m_dColumnScale);
    });
    if (tooWide) {
        GetUI().MessageBox(FormatMessageText(LoadResourceString(IDS_CONTINGENCY_GRID_TOO_WIDE),
                                             {table.GetColumnCount() + 5, kSheetColumns}));
        return EWorkBookUpdate::Incomplete;
    }
    return result;
}
