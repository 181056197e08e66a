#pragma once
// The shared frame of the Tools calculators: the text of every control a
// calculator fills or reads, held by control id, and the update a window
// applies after each event. Numbers are read and written without the locale
// (a German desktop reads and shows 12.5, never 12,5). A typed value that
// fails a check is never used: the update then carries the check's message
// and the control to put the focus on, and every result reads "N/A" until
// the values read again, so that no figure stands beside a value it was not
// worked out from.
//
// How a window drives a calculator:
//   - create the controls with the ids the calculator names, give each
//     read-out room for the widest of its ReadOutExtremes, and apply the
//     update of OnInitDialog (every control's first text and state);
//   - forward each edit's text change with OnEditChanged(id, text) and each
//     click of a check box or radio button with OnClicked(id, checked);
//   - apply every returned update in this order: the texts (with a setter
//     that raises no change event; a setter that does is harmless, since the
//     calculator ignores a change to the text it already holds), the enabled
//     states, the unit labels when `unitsChanged`, then the message (OK
//     button, exclamation icon) and last the focus, selecting the text of
//     that edit when `selectText` so that typing replaces it.
// The Enter key never closes a calculator; its Close button does.
//
// Handing a calculator an id it does not have is a wiring fault:
// std::out_of_range naming the id.

#include "model/units.h"
#include "resources/string_ids.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct CFieldText {
    int id;
    std::string text;
};

// What the calculators take, in imperial units. Every figure a calculator
// shows is worked out from values within these, so that each read-out can be
// made wide enough for the widest figure it shows.
inline constexpr double kCalcMaxDepthFeet = 1000.0;    // the deepest, as the plan's entry dialogs take
inline constexpr double kCalcMaxPressurePsi = 5000.0;  // the fullest cylinder
inline constexpr double kCalcMaxGasVolume = 10000.0;   // cubic feet: a filling station's bank
inline constexpr double kCalcMinFahrenheit = -40.0;    // as cold as -40 C: the two scales meet
inline constexpr double kCalcMaxFahrenheit = 212.0;    // water boils
inline constexpr double kCalcMaxPounds = 1000.0;

struct CFieldEnable {
    int id;
    bool enabled;
};

struct CCalcUpdate {
    std::vector<CFieldText> texts;      // controls whose text is to change, in order
    std::vector<CFieldEnable> enables;  // controls whose enabled state is to change
    std::string message;                // empty: nothing to tell
    int focusId = 0;                    // 0: the focus stays where it is
    bool selectText = false;            // select the whole text of the focused edit
    bool unitsChanged = false;          // the unit system changed: relabel the units
};

class CCalculatorFields {
public:
    virtual ~CCalculatorFields() = default;

    bool HasField(int id) const { return m_text.count(id) != 0; }
    // What the control shows now.
    const std::string& GetText(int id) const;
    bool IsEnabled(int id) const;

    // Texts as the calculators read them: blanks around the number allowed,
    // nothing else; zero must be written with a leading 0; no infinities.
    static bool ReadsAsNumber(std::string_view text);
    // As above, with the number; `value` is left as it was when the text is none.
    static bool ReadsAsNumber(std::string_view text, double& value);
    static bool ReadsAsInteger(std::string_view text);
    // `value` through a printf-style format with one floating conversion.
    static std::string FormatNumber(std::string_view format, double value);
    // What a read-out shows while a value it depends on is refused: "N/A".
    static const std::string& NotApplicable();
    // Whether `fraction`'s whole percent, as ReadPercent rounds it, lies
    // from `minPercent` to `maxPercent`.
    static bool IsPercentIn(double fraction, int minPercent, int maxPercent);
    // The fractions such a check lets through lie from the first to below
    // the second: up to half a percent beyond the whole limits.
    static double PercentFloor(int minPercent);
    static double PercentCeiling(int maxPercent);

    // The texts each read-out shows at the ends of what the checks let
    // through, in either unit system (a read-out may be named more than
    // once): the window gives each read-out room for the widest of them. A
    // figure the calculator works out is never wider than the widest text
    // its read-out is named with here.
    virtual std::vector<CFieldText> ReadOutExtremes() const = 0;

protected:
    void AddField(int id, std::string text = {});
    // A field the calculator writes a figure into (a read-out).
    void AddResult(int id);
    // Every field's text and every disabled control: the window's first look.
    CCalcUpdate InitialUpdate();
    // The update gathered since the last one was handed out.
    CCalcUpdate TakeUpdate();

    // Takes the text the person typed. False when the field already holds
    // it: the echo of the calculator's own write, which changes nothing.
    bool Accept(int id, const std::string& text);
    // Shows `text`; recorded in the update only when it differs.
    void Show(int id, const std::string& text);
    void Enable(int id, bool enabled);
    void Tell(const std::string& message);
    void Focus(int id, bool selectText);
    void NoteUnitsChanged() { m_update.unitsChanged = true; }

    // Reading the fields as the dialog framework's exchange does. A failure
    // records its message and puts the focus on the field (text selected),
    // then abandons the reading that Check started.
    double ReadNumber(int id);  // "Please enter a number."
    int ReadInteger(int id);    // "Please enter an integer."
    // A length in the given unit code that must lie from `min` to `max`; the
    // range message gives both limits in that unit.
    CLength ReadLength(int id, int units, const CLength& min, const CLength& max);
    // A percentage stored as a fraction; its whole percent must lie from
    // `minPercent` to `maxPercent` (integer range message).
    double ReadPercent(int id, int minPercent, int maxPercent);
    [[noreturn]] void FailIntegerRange(int id, long min, long max);
    [[noreturn]] void FailNumberRange(int id, double min, double max);
    // Runs `read`; false when one of its readings failed.
    bool Check(const std::function<void()>& read);

private:
    [[noreturn]] void Fail(int id, const std::string& message);

    std::map<int, std::string> m_text;
    std::vector<int> m_results;
    std::map<int, bool> m_enabled;
    CCalcUpdate m_update;
};

// The whole percents of a mix's fractions, added up: what the total of a
// mix shows ("%d%%") and what must come to 100.
int MixTotalPercent(const double* fractions, int count);
std::string MixTotalText(int percent);  // "100%"
