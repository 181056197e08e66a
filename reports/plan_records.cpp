/*
 * Implements the gas-record list and the plan item's per-dive lookup. Records match only when all
 * six gas fractions are exactly equal. AddUsage and MergeUsage add into the first matching record
 * or append a new one, and copying a list copies every record.
 */
#include "reports/plan_records.h"

#include <stdexcept>
#include <string>

bool IsSameGas(const CDescentData& a, const CDescentData& b)
{
    // Exact comparison: fractions that differ only by rounding count as two gases.
    for (int i = 0; i < 6; ++i) {
        if (a.m_dFraction[i] != b.m_dFraction[i])
            return false;
    }
    return true;
}

// The base starts empty, and operator= fills it from `other`.
CGasUsageList::CGasUsageList(const CGasUsageList& other) : CObjectList<CGasUsage>() { *this = other; }

CGasUsageList& CGasUsageList::operator=(const CGasUsageList& other)
{
    // Without this guard, RemoveAll would empty `other` before its records were copied.
    if (this == &other)
        return *this;
    RemoveAll();
    for (const CGasUsage* record : other)
        AddTail(std::make_unique<CGasUsage>(*record));
    return *this;
}

CGasUsage* CGasUsageList::Find(const CDescentData& level) const
{
    for (CGasUsage* record : *this) {
        if (IsSameGas(record->m_Gas, level))
            return record;
    }
    return nullptr;
}

void CGasUsageList::AddUsage(const CDescentData& level, double used)
{
    if (CGasUsage* record = Find(level))
        record->m_dUsed += used;
    else
        AddTail(std::make_unique<CGasUsage>(level, used));
}

void CGasUsageList::MergeUsage(const CDescentData& level, double used, double reserve, double required)
{
    if (CGasUsage* record = Find(level)) {
        record->m_dUsed += used;
        record->m_dReserve += reserve;
    } else {
        AddTail(std::make_unique<CGasUsage>(level, used, reserve, required));
    }
}

CGasUsageList* CPlanItem::GetDiveGasUsage(int dive)
{
    if (dive < 0 || dive >= GetDiveCount())
        throw std::out_of_range("no dive " + std::to_string(dive) + " in the plan item");
    return &m_DiveGasLists[static_cast<std::size_t>(dive)];
}

const CGasUsageList* CPlanItem::GetDiveGasUsage(int dive) const
{
    // Reuses the non-const lookup so a bad index throws the same std::out_of_range; nothing is
    // modified through the cast.
    return const_cast<CPlanItem*>(this)->GetDiveGasUsage(dive);
}
