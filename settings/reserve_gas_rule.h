#pragma once
// The rules of the Reserve Gas Rule dialog (CReserveGasRuleDlg, dialog 145,
// "Reserve Gas Rule"), which asks before a profile table, worksheet or
// bail-out table which reserve the gas requirements keep. The choice, 0 (A,
// no reserve) to 6 (G, two fifths), is kept in the user profile
// ("GasPrediction"/"Rule") and offered again next time. A stored value
// outside 0-6 (a damaged profile) is offered as rule A, so OK never hands
// the tables a rule they do not have.
//
// The window creates the radio group 1820-1826 with kReserveRuleButton and
// the explanations beside them, the heading and group title, OK, Cancel,
// "&Reset Defaults" (1005) and Help; it attaches its controls, calls
// OnInitDialog, forwards the reset button, and after OnOK closes with OK.
// Cancel writes nothing. The caller reads m_nRule after OK.

#include "settings/settings_dialog.h"

inline constexpr int kIddReserveGasRule = 145;
inline constexpr const char* kReserveGasRuleCaption = "Reserve Gas Rule";

inline constexpr int kIdcReserveRule = 1820;  // radio group of seven
inline constexpr int kReserveGasRules = 7;

inline constexpr const char* kReserveRuleButton[kReserveGasRules] = {
    "&A. No reserve,", "&B. 1/10ths", "&C. 1/5ths", "&D. 1/4s", "&E. 1/3rds", "&F. 1.5/4s", "&G. 2/5ths",
};
inline constexpr const char* kReserveRuleExplanation[kReserveGasRules] = {
    "Calculate consumption based on no remaining gas reserves.",
    "10% for penetration, 10% for exit, 80% remaining gas reserves.",
    "20% for penetration, 20% for exit, 60% remaining gas reserves.",
    "25% for penetration, 25% for exit, 50% remaining gas reserves..",
    "33% for penetration, 33% for exit, 33% remaining gas reserves.",
    "37.5% for penetration, 37.5% for exit, 25% remaining gas reserves.",
    "40% for penetration, 40% for exit, 20% remaining gas reserves.",
};
inline constexpr const char* kReserveRuleHeading =
    "This will generate a list of anticipated gas requirements based on all user defaults for each waypoint.";
inline constexpr const char* kReserveRuleGroupTitle = "Calculate my gas requirements based on the rule of:";

inline constexpr const char* kProfileGasPrediction = "GasPrediction";
inline constexpr const char* kProfileReserveRule = "Rule";

class CReserveGasRuleLogic : public CDialogLogic {
public:
    CReserveGasRuleLogic() : CDialogLogic(0) {}

    // The rule kept in the profile; the current rule when it holds none.
    void OnInitDialog();
    // Rule A, without closing.
    void OnResetDefaults();
    // The chosen rule into m_nRule and the profile; true: close with OK.
    bool OnOK();

    void DoDataExchange(CDataExchange& dx) override;

    int m_nRule = 0;
};
