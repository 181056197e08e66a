#pragma once
// The units conversion and volumes calculators of the Tools menu: depths of
// sea or fresh water, gas pressures, temperatures and weights in either
// system, and gas volumes and the gas laws in English or metric units. Every
// figure shows with four decimals; the figures are the calculators' in
// settings/unit_conversions.h. Nothing is stored anywhere.

#include "settings/ui/calc_dialog.h"
#include "settings/unit_conversions.h"

inline constexpr const char* kUnitsConversionCaption = "TOOLS: Units Conversions";
inline constexpr const char* kVolumesCaption = "TOOLS: Volumes Calculator";

class CUnitsConversionDlg : public CCalcDialog {
public:
    static constexpr const char* kName = "UnitsConversion";

    // `metric` is the dialog framework's flag; the conversions show both
    // systems side by side.
    explicit CUnitsConversionDlg(bool metric);

private:
    void InitButtons() override;

    CUnitsConversionLogic m_logic;
};

// The unit radios switch the gas-law figures, their unit labels and the
// dialog's unit system between English and metric.
class CVolumesDlg : public CCalcDialog {
public:
    static constexpr const char* kName = "Volumes";

    explicit CVolumesDlg(bool metric);

private:
    void InitButtons() override;

    CVolumesLogic m_logic;
};
