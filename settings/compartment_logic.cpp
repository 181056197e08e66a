/*
 * Implements the two compartment pages, half-times and a/b values, over a shared gas-column base.
 * Each page shows one gas column of m_Table for every compartment, and radio buttons pick the gas.
 * Under RGBM the column is read-only. The a/b page also shows N/A for algorithm 0. Switching gas
 * first saves the shown column with UpdateData(true) and stays on the old gas if that fails, and
 * each reset restores only the shown column.
 */
#include "settings/compartment_logic.h"

#include "model/plan_values.h"
#include "resources/string_table.h"
#include "settings/calculator_fields.h"

namespace {

constexpr int kCompartments = CCompartmentTable::kCompartments;
constexpr int kArgon = 2;
constexpr int kNeon = 3;

// Compartment n of a column sits at base + n. Worked example: bases {A, B} yield A+1 to
// A+kCompartments, then B+1 onward.
std::vector<int> EditsOf(std::initializer_list<int> bases)
{
    std::vector<int> ids;
    for (int base : bases)
        for (int n = 1; n <= kCompartments; ++n)
            ids.push_back(base + n);
    return ids;
}

}  // namespace

bool CGasColumnLogic::IsReadOnly() const { return m_nAlgorithm == kAlgorithmRgbm; }

void CGasColumnLogic::OnGas(int gas)
{
    // A gas index outside the table, or the gas already shown, changes nothing and saves nothing.
    if (gas < 0 || gas >= kTableGases || gas == m_nGas)
        return;
    if (!UpdateData(true)) {
        // Puts the radio back on the gas still shown, so the buttons match the column whose typed
        // values failed.
        Controls().SetRadioIndex(kIdcGasNitrogen, m_nGas);
        return;
    }
    m_nGas = gas;
    UpdateData(false);
}

std::vector<CControlState> CGasColumnLogic::GetControlStates() const
{
    std::vector<CControlState> states;
    for (int id : ColumnEdits())
        states.push_back({id, !IsReadOnly(), true});
    return states;
}

// ---- half-times ----

std::vector<int> CHalfTimeLogic::ColumnEdits() const { return EditsOf({kIdcOnGasHalfTime, kIdcOffGasHalfTime}); }

std::vector<CControlState> CHalfTimeLogic::GetControlStates() const
{
    std::vector<CControlState> states = CGasColumnLogic::GetControlStates();
    // The bubble model knows nitrogen and helium only.
    for (int gas : {kArgon, kNeon})
        states.push_back({kIdcGasNitrogen + gas, !IsReadOnly(), !IsReadOnly()});
    return states;
}

void CHalfTimeLogic::OnResetDefaults()
{
    // Only the current algorithm's column for the shown gas is reset, then shown.
    m_Table.ResetColumn(m_nAlgorithm, m_nGas, true);
    UpdateData(false);
}

void CHalfTimeLogic::DoDataExchange(CDataExchange& dx)
{
    // Loading always sets the radio. Saving stops here under RGBM, so nothing is read back.
    if (!dx.IsSaving())
        Controls().SetRadioIndex(kIdcGasNitrogen, m_nGas);
    else if (IsReadOnly())
        return;  // nothing could be typed
    for (int n = 1; n <= kCompartments; ++n) {
        // Compartment n is table row n - 1. Both on-gas and off-gas half-times must be at least
        // kMinHalfTime.
        DDX_Number(dx, kIdcOnGasHalfTime + n, m_Table.m_dTable[n - 1][m_nGas], "%.2f");
        DDV_AtLeastDouble(dx, m_Table.m_dTable[n - 1][m_nGas], CCompartmentTable::kMinHalfTime);
        DDX_Number(dx, kIdcOffGasHalfTime + n, m_Table.m_dOffGas[n - 1][m_nGas], "%.2f");
        DDV_AtLeastDouble(dx, m_Table.m_dOffGas[n - 1][m_nGas], CCompartmentTable::kMinHalfTime);
    }
}

// ---- a and b ----

std::vector<int> CABValuesLogic::ColumnEdits() const { return EditsOf({kIdcAValue, kIdcBValue}); }

std::vector<CControlState> CABValuesLogic::GetControlStates() const
{
    std::vector<CControlState> states;
    // Algorithm 0 takes no a and b: its "N/A" is not for editing.
    for (int id : ColumnEdits())
        states.push_back({id, !IsReadOnly() && m_nAlgorithm != 0, true});
    return states;
}

void CABValuesLogic::OnResetDefaults()
{
    // Algorithm 0 has no a and b, so there is nothing to reset.
    if (m_nAlgorithm == 0)
        return;
    // A gas's a and b live in their own table columns, found through AColumn and BColumn. Both are
    // reset.
    m_Table.ResetColumn(m_nAlgorithm, CCompartmentTable::AColumn(m_nGas), false);
    m_Table.ResetColumn(m_nAlgorithm, CCompartmentTable::BColumn(m_nGas), false);
    UpdateData(false);
}

void CABValuesLogic::DoDataExchange(CDataExchange& dx)
{
    if (!dx.IsSaving())
        Controls().SetRadioIndex(kIdcGasNitrogen, m_nGas);
    else if (IsReadOnly() || m_nAlgorithm == 0)
        return;
    for (int n = 1; n <= kCompartments; ++n) {
        if (m_nAlgorithm == 0) {
            for (int base : {kIdcAValue, kIdcBValue}) {
                dx.PrepareEditCtrl(base + n);
                // N/A is written only where the edit shows something else.
                SetTextIfChanged(Controls(), base + n, LoadResourceString(IDS_NOT_APPLICABLE));
            }
            continue;
        }
        // a and b are shown and read with four decimals.
        DDX_Number(dx, kIdcAValue + n, m_Table.m_dTable[n - 1][CCompartmentTable::AColumn(m_nGas)], "%.4f");
        DDX_Number(dx, kIdcBValue + n, m_Table.m_dTable[n - 1][CCompartmentTable::BColumn(m_nGas)], "%.4f");
        // The tolerated pressure is (P - a) x b: a b of 0 or below tolerates
        // any ascent, and the plan would surface without a stop.
        DDV_AboveDouble(dx, m_Table.m_dTable[n - 1][CCompartmentTable::BColumn(m_nGas)], 0.0);
    }
}
