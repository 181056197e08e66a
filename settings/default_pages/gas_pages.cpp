/*
 * Implements the pages of the Rebreather and Gas optimisation sheets. The numeric choice lists are
 * function-local statics built on their first call. A page's layout and its exchange index into
 * the same list, so an entry's position on screen is its position in the vector. Each OnReset
 * writes factory values from a default-constructed record into the shared record, then reloads the
 * page's controls with UpdateData(false).
 */
#include "settings/default_pages/gas_pages.h"

#include "dialogs/number_text.h"
#include "model/unit_labels.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <cmath>

namespace {

constexpr const char* kGasNames[5] = {"Oxygen", "Nitrogen", "Helium", "Neon", "Argon"};

// String ids run upward from IDS_FIRST_PHASE, one per phase; the gas optimisation sheet names its
// phase tabs with the same ids.
const std::string& PhaseName(int phase) { return LoadResourceString(IDS_FIRST_PHASE + static_cast<unsigned>(phase)); }

std::vector<std::string> Texts(const std::vector<double>& values, const char* format)
{
    std::vector<std::string> texts;
    for (double value : values)
        texts.push_back(FormatDouble(format, value));
    return texts;
}

std::vector<std::string> MinuteTexts(const std::vector<double>& values)
{
    std::vector<std::string> texts;
    // The entries of both purge lists are whole minutes, so the cast to int loses nothing.
    for (double value : values)
        texts.push_back(MinutesText(static_cast<int>(value)));
    return texts;
}

void ExchangeMinutes(CDataExchange& dx, int id, const std::vector<double>& values, int& minutes)
{
    // The list shows the first entry not below the stored minutes: with PurgeChoices, 12 shows 15
    // and 31 shows nothing. On save, lround turns the chosen entry back into whole minutes; with
    // no entry selected, the value comes back unchanged.
    double value = minutes;
    ExchangeChoice(dx, id, values, CChoiceMatch::FirstNotLess, value);
    if (dx.IsSaving())
        minutes = static_cast<int>(std::lround(value));
}

}  // namespace

const std::vector<double>& SetPointChoices()
{
    static const std::vector<double> choices = [] {
        std::vector<double> values;
        // Eleven entries, 1.0 to 2.0 in steps of 0.1. Each entry is divided from an integer count
        // instead of adding 0.1 repeatedly, so the values carry no accumulated error.
        for (int tenths = 10; tenths <= 20; ++tenths)
            values.push_back(tenths / 10.0);
        return values;
    }();
    return choices;
}

const std::vector<double>& VariationChoices()
{
    static const std::vector<double> choices = [] {
        std::vector<double> values;
        // Twenty entries in descending order, from 0.40 down to 0.02 in steps of 0.02.
        for (int hundredths = 40; hundredths >= 2; hundredths -= 2)
            values.push_back(hundredths / 100.0);
        return values;
    }();
    return choices;
}

const std::vector<double>& PurgeChoices()
{
    static const std::vector<double> choices{1, 5, 10, 15, 20, 25, 30};
    return choices;
}

const std::vector<double>& PurgeSpanChoices()
{
    static const std::vector<double> choices{1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60};
    return choices;
}

// ---- Rebreather ----

CTravelPageLogic::CTravelPageLogic(CRebreatherDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddRebreatherTravel, "Travel"), m_pRecord(record)
{
}

CPageLayout CTravelPageLogic::GetLayout() const
{
    // A heading row with a blank first cell, then one three-cell row per phase, so the columns
    // line up as a grid.
    CPageLayout layout{{PageText(""), PageText("Desired PPO2"), PageText("Allowable variation")}};
    for (int p = 0; p < kPhases; ++p)
        layout.push_back({PageText(PhaseName(p)),
                          PageDropList(kIdcRebreatherPPO2 + p, Texts(SetPointChoices(), "%.1f")),
                          PageDropList(kIdcVariation + p, Texts(VariationChoices(), "+/-%.2f"))});
    return layout;
}

void CTravelPageLogic::DoDataExchange(CDataExchange& dx)
{
    for (int p = 0; p < kPhases; ++p) {
        CRebreatherRow& row = m_pRecord->m_Phase[p];
        // Set points round up to the next entry (1.25 shows 1.3), while variations round down
        // (0.25 shows 0.24). A value above 2.0 or below 0.02 selects nothing and is kept on save.
        ExchangeChoice(dx, kIdcRebreatherPPO2 + p, SetPointChoices(), CChoiceMatch::FirstNotLess, row.m_dDesiredPPO2);
        ExchangeChoice(dx, kIdcVariation + p, VariationChoices(), CChoiceMatch::FirstNotGreater, row.m_dVariation);
    }
}

void CTravelPageLogic::OnReset()
{
    *m_pRecord = CRebreatherDefaults();
    UpdateData(false);
}

CPurgingPageLogic::CPurgingPageLogic(CRebreatherDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddPurging, "Purging"), m_pRecord(record)
{
}

CPageLayout CPurgingPageLogic::GetLayout() const
{
    return {
        {PageText("Purge during decompression every"), PageDropList(kIdcDecoPurge, MinuteTexts(PurgeChoices()))},
        {PageText("After a gas switch purge every"), PageDropList(kIdcSwitchPurge, MinuteTexts(PurgeChoices()))},
        {PageText("for the next"), PageDropList(kIdcSwitchPurgeSpan, MinuteTexts(PurgeSpanChoices()))},
    };
}

void CPurgingPageLogic::DoDataExchange(CDataExchange& dx)
{
    ExchangeMinutes(dx, kIdcDecoPurge, PurgeChoices(), m_pRecord->m_nDecoPurge);
    ExchangeMinutes(dx, kIdcSwitchPurge, PurgeChoices(), m_pRecord->m_nSwitchPurge);
    ExchangeMinutes(dx, kIdcSwitchPurgeSpan, PurgeSpanChoices(), m_pRecord->m_nSwitchPurgeSpan);
}

void CPurgingPageLogic::OnReset()
{
    // Only this page's three fields are reset; the Travel rows and the rebreather type stay as
    // they are.
    const CRebreatherDefaults factory;
    m_pRecord->m_nDecoPurge = factory.m_nDecoPurge;
    m_pRecord->m_nSwitchPurge = factory.m_nSwitchPurge;
    m_pRecord->m_nSwitchPurgeSpan = factory.m_nSwitchPurgeSpan;
    UpdateData(false);
}

CSpecsPageLogic::CSpecsPageLogic(CRebreatherDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddSpecs, "Specs"), m_pRecord(record)
{
}

CPageLayout CSpecsPageLogic::GetLayout() const
{
    // Two buttons, kIdcRebreatherType and the next id; m_nType is the index of the checked one, 0
    // for Closed Circuit.
    return {{PageRadio(kIdcRebreatherType, "Rebreather type", {"Closed Circuit", "Semi-Closed"})}};
}

void CSpecsPageLogic::DoDataExchange(CDataExchange& dx) { ExchangeRadio(dx, kIdcRebreatherType, m_pRecord->m_nType); }

void CSpecsPageLogic::OnReset()
{
    m_pRecord->m_nType = CRebreatherDefaults().m_nType;
    UpdateData(false);
}

// ---- Gas optimisation ----

CPhasePageLogic::CPhasePageLogic(CGasOptDefaults* record, int units, int phase, unsigned captionId)
    : CDefaultsPageLogic(units, kIddGasOptPhase, LoadResourceString(captionId)), m_pRecord(record), m_nPhase(phase)
{
}

CPageLayout CPhasePageLogic::GetLayout() const
{
    return {
        {PageText("Desired PPO2:"), PageEdit(kIdcDesiredPPO2), PageUnitLabel(6354)},
        {PageText("Minimum PPO2:"), PageEdit(kIdcMinimumPPO2), PageUnitLabel(6355)},
        {PageText("PPO2 not to exceed:"), PageEdit(kIdcMaximumPPO2), PageUnitLabel(6356)},
        {PageText("Desired END:"), PageEdit(kIdcDesiredEnd), PageUnitLabel(6349)},
        {PageText("END not to exceed:"), PageEdit(kIdcMaximumEnd), PageUnitLabel(6350)},
    };
}

void CPhasePageLogic::CheckPPO2(CDataExchange& dx, double bar, double minBar, double maxBar) const
{
    if (!dx.IsSaving() || (bar >= minBar && bar <= maxBar))
        return;
    // The message gives the range in bar on a metric page; otherwise the range is converted to atm
    // and rounded to hundredths.
    if (IsMetric())
        dx.FailNumberRange(minBar, maxBar);
    dx.FailNumberRange(RoundToHundredths(BarToAtm(minBar)), RoundToHundredths(BarToAtm(maxBar)));
}

void CPhasePageLogic::DoDataExchange(CDataExchange& dx)
{
    CGasOptPhaseRow& row = m_pRecord->m_Phase[m_nPhase];
    CGasOptEndRow& end = m_pRecord->m_End[m_nPhase];
    // Saved in the order minimum, maximum, desired rather than screen order, because each check
    // uses bounds saved just before it. The maximum must be at least the new minimum, and the
    // desired value must lie between them. With a minimum of 0.16 and a maximum of 1.4, a desired
    // 1.5 fails with the range 0.16 to 1.4.
    DDX_Pressure(dx, kIdcMinimumPPO2, row.m_dMinimumPPO2);
    CheckPPO2(dx, row.m_dMinimumPPO2, kLowestMinimumPPO2, kHighestTargetPPO2);
    DDX_Pressure(dx, kIdcMaximumPPO2, row.m_dMaximumPPO2);
    CheckPPO2(dx, row.m_dMaximumPPO2, row.m_dMinimumPPO2, kHighestTargetPPO2);
    DDX_Pressure(dx, kIdcDesiredPPO2, row.m_dDesiredPPO2);
    CheckPPO2(dx, row.m_dDesiredPPO2, row.m_dMinimumPPO2, row.m_dMaximumPPO2);
    // The maximum END is saved first for the same reason: the desired END is checked from zero, in
    // the page's units, up to it.
    DDX_Length(dx, kIdcMaximumEnd, end.m_MaximumEND);
    DDV_PlanDepth(dx, end.m_MaximumEND);
    DDX_Length(dx, kIdcDesiredEnd, end.m_DesiredEND);
    DDV_LengthRange(dx, end.m_DesiredEND, CLength(0.0, GetUnits()), end.m_MaximumEND);
}

void CPhasePageLogic::OnReset()
{
    const CGasOptDefaults factory;
    // Only this phase's PPO2 and END rows are reset; the other phase tabs keep their values.
    m_pRecord->m_Phase[m_nPhase] = factory.m_Phase[m_nPhase];
    m_pRecord->m_End[m_nPhase] = factory.m_End[m_nPhase];
    UpdateData(false);
}

CUsableGasesPageLogic::CUsableGasesPageLogic(CGasOptDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddUsableGases, "Usable gases"), m_pRecord(record)
{
}

CPageLayout CUsableGasesPageLogic::GetLayout() const
{
    CPageRow heading{PageText("")};
    for (const char* gas : kGasNames)
        heading.push_back(PageText(gas));
    CPageLayout layout{heading};
    for (int p = 0; p < kPhases; ++p) {
        CPageRow row{PageText(PhaseName(p))};
        for (int id : kIdcUsable)
            row.push_back(PageCheck(id + p, ""));
        layout.push_back(row);
    }
    return layout;
}

void CUsableGasesPageLogic::DoDataExchange(CDataExchange& dx)
{
    for (int p = 0; p < kPhases; ++p)
        for (int g = 0; g < 5; ++g)
            DDX_Check(dx, kIdcUsable[g] + p, m_pRecord->m_Usable[p].m_bUsable[g]);
}

void CUsableGasesPageLogic::OnReset()
{
    const CGasOptDefaults factory;
    for (int p = 0; p < kPhases; ++p)
        m_pRecord->m_Usable[p] = factory.m_Usable[p];
    UpdateData(false);
}

CMiscPageLogic::CMiscPageLogic(CGasOptDefaults*, int units) : CDefaultsPageLogic(units, kIddGasOptMisc, "Misc") {}

CPageLayout CMiscPageLogic::GetLayout() const
{
    return {
        {PageText("Maximum allowable CNS Clock values."), PageDropList(kIdcMaxCnsClock, {})},
        {PageText("Maximum number of gases for optimization"), PageDropList(kIdcMaxGases, {})},
    };
}
