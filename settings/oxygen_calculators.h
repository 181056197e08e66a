#pragma once
// The rules of the oxygen and narcosis calculators of the Tools menu: the CNS
// clock, OTUs and exposure limit of a gas at a depth (CToolsDlg, CCnsOtuDlg),
// partial pressures (CToolsDlg, CPartialPressuresDlg), and the equivalent air
// and narcotic depths (CToolsDlg, CEadEndDlg). Each class holds its dialog's
// texts (see calculator_fields.h for how a window drives it) and recomputes
// as the diver types; nothing is stored anywhere.
//
// Depths are typed in the dialog's unit system (feet, or metres when metric)
// and shown in it; gases are typed as percentages; the ambient pressure is
// that of sea water under a sea-level atmosphere (1.013247 bar). Partial
// pressures show in bar in CToolsDlg, and in atmospheres (imperial) or bar
// (metric) in CPartialPressuresDlg. "N/A" stands where a figure does not
// apply: the exposure below an oxygen pressure of 0.6 bar, the EAD and END of
// a mix whose percentages do not add up to 100, and the EAD of anything but
// a nitrox.
//
// When the calculators recompute (the depth and gas edits' own rules below),
// they first read every edit with its check: a depth from 0 to 1000 ft (or
// its metres), gas percentages from 0 to 100. A failed check shows the
// framework's message, puts the focus on that edit and turns every result,
// the mix total with them, to "N/A" until the edits read again.

#include "model/level_data.h"
#include "settings/calculator_fields.h"

#include <string>
#include <vector>

// Depth and a six-gas mix, with the EAD, END and mix total: the frame the
// Tools dialog and the EAD & END calculator share. A depth recomputes when
// it reads as a number, and a gas edit when it reads as a whole number;
// other text (a cleared edit, a lone '-') leaves every result as it was.
// A depth change also says "Mix total must be 100%." when the mix does not
// add up.
class CMixAtDepthLogic : public CCalculatorFields {
public:
    static constexpr int kIdcFraction[kMixGases] = {1335, 1324, 1319, 1330, 1313, 1309};
    static constexpr int kIdcEad = 2506;
    static constexpr int kIdcEnd = 2507;
    static constexpr int kIdcTotal = 1341;

    // Every control's text, the results already computed once.
    CCalcUpdate OnInitDialog();
    CCalcUpdate OnEditChanged(int id, const std::string& text);

    bool IsMetric() const { return m_nUnits == 1; }
    // The EAD, END and mix total, in either unit system and by either
    // narcosis rule.
    std::vector<CFieldText> ReadOutExtremes() const override;

protected:
    CMixAtDepthLogic(int depthId, bool metric);

    // Reads every edit with its checks and recomputes; false when a check failed.
    bool SaveAndCompute();
    // The depth's own trigger: recompute, then the word on the mix total.
    void SaveComputeAndCheckTotal();
    virtual void Compute() = 0;
    // The END in feet of the fractions `f` at a depth, before it is clipped
    // at the surface.
    virtual double EndFeet(const double* f, double depthFeet, bool oxygenNarcotic) const = 0;
    // How the EAD and END are written.
    virtual const char* ResultFormat() const = 0;
    // The mix total, then the EAD and END by the shared rules from the END
    // in feet before it is clipped at the surface, written in the dialog's
    // length unit.
    void ShowEadEnd(double endFeet, bool oxygenNarcotic);
    int MixTotal() const { return MixTotalPercent(m_dFraction, kMixGases); }
    double DepthFeet() const;

    int m_nDepthId;
    int m_nUnits;
    CLength m_Depth;
    double m_dFraction[kMixGases] = {0.21, 0.79, 0.0, 0.0, 0.0, 0.0};
};

// "TOOLS-CNS, EAD, END, PP, OTUs" (CToolsDlg). The END weighs the gases by
// this dialog's own factors (oxygen 1 when narcotic, nitrogen 1, neon 0.28,
// hydrogen 0.55, argon 2.33, helium 0); results with two decimals.
class CToolsLogic : public CMixAtDepthLogic {
public:
    static constexpr int kIdcDepth = 6200;
    static constexpr int kIdcOxygenNarcotic = 6207;  // check box
    static constexpr int kIdcPartialPressure[kMixGases] = {1336, 1325, 1320, 1331, 1314, 1310};
    static constexpr int kIdcCnsRate = 2500;
    static constexpr int kIdcMaxTime = 2502;
    static constexpr int kIdcOtuRate = 2503;

    // `metric` and `oxygenNarcotic` as the default template holds them: its
    // unit flag and the flag of its CNS settings (the check box starts so).
    CToolsLogic(bool metric, bool oxygenNarcotic);

    // The narcosis check box: recompute, then the word on the mix total.
    CCalcUpdate OnClicked(int id, bool checked);
    bool IsOxygenNarcotic() const { return m_bOxygenNarcotic; }
    std::vector<CFieldText> ReadOutExtremes() const override;

private:
    void Compute() override;
    double EndFeet(const double* f, double depthFeet, bool oxygenNarcotic) const override;
    const char* ResultFormat() const override { return "%.2f"; }

    bool m_bOxygenNarcotic;
};

// "TOOLS: EAD & END Calculator" (CEadEndDlg). The END is the plan's own
// (ComputeEND); results with one decimal. Oxygen counts as narcotic when the
// default template says so; the dialog shows a note to that effect.
class CEadEndLogic : public CMixAtDepthLogic {
public:
    static constexpr int kIdcDepth = 2505;

    CEadEndLogic(bool metric, bool oxygenNarcotic);

private:
    void Compute() override;
    double EndFeet(const double* f, double depthFeet, bool oxygenNarcotic) const override;
    const char* ResultFormat() const override { return "%.1f"; }

    bool m_bOxygenNarcotic;
};

// "TOOLS: CNS & OTU Calculator" (CCnsOtuDlg): the CNS clock rate (% per
// minute), OTUs per minute and the exposure limit (minutes, the smaller of
// the CNS and OTU limits) of an oxygen percentage at a depth. Recomputes
// when the changed edit reads as a number; the results stay empty until then.
class CCnsOtuLogic : public CCalculatorFields {
public:
    static constexpr int kIdcDepth = 2501;
    static constexpr int kIdcOxygen = 2504;
    static constexpr int kIdcCnsRate = 2500;
    static constexpr int kIdcMaxTime = 2502;
    static constexpr int kIdcOtuRate = 2503;

    explicit CCnsOtuLogic(bool metric);

    CCalcUpdate OnInitDialog();
    CCalcUpdate OnEditChanged(int id, const std::string& text);
    std::vector<CFieldText> ReadOutExtremes() const override;

private:
    int m_nUnits;
};

// The partial pressure of a gas percentage (a whole number, 0 to 100) at a
// depth (CPartialPressuresDlg). Recomputes when the changed edit reads as a
// number; the result stays empty until then.
class CPartialPressuresLogic : public CCalculatorFields {
public:
    static constexpr int kIdcDepth = 2510;
    static constexpr int kIdcPercent = 2511;
    static constexpr int kIdcResult = 2512;

    explicit CPartialPressuresLogic(bool metric);

    CCalcUpdate OnInitDialog();
    CCalcUpdate OnEditChanged(int id, const std::string& text);
    std::vector<CFieldText> ReadOutExtremes() const override;

private:
    int m_nUnits;
};
