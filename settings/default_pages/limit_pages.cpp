/*
 * Builds, exchanges and checks the pages of the Limits sheets: CNS rate adjustments over a slice
 * of the PO2 table, END limits as lengths, and PPO2 limits held in CLength values but handled as
 * raw numbers. Each page pairs a GetLayout, which lists rows of controls, with a DoDataExchange,
 * which moves values between those controls and the record the page points to. The END and PPO2
 * pages read every field of a row or list before checking those fields against each other. OnReset
 * copies only this page's part of a default-constructed record and then calls UpdateData(false) to
 * refresh the controls.
 */
#include "settings/default_pages/limit_pages.h"

#include "dialogs/number_text.h"
#include "model/physics.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace {

// Index is the workload level, from the lightest (0) to the hardest; the workload range checks
// depend on this order.
constexpr const char* kWorkloadNames[kWorkloadLevels] = {"Resting", "Mild",       "Moderate",
                                                         "Heavy",   "Very Heavy", "Extreme"};
// Base id of the unit labels; row n of a distance page shows its length unit in label
// kFirstDistanceLabel + n.
constexpr int kFirstDistanceLabel = 6314;

constexpr double kMinCnsHalfTime = 45.0;  // minutes
constexpr double kMaxCnsHalfTime = 180.0;
// Outer bounds for the lowest and highest PPO2 limits; they equal the first and last entries of
// Ppo2Choices.
constexpr double kLowestPpo2 = 1.0;
constexpr double kHighestPpo2 = 2.2;

// Phase names are consecutive resource strings, so phase p loads IDS_FIRST_PHASE + p.
const std::string& PhaseName(int phase) { return LoadResourceString(IDS_FIRST_PHASE + static_cast<unsigned>(phase)); }

// A PPO2 limit's number; these values are never converted.
double Number(const CLength& value) { return RawValue(value); }

// The PPO2 choice of a limit, its unit code kept.
void ExchangePpo2(CDataExchange& dx, int id, CLength& limit)
{
    // On loading, value only picks the entry to show and the limit is left as it is; on saving,
    // the chosen entry comes back in value. FirstNotLess rounds up, so a stored 1.42 shows as
    // 1.45, and saving an untouched page then writes 1.45.
    double value = Number(limit);
    ExchangeChoice(dx, id, Ppo2Choices(), CChoiceMatch::FirstNotLess, value);
    if (dx.IsSaving())
        limit = CLength(value, limit.GetUnits());
}

void CheckPpo2(CDataExchange& dx, int id, const CLength& value, double min, double max)
{
    // Marks the drop list that a failed check refers to; the bounds compare against the raw
    // number, the same scale as the choices.
    dx.PrepareCtrl(id);
    DDV_MinMaxDouble(dx, Number(value), min, max);
}

}  // namespace

const std::vector<double>& CnsAdjustChoices()
{
    // Ordered from the largest raise to none, so with FirstNotGreater a stored 0.6 shows as 0.5,
    // the first entry not above it, and anything from 0 up to just below 0.1 shows as 0.0.
    static const std::vector<double> choices{0.99, 0.75, 0.5, 0.25, 0.1, 0.0};
    return choices;
}

std::vector<std::string> CnsAdjustTexts()
{
    std::vector<std::string> texts;
    for (double choice : CnsAdjustChoices())
        texts.push_back(SignedPercentText(choice));
    return texts;
}

const std::vector<double>& Ppo2Choices()
{
    static const std::vector<double> choices = [] {
        std::vector<double> values;
        // Steps 20 to 44 give 25 entries, 1.00 to 2.20; each is computed from an integer (step 23:
        // 115 / 100.0 = 1.15) instead of adding 0.05 repeatedly, so no rounding error builds up
        // along the list.
        for (int step = 20; step <= 44; ++step)
            values.push_back(step * 5 / 100.0);  // exactly the two-decimal number
        return values;
    }();
    return choices;
}

std::vector<std::string> Ppo2Texts()
{
    std::vector<std::string> texts;
    // Two decimals for every entry, so 1.5 shows as 1.50.
    for (double choice : Ppo2Choices())
        texts.push_back(FormatDouble("%.2f", choice));
    return texts;
}

// ---- CNS ----

CCnsPageLogic::CCnsPageLogic(CCnsDefaults* record, int units, int dialogId, std::string caption, int firstRow,
                             int rows)
    : CDefaultsPageLogic(units, dialogId, std::move(caption)), m_pRecord(record), m_nFirstRow(firstRow), m_nRows(rows)
{
}

CPageLayout CCnsPageLogic::GetLayout() const
{
    CPageLayout layout;
    // Rows index CnsPo2Table directly and the control ids use the absolute row, so the Exceptional
    // page's first list is kIdcCnsAdjust + 11, not kIdcCnsAdjust + 0.
    for (int row = m_nFirstRow; row < m_nFirstRow + m_nRows; ++row) {
        const CCnsPo2Row& standard = CnsPo2Table[static_cast<std::size_t>(row)];
        // %.1f fixes the PO2 to one decimal, while %g drops trailing zeros from the rate, e.g. 1.0
        // prints as 1 and 0.25 as 0.25.
        const std::string label = "PPO2=" + FormatDouble("%.1f", standard.m_dPO2) +
                                  ", CNS= " + FormatDouble("%g", standard.m_dRate) + "%/min";
        layout.push_back({PageText(label), PageDropList(kIdcCnsAdjust + row, CnsAdjustTexts())});
    }
    layout.push_back({PageText("Each choice raises the CNS clock rate of its PPO2 by that percentage.")});
    layout.push_back({PageText("Also note: A percentage increase is in reference to the existing percentage. "
                               "It is not added to the existing CNS percentage.")});
    // Subclass rows come after the two notes.
    AddExtraLayout(layout);
    return layout;
}

void CCnsPageLogic::DoDataExchange(CDataExchange& dx)
{
    // Exchanges straight into the record, so saving overwrites m_dAdjust[row] with the chosen
    // entry.
    for (int row = m_nFirstRow; row < m_nFirstRow + m_nRows; ++row)
        ExchangeChoice(dx, kIdcCnsAdjust + row, CnsAdjustChoices(), CChoiceMatch::FirstNotGreater,
                       m_pRecord->m_dAdjust[row]);
}

void CCnsPageLogic::OnReset()
{
    // A default-constructed record supplies the factory values; only this page's span of rows is
    // copied, so the other CNS page keeps its rows.
    const CCnsDefaults factory;
    for (int row = m_nFirstRow; row < m_nFirstRow + m_nRows; ++row)
        m_pRecord->m_dAdjust[row] = factory.m_dAdjust[row];
    UpdateData(false);
}

CCnsNormalPageLogic::CCnsNormalPageLogic(CCnsDefaults* record, int units)
    : CCnsPageLogic(record, units, kIddCnsNormal, "CNS-Normal", 0, kCnsNormalRows)
{
}

// Takes the rows after the 11 normal ones, kCnsNormalRows through kCnsRows - 1.
CCnsExceptionalPageLogic::CCnsExceptionalPageLogic(CCnsDefaults* record, int units)
    : CCnsPageLogic(record, units, kIddCnsExceptional, "CNS-Exceptional", kCnsNormalRows, kCnsRows - kCnsNormalRows)
{
}

void CCnsExceptionalPageLogic::AddExtraLayout(CPageLayout& layout) const
{
    layout.push_back({PageText("CNS Clock Halftimes"), PageEdit(kIdcCnsHalfTime), PageText("minutes")});
    layout.push_back({PageCheck(kIdcOxygenNarcotic, "Count oxygen as narcotic in the END")});
}

void CCnsExceptionalPageLogic::DoDataExchange(CDataExchange& dx)
{
    CCnsPageLogic::DoDataExchange(dx);
    DDX_Number(dx, kIdcCnsHalfTime, m_pRecord->m_dHalfTime);
    DDV_MinMaxDouble(dx, m_pRecord->m_dHalfTime, kMinCnsHalfTime, kMaxCnsHalfTime);
    DDX_Check(dx, kIdcOxygenNarcotic, m_pRecord->m_bOxygenNarcotic);
}

// ---- END ----

CEndTravelPageLogic::CEndTravelPageLogic(CEndDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddEndTravel, "Travel"), m_pRecord(record)
{
}

CPageLayout CEndTravelPageLogic::GetLayout() const
{
    // Empty header cells sit over the phase-name column and the unit-label column, so the three
    // titles line up with the edit columns.
    CPageLayout layout{{PageText(""), PageText("Caution"), PageText("Warning"), PageText("Stop"), PageText("")}};
    for (int p = 0; p < kPhases; ++p)
        layout.push_back({PageText(PhaseName(p)), PageEdit(kIdcEndCaution + p), PageEdit(kIdcEndWarning + p),
                          PageEdit(kIdcEndStop + p), PageUnitLabel(kFirstDistanceLabel + p)});
    return layout;
}

void CEndTravelPageLogic::DoDataExchange(CDataExchange& dx)
{
    // Lower bound for caution, built in the page's units so that it compares like with like
    // against the lengths read from the edits.
    const CLength zero(0.0, GetUnits());
    for (int p = 0; p < kPhases; ++p) {
        CEndRow& row = m_pRecord->m_Phase[p];
        DDX_Length(dx, kIdcEndCaution + p, row.m_Caution);
        DDX_Length(dx, kIdcEndWarning + p, row.m_Warning);
        DDX_Length(dx, kIdcEndStop + p, row.m_Stop);
        // The order checks run only after all three values of the row are read: caution in [0,
        // warning], warning in [caution, stop], stop at least warning. Each PrepareEditCtrl
        // selects the edit a failure points at, e.g. caution 120 with warning 100 fails on caution
        // before warning is checked.
        dx.PrepareEditCtrl(kIdcEndCaution + p);
        DDV_LengthRange(dx, row.m_Caution, zero, row.m_Warning);
        dx.PrepareEditCtrl(kIdcEndWarning + p);
        DDV_LengthRange(dx, row.m_Warning, row.m_Caution, row.m_Stop);
        dx.PrepareEditCtrl(kIdcEndStop + p);
        DDV_LengthAtLeast(dx, row.m_Stop, row.m_Warning);
        // Limits below the surface pass the checks against each other.
        dx.PrepareEditCtrl(kIdcEndCaution + p);
        DDV_PlanDepth(dx, row.m_Caution);
        dx.PrepareEditCtrl(kIdcEndWarning + p);
        DDV_PlanDepth(dx, row.m_Warning);
    }
}

void CEndTravelPageLogic::OnReset()
{
    CEndDefaults factory;
    // Factory lengths depend on the unit system; only the phase rows are copied, and the workload
    // limits keep their values.
    if (IsMetric())
        factory.SetMetricDefaults();
    for (int p = 0; p < kPhases; ++p)
        m_pRecord->m_Phase[p] = factory.m_Phase[p];
    UpdateData(false);
}

CEndWorkloadPageLogic::CEndWorkloadPageLogic(CEndDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddEndWorkload, "Workload"), m_pRecord(record)
{
}

CPageLayout CEndWorkloadPageLogic::GetLayout() const
{
    CPageLayout layout;
    for (int level = 0; level < kWorkloadLevels; ++level)
        layout.push_back({PageText(kWorkloadNames[level]), PageEdit(kIdcEndWorkload + level),
                          PageUnitLabel(kFirstDistanceLabel + level)});
    return layout;
}

void CEndWorkloadPageLogic::DoDataExchange(CDataExchange& dx)
{
    // An alias of the record's array, so DDX writes straight into m_Workload.
    CLength(&limit)[kWorkloadLevels] = m_pRecord->m_Workload;
    for (int level = 0; level < kWorkloadLevels; ++level)
        DDX_Length(dx, kIdcEndWorkload + level, limit[level]);
    // From the hardest work back: a limit may not rise with the workload.
    const int extreme = kWorkloadLevels - 1;
    dx.PrepareEditCtrl(kIdcEndWorkload + extreme);
    // Checked from the hardest level down: level L must lie between level L+1 and level L-1, e.g.
    // Mild (1) between Moderate (2) and Resting (0), and the hardest between 0 and the level
    // before it.
    DDV_LengthRange(dx, limit[extreme], CLength(0.0, GetUnits()), limit[extreme - 1]);
    for (int level = extreme - 1; level >= 1; --level) {
        dx.PrepareEditCtrl(kIdcEndWorkload + level);
        DDV_LengthRange(dx, limit[level], limit[level + 1], limit[level - 1]);
    }
    // Resting has no limit of its own, and limits below the surface pass
    // the checks against each other.
    for (int level = 0; level < kWorkloadLevels; ++level) {
        dx.PrepareEditCtrl(kIdcEndWorkload + level);
        DDV_PlanDepth(dx, limit[level]);
    }
}

void CEndWorkloadPageLogic::OnReset()
{
    CEndDefaults factory;
    // Same unit-dependent factory values as the travel page, but only the workload array is
    // copied.
    if (IsMetric())
        factory.SetMetricDefaults();
    for (int level = 0; level < kWorkloadLevels; ++level)
        m_pRecord->m_Workload[level] = factory.m_Workload[level];
    UpdateData(false);
}

// ---- PPO2 ----

CPpo2TravelPageLogic::CPpo2TravelPageLogic(CPpo2Defaults* record, int units)
    : CDefaultsPageLogic(units, kIddPpo2Travel, "Travel"), m_pRecord(record)
{
}

CPageLayout CPpo2TravelPageLogic::GetLayout() const
{
    // No trailing blank header cell, since PPO2 rows have no unit label.
    CPageLayout layout{{PageText(""), PageText("Caution"), PageText("Warning"), PageText("Stop")}};
    for (int p = 0; p < kPhases; ++p)
        layout.push_back({PageText(PhaseName(p)), PageDropList(kIdcPpo2Caution + p, Ppo2Texts()),
                          PageDropList(kIdcPpo2Warning + p, Ppo2Texts()), PageDropList(kIdcPpo2Stop + p, Ppo2Texts())});
    return layout;
}

void CPpo2TravelPageLogic::DoDataExchange(CDataExchange& dx)
{
    for (int p = 0; p < kPhases; ++p) {
        // PPO2 rows reuse CEndRow, so each limit is a CLength whose raw number is the pressure.
        CEndRow& row = m_pRecord->m_Phase[p];
        ExchangePpo2(dx, kIdcPpo2Caution + p, row.m_Caution);
        ExchangePpo2(dx, kIdcPpo2Warning + p, row.m_Warning);
        ExchangePpo2(dx, kIdcPpo2Stop + p, row.m_Stop);
        // Caution must lie in [1.0, warning], warning in [caution, stop] and stop in [warning,
        // 2.2]; caution 1.40 with warning 1.30 fails on caution first.
        CheckPpo2(dx, kIdcPpo2Caution + p, row.m_Caution, kLowestPpo2, Number(row.m_Warning));
        CheckPpo2(dx, kIdcPpo2Warning + p, row.m_Warning, Number(row.m_Caution), Number(row.m_Stop));
        CheckPpo2(dx, kIdcPpo2Stop + p, row.m_Stop, Number(row.m_Warning), kHighestPpo2);
    }
}

void CPpo2TravelPageLogic::OnReset()
{
    // PPO2 factory values need no unit adjustment; only the phase rows are reset.
    const CPpo2Defaults factory;
    for (int p = 0; p < kPhases; ++p)
        m_pRecord->m_Phase[p] = factory.m_Phase[p];
    UpdateData(false);
}

CPpo2WorkloadPageLogic::CPpo2WorkloadPageLogic(CPpo2Defaults* record, int units)
    : CDefaultsPageLogic(units, kIddPpo2Workload, "Workload"), m_pRecord(record)
{
}

CPageLayout CPpo2WorkloadPageLogic::GetLayout() const
{
    CPageLayout layout;
    for (int level = 0; level < kWorkloadLevels; ++level)
        layout.push_back({PageText(kWorkloadNames[level]), PageDropList(kIdcPpo2Workload + level, Ppo2Texts())});
    return layout;
}

void CPpo2WorkloadPageLogic::DoDataExchange(CDataExchange& dx)
{
    CLength(&limit)[kWorkloadLevels] = m_pRecord->m_Workload;
    for (int level = 0; level < kWorkloadLevels; ++level)
        ExchangePpo2(dx, kIdcPpo2Workload + level, limit[level]);
    const int extreme = kWorkloadLevels - 1;
    // Unlike the END page, Resting has a range here: at least Mild and at most 2.2. Middle levels
    // lie between the next harder and the next lighter level, and the hardest lies between 1.0 and
    // the level before it. Checks run from Resting upward, so the lightest level that is out of
    // order is reported first.
    CheckPpo2(dx, kIdcPpo2Workload, limit[0], Number(limit[1]), kHighestPpo2);
    for (int level = 1; level < extreme; ++level)
        CheckPpo2(dx, kIdcPpo2Workload + level, limit[level], Number(limit[level + 1]), Number(limit[level - 1]));
    CheckPpo2(dx, kIdcPpo2Workload + extreme, limit[extreme], kLowestPpo2, Number(limit[extreme - 1]));
}

void CPpo2WorkloadPageLogic::OnReset()
{
    const CPpo2Defaults factory;
    for (int level = 0; level < kWorkloadLevels; ++level)
        m_pRecord->m_Workload[level] = factory.m_Workload[level];
    UpdateData(false);
}
