#pragma once
// The twelve DEFAULTS property sheets as windows. Each is its toolkit-free
// sheet (caption, pages in tab order, the public record m_Record every page
// edits, the units flag) and a CDefaultSheet that shows one page window per
// page and lets the sheet logic drive them. Built with (units flag: non-zero
// metric, parent); the caller copies the template's record into m_Record,
// runs the sheet through RunModalDialog and copies m_Record back after OK.
//
// A dialog script answers each sheet by its kName.

#include "dialogs/ui/default_dialog.h"
#include "settings/default_pages/default_sheets.h"

class CDefaultsPageWindow;

// The window half: one page window per page of `logic`, laid out, then the
// logic set to drive them. The logic must be built before and destroyed
// after the window, so every sheet below names its logic as its first base.
class CDefaultsSheetWindow : public CDefaultSheet {
public:
    CDefaultsPageWindow* GetPageWindow(int index) const;

protected:
    CDefaultsSheetWindow(CDefaultsSheetLogic& logic, wxWindow* parent, const char* name);
};

class CAltitudeSheet : public CAltitudeSheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "AltitudeSheet";
    explicit CAltitudeSheet(int units, wxWindow* parent = nullptr)
        : CAltitudeSheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};

class CCnsSheet : public CCnsSheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "CnsSheet";
    explicit CCnsSheet(int units, wxWindow* parent = nullptr)
        : CCnsSheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};

class CDecoSheet : public CDecoSheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "DecoSheet";
    explicit CDecoSheet(int units, wxWindow* parent = nullptr)
        : CDecoSheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};

class CEndSheet : public CEndSheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "EndSheet";
    explicit CEndSheet(int units, wxWindow* parent = nullptr)
        : CEndSheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};

class CPpo2Sheet : public CPpo2SheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "Ppo2Sheet";
    explicit CPpo2Sheet(int units, wxWindow* parent = nullptr)
        : CPpo2SheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};

class CAscDescSheet : public CAscDescSheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "AscDescSheet";
    explicit CAscDescSheet(int units, wxWindow* parent = nullptr)
        : CAscDescSheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};

class CPersonalSheet : public CPersonalSheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "PersonalSheet";
    explicit CPersonalSheet(int units, wxWindow* parent = nullptr)
        : CPersonalSheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};

class CThermalSheet : public CThermalSheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "ThermalSheet";
    explicit CThermalSheet(int units, wxWindow* parent = nullptr)
        : CThermalSheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};

class CWorkloadSheet : public CWorkloadSheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "WorkloadSheet";
    explicit CWorkloadSheet(int units, wxWindow* parent = nullptr)
        : CWorkloadSheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};

class CRebreatherSheet : public CRebreatherSheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "RebreatherSheet";
    explicit CRebreatherSheet(int units, wxWindow* parent = nullptr)
        : CRebreatherSheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};

class CGasOptSheet : public CGasOptSheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "GasOptSheet";
    explicit CGasOptSheet(int units, wxWindow* parent = nullptr)
        : CGasOptSheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};

// Also run alone by the deco-table and worksheet commands on the template's
// RMV record.
class CRmvSheet : public CRmvSheetLogic, public CDefaultsSheetWindow {
public:
    static constexpr const char* kName = "RmvSheet";
    explicit CRmvSheet(int units, wxWindow* parent = nullptr)
        : CRmvSheetLogic(units), CDefaultsSheetWindow(*this, parent, kName)
    {
    }
};
