/*
 * Implements the calculator field store. m_text holds each control's current text, m_enabled holds
 * only the controls whose state was set, m_results lists the read-outs, and m_update gathers
 * changes until TakeUpdate hands them out. Readers fail by recording a message and focus in Fail
 * and throwing the file-local CReadFailure. Check catches it and writes N/A into every read-out.
 * Because CReadFailure cannot be named outside this file, readings belong inside Check.
 */
#include "settings/calculator_fields.h"

#include "dialogs/data_exchange.h"
#include "dialogs/number_text.h"
#include "model/message_format.h"
#include "model/unit_labels.h"
#include "resources/string_table.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Abandons a reading; Check catches it.
struct CReadFailure {};

// Every lookup goes through this, so any unknown id fails the same way.
[[noreturn]] void UnknownField(int id)
{
    throw std::out_of_range("the calculator has no control " + std::to_string(id));
}

}  // namespace

const std::string& CCalculatorFields::GetText(int id) const
{
    auto it = m_text.find(id);
    if (it == m_text.end())
        UnknownField(id);
    return it->second;
}

bool CCalculatorFields::IsEnabled(int id) const
{
    if (!HasField(id))
        UnknownField(id);
    auto it = m_enabled.find(id);
    // A control never passed to Enable counts as enabled.
    return it == m_enabled.end() || it->second;
}

bool CCalculatorFields::ReadsAsNumber(std::string_view text)
{
    double value = 0.0;
    return ParseDouble(text, value);
}

bool CCalculatorFields::ReadsAsNumber(std::string_view text, double& value) { return ParseDouble(text, value); }

bool CCalculatorFields::ReadsAsInteger(std::string_view text)
{
    int value = 0;
    return ParseInteger(text, value);
}

std::string CCalculatorFields::FormatNumber(std::string_view format, double value)
{
    return FormatMessageText(format, {value});
}

const std::string& CCalculatorFields::NotApplicable() { return LoadResourceString(IDS_NOT_APPLICABLE); }

bool CCalculatorFields::IsPercentIn(double fraction, int minPercent, int maxPercent)
{
    // Worked example: 0.995 is 99.5 %, which rounds to 100, so it passes a 0 to 100 check.
    const int percent = RoundPercent(fraction);
    return percent >= minPercent && percent <= maxPercent;
}

double CCalculatorFields::PercentFloor(int minPercent)
{
    // RoundPercent rounds half away from zero: -0.4 % reads as 0 %, 0.5 % as 1 %.
    return (minPercent - 0.5) / 100.0;
}

// Worked example: a maximum of 100 gives 1.005. That fraction is 100.5 %, which rounds to 101, so
// the ceiling itself is refused.
double CCalculatorFields::PercentCeiling(int maxPercent) { return (maxPercent + 0.5) / 100.0; }

// Adding registers the id for HasField and every lookup; adding an existing id overwrites its
// text.
void CCalculatorFields::AddField(int id, std::string text) { m_text[id] = std::move(text); }

void CCalculatorFields::AddResult(int id)
{
    AddField(id);
    m_results.push_back(id);
}

CCalcUpdate CCalculatorFields::InitialUpdate()
{
    // Discards anything gathered earlier. Texts come out in ascending id order because m_text is a
    // map.
    m_update = {};
    for (const auto& [id, text] : m_text)
        m_update.texts.push_back({id, text});
    for (const auto& [id, enabled] : m_enabled)
        m_update.enables.push_back({id, enabled});
    return TakeUpdate();
}

CCalcUpdate CCalculatorFields::TakeUpdate()
{
    // m_update is reset after the move, so the next update starts empty.
    CCalcUpdate update = std::move(m_update);
    m_update = {};
    return update;
}

bool CCalculatorFields::Accept(int id, const std::string& text)
{
    auto it = m_text.find(id);
    if (it == m_text.end())
        UnknownField(id);
    // Comparing with the held text turns the window's echo of a calculator write into a no-op.
    if (it->second == text)
        return false;
    it->second = text;
    return true;
}

void CCalculatorFields::Show(int id, const std::string& text)
{
    auto it = m_text.find(id);
    if (it == m_text.end())
        UnknownField(id);
    if (it->second == text)
        return;
    it->second = text;
    auto& texts = m_update.texts;
    // A control has at most one pending text. A later Show replaces it, so the window applies only
    // the latest text.
    auto pending = std::find_if(texts.begin(), texts.end(), [id](const CFieldText& t) { return t.id == id; });
    if (pending != texts.end())
        pending->text = text;
    else
        texts.push_back({id, text});
}

void CCalculatorFields::Enable(int id, bool enabled)
{
    if (!HasField(id))
        UnknownField(id);
    if (IsEnabled(id) == enabled)
        return;
    m_enabled[id] = enabled;
    // Changes are appended, not merged. Applied in order, they end at the latest state.
    m_update.enables.push_back({id, enabled});
}

void CCalculatorFields::Tell(const std::string& message) { m_update.message = message; }

void CCalculatorFields::Focus(int id, bool selectText)
{
    m_update.focusId = id;
    m_update.selectText = selectText;
}

void CCalculatorFields::Fail(int id, const std::string& message)
{
    // Message and focus are stored before the throw, so they survive into the update that Check's
    // caller takes.
    Tell(message);
    Focus(id, true);
    throw CReadFailure();
}

double CCalculatorFields::ReadNumber(int id)
{
    double value = 0.0;
    if (!ParseDouble(GetText(id), value))
        Fail(id, LoadResourceString(kMsgNotANumber));
    return value;
}

int CCalculatorFields::ReadInteger(int id)
{
    int value = 0;
    if (!ParseInteger(GetText(id), value))
        Fail(id, LoadResourceString(kMsgNotAnInteger));
    return value;
}

CLength CCalculatorFields::ReadLength(int id, int units, const CLength& min, const CLength& max)
{
    const CLength value(ReadNumber(id), units);
    if (value < min || value > max) {
        CLength shownMin(min);
        CLength shownMax(max);
        // The range message converts both limits into the unit the person typed in.
        FailNumberRange(id, shownMin.GetValueIn(units), shownMax.GetValueIn(units));
    }
    return value;
}

double CCalculatorFields::ReadPercent(int id, int minPercent, int maxPercent)
{
    // Worked example: "20.4" gives 0.204. Its whole percent, 20, is checked, but the unrounded
    // 0.204 is returned.
    const double fraction = ReadNumber(id) / 100.0;
    if (!IsPercentIn(fraction, minPercent, maxPercent))
        FailIntegerRange(id, minPercent, maxPercent);
    return fraction;
}

void CCalculatorFields::FailIntegerRange(int id, long min, long max)
{
    Fail(id, IntegerRangeMessage(min, max));
}

void CCalculatorFields::FailNumberRange(int id, double min, double max)
{
    Fail(id, NumberRangeMessage(min, max));
}

bool CCalculatorFields::Check(const std::function<void()>& read)
{
    try {
        read();
    } catch (const CReadFailure&) {
        // Read-outs already showing N/A add nothing to the update. The message and focus from Fail
        // stay pending. Exceptions other than CReadFailure pass through.
        for (int id : m_results)
            Show(id, NotApplicable());
        return false;
    }
    return true;
}

int MixTotalPercent(const double* fractions, int count)
{
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += RoundPercent(fractions[i]);
    return total;
}

std::string MixTotalText(int percent) { return FormatMessageText("%d%%", {percent}); }
