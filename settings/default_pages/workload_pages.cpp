/*
 * Builds the Workload, Halftime Modifiers, Thermal Boosters, RMV and Work Modifiers pages from
 * layout rows and exchanges their controls with the workload and RMV records. A phase's workload
 * is stored as its drop-list index; a work modifier is stored as a value from one fixed falling
 * list, whose texts are built in the same order so list position and value line up. The Halftime
 * Modifiers and Thermal Boosters pages only show fixed tables. Pages that hold data reset by
 * copying factory values for their own fields and redrawing.
 */
#include "settings/default_pages/workload_pages.h"

#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace {

constexpr int kRespVolumeLabel = 6312;

}  // namespace

std::vector<std::string> WorkloadTexts()
{
    std::vector<std::string> texts;
    // Consecutive resource strings, one per level, so list index k is level k.
    for (int level = 0; level < kWorkloadLevels; ++level)
        texts.push_back(LoadResourceString(IDS_FIRST_WORKLOAD + static_cast<unsigned>(level)));
    return texts;
}

const std::vector<double>& WorkModifierChoices()
{
    // Built once and kept. The order falls from 2.0 to -0.75 because FirstNotGreater takes the
    // first entry not above the stored value, which in a falling list is the largest at or below
    // it: 0.3 shows as 0.25, 3.0 as 2.0.
    static const std::vector<double> choices{2.0, 1.75, 1.5, 1.25, 1.0, 0.75, 0.5,
                                             0.25, 0.1, 0.0, -0.1, -0.25, -0.5, -0.75};
    return choices;
}

std::vector<std::string> WorkModifierTexts()
{
    std::vector<std::string> texts;
    // Texts follow the choices one for one, so an index means the same in both lists.
    for (double choice : WorkModifierChoices())
        texts.push_back(SignedPercentText(choice));
    return texts;
}

// ---- Workload ----

CWorkloadPageLogic::CWorkloadPageLogic(CWorkloadDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddWorkload, "Workload"), m_pRecord(record)
{
}

CPageLayout CWorkloadPageLogic::GetLayout() const
{
    CPageLayout layout{{PageCheck(kIdcWorkloadEnabled, "&Enabled")},
                       {PageCheck(kIdcBoosterEnabled, "&Booster Enabled")}};
    // One labelled drop list per phase, with id kIdcPhaseWorkload plus the phase, the same ids
    // DoDataExchange uses.
    for (int p = 0; p < kPhases; ++p)
        layout.push_back({PageText(LoadResourceString(IDS_FIRST_PHASE + static_cast<unsigned>(p))),
                          PageDropList(kIdcPhaseWorkload + p, WorkloadTexts())});
    return layout;
}

void CWorkloadPageLogic::DoDataExchange(CDataExchange& dx)
{
    DDX_Check(dx, kIdcWorkloadEnabled, m_pRecord->m_bEnabled);
    DDX_Check(dx, kIdcBoosterEnabled, m_pRecord->m_bBoosterEnabled);
    for (int p = 0; p < kPhases; ++p)
        ExchangeIndex(dx, kIdcPhaseWorkload + p, m_pRecord->m_nPhaseLevel[p]);
}

void CWorkloadPageLogic::OnReset()
{
    *m_pRecord = CWorkloadDefaults();
    // The assignment above also clears both enabled checks before the page is redrawn.
    UpdateData(false);
}

// The record parameter is unnamed and not kept; the page only shows fixed text.
CHalftimeModifiersPageLogic::CHalftimeModifiersPageLogic(CWorkloadDefaults*, int units)
    : CDefaultsPageLogic(units, kIddHalftimeModifiers, "Halftime Modifiers")
{
}

CPageLayout CHalftimeModifiersPageLogic::GetLayout() const
{
    return {
        {PageText("Based upon your workload, all compartmental halftimes will be modified by the following "
                  "amounts.")},
        {PageText(""), PageText("Ongassing Modifier"), PageText("Offgassing Modifier")},
        {PageText("Resting"), PageText("1.00 x Halftime"), PageText("1.00 x Halftime")},
        {PageText("Mild"), PageText("1.00 x Halftime"), PageText("0.95 x Halftime")},
        {PageText("Moderate"), PageText("0.90 x Halftime"), PageText("1.10 x Halftime")},
        {PageText("Heavy"), PageText("0.75 x Halftime"), PageText("1.25 x Halftime")},
        {PageText("Very Heavy"), PageText("0.62 x Halftime"), PageText("1.38 x Halftime")},
        {PageText("Extreme"), PageText("0.50 x Halftime"), PageText("1.50 x Halftime")},
    };
}

CThermalBoostersPageLogic::CThermalBoostersPageLogic(CWorkloadDefaults*, int units)
    : CDefaultsPageLogic(units, kIddThermalBoosters, "Thermal Boosters")
{
}

CPageLayout CThermalBoostersPageLogic::GetLayout() const
{
    return {
        {PageText("Based upon your workload, water temperature will be raised by the following amounts for "
                  "thermal calculations.")},
        {PageText("Resting"), PageText("(+ 0 'F / 0 'C )")},
        {PageText("Mild"), PageText("(+ 2 'F / 1.1 'C)")},
        {PageText("Moderate"), PageText("(+ 5 'F / 2.8 'C)")},
        {PageText("Heavy"), PageText("(+ 15 'F / 8.3 'C)")},
        {PageText("Very Heavy"), PageText("(+ 20 'F / 11.1 'C)")},
        {PageText("Extreme"), PageText("(+25 'F / 13.8 'C)")},
    };
}

// ---- RMV ----

CRmvPageLogic::CRmvPageLogic(CRmvDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddRmv, "Respiratory Minute Volume"), m_pRecord(record)
{
}

CPageLayout CRmvPageLogic::GetLayout() const
{
    return {
        {PageText("Respiratory Minute Volume:"), PageEdit(kIdcRmv), PageUnitLabel(kRespVolumeLabel)},
        {PageRadio({kIdcFullFaceMask, kIdcFullFaceMaskYes}, "Full-face mask", {"No", "Yes"})},
        {PageRadio({kIdcComms, kIdcCommsYes}, "Underwater communications", {"No", "Yes"})},
    };
}

void CRmvPageLogic::DoDataExchange(CDataExchange& dx)
{
    // The RMV goes through a local and reaches the record after the negative check.
    double rmv = m_pRecord->m_dRmv;
    DDX_Volume(dx, kIdcRmv, rmv);
    // A negative RMV would make every gas figure negative; 0 plans no gas.
    if (dx.IsSaving() && rmv < 0.0)
        dx.FailNumberRange(0.0, kNoUpperLimit);
    m_pRecord->m_dRmv = rmv;
    // Each radio pair is exchanged by the id of its first button, No.
    ExchangeRadio(dx, kIdcFullFaceMask, m_pRecord->m_bFullFaceMask);
    ExchangeRadio(dx, kIdcComms, m_pRecord->m_bComms);
}

void CRmvPageLogic::OnReset()
{
    CRmvDefaults factory;
    if (IsMetric())
        factory.SetMetricDefaults();
    // Only the RMV and the two flags are copied; the work modifiers in the same record keep what
    // they hold.
    m_pRecord->m_dRmv = factory.m_dRmv;
    m_pRecord->m_bFullFaceMask = factory.m_bFullFaceMask;
    m_pRecord->m_bComms = factory.m_bComms;
    UpdateData(false);
}

CWorkModifiersPageLogic::CWorkModifiersPageLogic(CRmvDefaults* record, int units)
    : CDefaultsPageLogic(units, kIddWorkModifiers, "Work Modifiers"), m_pRecord(record)
{
}

CPageLayout CWorkModifiersPageLogic::GetLayout() const
{
    constexpr const char* kLevels[kWorkloadLevels] = {"At Rest = 1",         "Mild Work Load = 1.5",
                                                      "Moderate Work = 2.0", "Heavy Work Load = 3",
                                                      "Very Heavy Work = 4", "Extreme Workload =5"};
    CPageLayout layout;
    for (int level = 0; level < kWorkloadLevels; ++level)
        layout.push_back({PageText(kLevels[level]), PageDropList(kIdcWorkModifier + level, WorkModifierTexts())});
    return layout;
}

void CWorkModifiersPageLogic::DoDataExchange(CDataExchange& dx)
{
    for (int level = 0; level < kWorkloadLevels; ++level)
        ExchangeChoice(dx, kIdcWorkModifier + level, WorkModifierChoices(), CChoiceMatch::FirstNotGreater,
                       m_pRecord->m_dWorkModifier[level]);
}

void CWorkModifiersPageLogic::OnReset()
{
    const CRmvDefaults factory;
    // Only the modifiers are copied, with no metric switch, so the RMV and its flags stay.
    for (int level = 0; level < kWorkloadLevels; ++level)
        m_pRecord->m_dWorkModifier[level] = factory.m_dWorkModifier[level];
    UpdateData(false);
}
