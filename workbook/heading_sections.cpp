// The top rows both worksheets open with: title, printed-for line,
// disclaimer and the altitude and algorithm line; and the dive profile
// worksheet's J-factors line and settings block.

#include "model/duvra_doc.h"
#include "model/message_format.h"
#include "platform/app_services.h"
#include "reports/level_readouts.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "workbook/section_format.h"
#include "workbook/sheet_text.h"
#include "workbook/workbook_builder.h"

#include <string>

namespace {

// Character positions count from 1, in characters, not bytes.
int Length(std::string_view text) { return static_cast<int>(SheetTextLength(text)); }

const std::string& Choice(bool first, unsigned ifTrue, unsigned ifFalse)
{
    return LoadResourceString(first ? ifTrue : ifFalse);
}

const std::string& CustomOrDefault(bool custom) { return Choice(custom, IDS_CUSTOM, IDS_DEFAULT); }
const std::string& EnabledOrDisabled(bool on) { return Choice(on, IDS_ENABLED, IDS_DISABLED); }

}  // namespace

CSheetRange CWorkBookBuilder::WriteTitle(CSheetRange start)
{
    start.Font().SetBold(true);
    start.Font().SetSize(20);
    start.SetValue(LoadResourceString(IDS_REPORT_TITLE));
    // The product name with its number, then the initials of "Advanced",
    // "Dive", "Planning" and "Software".
    constexpr std::pair<int, int> kBlueRuns[] = {{1, 10}, {13, 1}, {22, 1}, {27, 1}, {36, 1}};
    // Positions are 1-based characters of the title resource, so a changed title string would
    // colour the wrong letters.
    for (const auto& [first, length] : kBlueRuns)
        start.Characters(first, length).Font().SetColorIndex(kSheetBlue);
    return start;
}

CSheetRange CWorkBookBuilder::WritePrintedFor(CSheetRange start)
{
    // The contingency worksheet has its own printed-for format; every other kind uses the long
    // one.
    const unsigned format =
        m_nWorksheetKind == kHintContingencyWorksheet ? IDS_PRINTED_FOR_CONTINGENCY : IDS_LONG_PRINTED_FOR;
    // The user's name and the file's title are any text: arguments, never
    // part of a format.
    const std::string user = GetAppServices().GetUserName();
    const std::string date = FormatWorksheetDate(m_today());
    // Both formats take the user, then the date; the profile part is appended after the formatted
    // line, starting with three spaces.
    start.SetValue(FormatMessageText(LoadResourceString(format), {user, date}) +
                   FormatMessageText("   Profile: %s", {m_doc.GetTitle()}));
    return start;
}

CSheetRange CWorkBookBuilder::WriteDisclaimer(CSheetRange start)
{
    // Keeps the start's row count but always spans 19 columns; merging, height, alignment,
    // wrapping and font are set on the whole block before the text goes in.
    const CSheetRange block = start.Resize(start.RowCount(), 19);
    block.Merge();
    block.SetRowHeight(20);
    block.SetVerticalAlignment(ESheetVertical::Top);
    block.SetWrapText(true);
    block.Font().SetSize(7);
    block.Font().SetItalic(true);
    block.SetValue(LoadResourceString(IDS_LONG_DISCLAIMER_1) + LoadResourceString(IDS_LONG_DISCLAIMER_2));
    block.Characters(1, 10).Font().SetItalic(false);  // "ATTENTION:"
    return block;
}

CSheetRange CWorkBookBuilder::WriteAltitudeAlgorithm(CSheetRange start)
{
    // Four columns at full width; the contingency worksheet's columns are
    // narrowed afterwards, so its first block takes five.
    const int firstWidth = static_cast<int>(4.0 / m_dColumnScale);
    const auto block = [](const CSheetRange& cells, const std::string& label, const std::string& value) {
        cells.Merge();
        cells.SetValue(label + value);
        // Only the value turns bold red: it starts one character after the label, counted in
        // characters, not bytes.
        const CSheetFontTarget font = cells.Characters(Length(label) + 1, Length(value)).Font();
        font.SetBold(true);
        font.SetColorIndex(kSheetRed);
    };
    const CSheetRange surface = start.Resize(1, firstWidth);
    block(surface, LoadResourceString(IDS_SURFACE_ALTITUDE_LABEL), FormatSurfaceAltitude(m_doc, m_bMetric));
    // The safety block starts right after the surface block and the algorithm block after that,
    // four columns each; the algorithm block is returned.
    const CSheetRange safety = start.Offset(0, firstWidth).Resize(1, 4);
    block(safety, LoadResourceString(IDS_SAFETY_ALTITUDE_LABEL), FormatSafetyAltitude(m_doc, m_bMetric));
    const CSheetRange algorithm = start.Offset(0, firstWidth + 4).Resize(1, 4);
    block(algorithm, LoadResourceString(IDS_ALGORITHM_LABEL), GetAlgorithmName(m_doc));
    return algorithm;
}

CSheetRange CWorkBookBuilder::WriteJFactors(CSheetRange start)
{
    const std::string label = LoadResourceString(IDS_JFACTORS) + ": ";
    // With defaults disabled the line is three merged columns holding only the label and the
    // disabled text.
    if (!m_doc.m_bDefaultsEnabled) {
        const CSheetRange line = start.Resize(1, 3);
        line.Merge();
        SetBoldColour(line, kSheetRed);
        line.SetValue(label + LoadResourceString(IDS_DISABLED));
        return line;
    }

    const CSheetRange line = start.Resize(1, 10);
    line.Merge();
    const std::string factors[] = {FormatJFactorDepth(m_doc), FormatJFactorBottomTime(m_doc),
                                   FormatJFactorN2(m_doc),    FormatJFactorHe(m_doc),
                                   FormatJFactorNe(m_doc),    FormatJFactorAr(m_doc)};
    std::string values;
    struct Run {
        int first;
        int length;
    };
    std::vector<Run> red;
    // at is the 1-based position where the next name begins. With a 12-character label, a
    // 6-character first name and factor "1.0 ", at starts at 13 and moves to 19, the run covers
    // characters 19 to 22, and at ends at 23.
    int at = Length(label) + 1;
    for (std::size_t i = 0; i < std::size(factors); ++i) {
        // Name ids are IDS_JFACTOR_DEPTH plus the index, so the six ids must follow one another in
        // the order of the factors array.
        const std::string& name = LoadResourceString(IDS_JFACTOR_DEPTH + static_cast<unsigned>(i));
        // Factors are separated by a space, with none after the last, so each red run but the last
        // includes its trailing space.
        const std::string factor = factors[i] + (i + 1 < std::size(factors) ? " " : "");
        at += Length(name);
        red.push_back({at, Length(factor)});
        at += Length(factor);
        values += name + factor;
    }
    line.SetValue(label + values);
    // Everything after the label turns bold, names included; only the factor runs turn red.
    line.Characters(Length(label) + 1, Length(values)).Font().SetBold(true);
    for (const Run& run : red)
        line.Characters(run.first, run.length).Font().SetColorIndex(kSheetRed);
    return line;
}

CSheetRange CWorkBookBuilder::WriteSettings(CSheetRange start)
{
    constexpr int kRows = 4;
    constexpr int kColumns = 15;
    // Font size 8 covers the whole 4 by 15 block, with a top edge on its first row and a bottom
    // edge on its last.
    start.Resize(kRows, kColumns).Font().SetSize(8);
    start.Resize(1, kColumns).Borders(ESheetEdge::Top).SetLineStyle(ESheetLineStyle::Continuous);
    const CSheetRange lastRow = start.Offset(kRows - 1, 0).Resize(1, kColumns);
    lastRow.Borders(ESheetEdge::Bottom).SetLineStyle(ESheetLineStyle::Continuous);

    const CPlanItem& item = *m_pPlanItem;
    const int units = m_bMetric ? 1 : 0;
    const auto text = [](unsigned id, std::initializer_list<CMessageArg> args) {
        return FormatMessageText(LoadResourceString(id), args);
    };
    const auto inUnits = [units](CLength length) { return length.GetValueIn(units); };
    // Rows hold five entries, the last row four; entries sit three columns apart, so five entries
    // land in A, D, G, J and M within the 15-column block.
    const std::vector<std::string> rows[kRows] = {
        {text(IDS_GRID_DESCENT_ASCENT, {CustomOrDefault(item.m_bCustomAscDescRates)}),
         text(IDS_GRID_DECO_GASES, {EnabledOrDisabled(item.m_bDecoGases)}),
         text(IDS_GRID_AB_VALUES, {CustomOrDefault(item.m_bCustomABValues)}),
         text(IDS_GRID_HALF_TIMES, {CustomOrDefault(item.m_bCustomHalfTimes)}), LoadResourceString(IDS_GRID_AIR_BREAKS)},
        {text(IDS_GRID_CNS_CLOCK_RATE, {CustomOrDefault(item.m_bCustomCnsClock)}),
         text(IDS_GRID_CNS_HALF_TIME, {item.m_dCnsHalfTime}),
         text(IDS_GRID_STOP_INTERVAL, {inUnits(item.m_StopInterval), item.m_strDepthUnit}),
         text(IDS_GRID_FINAL_STOP, {inUnits(item.m_FinalStop), item.m_strDepthUnit}),
         text(IDS_GRID_PPO2_LIMITS, {CustomOrDefault(item.m_bCustomPpo2Limits)})},
        {text(IDS_GRID_GAS_OPTIMIZATION, {Choice(item.m_bGasOptimized, IDS_OPTIMIZED, IDS_NOT_OPTIMIZED)}),
         text(IDS_GRID_PERSONAL_PHYSIOLOGY, {item.m_dPersonalPhysiology}),
         text(IDS_GRID_OXYGEN, {Choice(item.m_bOxygenNarcotic, IDS_NARCOTIC, IDS_NON_NARCOTIC)}),
         text(IDS_GRID_END_LIMITS, {CustomOrDefault(item.m_bCustomEndLimits)}),
         text(IDS_GRID_RMV_MODIFIERS, {CustomOrDefault(item.m_bCustomRmvModifiers)})},
        {text(IDS_GRID_WORKLOAD_PHYSIOLOGY, {EnabledOrDisabled(item.m_bWorkloadPhysiology)}),
         text(IDS_GRID_WORKLOAD_BOOSTER, {EnabledOrDisabled(item.m_bWorkloadBooster)}),
         text(IDS_GRID_RMV, {item.m_dRmv, item.m_strShortVolumeUnit}),
         text(IDS_GRID_THERMAL_PHYSIOLOGY, {item.m_dThermalPhysiology})},
    };
    for (int r = 0; r < kRows; ++r) {
        CSheetRange cell = start.Offset(r, 0);
        for (const std::string& entry : rows[r]) {
            cell.SetValue(entry);
            cell = cell.Offset(0, 3);
        }
    }
    // Returns the cell just below the block's first column, while most other sections return their
    // last cell.
    return start.Offset(kRows, 0);
}
