#pragma once
// The rules of the Scaling dialog (CScalingDlg, dialog 121, "Scaling
// (graphics controls)"): how the profile graph places its ticks, the
// calculation interval of ascents and descents, and the tissue display's
// scale and real-time updating. It edits a copy of the template's
// CScalingDefaults; lengths are shown in the dialog's unit system.
//
// Checks on OK: a tick of 0 or below (minutes or depth) and a tissue scale
// below 1 are refused, and so is an interval below the computation's
// smallest step, 0.1 of the dialog's unit (the template's, in which the
// computation steps: 0.1 ft or 0.1 m). A tick or interval deeper than a plan
// may go is refused too (the template's file would not read back); the
// tissue scale keeps to its integer range.
//
// The window creates the check boxes 4500 ("&Automatic scaling") and 4510
// ("&Update in real-time"), the edits 4503 (minutes per tick), 4504 (depth
// per tick), 4505 (calculation interval) and 4511 (tissue scale), the unit
// labels and the buttons; it attaches its controls, calls OnInitDialog,
// applies GetControlStates after it and after every handler, forwards the
// clicks of 4500 and 1005, and closes with OK when OnOK returns true.

#include "model/default_records.h"
#include "settings/settings_dialog.h"

#include <vector>

inline constexpr int kIddScaling = 121;
inline constexpr const char* kScalingCaption = "Scaling (graphics controls)";

inline constexpr int kIdcAutoScale = 4500;
inline constexpr int kIdcMinutesPerTick = 4503;
inline constexpr int kIdcDepthPerTick = 4504;
inline constexpr int kIdcCalcInterval = 4505;
inline constexpr int kIdcRealTime = 4510;
inline constexpr int kIdcTissueScale = 4511;

class CScalingLogic : public CDialogLogic {
public:
    explicit CScalingLogic(int units) : CDialogLogic(units) {}

    void OnInitDialog();
    // The automatic-scaling check box was clicked: the tick edits follow it.
    void OnAutoScale();
    // The factory values of the dialog's unit system.
    void OnResetDefaults();
    // True: the values are in the record.
    bool OnOK();
    // The tick edits are open only while automatic scaling is off.
    std::vector<CControlState> GetControlStates() const;

    void DoDataExchange(CDataExchange& dx) override;

    CScalingDefaults m_Record;

    // What the controls show.
    int m_bAutoScale = 0;
    CLength m_DepthPerTick;
    double m_dMinutesPerTick = 0.0;
    CLength m_CalcInterval;
    int m_nTissueScale = 0;
    int m_bRealTime = 0;

private:
    void FromRecord();
};
