#pragma once
// The gas-blending calculators of the Tools menu: what to add to a cylinder
// to turn the mix it holds into the one wanted, by partial pressure (psi or
// bar) or by volume (cubic feet or litres, with weights in pounds or
// kilograms). The unit radios switch the window's unit system and its unit
// labels; the figures and their checks are the calculators' in
// settings/gas_mixing.h. Nothing is stored anywhere.

#include "settings/gas_mixing.h"
#include "settings/ui/calc_dialog.h"

inline constexpr const char* kGasMixPpCaption = "TOOLS: Gas Mixing - Partial Pressure";
inline constexpr const char* kGasMixMwCaption = "TOOLS: Gas Mixing - Molecular Weight";

class CGasMixPpDlg : public CCalcDialog {
public:
    static constexpr const char* kName = "GasMixPp";

    explicit CGasMixPpDlg(bool metric);

private:
    void InitButtons() override;

    CGasMixPpLogic m_logic;
};

class CGasMixMwDlg : public CCalcDialog {
public:
    static constexpr const char* kName = "GasMixMw";

    explicit CGasMixMwDlg(bool metric);

private:
    void InitButtons() override;

    CGasMixMwLogic m_logic;
};
