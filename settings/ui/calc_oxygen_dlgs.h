#pragma once
// The oxygen and narcosis calculators of the Tools menu: CNS clock, OTUs
// and exposure limit, partial pressures, EAD and END of a gas at a depth.
// Depths in feet or metres as the dialog's unit system says, gases in
// percent; the figures and their checks are the calculators' in
// settings/oxygen_calculators.h. Nothing is stored anywhere.

#include "settings/oxygen_calculators.h"
#include "settings/ui/calc_dialog.h"

inline constexpr const char* kToolsCaption = "TOOLS-CNS, EAD, END, PP, OTUs";
inline constexpr const char* kCnsOtuCaption = "TOOLS: CNS & OTU Calculator";
inline constexpr const char* kEadEndCaption = "TOOLS: EAD & END Calculator";
// This calculator never had a window of its own; its caption follows the
// other three.
inline constexpr const char* kPartialPressuresCaption = "TOOLS: Partial Pressure Calculator";

// "TOOLS-CNS, EAD, END, PP, OTUs": everything at once for a six-gas mix.
class CToolsDlg : public CCalcDialog {
public:
    static constexpr const char* kName = "Tools";

    // `oxygenNarcotic`: the default template's CNS setting, the check box's
    // first state.
    CToolsDlg(bool metric, bool oxygenNarcotic);

private:
    void InitButtons() override;

    CToolsLogic m_logic;
};

class CCnsOtuDlg : public CCalcDialog {
public:
    static constexpr const char* kName = "CnsOtu";

    explicit CCnsOtuDlg(bool metric);

private:
    CCnsOtuLogic m_logic;
};

class CEadEndDlg : public CCalcDialog {
public:
    static constexpr const char* kName = "EadEnd";

    CEadEndDlg(bool metric, bool oxygenNarcotic);

private:
    CEadEndLogic m_logic;
};

class CPartialPressuresDlg : public CCalcDialog {
public:
    static constexpr const char* kName = "PartialPressures";

    explicit CPartialPressuresDlg(bool metric);

private:
    CPartialPressuresLogic m_logic;
};
