#pragma once
// The rules of the J-factor dialog (CJFactorDlg, dialog 110, "DEFAULTS:
// Algorithm Controls, J-Factor "): seven drop-down lists of fixed percentages
// by which the plan's gas fractions, bottom time and depth are scaled. It
// edits a copy of the template's CJFactorDefaults (fractions: 0.1 is +10 %).
//
// The window creates each list of kJFactorBoxes with FactorEntries(its
// list), the "&Reset Defaults" button 1005, OK, Cancel and Help; it attaches
// its controls, calls OnInitDialog, forwards the reset button and closes
// with OK when OnOK returns true.
//
// A list shows the first of its entries, largest first, at or below the
// stored value; a value below the last entry selects nothing. OK keeps the
// stored value of a list left as it was shown, or showing nothing. The depth factor is a length whose number is the
// fraction, whatever unit it carries: its number is shown and stored, and
// its unit kept.

#include "model/default_records.h"
#include "resources/string_ids.h"
#include "settings/settings_dialog.h"

#include <string>
#include <vector>

inline constexpr int kIddJFactor = 110;
inline constexpr const char* kJFactorCaption = "DEFAULTS:  Algorithm Controls, J-Factor ";

// The two lists of factors, largest first.
inline constexpr double kGasFactors[] = {0.5, 0.25, 0.15, 0.1, 0.05, 0.0, -0.05, -0.1, -0.15, -0.25, -0.5};
inline constexpr double kDepthTimeFactors[] = {0.5, 0.25, 0.15, 0.1, 0.05, 0.0, -0.05, -0.1, -0.15};

enum class JFactorList { Gas, DepthTime };

// The slots of CJFactorDefaults::m_dFactor are the record's own
// (kJFactorOxygen .. kJFactorBottomTime); the depth factor's box names
// m_DepthFactor.
inline constexpr int kJFactorDepth = -1;

struct CJFactorBox {
    int id;
    int slot;  // kJFactorOxygen .. kJFactorDepth
    JFactorList list;
};

// In the dialog's order: Oxygen Credit, then Gas Adjustment Nitrogen,
// Helium, Neon, Argon, then Bottom Time and Depth.
inline constexpr CJFactorBox kJFactorBoxes[] = {
    {1403, kJFactorOxygen, JFactorList::Gas},          {1404, kJFactorNitrogen, JFactorList::Gas},
    {1405, kJFactorHelium, JFactorList::Gas},          {1406, kJFactorNeon, JFactorList::Gas},
    {1407, kJFactorArgon, JFactorList::Gas},           {1408, kJFactorBottomTime, JFactorList::DepthTime},
    {1409, kJFactorDepth, JFactorList::DepthTime},
};

class CJFactorLogic : public CDialogLogic {
public:
    explicit CJFactorLogic(int units) : CDialogLogic(units) {}

    // "+50%", "+25%" ... "n/c" ... "-50%".
    static std::vector<std::string> FactorEntries(JFactorList list);
    // The entry shown for `value`; -1 for none.
    static int EntryOfValue(JFactorList list, double value);

    void OnInitDialog() { InitDialog(); }
    // Every factor 0, shown "n/c".
    void OnResetDefaults();
    bool OnOK() { return UpdateData(true); }

    void DoDataExchange(CDataExchange& dx) override;

    CJFactorDefaults m_Record;
};
