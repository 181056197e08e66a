/*
 * Page logics for three defaults pages (decompression gases, decompression stops and air breaks)
 * that all edit one CDecoDefaults through a pointer they do not own. Each page gives a layout of
 * control rows, exchanges its own fields with the controls, and on reset copies only its own
 * fields from a factory record in the page's units, leaving the other pages' fields alone. The gas
 * page also derives each row's "to" depth from the rows above it and refuses OK when a mix does
 * not total 100%. The air-break page keeps O2 and N2 complementary as they are typed.
 */
#include "settings/default_pages/deco_pages.h"

#include "dialogs/number_text.h"
#include "model/unit_labels.h"
#include "resources/string_table.h"

namespace {

// The order must match kIdcDecoFraction and m_dFraction, since the layout and the exchange index
// all three with the same gas number.
constexpr const char* kGasHeadings[kDecoGases] = {"O2%", "N2%", "He%", "Ne%", "Ar%"};
// Each row's unit label ID is the first ID plus the row index.
constexpr int kFirstFromLabel = 6314;
constexpr int kFirstToLabel = 6319;
// Ten entries, and the list index equals the minutes.
constexpr int kAirBreakLengths = 10;    // 0 to 9 minutes
// Entries are 5, 10 ... 30 minutes; entry i stands for (i + 1) * 5.
constexpr int kAirBreakIntervals = 6;   // 5 to 30 minutes
constexpr int kAirBreakIntervalStep = 5;

// SetDefaults takes 1 for metric and 0 for imperial.
CDecoDefaults Factory(bool metric)
{
    CDecoDefaults factory;
    factory.SetDefaults(metric ? 1 : 0);
    return factory;
}

// Fractions run from 0 to 1: a row of 0.21 and 0.79 sums to 1.0, which TotalText shows as
// "100.0%".
double RowTotal(const CDecoGasRow& row)
{
    double total = 0.0;
    for (double fraction : row.m_dFraction)
        total += fraction;
    return total;
}

std::string TotalText(const CDecoGasRow& row) { return FormatDouble("%.1f%%", RowTotal(row) * 100.0); }

// Values are truncated to int before formatting; every entry in the choice tables is a whole
// number.
std::vector<std::string> LengthTexts(const std::vector<double>& values, bool metric)
{
    std::vector<std::string> texts;
    for (double value : values)
        texts.push_back(LengthChoiceText(static_cast<int>(value), metric));
    return texts;
}

// Entry i - 1 reads "i", which is the mapping ExchangeMinutesFromOne relies on.
std::vector<std::string> NumberTexts(int count)
{
    std::vector<std::string> texts;
    for (int i = 1; i <= count; ++i)
        texts.push_back(std::to_string(i));
    return texts;
}

// A list picked in the page's unit system: the stored length is read in
// that system, and the entry picked is stored as a length of that system.
// A length held in the page's system shows the first entry not below it; one
// held in the other system shows the entry nearest its converted value: the
// conversion's fraction (10 ft is 3.05 m) would otherwise pick the entry after
// the one meant (4 m), and OK would store it.
void ExchangeStopLength(CDataExchange& dx, int id, CLength& length, const std::vector<double>& values, int units)
{
    dx.PrepareCtrl(id);
    IControlAccess& controls = dx.Controls();
    if (dx.IsSaving()) {
        const int index = controls.GetSelection(id);
        // No selection, or an index past the table, keeps the stored length.
        if (index >= 0 && static_cast<std::size_t>(index) < values.size())
            length = CLength(values[static_cast<std::size_t>(index)], units);
    } else {
        CLength shown(length);
        const CChoiceMatch rule =
            (shown.GetUnits() == 1) == (units == 1) ? CChoiceMatch::FirstNotLessElseLast : CChoiceMatch::Nearest;
        controls.SetSelection(id, FindChoice(values, shown.GetValueIn(units), rule));
    }
}

// Minutes stored as the list index plus one.
void ExchangeMinutesFromOne(CDataExchange& dx, int id, int& minutes)
{
    // Example: 2 minutes selects index 1, which shows "2", and saving index 0 stores 1 minute.
    int index = minutes - 1;
    ExchangeIndex(dx, id, index);
    if (dx.IsSaving())
        minutes = index + 1;
}

}  // namespace

// Function-local statics, so the returned references stay valid for the life of the program.
const std::vector<double>& StopIntervalChoices(bool metric)
{
    static const std::vector<double> feet{1, 5, 10, 15, 20};
    static const std::vector<double> metres{1, 2, 3, 4, 5};
    return metric ? metres : feet;
}

const std::vector<double>& LastStopChoices(bool metric)
{
    static const std::vector<double> feet{1, 5, 10, 15, 20, 25, 30, 40};
    static const std::vector<double> metres{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    return metric ? metres : feet;
}

// ---- Decompression Gases ----

CDecoGasesPageLogic::CDecoGasesPageLogic(CDecoDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddDecoGases, "DEFAULTS: Decompression Gases"), m_pRecord(record)
{
}

CPageLayout CDecoGasesPageLogic::GetLayout() const
{
    // The heading row matches the data rows cell for cell: the check, five fractions, total, From,
    // unit, to and unit.
    CPageRow heading{PageText("Enabled")};
    for (const char* gas : kGasHeadings)
        heading.push_back(PageText(gas));
    for (const char* text : {"Total", "From", "", "to", ""})
        heading.push_back(PageText(text));
    CPageLayout layout{heading};
    for (int r = 0; r < kDecoGasRows; ++r) {
        CPageRow row{PageCheck(kIdcDecoEnabled + r, "")};
        for (int id : kIdcDecoFraction)
            row.push_back(PageEdit(id + r));
        row.push_back(PageStatic(kIdcDecoTotal + r));
        row.push_back(PageEdit(kIdcDecoFrom + r));
        row.push_back(PageUnitLabel(kFirstFromLabel + r));
        row.push_back(PageStatic(kIdcDecoTo + r));
        row.push_back(PageUnitLabel(kFirstToLabel + r));
        layout.push_back(row);
    }
    return layout;
}

void CDecoGasesPageLogic::DoDataExchange(CDataExchange& dx)
{
    const CLength zero(0.0, GetUnits());
    for (int r = 0; r < kDecoGasRows; ++r) {
        CDecoGasRow& row = m_pRecord->m_Gas[r];
        DDX_Check(dx, kIdcDecoEnabled + r, row.m_bEnabled);
        for (int g = 0; g < kDecoGases; ++g)
            ExchangePercent(dx, kIdcDecoFraction[g] + r, row.m_dFraction[g]);
        // The total read-out is written only when loading; saving never reads it back.
        if (!dx.IsSaving())
            SetTextIfChanged(Controls(), kIdcDecoTotal + r, TotalText(row));
        // The "to" depth comes from the nearest enabled row above with a positive From. It runs
        // before this row's From is read, so it uses the rows above as already exchanged in this
        // pass. If no row qualifies, the "to" depth keeps its stored value.
        for (int above = r - 1; above >= 0; --above) {
            const CDecoGasRow& candidate = m_pRecord->m_Gas[above];
            if (candidate.m_bEnabled && candidate.m_SwitchDepth > zero) {
                row.m_EndDepth = candidate.m_SwitchDepth;
                break;
            }
        }
        DDX_Length(dx, kIdcDecoFrom + r, row.m_SwitchDepth);
        // A zero From clears "to". Otherwise From may not be less than the previous row's From,
        // whether or not that row is enabled: row 0 at 6 m and row 1 at 3 m fails.
        if (row.m_SwitchDepth == zero)
            row.m_EndDepth = zero;
        else
            DDV_LengthAtLeast(dx, row.m_SwitchDepth, r > 0 ? m_pRecord->m_Gas[r - 1].m_SwitchDepth : zero);
        // "to" is a read-out, written only when loading.
        if (!dx.IsSaving())
            DDX_Length(dx, kIdcDecoTo + r, row.m_EndDepth);
    }
}

void CDecoGasesPageLogic::OnReset()
{
    const CDecoDefaults factory = Factory(IsMetric());
    for (int r = 0; r < kDecoGasRows; ++r)
        m_pRecord->m_Gas[r] = factory.m_Gas[r];
    UpdateData(false);
}

std::optional<COkRefusal> CDecoGasesPageLogic::CheckOnOK() const
{
    for (int r = 0; r < kDecoGasRows; ++r) {
        // A total rounding to 0 (an unused row) passes; one rounding to 99 refuses OK and points
        // at that row's first fraction edit.
        const int percent = RoundPercent(RowTotal(m_pRecord->m_Gas[r]));
        if (percent > 0 && percent != 100)
            return COkRefusal{LoadResourceString(IDS_MIX_TOTAL), kIdcDecoFraction[0] + r};
    }
    return std::nullopt;
}

void CDecoGasesPageLogic::ShowTotal(int row)
{
    Controls().SetText(kIdcDecoTotal + row, TotalText(m_pRecord->m_Gas[row]));
}

// The "to" read-outs as the saved page would derive them, from the checks
// and "From" texts as they stand. A row whose search meets a "From" that is
// no number keeps its read-out.
void CDecoGasesPageLogic::ShowDerivedToDepths()
{
    IControlAccess& controls = Controls();
    // Row 0 has no row above it, so its read-out is never touched.
    for (int r = 1; r < kDecoGasRows; ++r) {
        for (int above = r - 1; above >= 0; --above) {
            if (!controls.GetCheck(kIdcDecoEnabled + above))
                continue;
            const std::string text = controls.GetText(kIdcDecoFrom + above);
            double from = 0.0;
            if (!ParseDouble(text, from))
                break;
            if (from > 0.0) {
                // The text is copied as typed, so "21.0" stays "21.0".
                controls.SetText(kIdcDecoTo + r, text);
                break;
            }
        }
    }
}

void CDecoGasesPageLogic::OnTextChanged(int id)
{
    for (int r = 0; r < kDecoGasRows; ++r) {
        if (id == kIdcDecoFrom + r) {
            ShowDerivedToDepths();
            return;
        }
        for (int fractionId : kIdcDecoFraction) {
            if (id != fractionId + r)
                continue;
            double percent = 0.0;
            // The total refreshes only when the typed text parses and the whole page passes its
            // checks; a failing check anywhere leaves the old total.
            if (ParseDouble(Controls().GetText(id), percent) && UpdateData(true))
                ShowTotal(r);
            return;
        }
    }
}

void CDecoGasesPageLogic::OnClicked(int id)
{
    // Toggling a row changes which rows feed the "to" read-outs below it.
    if (id >= kIdcDecoEnabled && id < kIdcDecoEnabled + kDecoGasRows)
        ShowDerivedToDepths();
}

// ---- Decompression Stops ----

CDecoStopsPageLogic::CDecoStopsPageLogic(CDecoDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddDecoStops, "Decompression Stops"), m_pRecord(record)
{
}

CPageLayout CDecoStopsPageLogic::GetLayout() const
{
    const bool metric = IsMetric();
    return {
        {PageText("Calc deco stops in:"),
         PageDropList(kIdcStopInterval, LengthTexts(StopIntervalChoices(metric), metric))},
        {PageText("Last stop at:"), PageDropList(kIdcLastStop, LengthTexts(LastStopChoices(metric), metric))},
        {PageCheck(kIdcDeepStops, "Enable Deep Stops:")},
        {PageText("First deep stop (minutes):"), PageDropList(kIdcFirstDeepStopTime, NumberTexts(3))},
        {PageText("Other deep stops (minutes):"), PageDropList(kIdcOtherDeepStopTime, NumberTexts(2))},
    };
}

void CDecoStopsPageLogic::DoDataExchange(CDataExchange& dx)
{
    const bool metric = IsMetric();
    ExchangeStopLength(dx, kIdcStopInterval, m_pRecord->m_StopInterval, StopIntervalChoices(metric), GetUnits());
    ExchangeStopLength(dx, kIdcLastStop, m_pRecord->m_LastStop, LastStopChoices(metric), GetUnits());
    DDX_Check(dx, kIdcDeepStops, m_pRecord->m_bDeepStops);
    ExchangeMinutesFromOne(dx, kIdcFirstDeepStopTime, m_pRecord->m_nFirstDeepStopTime);
    ExchangeMinutesFromOne(dx, kIdcOtherDeepStopTime, m_pRecord->m_nOtherDeepStopTime);
}

void CDecoStopsPageLogic::OnReset()
{
    const CDecoDefaults factory = Factory(IsMetric());
    m_pRecord->m_StopInterval = factory.m_StopInterval;
    m_pRecord->m_LastStop = factory.m_LastStop;
    m_pRecord->m_bDeepStops = factory.m_bDeepStops;
    m_pRecord->m_nFirstDeepStopTime = factory.m_nFirstDeepStopTime;
    m_pRecord->m_nOtherDeepStopTime = factory.m_nOtherDeepStopTime;
    UpdateData(false);
}

// ---- Air breaks ----

CAirBreaksPageLogic::CAirBreaksPageLogic(CDecoDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddAirBreaks, "Air breaks"), m_pRecord(record)
{
}

CPageLayout CAirBreaksPageLogic::GetLayout() const
{
    std::vector<std::string> lengths;
    for (int minutes = 0; minutes < kAirBreakLengths; ++minutes)
        lengths.push_back(MinutesText(minutes));
    std::vector<std::string> intervals;
    for (int i = 1; i <= kAirBreakIntervals; ++i)
        intervals.push_back(std::to_string(i * kAirBreakIntervalStep) + " " + LoadResourceString(IDS_MINUTES));
    return {
        {PageText("Take a break of"), PageDropList(kIdcAirBreakLength, lengths)},
        {PageText("every"), PageDropList(kIdcAirBreakInterval, intervals)},
        {PageText("Break gas O2%:"), PageEdit(kIdcAirBreakO2)},
        {PageText("Break gas N2%:"), PageEdit(kIdcAirBreakN2)},
    };
}

void CAirBreaksPageLogic::DoDataExchange(CDataExchange& dx)
{
    ExchangeIndex(dx, kIdcAirBreakLength, m_pRecord->m_nAirBreakLength);
    // With no entry selected the stored interval stays, a multiple of 5 or not.
    int interval = dx.IsSaving() ? -1 : m_pRecord->m_nAirBreakInterval / kAirBreakIntervalStep - 1;
    DDX_CBIndex(dx, kIdcAirBreakInterval, interval);
    if (dx.IsSaving() && interval >= 0)
        m_pRecord->m_nAirBreakInterval = (interval + 1) * kAirBreakIntervalStep;
    ExchangePercent(dx, kIdcAirBreakO2, m_pRecord->m_dAirBreakO2);
    ExchangePercent(dx, kIdcAirBreakN2, m_pRecord->m_dAirBreakN2);
}

void CAirBreaksPageLogic::OnReset()
{
    const CDecoDefaults factory = Factory(IsMetric());
    m_pRecord->m_nAirBreakLength = factory.m_nAirBreakLength;
    m_pRecord->m_nAirBreakInterval = factory.m_nAirBreakInterval;
    m_pRecord->m_dAirBreakO2 = factory.m_dAirBreakO2;
    m_pRecord->m_dAirBreakN2 = factory.m_dAirBreakN2;
    UpdateData(false);
}

void CAirBreaksPageLogic::OnTextChanged(int id)
{
    // SetText on the other edit triggers this handler again, and m_bBalancing stops that second
    // call.
    if (m_bBalancing || (id != kIdcAirBreakO2 && id != kIdcAirBreakN2))
        return;
    double percent = 0.0;
    if (!ParseDouble(Controls().GetText(id), percent))
        return;
    const bool oxygen = id == kIdcAirBreakO2;
    double& typed = oxygen ? m_pRecord->m_dAirBreakO2 : m_pRecord->m_dAirBreakN2;
    double& other = oxygen ? m_pRecord->m_dAirBreakN2 : m_pRecord->m_dAirBreakO2;
    typed = percent / 100.0;
    // Example: typing 32.4 in O2 stores 0.324 and 0.676, and the N2 edit shows "68". Text that
    // does not parse leaves both values unchanged.
    other = 1.0 - typed;
    m_bBalancing = true;
    Controls().SetText(oxygen ? kIdcAirBreakN2 : kIdcAirBreakO2, FormatDouble("%.0f", other * 100.0));
    m_bBalancing = false;
}
