#pragma once
// Moving values between a window's controls and the variables they edit, in
// either direction, with the standard checks and their messages. The window
// is reached only through IControlAccess, so every routine here runs without
// a display.
//
// A failed read or check tells the person what is wrong, puts the focus back
// on the control and abandons the exchange by throwing CExchangeFailure;
// UpdateData turns that into false. The variable of the failing control keeps
// its value, and later exchanges do not run. Variables exchanged before the
// failure already hold their new values: dialogs exchange into a working copy
// and commit it only when UpdateData succeeds.

#include "dialogs/control_access.h"
#include "resources/string_ids.h"

#include <exception>
#include <functional>
#include <string>

class CExchangeFailure : public std::exception {
public:
    const char* what() const noexcept override { return "data exchange failed"; }
};

class CDataExchange {
public:
    // `save`: read the controls into the variables and check them; otherwise
    // show the variables in the controls.
    CDataExchange(IControlAccess& controls, bool save);

    bool IsSaving() const { return m_bSaveAndValidate; }
    IControlAccess& Controls() const { return m_controls; }

    // Names the control the following exchange and checks are about: the one
    // that gets the focus when they fail. An id the window does not have is a
    // programming fault (std::logic_error).
    void PrepareCtrl(int id);
    // As PrepareCtrl for an edit, whose text is selected on failure so that
    // typing replaces it.
    void PrepareEditCtrl(int id);
    int GetLastControl() const { return m_idLastControl; }

    // Focus back on the last prepared control, then abandon the exchange.
    [[noreturn]] void Fail();
    // The standard failures: the message (exclamation icon), then Fail.
    [[noreturn]] void FailWithMessage(const std::string& text);
    [[noreturn]] void FailNotAnInteger();
    [[noreturn]] void FailNotANumber();
    // Limits as the control shows them, in the control's unit.
    [[noreturn]] void FailIntegerRange(long min, long max);
    [[noreturn]] void FailNumberRange(double min, double max);

private:
    IControlAccess& m_controls;
    bool m_bSaveAndValidate;
    int m_idLastControl = 0;
    bool m_bEditLastControl = false;
};

// Runs `exchange` in one direction; false when a control failed (the person
// has been told, the focus is on that control).
bool UpdateData(IControlAccess& controls, bool save, const std::function<void(CDataExchange&)>& exchange);

// Writes the text into the control only when it differs, so that showing a
// value that did not change raises no text-changed event.
void SetTextIfChanged(IControlAccess& controls, int id, const std::string& text);

// True when the edit shows the finite `value` exactly as DDX_Double with
// `format` writes it: the person has not changed what was shown.
bool ShowsValue(const IControlAccess& controls, int id, double value, const char* format);

// ---- Exchanges of plain values ----

// A whole number: "%d" on loading; on saving, "Please enter an integer." for
// text that is not one.
void DDX_Text(CDataExchange& dx, int id, int& value);
// A number: 15 significant digits on loading; on saving, "Please enter a
// number." for text that is not one.
void DDX_Text(CDataExchange& dx, int id, double& value);
void DDX_Text(CDataExchange& dx, int id, std::string& value);
// A number shown with the printf-style `format` (FormatDouble); a null format
// shows 15 significant digits. Every converting exchange is built on it.
// Saving leaves the value exactly as it is while the edit still shows it as
// loading writes it: the rounding of what is shown never wears a stored value
// down, OK after OK.
void DDX_Double(CDataExchange& dx, int id, double& value, const char* format);
// A plain number, "%.2lf" unless another format is given.
void DDX_Number(CDataExchange& dx, int id, double& value, const char* format = nullptr);

void DDX_Check(CDataExchange& dx, int id, int& value);
// The index of the checked button of the group that begins with `firstId`.
void DDX_Radio(CDataExchange& dx, int firstId, int& value);
// The selected entry of a combo box, -1 for none.
void DDX_CBIndex(CDataExchange& dx, int id, int& index);
// The combo box's text; loading selects the first entry beginning with it,
// or writes it into the combo's edit field when no entry does.
void DDX_CBString(CDataExchange& dx, int id, std::string& value);

// ---- Range checks (saving only; inclusive) ----

// The framework's range messages with their limits filled in, for rules that
// check a value outside an exchange: "Please enter an integer between %1 and
// %2." and "Please enter a number between %1 and %2.".
std::string IntegerRangeMessage(int min, int max);
std::string NumberRangeMessage(double min, double max);

void DDV_MinMaxInt(CDataExchange& dx, int value, int min, int max);
void DDV_MinMaxDouble(CDataExchange& dx, double value, double min, double max);

// ---- Checking the edit being typed in ----

inline constexpr int kValidateText = 0;     // any text but none
inline constexpr int kValidateInteger = 1;  // a whole number (ParseInteger)
inline constexpr int kValidateNumber = 2;   // a number (ParseDouble)

// True when the text of the focused control is NOT acceptable for `mode`
// (any mode other than the two above asks for non-empty text). With no
// focused control there is nothing acceptable to read: true.
bool ValidateFocusedEdit(const IControlAccess& controls, int mode);
