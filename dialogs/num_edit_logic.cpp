/*
 * Decides which typed characters an edit accepts by matching each character's class bits against
 * the edit's mask, and steps its value for the up-down control. A step looks up the rule for the
 * exact mask, reads the text through that rule's exchange into the held unit, adds one step in
 * whichever unit system the window shows, and writes the result back only within the limits.
 * Reading and writing are two separate exchanges on the same parent, so a failed read stops the
 * step before anything is written.
 */
#include "dialogs/num_edit_logic.h"

#include "dialogs/data_exchange.h"
#include "dialogs/unit_exchange.h"
#include "platform/ui.h"

#include <climits>

namespace {

// One metre and one degree Celsius in the held units.
constexpr double kFeetPerMetre = 1.0 / kMetresPerFoot;
// The reciprocal of the Celsius degrees in one Fahrenheit degree, so a metric step moves the held
// Fahrenheit value by one shown Celsius degree.
constexpr double kFahrenheitPerCelsius = 1.0 / 0.5555555555555556;

// How a mask reads and writes its value and how far one click moves it.
struct StepRule {
    // Compared with the edit's mask for equality, not by bits, so an edit with any other mask does
    // not step.
    WORD mask;
    double imperialStep;
    double metricStep;
    // read runs in a saving exchange and yields the value in the held unit; write shows it in a
    // loading exchange, and its last argument, the format, is used only by WritePercent.
    void (*read)(const CUnitDataExchange&, CDataExchange&, int, double&);
    void (*write)(const CUnitDataExchange&, CDataExchange&, int, double, const char*);
};

void ReadLength(const CUnitDataExchange& u, CDataExchange& dx, int id, double& feet)
{
    CLength length;
    u.DDX_Length(dx, id, length);
    // The length is taken back in feet, the unit the limits are held in.
    feet = length.GetValueIn(0);
}

void WriteLength(const CUnitDataExchange& u, CDataExchange& dx, int id, double feet, const char*)
{
    CLength length(feet, 0);
    u.DDX_Length(dx, id, length);
}

void ReadLengthFine(const CUnitDataExchange& u, CDataExchange& dx, int id, double& feet)
{
    CLength length;
    u.DDX_LengthFine(dx, id, length);
    feet = length.GetValueIn(0);
}

void WriteLengthFine(const CUnitDataExchange& u, CDataExchange& dx, int id, double feet, const char*)
{
    CLength length(feet, 0);
    u.DDX_LengthFine(dx, id, length);
}

void ReadTemperature(const CUnitDataExchange& u, CDataExchange& dx, int id, double& f) { u.DDX_Temperature(dx, id, f); }
void WriteTemperature(const CUnitDataExchange& u, CDataExchange& dx, int id, double f, const char*)
{
    u.DDX_Temperature(dx, id, f);
}
void ReadPercent(const CUnitDataExchange& u, CDataExchange& dx, int id, double& x) { u.DDX_Percent(dx, id, x); }
void WritePercent(const CUnitDataExchange& u, CDataExchange& dx, int id, double x, const char* format)
{
    u.DDX_Percent(dx, id, x, format);
}
void ReadNumber(const CUnitDataExchange&, CDataExchange& dx, int id, double& x) { DDX_Number(dx, id, x); }
void WriteNumber(const CUnitDataExchange&, CDataExchange& dx, int id, double x, const char*) { DDX_Number(dx, id, x); }

void ReadInteger(const CUnitDataExchange&, CDataExchange& dx, int id, double& x)
{
    int n = 0;
    DDX_Text(dx, id, n);
    x = n;
}

void WriteInteger(const CUnitDataExchange&, CDataExchange& dx, int id, double x, const char*)
{
    // The cast truncates toward zero; StepValue has already kept the value within int's range,
    // which the cast needs.
    int n = static_cast<int>(x);
    DDX_Text(dx, id, n);
}

// The integer mask carries only the digits bit and no value bit; percent steps 0.01 of the held
// fraction in either unit system.
constexpr StepRule kRules[] = {
    {kNumEditMaskLength, 1.0, kFeetPerMetre, ReadLength, WriteLength},
    {kNumEditMaskLengthFine, 1.0, kFeetPerMetre, ReadLengthFine, WriteLengthFine},
    {kNumEditMaskTemperature, 1.0, kFahrenheitPerCelsius, ReadTemperature, WriteTemperature},
    {kNumEditMaskPercent, 0.01, 0.01, ReadPercent, WritePercent},
    {kNumEditMaskNumber, 1.0, 1.0, ReadNumber, WriteNumber},
    {kNumEditMaskInteger, 1.0, 1.0, ReadInteger, WriteInteger},
};

}  // namespace

bool CNumEditLogic::SubclassDlgItem(int id, const IControlAccess& parent, WORD mask, double min, double max)
{
    // Mask and range are stored even when the control is missing; only the id keeps its previous
    // value, 0 at first.
    m_wMask = mask;
    SetRange(min, max);
    if (!parent.HasControl(id))
        return false;
    m_nID = id;
    return true;
}

void CNumEditLogic::SetRange(double min, double max)
{
    m_dMin = min;
    m_dMax = max;
}

WORD CNumEditLogic::CharClass(char32_t ch)
{
    // DEL is a control character too: the Delete key must keep working.
    if (ch < 32 || ch == 127)
        return 0xFFFF;
    if (ch >= '0' && ch <= '9')
        return kNumEditDigits;
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'))
        return kNumEditLetters;
    // '.' and '-' share one bit, so a mask without it, such as the integer mask, refuses a minus
    // sign and a point alike.
    if (ch == '.' || ch == '-')
        return kNumEditPointSign;
    return kNumEditOther;
}

bool CNumEditLogic::OnChar(char32_t ch)
{
    // Accepted when the character's class shares any bit with the mask: '5' passes the length mask
    // 0x0019 through the digits bit, 'x' has only the letters bit and does not.
    if ((CharClass(ch) & m_wMask) != 0)
        return true;
    OnBadInput();
    return false;
}

void CNumEditLogic::OnBadInput()
{
    // A handler that answers true takes over the report; with no handler, or false, the beep
    // sounds.
    if (m_badInput && m_badInput(m_nID))
        return;
    GetUI().Beep(BeepKind::Simple);
}

void CNumEditLogic::OnStep(NumEditStep step, IControlAccess& parent, const CUnitDataExchange* units)
{
    // The focus moves first, so a failing read's message and the final selection both apply to
    // this edit.
    parent.SetFocus(m_nID);
    // Only masks with the digits bit step; without a unit-aware parent only the focus and the
    // selection change.
    if ((m_wMask & kNumEditDigits) != 0 && units) {
        try {
            StepValue(step, parent, *units);
        } catch (const CExchangeFailure&) {
            // The exchange has shown its message; the text stays for correcting.
        }
    }
    // Runs whether the step wrote, was stopped by the limits or failed reading.
    parent.SelectAllText(m_nID);
}

void CNumEditLogic::StepValue(NumEditStep step, IControlAccess& parent, const CUnitDataExchange& units)
{
    const StepRule* rule = nullptr;
    // Without a rule of equal mask nothing steps; kRules holds each mask once, so at most one
    // matches.
    for (const StepRule& r : kRules) {
        if (r.mask == m_wMask)
            rule = &r;
    }
    if (!rule)
        return;

    double value = 0.0;
    // A saving exchange reads and checks the text; a bad text throws CExchangeFailure, which
    // OnStep catches, so nothing below runs.
    CDataExchange read(parent, true);
    rule->read(units, read, m_nID, value);

    // A metric length at 10 feet steps up by one metre expressed in feet; an imperial one goes to
    // 11.
    const double delta = units.IsMetric() ? rule->metricStep : rule->imperialStep;
    value += step == NumEditStep::Up ? delta : -delta;
    // A step past either limit leaves the text as it is rather than clamping: with max 100 and
    // value 100, Up does nothing.
    if (value < m_dMin || value > m_dMax)
        return;
    // Limits wider than an int must not let an integer step overflow.
    if (rule->mask == kNumEditMaskInteger && (value < INT_MIN || value > INT_MAX))
        return;

    // A separate loading exchange writes the stepped value, in m_pFormat for a percentage when one
    // is set.
    CDataExchange write(parent, false);
    rule->write(units, write, m_nID, value, m_pFormat);
}
