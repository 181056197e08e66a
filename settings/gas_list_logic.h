#pragma once
// The rules of the four gas-list dialogs of Defaults > Gas Mixes, each
// editing its own copy of one list of the template:
//
//   CCustomGasDlg  dialog 104  "DEFAULTS: Gas Mixes, Custom Gases"  4 rows  O2 N2 He Ne Ar, total
//   CNitroxDlg     dialog 105  "DEFAULTS: Gas Mixes, Nitrox"        4 rows  O2 N2
//   CTrimixDlg     dialog 106  "DEFAULTS: Gas Mixes, Trimix"        5 rows  O2 N2 He, total
//   CHelioxDlg     dialog 107  "DEFAULTS: Gas Mixes, Heliox"        4 rows  O2 He
//
// Row i (from 0) has its name edit at 1300+i and its percentage edits at
// 1335+i (O2), 1324+i (N2), 1319+i (He), 1330+i (Ne), 1309+i (Ar), and its
// total read-out at 1341+i ("%.1f%%"). Fractions are held 0..1 and shown as
// whole percentages. Names hold up to 40 characters; longer text is cut.
//
// Typing a percentage balances its row (nitrox and heliox: the other gas;
// trimix: helium, or nitrogen when helium is typed; custom: only the total)
// from the values as typed, with no message while typing. OK checks: a
// percentage outside 0 to 100 as typed ("Please enter an integer between 0
// and 100."), text that is not a number, trimix nitrogen or helium below 0
// ("Number cannot be negative."), a trimix total other than 100 %, a custom
// total other than 0 or 100 % ("Mix total must be 100%."). Any failure keeps
// the dialog open with the focus on the edit at fault.
//
// The window creates the controls, limits each name edit to kGasNameLength
// characters, attaches its controls, calls OnInitDialog, forwards each
// percentage edit's text change with OnFractionChanged(id) and the reset
// button, and closes with OK when OnOK returns true. Its text setter should
// raise no change event; one that does is ignored while the dialog writes.

#include "model/gas_lists.h"
#include "resources/string_ids.h"
#include "settings/settings_dialog.h"

#include <vector>

inline constexpr int kIddCustomGas = 104;
inline constexpr const char* kCustomGasCaption = "DEFAULTS: Gas Mixes, Custom Gases";
inline constexpr int kIddNitrox = 105;
inline constexpr const char* kNitroxCaption = "DEFAULTS: Gas Mixes, Nitrox";
inline constexpr int kIddTrimix = 106;
inline constexpr const char* kTrimixCaption = "DEFAULTS: Gas Mixes, Trimix";
inline constexpr int kIddHeliox = 107;
inline constexpr const char* kHelioxCaption = "DEFAULTS: Gas Mixes, Heliox";

inline constexpr int kIdcGasName = 1300;
inline constexpr int kIdcGasO2 = 1335;
inline constexpr int kIdcGasN2 = 1324;
inline constexpr int kIdcGasHe = 1319;
inline constexpr int kIdcGasNe = 1330;
inline constexpr int kIdcGasAr = 1309;
inline constexpr int kIdcGasTotal = 1341;

class CGasListLogic : public CDialogLogic {
public:
    explicit CGasListLogic(int units) : CDialogLogic(units) {}
    CGasListLogic(const CGasListLogic&) = delete;
    CGasListLogic& operator=(const CGasListLogic&) = delete;

    int GetRows() const { return static_cast<int>(m_rows.size()); }
    // The percentage edits of a row, O2 first, in the order of kIdcGas...
    std::vector<int> GetFractionEdits(int row) const;
    bool HasTotals() const { return m_bTotals; }

    void OnInitDialog() { InitDialog(); }
    // The text of a percentage edit changed.
    void OnFractionChanged(int id);
    // The list's factory mixes.
    virtual void OnResetDefaults() = 0;
    bool OnOK();

    void DoDataExchange(CDataExchange& dx) override;

protected:
    struct Row {
        char (*name)[kGasNameLength + 1];
        std::vector<std::pair<int, double*>> fractions;  // edit id, held fraction
    };

    void AddRow(char (&name)[kGasNameLength + 1], std::vector<std::pair<int, double*>> fractions);
    void SetTotals(bool totals) { m_bTotals = totals; }

    // The row's fractions as typed, held values where a text is no number.
    void ReadTypedRow(int row);
    // `edited` of `row` changed: sets the row's balance gas.
    virtual void Balance(int row, int editedId) = 0;
    // The dialog's own checks before the exchange; false when one failed
    // (its message shown, the focus on the edit at fault).
    virtual bool CheckRows() { return true; }
    // A computed balance: a rounding error of the last bit is no gas.
    static double Balanced(double fraction);
    double RowTotal(int row) const;
    bool FailRow(unsigned messageId, int focusId);

    std::vector<Row> m_rows;

private:
    int RowOfEdit(int id) const;

    bool m_bTotals = false;
    bool m_bUpdating = false;
};

class CCustomGasLogic : public CGasListLogic {
public:
    explicit CCustomGasLogic(int units);
    void OnResetDefaults() override;
    CGasMixTable m_Mixes;

protected:
    void Balance(int, int) override {}
    bool CheckRows() override;
};

class CNitroxLogic : public CGasListLogic {
public:
    explicit CNitroxLogic(int units);
    void OnResetDefaults() override;
    CNitroxMix m_Mixes[kNitroxMixes];

protected:
    void Balance(int row, int editedId) override;
};

class CTrimixLogic : public CGasListLogic {
public:
    explicit CTrimixLogic(int units);
    void OnResetDefaults() override;
    CTrimixMix m_Mixes[kTrimixMixes];

protected:
    void Balance(int row, int editedId) override;
    bool CheckRows() override;
};

class CHelioxLogic : public CGasListLogic {
public:
    explicit CHelioxLogic(int units);
    void OnResetDefaults() override;
    CHelioxMix m_Mixes[kHelioxMixes];

protected:
    void Balance(int row, int editedId) override;
};
