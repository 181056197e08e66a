/*
 * Binds the altitude pages and the two rate pages to their records through data exchange:
 * DoDataExchange moves each field between control and record in both directions and validates it
 * right after, and OnReset copies factory values for this page's fields only, then redraws with
 * UpdateData(false). The descent and ascent pages share CRatePageLogic, which reaches its half of
 * the rate record through a member-array pointer and uses the descent flag to pick which column is
 * typed and which is a read-out. OnTextChanged only mirrors text into read-outs; the record
 * changes on save alone.
 */
#include "settings/default_pages/rate_pages.h"

#include "dialogs/number_text.h"

namespace {

// Unit-label ids for the two Pre-Dive altitudes (0 and 1) and the Post-Dive ascent altitude (2).
constexpr int kDistanceLabel[] = {6300, 6302, 6304};
constexpr int kPressureLabel = 6303;
// First ids of the per-row unit labels; row k uses the id plus k.
constexpr int kFirstRowDistanceLabel = 6314;
constexpr int kFirstRowRateLabel = 6339;

// Per minute: feet in the imperial system, metres in the metric one.
constexpr double kMinRate = 1.0;
constexpr double kMaxRateFeet = 150.0;
constexpr double kMaxRateMetres = 46.0;

double MaxRate(bool metric) { return metric ? kMaxRateMetres : kMaxRateFeet; }

// A rate is checked in the unit system it is held in. One typed on the page
// is held in the page's units; one left as shown keeps the system it was
// stored in (it is shown through a copy), and the other system's limit would
// refuse what the diver never typed: 46 m/min is 150.9 ft/min, above the
// imperial 150. The message gives the limits the page shows.
void CheckRate(CDataExchange& dx, const CLength& rate, bool pageMetric)
{
    if (!dx.IsSaving())
        return;
    const bool heldMetric = rate.GetUnits() == 1;
    const double value = RawValue(rate);
    // Both bounds are inclusive: 1 and 150 ft/min pass, 0.5 or 151 fail.
    if (value >= kMinRate && value <= MaxRate(heldMetric))
        return;
    // The message shows the page's range even when it was the held system's range that was broken.
    dx.FailNumberRange(kMinRate, MaxRate(pageMetric));
}

}  // namespace

// ---- Pre-Dive ----

CPreDivePageLogic::CPreDivePageLogic(CAltitudeDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddPreDive, "Pre-Dive"), m_pRecord(record)
{
}

CPageLayout CPreDivePageLogic::GetLayout() const
{
    return {
        {PageText("Altitude before travelling:"), PageEdit(kIdcInitialAltitude), PageUnitLabel(kDistanceLabel[0])},
        {PageText("Altitude of the dive site:"), PageEdit(kIdcFinalAltitude), PageUnitLabel(kDistanceLabel[1])},
        {PageText("Time from departure to the start of the dive:"), PageEdit(kIdcTravelTime), PageText("minutes")},
    };
}

void CPreDivePageLogic::DoDataExchange(CDataExchange& dx)
{
    // Each altitude is range-checked right after it is read; the travel time gets no range check.
    DDX_Length(dx, kIdcInitialAltitude, m_pRecord->m_InitialAltitude);
    DDV_PlanAltitude(dx, m_pRecord->m_InitialAltitude);
    DDX_Length(dx, kIdcFinalAltitude, m_pRecord->m_FinalAltitude);
    DDV_PlanAltitude(dx, m_pRecord->m_FinalAltitude);
    DDX_Number(dx, kIdcTravelTime, m_pRecord->m_dTravelTime);
}

void CPreDivePageLogic::OnReset()
{
    // Only these three fields are copied, so the Post-Dive fields of the shared record keep what
    // they hold.
    const CAltitudeDefaults factory;
    m_pRecord->m_InitialAltitude = factory.m_InitialAltitude;
    m_pRecord->m_FinalAltitude = factory.m_FinalAltitude;
    m_pRecord->m_dTravelTime = factory.m_dTravelTime;
    UpdateData(false);
}

// ---- Post-Dive ----

CPostDivePageLogic::CPostDivePageLogic(CAltitudeDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddPostDive, "Post-Dive"), m_pRecord(record)
{
}

CPageLayout CPostDivePageLogic::GetLayout() const
{
    return {
        {PageText("Altitude you must be able to reach right after the dive:"), PageEdit(kIdcAscentAltitude),
         PageUnitLabel(kDistanceLabel[2])},
        {PageText("Aircraft cabin pressure:"), PageEdit(kIdcCabinPressure), PageUnitLabel(kPressureLabel)},
    };
}

void CPostDivePageLogic::DoDataExchange(CDataExchange& dx)
{
    DDX_Length(dx, kIdcAscentAltitude, m_pRecord->m_AscentAltitude);
    DDV_PlanAltitude(dx, m_pRecord->m_AscentAltitude);
    DDX_Pressure(dx, kIdcCabinPressure, m_pRecord->m_dCabinPressure);
}

void CPostDivePageLogic::OnReset()
{
    CAltitudeDefaults factory;
    // Only the ascent altitude has a metric default; the cabin pressure takes the same factory
    // value either way.
    if (IsMetric())
        factory.SetMetricAscentAltitude();
    m_pRecord->m_AscentAltitude = factory.m_AscentAltitude;
    m_pRecord->m_dCabinPressure = factory.m_dCabinPressure;
    UpdateData(false);
}

// ---- Descent and Ascent ----

CRatePageLogic::CRatePageLogic(CAscDescDefaults* record, int units, int dialogId, std::string caption, Half half,
                               bool descent, Ids ids)
    : CDefaultsPageLogic(units, dialogId, std::move(caption)),
      m_pRecord(record),
      m_half(half),
      m_bDescent(descent),
      m_ids(ids)
{
}

CPageLayout CRatePageLogic::GetLayout() const
{
    CPageLayout layout{{PageText("Enabled"), PageText("From"), PageText(""), PageText("To"), PageText(""),
                        PageText(""), PageText("Rate"), PageText("")}};
    for (int k = 0; k < CAscDescDefaults::kRows; ++k) {
        // Descent rows type the deeper end (To) and show From as static text; ascent rows are the
        // mirror image.
        CPageControl from = m_bDescent ? PageStatic(m_ids.from + k) : PageEdit(m_ids.from + k);
        CPageControl to = m_bDescent ? PageEdit(m_ids.to + k) : PageStatic(m_ids.to + k);
        layout.push_back({PageCheck(m_ids.enabled + k, ""), from, PageText("to"), to,
                          PageUnitLabel(kFirstRowDistanceLabel + k), PageText("at"), PageEdit(m_ids.rate + k),
                          PageUnitLabel(kFirstRowRateLabel + k)});
    }
    return layout;
}

void CRatePageLogic::DoDataExchange(CDataExchange& dx)
{
    // A reference into the record itself, so every write below lands in the record.
    CRateRow(&rows)[CAscDescDefaults::kRows] = Rows();
    const int units = GetUnits();
    for (int k = 0; k < CAscDescDefaults::kRows; ++k) {
        CRateRow& row = rows[k];
        CLength& typed = m_bDescent ? row.m_To : row.m_From;
        CLength& follower = m_bDescent ? row.m_From : row.m_To;
        DDX_Check(dx, m_ids.enabled + k, row.m_bEnabled);
        // Row k's read-out is rebuilt from row k-1's typed depth, which this loop has already
        // saved; a descent whose row 0 To is typed as 30 gets row 1 From = 30. Row 0's read-out
        // keeps its stored value.
        if (k > 0)
            follower = m_bDescent ? rows[k - 1].m_To : rows[k - 1].m_From;
        if (!dx.IsSaving())
            DDX_Length(dx, FollowerId(k), follower);
        DDX_Length(dx, TypedId(k), typed);
        // An enabled row must reach at least the previous row's typed depth (0 in page units for
        // row 0): descent rows typed 30 then 20 fail on row 1. A disabled row only needs a valid
        // plan depth.
        if (row.m_bEnabled) {
            const CLength lowest = k > 0 ? (m_bDescent ? rows[k - 1].m_To : rows[k - 1].m_From) : CLength(0.0, units);
            DDV_LengthAtLeast(dx, typed, lowest);
        } else {
            DDV_PlanDepth(dx, typed);
        }
        // Saving reads into the stored rate; loading shows a copy, so displaying it in the page's
        // units leaves the held rate and its unit system as they are.
        if (dx.IsSaving()) {
            DDX_Length(dx, m_ids.rate + k, row.m_Rate);
        } else {
            CLength shown(row.m_Rate);
            DDX_Length(dx, m_ids.rate + k, shown);
        }
        CheckRate(dx, row.m_Rate, IsMetric());
    }
}

void CRatePageLogic::OnReset()
{
    CAscDescDefaults factory;
    if (IsMetric())
        factory.SetMetricDefaults();
    CRateRow(&rows)[CAscDescDefaults::kRows] = Rows();
    for (int k = 0; k < CAscDescDefaults::kRows; ++k)
        rows[k] = (factory.*m_half)[k];
    UpdateData(false);
}

void CRatePageLogic::OnTextChanged(int id)
{
    // Ids before the first typed edit give a negative row, and the last row is skipped because no
    // row follows it.
    const int row = id - TypedId(0);
    if (row < 0 || row >= CAscDescDefaults::kRows - 1)
        return;
    const std::string text = Controls().GetText(id);
    double value = 0.0;
    // The text is copied as typed and the record is not touched; on save the read-out is rebuilt
    // from the saved depth anyway.
    if (ParseDouble(text, value))
        Controls().SetText(FollowerId(row + 1), text);
}

CDescentPageLogic::CDescentPageLogic(CAscDescDefaults* record, int units)
    : CRatePageLogic(record, units, kIddDescent, "Descent", &CAscDescDefaults::m_Descent, true,
                     {kIdcDescentEnabled, kIdcDescentFrom, kIdcDescentTo, kIdcDescentRate})
{
}

CAscentPageLogic::CAscentPageLogic(CAscDescDefaults* record, int units)
    : CRatePageLogic(record, units, kIddAscent, "Ascent", &CAscDescDefaults::m_Ascent, false,
                     {kIdcAscentEnabled, kIdcAscentFrom, kIdcAscentTo, kIdcAscentRate})
{
}
