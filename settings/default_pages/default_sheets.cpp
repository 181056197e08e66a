/*
 * Constructs the twelve DEFAULTS sheets. Each constructor hands its caption's string id to
 * CDefaultsSheetLogic, builds every page with the address of the sheet's one record and the units
 * flag, keeps the flag in m_nUnits and registers the pages with AddPage. The order of the AddPage
 * calls is the tab order, and it need not match the order in which the members are declared and
 * initialised. All pages of a sheet point at the same record, so a value one page saves is what
 * another page loads the next time it comes into view.
 */
#include "settings/default_pages/default_sheets.h"

// Each page is built on the record member declared after it: it keeps the
// record's address and reads the record only once the sheet runs.

CAltitudeSheetLogic::CAltitudeSheetLogic(int units)
    : CDefaultsSheetLogic(IDS_ALTITUDE_SHEET),
      m_PreDivePage(&m_Record, units),
      m_PostDivePage(&m_Record, units),
      m_nUnits(units)
{
    // Post-Dive is registered first, so it is tab 0 even though m_PreDivePage is declared and
    // built first; GetPage(i) counts in this AddPage order.
    AddPage(m_PostDivePage);
    AddPage(m_PreDivePage);
}

CCnsSheetLogic::CCnsSheetLogic(int units)
    : CDefaultsSheetLogic(IDS_CNS_SHEET),
      m_NormalPage(&m_Record, units),
      m_ExceptionalPage(&m_Record, units),
      m_nUnits(units)
{
    AddPage(m_NormalPage);
    AddPage(m_ExceptionalPage);
}

CDecoSheetLogic::CDecoSheetLogic(int units)
    : CDefaultsSheetLogic(IDS_DECO_SHEET),
      m_GasesPage(&m_Record, units),
      m_StopsPage(&m_Record, units),
      m_AirBreaksPage(&m_Record, units),
      m_nUnits(units)
{
    // Three tabs over one CDecoDefaults: the gas rows, the stops, then the air breaks. Of the
    // three, only the gases page declares its own OK check.
    AddPage(m_GasesPage);
    AddPage(m_StopsPage);
    AddPage(m_AirBreaksPage);
}

CEndSheetLogic::CEndSheetLogic(int units)
    : CDefaultsSheetLogic(IDS_END_SHEET),
      m_TravelPage(&m_Record, units),
      m_WorkloadPage(&m_Record, units),
      m_nUnits(units)
{
    AddPage(m_TravelPage);
    AddPage(m_WorkloadPage);
}

CPpo2SheetLogic::CPpo2SheetLogic(int units)
    : CDefaultsSheetLogic(IDS_PPO2_SHEET),
      m_TravelPage(&m_Record, units),
      m_WorkloadPage(&m_Record, units),
      m_nUnits(units)
{
    AddPage(m_TravelPage);
    AddPage(m_WorkloadPage);
}

CAscDescSheetLogic::CAscDescSheetLogic(int units)
    : CDefaultsSheetLogic(IDS_ASC_DESC_SHEET),
      m_DescentPage(&m_Record, units),
      m_AscentPage(&m_Record, units),
      m_nUnits(units)
{
    AddPage(m_DescentPage);
    AddPage(m_AscentPage);
}

CPersonalSheetLogic::CPersonalSheetLogic(int units)
    : CDefaultsSheetLogic(IDS_PERSONAL_SHEET),
      m_GenderPage(&m_Record, units),
      m_PhysicalPage(&m_Record, units),
      m_ExperiencePage(&m_Record, units),
      m_DcsPage(&m_Record, units),
      m_SpecialtyPage(&m_Record, units),
      m_nUnits(units)
{
    // Five tabs on one CPersonalDefaults, in the same order as the members are declared.
    AddPage(m_GenderPage);
    AddPage(m_PhysicalPage);
    AddPage(m_ExperiencePage);
    AddPage(m_DcsPage);
    AddPage(m_SpecialtyPage);
}

CThermalSheetLogic::CThermalSheetLogic(int units)
    : CDefaultsSheetLogic(IDS_THERMAL_SHEET),
      m_SuitPage(&m_Record, units),
      m_SupplementalPage(&m_Record, units),
      m_nUnits(units)
{
    AddPage(m_SuitPage);
    AddPage(m_SupplementalPage);
}

CWorkloadSheetLogic::CWorkloadSheetLogic(int units)
    : CDefaultsSheetLogic(IDS_WORKLOAD_SHEET),
      m_WorkloadPage(&m_Record, units),
      m_HalftimeModifiersPage(&m_Record, units),
      m_ThermalBoostersPage(&m_Record, units),
      m_nUnits(units)
{
    AddPage(m_WorkloadPage);
    AddPage(m_HalftimeModifiersPage);
    AddPage(m_ThermalBoostersPage);
}

CRebreatherSheetLogic::CRebreatherSheetLogic(int units)
    : CDefaultsSheetLogic(IDS_REBREATHER_SHEET),
      m_TravelPage(&m_Record, units),
      m_PurgingPage(&m_Record, units),
      m_SpecsPage(&m_Record, units),
      m_nUnits(units)
{
    AddPage(m_TravelPage);
    AddPage(m_PurgingPage);
    AddPage(m_SpecsPage);
}

// Each phase page gets its index into the record's per-phase rows and the caption id
// IDS_FIRST_PHASE plus that index. PhaseName in the gas pages loads those same strings for its row
// labels, so a phase's tab reads like its row on the Usable gases page.
CGasOptSheetLogic::CGasOptSheetLogic(int units)
    : CDefaultsSheetLogic(IDS_GAS_OPT_SHEET),
      m_PhasePages{{&m_Record, units, 0, IDS_FIRST_PHASE},
                   {&m_Record, units, 1, IDS_FIRST_PHASE + 1},
                   {&m_Record, units, 2, IDS_FIRST_PHASE + 2},
                   {&m_Record, units, 3, IDS_FIRST_PHASE + 3}},
      m_UsableGasesPage(&m_Record, units),
      m_MiscPage(&m_Record, units),
      m_nUnits(units)
{
    for (CPhasePageLogic& page : m_PhasePages)
        AddPage(page);
    AddPage(m_UsableGasesPage);
    AddPage(m_MiscPage);
}

CRmvSheetLogic::CRmvSheetLogic(int units)
    : CDefaultsSheetLogic(IDS_RMV_SHEET),
      m_RmvPage(&m_Record, units),
      m_WorkModifiersPage(&m_Record, units),
      m_nUnits(units)
{
    AddPage(m_RmvPage);
    AddPage(m_WorkModifiersPage);
}
