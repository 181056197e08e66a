/*
 * Moves values between a dialog's controls and variables, in either direction, and checks them.
 * UpdateData creates a CDataExchange for one pass and runs the caller's exchange function. Each
 * DDX_ call first registers its control, so that a failed parse, or a DDV_ range check that
 * follows, can return the focus to that control, show a message and throw CExchangeFailure.
 * UpdateData turns that exception into false. When loading, text is written only where it differs
 * from what the control shows.
 */
#include "dialogs/data_exchange.h"

#include "dialogs/number_text.h"
#include "platform/ui.h"
#include "resources/string_table.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

namespace {

// The message text with %1 and %2 replaced by the two arguments.
std::string FormatString2(std::string_view text, const std::string& first, const std::string& second)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only %1 and %2 are replaced, in a single pass: a % before anything else stays as it is,
        // and an argument that itself contains %1 is copied unchanged.
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string IntegerRangeMessage(int min, int max)
{
    return FormatString2(LoadResourceString(kMsgIntegerRange), std::to_string(min), std::to_string(max));
}

std::string NumberRangeMessage(double min, double max)
{
    return FormatString2(LoadResourceString(kMsgNumberRange), FormatLimit(min), FormatLimit(max));
}

CDataExchange::CDataExchange(IControlAccess& controls, bool save)
    : m_controls(controls), m_bSaveAndValidate(save)
{
}

void CDataExchange::PrepareCtrl(int id)
{
    // An id the window lacks is a programming fault; it escapes UpdateData as std::logic_error
    // rather than being reported as a failed exchange.
    if (!m_controls.HasControl(id))
        throw std::logic_error("data exchange with control " + std::to_string(id) + ", which the window does not have");
    // Remembered so that Fail, when called by a later DDV_ check, still knows which control to
    // return to.
    m_idLastControl = id;
    m_bEditLastControl = false;
}

void CDataExchange::PrepareEditCtrl(int id)
{
    PrepareCtrl(id);
    m_bEditLastControl = true;
}

void CDataExchange::Fail()
{
    // With no control recorded (id 0), nothing receives the focus, but the exchange still ends by
    // throwing.
    if (m_idLastControl != 0) {
        m_controls.SetFocus(m_idLastControl);
        if (m_bEditLastControl)
            m_controls.SelectAllText(m_idLastControl);
    }
    throw CExchangeFailure();
}

void CDataExchange::FailWithMessage(const std::string& text)
{
    GetUI().MessageBox(text, MsgButtons::OK, MsgIcon::Exclamation);
    Fail();
}

void CDataExchange::FailNotAnInteger() { FailWithMessage(LoadResourceString(kMsgNotAnInteger)); }

void CDataExchange::FailNotANumber() { FailWithMessage(LoadResourceString(kMsgNotANumber)); }

void CDataExchange::FailIntegerRange(long min, long max)
{
    FailWithMessage(IntegerRangeMessage(min, max));
}

void CDataExchange::FailNumberRange(double min, double max)
{
    FailWithMessage(NumberRangeMessage(min, max));
}

bool UpdateData(IControlAccess& controls, bool save, const std::function<void(CDataExchange&)>& exchange)
{
    CDataExchange dx(controls, save);
    // Only CExchangeFailure is caught; any other exception from the exchange reaches the caller.
    try {
        exchange(dx);
    } catch (const CExchangeFailure&) {
        return false;
    }
    return true;
}

void SetTextIfChanged(IControlAccess& controls, int id, const std::string& text)
{
    // A control that already shows this text is left untouched.
    if (controls.GetText(id) != text)
        controls.SetText(id, text);
}

void DDX_Text(CDataExchange& dx, int id, int& value)
{
    dx.PrepareEditCtrl(id);
    IControlAccess& controls = dx.Controls();
    if (dx.IsSaving()) {
        if (!ParseInteger(controls.GetText(id), value))
            dx.FailNotAnInteger();
    } else {
        SetTextIfChanged(controls, id, std::to_string(value));
    }
}

void DDX_Text(CDataExchange& dx, int id, double& value) { DDX_Double(dx, id, value, nullptr); }

void DDX_Text(CDataExchange& dx, int id, std::string& value)
{
    dx.PrepareEditCtrl(id);
    if (dx.IsSaving())
        value = dx.Controls().GetText(id);
    else
        SetTextIfChanged(dx.Controls(), id, value);
}

bool ShowsValue(const IControlAccess& controls, int id, double value, const char* format)
{
    return std::isfinite(value) && controls.GetText(id) == (format ? FormatDouble(format, value) : FormatLimit(value));
}

void DDX_Double(CDataExchange& dx, int id, double& value, const char* format)
{
    dx.PrepareEditCtrl(id);
    IControlAccess& controls = dx.Controls();
    if (dx.IsSaving()) {
        // Keeps the full value while the control still shows it as formatted. For example, 1.23456
        // shown with %.2lf as 1.23 stays 1.23456 when the dialog is saved unedited; only edited
        // text is parsed. A non-finite value never matches, so it is always parsed.
        if (ShowsValue(controls, id, value, format))
            return;
        if (!ParseDouble(controls.GetText(id), value))
            dx.FailNotANumber();
    } else {
        SetTextIfChanged(controls, id, format ? FormatDouble(format, value) : FormatLimit(value));
    }
}

void DDX_Number(CDataExchange& dx, int id, double& value, const char* format)
{
    // Without a format, the value is shown with two decimal places.
    DDX_Double(dx, id, value, format ? format : "%.2lf");
}

void DDX_Check(CDataExchange& dx, int id, int& value)
{
    dx.PrepareCtrl(id);
    if (dx.IsSaving())
        value = dx.Controls().GetCheck(id);
    else
        dx.Controls().SetCheck(id, value);
}

void DDX_Radio(CDataExchange& dx, int firstId, int& value)
{
    dx.PrepareCtrl(firstId);
    if (dx.IsSaving())
        value = dx.Controls().GetRadioIndex(firstId);
    else
        dx.Controls().SetRadioIndex(firstId, value);
}

void DDX_CBIndex(CDataExchange& dx, int id, int& index)
{
    dx.PrepareCtrl(id);
    if (dx.IsSaving())
        index = dx.Controls().GetSelection(id);
    else
        dx.Controls().SetSelection(id, index);
}

void DDX_CBString(CDataExchange& dx, int id, std::string& value)
{
    dx.PrepareCtrl(id);
    IControlAccess& controls = dx.Controls();
    if (dx.IsSaving())
        value = controls.GetText(id);
    else if (!controls.SelectString(id, value))
        controls.SetText(id, value);
}

void DDV_MinMaxInt(CDataExchange& dx, int value, int min, int max)
{
    // Checks only when saving, against the value just read. Placed after the matching DDX_ call, a
    // failure here returns the focus to that control.
    if (dx.IsSaving() && (value < min || value > max))
        dx.FailIntegerRange(min, max);
}

void DDV_MinMaxDouble(CDataExchange& dx, double value, double min, double max)
{
    if (dx.IsSaving() && (value < min || value > max))
        dx.FailNumberRange(min, max);
}

bool ValidateFocusedEdit(const IControlAccess& controls, int mode)
{
    // Returns true when no control of this window has the focus, when the focused text does not
    // parse as the mode asks, or, for any other mode, when the text is empty.
    const std::optional<int> focus = controls.GetFocus();
    if (!focus)
        return true;
    const std::string text = controls.GetText(*focus);
    switch (mode) {
    case kValidateInteger: {
        int value = 0;
        return !ParseInteger(text, value);
    }
    case kValidateNumber: {
        double value = 0.0;
        return !ParseDouble(text, value);
    }
    default:
        return text.empty();
    }
}
