/*
 * Builds the control descriptions that pages lay out, maps stored numbers onto choice lists,
 * formats list and read-out texts, and implements the parts of CDefaultsPageLogic that every page
 * shares. The Exchange helpers wrap the framework's DDX calls around a local copy, so a control
 * with nothing selected or checked leaves the record's value as it was. ExchangeChoice relies on
 * FindChoice to decide which entry loading shows.
 */
#include "settings/default_pages/defaults_page.h"

#include "dialogs/number_text.h"
#include "model/plan_limits.h"
#include "resources/string_table.h"

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// Choice values are written as decimals with two places at most; a stored
// value computed elsewhere may differ from its entry in the last bits only.
constexpr double kChoiceTolerance = 1e-9;

}  // namespace

CPageControl PageText(std::string text) { return {CPageControlKind::Text, 0, std::move(text)}; }

CPageControl PageStatic(int id, std::string text) { return {CPageControlKind::Static, id, std::move(text)}; }

CPageControl PageEdit(int id) { return {CPageControlKind::Edit, id}; }

CPageControl PageCheck(int id, std::string text) { return {CPageControlKind::Check, id, std::move(text)}; }

CPageControl PageRadio(int firstId, std::string title, std::vector<std::string> texts)
{
    std::vector<int> ids;
    for (std::size_t i = 0; i < texts.size(); ++i)
        ids.push_back(firstId + static_cast<int>(i));
    return PageRadio(std::move(ids), std::move(title), std::move(texts));
}

CPageControl PageRadio(std::vector<int> buttonIds, std::string title, std::vector<std::string> texts)
{
    // A group with no buttons, or with a count of ids unlike the count of texts, is a layout error
    // and throws std::logic_error when the layout is built.
    if (buttonIds.empty() || buttonIds.size() != texts.size())
        throw std::logic_error("a radio group needs one id per button");
    const int first = buttonIds.front();
    return {CPageControlKind::Radio, first, std::move(title), std::move(texts), std::move(buttonIds)};
}

CPageControl PageDropList(int id, std::vector<std::string> entries)
{
    return {CPageControlKind::DropList, id, {}, std::move(entries)};
}

CPageControl PageUnitLabel(int id) { return {CPageControlKind::UnitLabel, id}; }

int FindChoice(const std::vector<double>& values, double stored, CChoiceMatch rule)
{
    // Ties keep the earlier entry, because a later entry replaces the pick only if it is nearer by
    // more than the tolerance. With {1, 5, 10} and 3 stored, 1 and 5 are both 2 away, so index 0
    // is returned; an empty list gives -1.
    if (rule == CChoiceMatch::Nearest) {
        int nearest = -1;
        for (std::size_t i = 0; i < values.size(); ++i)
            if (nearest < 0 || std::fabs(values[i] - stored) <
                                   std::fabs(values[static_cast<std::size_t>(nearest)] - stored) - kChoiceTolerance)
                nearest = static_cast<int>(i);
        return nearest;
    }
    // The other rules scan in list order, so the result depends on how the list is sorted. On the
    // descending list 0.40, 0.38, ..., FirstNotGreater for 0.25 stops at 0.24, the largest entry
    // not above it.
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool match = rule == CChoiceMatch::FirstNotGreater ? values[i] <= stored + kChoiceTolerance
                                                                 : values[i] >= stored - kChoiceTolerance;
        if (match)
            return static_cast<int>(i);
    }
    // Only FirstNotLessElseLast falls back to the last entry when every entry is below the value.
    // The other two scan rules return -1, and the list then shows no selection.
    if (rule == CChoiceMatch::FirstNotLessElseLast && !values.empty())
        return static_cast<int>(values.size()) - 1;
    return -1;
}

std::string SignedPercentText(double value)
{
    if (value == 0.0)
        return LoadResourceString(IDS_NO_CHANGE);
    return FormatDouble("%+.0f%%", value * 100.0);
}

std::string MinutesText(int minutes)
{
    return std::to_string(minutes) + " " + LoadResourceString(minutes == 1 ? IDS_MINUTE : IDS_MINUTES);
}

std::string LengthChoiceText(int value, bool metric)
{
    const unsigned word = metric ? (value == 1 ? IDS_METRE : IDS_METRES) : (value == 1 ? IDS_FOOT : IDS_FEET);
    return std::to_string(value) + " " + LoadResourceString(word);
}

// Any non-zero units value is passed on as 1, so CExchangePage sees only 0 or 1.
CDefaultsPageLogic::CDefaultsPageLogic(int units, int dialogId, std::string caption)
    : CExchangePage(units != 0 ? 1 : 0), m_nDialogId(dialogId), m_strCaption(std::move(caption))
{
}

IControlAccess& CDefaultsPageLogic::Controls()
{
    if (!m_pControls)
        throw std::logic_error("page \"" + m_strCaption + "\" has no controls attached");
    return *m_pControls;
}

void CDefaultsPageLogic::OnTextChanged(int) {}

void CDefaultsPageLogic::OnClicked(int) {}

void ExchangeRadio(CDataExchange& dx, int firstId, int& index)
{
    // Works on a copy: loading leaves index untouched, and a save that reports -1 because no
    // button is checked is dropped.
    int shown = index;
    DDX_Radio(dx, firstId, shown);
    if (dx.IsSaving() && shown >= 0)
        index = shown;
}

void ExchangeIndex(CDataExchange& dx, int id, int& index)
{
    int shown = index;
    DDX_CBIndex(dx, id, shown);
    if (dx.IsSaving() && shown >= 0)
        index = shown;
}

void ExchangeChoice(CDataExchange& dx, int id, const std::vector<double>& values, CChoiceMatch rule, double& value)
{
    // Loading selects FindChoice's pick, where -1 selects nothing. Saving starts from -1 so that
    // an unselected list reports none, and an index beyond the end of values is ignored rather
    // than read.
    int index = dx.IsSaving() ? -1 : FindChoice(values, value, rule);
    DDX_CBIndex(dx, id, index);
    if (dx.IsSaving() && index >= 0 && static_cast<std::size_t>(index) < values.size())
        value = values[static_cast<std::size_t>(index)];
}

void CDefaultsPageLogic::ExchangePercent(CDataExchange& dx, int id, double& fraction) const
{
    double value = fraction;
    DDX_Percent(dx, id, value);
    if (dx.IsSaving() && (value < 0.0 || value > 1.0))
        dx.FailIntegerRange(0, 100);
    DDV_PercentRange(dx, value, 0, 100);
    fraction = value;
}

void CDefaultsPageLogic::DDV_LengthAtLeast(CDataExchange& dx, const CLength& value, const CLength& min) const
{
    // The lower bound is the caller's. The upper bound is kMaxDepthFeet built with units flag 0,
    // the flag value these pages treat as non-metric.
    DDV_LengthRangeAlways(dx, value, min, CLength(plan_limits::kMaxDepthFeet, 0));
}

void CDefaultsPageLogic::DDV_PlanDepth(CDataExchange& dx, const CLength& value) const
{
    DDV_LengthRangeAlways(dx, value, CLength(0.0, GetUnits()), CLength(plan_limits::kMaxDepthFeet, 0));
}

void CDefaultsPageLogic::DDV_PlanAltitude(CDataExchange& dx, const CLength& value) const
{
    DDV_LengthRangeAlways(dx, value, CLength(-plan_limits::kMaxAltitudeFeet, 0),
                          CLength(plan_limits::kMaxAltitudeFeet, 0));
}
