/*
 * Turns the two fixed factor tables into drop-down entries and moves values between the lists and
 * the record. Factors picks the table for a list. FactorEntries and EntryOfValue both index that
 * table, so an entry's position is the index DoDataExchange reads back.
 */
#include "settings/jfactor_logic.h"

#include "dialogs/number_text.h"
#include "model/plan_values.h"
#include "resources/string_table.h"

#include <span>

namespace {

std::span<const double> Factors(JFactorList list)
{
    if (list == JFactorList::Gas)
        return kGasFactors;
    return kDepthTimeFactors;
}

}  // namespace

std::vector<std::string> CJFactorLogic::FactorEntries(JFactorList list)
{
    std::vector<std::string> entries;
    for (double f : Factors(list))
        entries.push_back(f == 0.0 ? LoadResourceString(IDS_NO_CHANGE) : FormatDouble("%+.0f%%", f * 100.0));
    return entries;
}

int CJFactorLogic::EntryOfValue(JFactorList list, double value)
{
    const std::span<const double> factors = Factors(list);
    for (std::size_t i = 0; i < factors.size(); ++i)
        if (factors[i] <= value)
            return static_cast<int>(i);
    return -1;
}

void CJFactorLogic::OnResetDefaults()
{
    m_Record = CJFactorDefaults();
    // Writes the zeroed record into the lists.
    UpdateData(false);
}

void CJFactorLogic::DoDataExchange(CDataExchange& dx)
{
    for (const CJFactorBox& box : kJFactorBoxes) {
        dx.PrepareCtrl(box.id);
        const bool depth = box.slot == kJFactorDepth;
        // The depth factor's number is taken raw, whatever its unit.
        double value = depth ? RawValue(m_Record.m_DepthFactor) : m_Record.m_dFactor[box.slot];
        if (!dx.IsSaving()) {
            Controls().SetSelection(box.id, EntryOfValue(box.list, value));
            continue;
        }
        // Nothing chosen, or still the entry the stored factor showed: the
        // stored factor stays exactly (a 12 % from a file shows as +10 %).
        const int index = Controls().GetSelection(box.id);
        if (index < 0 || index == EntryOfValue(box.list, value))
            continue;
        // A new choice stores the table's exact factor.
        value = Factors(box.list)[static_cast<std::size_t>(index)];
        if (depth)
            m_Record.m_DepthFactor = CLength(value, m_Record.m_DepthFactor.GetUnits());
        else
            m_Record.m_dFactor[box.slot] = value;
    }
}
