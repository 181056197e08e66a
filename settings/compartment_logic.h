#pragma once
// The rules of the two compartment-table dialogs, which edit one inert gas
// at a time of a copy of the template's CCompartmentTable:
//   - CHalfTimeDlg (dialog 122, "DEFAULTS:  Algorithm Controls, Gas Value
//     Half Times"): on-gassing half-times (edits 4201-4232, table 1) and
//     off-gassing half-times (4101-4132, table 2), minutes, "%.2f";
//   - CABValuesDlg (dialog 123, "DEFAULTS:  Algorithm Controls, Gas Values
//     a / b"): a (4401-4432) and b (4301-4332) of table 1, "%.4f".
// The gas radios 4440-4443 (Nitrogen, Helium, Argon, Neon) switch the column
// shown, keeping what was typed in the column left; a column that fails its
// checks keeps its gas. Reset Defaults (1005) restores the shown column from
// the algorithm's built-in set.
//
// With the bubble model (algorithm 3) both dialogs are read only, and the
// half-time dialog hides the Argon and Neon buttons. With algorithm 0 the a/b
// dialog shows "N/A" in every edit, read only, and neither OK nor Reset
// changes anything. A half-time must be at least 0.01 minutes; a takes any
// number, b any number above 0 (with b at 0 or below every ascent would be
// tolerated). OK on a dialog nobody touched leaves every cell as it was, to
// the last bit.
//
// The window creates the radio group, the 64 edits, the buttons, attaches
// its controls, calls OnInitDialog, applies GetControlStates after it,
// forwards each gas radio (OnGas) and the reset button, and closes with OK
// when OnOK returns true.

#include "model/compartment_table.h"
#include "settings/settings_dialog.h"

#include <vector>

inline constexpr int kIddHalfTime = 122;
inline constexpr const char* kHalfTimeCaption = "DEFAULTS:  Algorithm Controls, Gas Value Half Times";
inline constexpr int kIddABValues = 123;
inline constexpr const char* kABValuesCaption = "DEFAULTS:  Algorithm Controls, Gas Values a / b";

inline constexpr int kIdcGasNitrogen = 4440;  // radio group of four, in gas order
inline constexpr int kTableGases = CCompartmentTable::kGases;
inline constexpr int kIdcOnGasHalfTime = 4200;   // + compartment 1..32
inline constexpr int kIdcOffGasHalfTime = 4100;  // + compartment 1..32
inline constexpr int kIdcAValue = 4400;          // + compartment 1..32
inline constexpr int kIdcBValue = 4300;          // + compartment 1..32

class CGasColumnLogic : public CDialogLogic {
public:
    CGasColumnLogic(int units, int algorithm) : CDialogLogic(units), m_nAlgorithm(algorithm) {}

    void OnInitDialog() { InitDialog(); }
    // A gas radio was chosen. Another gas than the one shown: the shown
    // column is read (a failure keeps it, and its radio), then the new one
    // shown.
    void OnGas(int gas);
    bool OnOK() { return UpdateData(true); }
    virtual void OnResetDefaults() = 0;
    virtual std::vector<CControlState> GetControlStates() const;

    bool IsReadOnly() const;

    int m_nGas = 0;  // 0 nitrogen, 1 helium, 2 argon, 3 neon
    int m_nAlgorithm;
    CCompartmentTable m_Table;

protected:
    // The edits of the shown column.
    virtual std::vector<int> ColumnEdits() const = 0;
};

class CHalfTimeLogic : public CGasColumnLogic {
public:
    // The algorithm is set by the caller after construction.
    explicit CHalfTimeLogic(int units) : CGasColumnLogic(units, 0) {}

    // The shown gas's column of both tables, the off-gassing one multiplied
    // by the algorithm's off-gassing factor.
    void OnResetDefaults() override;
    std::vector<CControlState> GetControlStates() const override;
    void DoDataExchange(CDataExchange& dx) override;

protected:
    std::vector<int> ColumnEdits() const override;
};

class CABValuesLogic : public CGasColumnLogic {
public:
    CABValuesLogic(int units, int algorithm) : CGasColumnLogic(units, algorithm) {}

    // a and b of the shown gas, both tables alike.
    void OnResetDefaults() override;
    std::vector<CControlState> GetControlStates() const override;
    void DoDataExchange(CDataExchange& dx) override;

protected:
    std::vector<int> ColumnEdits() const override;
};
