#pragma once
// The twelve DEFAULTS property sheets without the toolkit: each holds its
// pages in tab order, the units flag it was built with (non-zero metric) and
// one record of the template, which every page edits. The command copies the
// template's record into m_Record before the sheet runs and back after OK;
// Cancel copies nothing. CRmvSheetLogic also serves the deco-table and
// worksheet commands on the template's RMV record.
//
// The wx sheet derives from one of these and from CDefaultSheet, gives each
// page's window to GetPage(i).AttachControls and lets CDefaultSheet drive
// the sheet (CSheetLogic).

#include "resources/string_ids.h"
#include "settings/default_pages/deco_pages.h"
#include "settings/default_pages/defaults_sheet.h"
#include "settings/default_pages/gas_pages.h"
#include "settings/default_pages/limit_pages.h"
#include "settings/default_pages/physiology_pages.h"
#include "settings/default_pages/rate_pages.h"
#include "settings/default_pages/workload_pages.h"

// "Post-Dive" is the first tab, "Pre-Dive" the second.
class CAltitudeSheetLogic : public CDefaultsSheetLogic {
public:
    explicit CAltitudeSheetLogic(int units);

private:
    CPreDivePageLogic m_PreDivePage;
    CPostDivePageLogic m_PostDivePage;

public:
    int m_nUnits;
    CAltitudeDefaults m_Record;
};

class CCnsSheetLogic : public CDefaultsSheetLogic {
public:
    explicit CCnsSheetLogic(int units);

private:
    CCnsNormalPageLogic m_NormalPage;
    CCnsExceptionalPageLogic m_ExceptionalPage;

public:
    int m_nUnits;
    CCnsDefaults m_Record;
};

class CDecoSheetLogic : public CDefaultsSheetLogic {
public:
    explicit CDecoSheetLogic(int units);

private:
    CDecoGasesPageLogic m_GasesPage;
    CDecoStopsPageLogic m_StopsPage;
    CAirBreaksPageLogic m_AirBreaksPage;

public:
    int m_nUnits;
    CDecoDefaults m_Record;
};

class CEndSheetLogic : public CDefaultsSheetLogic {
public:
    explicit CEndSheetLogic(int units);

private:
    CEndTravelPageLogic m_TravelPage;
    CEndWorkloadPageLogic m_WorkloadPage;

public:
    int m_nUnits;
    CEndDefaults m_Record;
};

class CPpo2SheetLogic : public CDefaultsSheetLogic {
public:
    explicit CPpo2SheetLogic(int units);

private:
    CPpo2TravelPageLogic m_TravelPage;
    CPpo2WorkloadPageLogic m_WorkloadPage;

public:
    int m_nUnits;
    CPpo2Defaults m_Record;
};

class CAscDescSheetLogic : public CDefaultsSheetLogic {
public:
    explicit CAscDescSheetLogic(int units);

private:
    CDescentPageLogic m_DescentPage;
    CAscentPageLogic m_AscentPage;

public:
    int m_nUnits;
    CAscDescDefaults m_Record;
};

class CPersonalSheetLogic : public CDefaultsSheetLogic {
public:
    explicit CPersonalSheetLogic(int units);

private:
    CGenderPageLogic m_GenderPage;
    CPhysicalPageLogic m_PhysicalPage;
    CExperiencePageLogic m_ExperiencePage;
    CDcsPageLogic m_DcsPage;
    CSpecialtyPageLogic m_SpecialtyPage;

public:
    int m_nUnits;
    CPersonalDefaults m_Record;
};

class CThermalSheetLogic : public CDefaultsSheetLogic {
public:
    explicit CThermalSheetLogic(int units);

private:
    CSuitPageLogic m_SuitPage;
    CSupplementalPageLogic m_SupplementalPage;

public:
    int m_nUnits;
    CThermalDefaults m_Record;
};

class CWorkloadSheetLogic : public CDefaultsSheetLogic {
public:
    explicit CWorkloadSheetLogic(int units);

private:
    CWorkloadPageLogic m_WorkloadPage;
    CHalftimeModifiersPageLogic m_HalftimeModifiersPage;
    CThermalBoostersPageLogic m_ThermalBoostersPage;

public:
    int m_nUnits;
    CWorkloadDefaults m_Record;
};

class CRebreatherSheetLogic : public CDefaultsSheetLogic {
public:
    explicit CRebreatherSheetLogic(int units);

private:
    CTravelPageLogic m_TravelPage;
    CPurgingPageLogic m_PurgingPage;
    CSpecsPageLogic m_SpecsPage;

public:
    int m_nUnits;
    CRebreatherDefaults m_Record;
};

// Four phase pages sharing one layout, then Usable gases and Misc.
class CGasOptSheetLogic : public CDefaultsSheetLogic {
public:
    explicit CGasOptSheetLogic(int units);

private:
    CPhasePageLogic m_PhasePages[kPhases];
    CUsableGasesPageLogic m_UsableGasesPage;
    CMiscPageLogic m_MiscPage;

public:
    int m_nUnits;
    CGasOptDefaults m_Record;
};

class CRmvSheetLogic : public CDefaultsSheetLogic {
public:
    explicit CRmvSheetLogic(int units);

private:
    CRmvPageLogic m_RmvPage;
    CWorkModifiersPageLogic m_WorkModifiersPage;

public:
    int m_nUnits;
    CRmvDefaults m_Record;
};
