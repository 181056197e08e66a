/*
 * Keeps the gas-mix tables of the custom, nitrox, trimix and heliox dialogs in step with their
 * edits. Each derived constructor registers rows with AddRow, pairing each fraction edit with a
 * pointer into its own m_Mixes, and the base class works only through those pointers.
 * OnFractionChanged reads the typed row, lets the derived Balance refill the filler gas and
 * redraws the rest of the row; OnOK reads every row, runs the derived CheckRows and only then
 * saves. Fractions are held as parts of 1 and shown as percents.
 */
#include "settings/gas_list_logic.h"

#include "dialogs/number_text.h"
#include "model/unit_labels.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <cmath>

namespace {

// What rounding may leave of a gas that is not there.
constexpr double kNoGas = 1e-9;

// Percent with one decimal: 0.995 shows as 99.5%.
std::string TotalText(double fraction) { return FormatDouble("%.1f%%", fraction * 100.0); }

}  // namespace

// ---- the shared rules ----

void CGasListLogic::AddRow(char (&name)[kGasNameLength + 1], std::vector<std::pair<int, double*>> fractions)
{
    // Rows are numbered in the order they are added; that number offsets the name and total ids.
    m_rows.push_back({&name, std::move(fractions)});
}

std::vector<int> CGasListLogic::GetFractionEdits(int row) const
{
    std::vector<int> ids;
    for (const auto& f : m_rows.at(static_cast<std::size_t>(row)).fractions)
        ids.push_back(f.first);
    return ids;
}

int CGasListLogic::RowOfEdit(int id) const
{
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        for (const auto& f : m_rows[r].fractions)
            if (f.first == id)
                return static_cast<int>(r);
    return -1;
}

// Snaps a leftover below 1e-9 to exactly 0, so a filler gas that should be empty is neither shown
// as a tiny figure nor refused by trimix's negative check.
double CGasListLogic::Balanced(double fraction) { return std::fabs(fraction) < kNoGas ? 0.0 : fraction; }

double CGasListLogic::RowTotal(int row) const
{
    // Sums the held fractions, not the page text, so the row must be read first.
    double total = 0.0;
    for (const auto& f : m_rows[static_cast<std::size_t>(row)].fractions)
        total += *f.second;
    return total;
}

void CGasListLogic::ReadTypedRow(int row)
{
    for (const auto& f : m_rows[static_cast<std::size_t>(row)].fractions) {
        // Read as OK reads it (text still as shown keeps the held value),
        // but quietly: text that is no number keeps the held value too.
        double percent = 0.0;
        if (!ParseDouble(Controls().GetText(f.first), percent))
            continue;
        double typed = *f.second;
        // Validates into a copy, so a value DDX_Percent refuses leaves the held fraction as it
        // was.
        if (::UpdateData(Controls(), true, [&](CDataExchange& dx) { DDX_Percent(dx, f.first, typed); }))
            *f.second = typed;
    }
}

void CGasListLogic::OnFractionChanged(int id)
{
    // The dialog's own writes, and text being typed that is no number yet,
    // change nothing.
    if (m_bUpdating || ValidateFocusedEdit(Controls(), kValidateNumber))
        return;
    const int row = RowOfEdit(id);
    if (row < 0)
        return;
    // While set, any change notices raised by this handler's own writes return at once.
    m_bUpdating = true;
    ReadTypedRow(row);
    Balance(row, id);
    // The typed edit keeps its text; the balance gas and the total show.
    const Row& r = m_rows[static_cast<std::size_t>(row)];
    ::UpdateData(Controls(), false, [&](CDataExchange& dx) {
        for (const auto& f : r.fractions)
            if (f.first != id)
                DDX_Percent(dx, f.first, *f.second);
    });
    if (m_bTotals)
        SetTextIfChanged(Controls(), kIdcGasTotal + row, TotalText(RowTotal(row)));
    m_bUpdating = false;
}

bool CGasListLogic::FailRow(unsigned messageId, int focusId)
{
    // Returns false so a CheckRows can fail in one statement, with focus already on the edit to
    // correct.
    GetUI().MessageBox(LoadResourceString(messageId), MsgButtons::OK, MsgIcon::Exclamation);
    Controls().SetFocus(focusId);
    Controls().SelectAllText(focusId);
    return false;
}

bool CGasListLogic::OnOK()
{
    // Every row is read first, so the checks see what is typed even where a change notice was
    // skipped while the text was no number.
    for (int row = 0; row < GetRows(); ++row)
        ReadTypedRow(row);
    return CheckRows() && UpdateData(true);
}

void CGasListLogic::DoDataExchange(CDataExchange& dx)
{
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const Row& r = m_rows[i];
        const int row = static_cast<int>(i);
        // The name passes through a std::string and goes back into the fixed buffer only through
        // SetGasName on save.
        std::string name = *r.name;
        DDX_Text(dx, kIdcGasName + row, name);
        if (dx.IsSaving())
            SetGasName(*r.name, name);
        for (const auto& f : r.fractions) {
            DDX_Percent(dx, f.first, *f.second);
            DDV_PercentTyped(dx, *f.second);
        }
        if (m_bTotals && !dx.IsSaving())
            SetTextIfChanged(Controls(), kIdcGasTotal + row, TotalText(RowTotal(row)));
    }
}

// ---- custom gases ----

CCustomGasLogic::CCustomGasLogic(int units) : CGasListLogic(units)
{
    SetTotals(true);
    for (int i = 0; i < kCustomMixes; ++i) {
        CCustomGasMix& mix = m_Mixes.m_Mix[i];
        // Fraction slots 0 to 4 pair with the O2, N2, He, Ne and Ar edits of row i.
        AddRow(mix.m_szName, {{kIdcGasO2 + i, &mix.m_dFraction[0]},
                              {kIdcGasN2 + i, &mix.m_dFraction[1]},
                              {kIdcGasHe + i, &mix.m_dFraction[2]},
                              {kIdcGasNe + i, &mix.m_dFraction[3]},
                              {kIdcGasAr + i, &mix.m_dFraction[4]}});
    }
}

void CCustomGasLogic::OnResetDefaults()
{
    // Assigning in place keeps the table's address, so the row pointers taken in the constructor
    // stay valid.
    m_Mixes = CGasMixTable();
    UpdateData(false);
}

bool CCustomGasLogic::CheckRows()
{
    // A row left empty is no gas; one begun must be a whole mix.
    for (int row = 0; row < GetRows(); ++row) {
        // A row summing to 0 passes as empty; any other rounded total but 100 fails, so 21 % O2
        // alone fails.
        const int total = RoundPercent(RowTotal(row));
        if (total > 0 && total != 100)
            return FailRow(IDS_MIX_TOTAL, kIdcGasO2 + row);
    }
    return true;
}

// ---- nitrox ----

CNitroxLogic::CNitroxLogic(int units) : CGasListLogic(units)
{
    for (int i = 0; i < kNitroxMixes; ++i)
        AddRow(m_Mixes[i].m_szName, {{kIdcGasO2 + i, &m_Mixes[i].m_dOxygen}, {kIdcGasN2 + i, &m_Mixes[i].m_dNitrogen}});
}

void CNitroxLogic::OnResetDefaults()
{
    SetFactoryNitroxMixes(m_Mixes);
    UpdateData(false);
}

void CNitroxLogic::Balance(int row, int editedId)
{
    CNitroxMix& mix = m_Mixes[row];
    // The gas not edited takes what is left: typing 32 % O2 sets N2 to 68 %.
    if (editedId == kIdcGasO2 + row)
        mix.m_dNitrogen = Balanced(1.0 - mix.m_dOxygen);
    else
        mix.m_dOxygen = Balanced(1.0 - mix.m_dNitrogen);
}

// ---- trimix ----

CTrimixLogic::CTrimixLogic(int units) : CGasListLogic(units)
{
    SetTotals(true);
    for (int i = 0; i < kTrimixMixes; ++i)
        AddRow(m_Mixes[i].m_szName, {{kIdcGasO2 + i, &m_Mixes[i].m_dOxygen},
                                     {kIdcGasN2 + i, &m_Mixes[i].m_dNitrogen},
                                     {kIdcGasHe + i, &m_Mixes[i].m_dHelium}});
}

void CTrimixLogic::OnResetDefaults()
{
    SetFactoryTrimixMixes(m_Mixes);
    UpdateData(false);
}

void CTrimixLogic::Balance(int row, int editedId)
{
    CTrimixMix& mix = m_Mixes[row];
    // Editing helium refills nitrogen; any other edit refills helium. O2 21 and He 35 give N2 44;
    // then changing O2 to 18 gives He 1 - (0.18 + 0.44) = 0.38.
    if (editedId == kIdcGasHe + row)
        mix.m_dNitrogen = Balanced(1.0 - (mix.m_dOxygen + mix.m_dHelium));
    else
        mix.m_dHelium = Balanced(1.0 - (mix.m_dOxygen + mix.m_dNitrogen));
}

bool CTrimixLogic::CheckRows()
{
    for (int row = 0; row < GetRows(); ++row) {
        const CTrimixMix& mix = m_Mixes[row];
        // Balancing can leave a negative filler, e.g. O2 50 and N2 60 give He -10 %, so both
        // fillers are checked before the total.
        if (mix.m_dNitrogen < 0.0)
            return FailRow(IDS_NOT_NEGATIVE, kIdcGasN2 + row);
        if (mix.m_dHelium < 0.0)
            return FailRow(IDS_NOT_NEGATIVE, kIdcGasHe + row);
        if (RoundPercent(RowTotal(row)) != 100)
            return FailRow(IDS_MIX_TOTAL, kIdcGasO2 + row);
    }
    return true;
}

// ---- heliox ----

CHelioxLogic::CHelioxLogic(int units) : CGasListLogic(units)
{
    for (int i = 0; i < kHelioxMixes; ++i)
        AddRow(m_Mixes[i].m_szName, {{kIdcGasO2 + i, &m_Mixes[i].m_dOxygen}, {kIdcGasHe + i, &m_Mixes[i].m_dHelium}});
}

void CHelioxLogic::OnResetDefaults()
{
    SetFactoryHelioxMixes(m_Mixes);
    UpdateData(false);
}

void CHelioxLogic::Balance(int row, int editedId)
{
    CHelioxMix& mix = m_Mixes[row];
    // As in nitrox, with helium as the other gas: 12 % O2 leaves 88 % He.
    if (editedId == kIdcGasO2 + row)
        mix.m_dHelium = Balanced(1.0 - mix.m_dOxygen);
    else
        mix.m_dOxygen = Balanced(1.0 - mix.m_dHelium);
}
