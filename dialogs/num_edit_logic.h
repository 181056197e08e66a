#pragma once
// The rules of CNumEdit, the edit control that takes only the characters of
// its type mask and steps its value with an attached up-down control. The wx
// control forwards its character and spin events here.

#include "dialogs/control_access.h"
#include "platform/types.h"

#include <functional>
#include <utility>

class CUnitDataExchange;

// Type mask bits: which characters the control takes ...
inline constexpr WORD kNumEditDigits = 0x0001;
inline constexpr WORD kNumEditLetters = 0x0002;
inline constexpr WORD kNumEditOther = 0x0004;      // any other printable character
inline constexpr WORD kNumEditPointSign = 0x0008;  // '.' and '-'
// ... and which value it holds, which decides how it steps.
inline constexpr WORD kNumEditLength = 0x0010;
inline constexpr WORD kNumEditLengthFine = 0x0020;
inline constexpr WORD kNumEditTemperature = 0x0040;
inline constexpr WORD kNumEditPercent = 0x0080;
inline constexpr WORD kNumEditNumber = 0x0100;

// The masks in use.
inline constexpr WORD kNumEditMaskLength = 0x0019;
inline constexpr WORD kNumEditMaskLengthFine = 0x0029;
inline constexpr WORD kNumEditMaskTemperature = 0x0049;
inline constexpr WORD kNumEditMaskPercent = 0x0089;
inline constexpr WORD kNumEditMaskNumber = 0x0109;
inline constexpr WORD kNumEditMaskInteger = 0x0001;

enum class NumEditStep { Up, Down };

class CNumEditLogic {
public:
    // The parent's answer to a refused character: true when it dealt with it
    // and no beep is wanted.
    using BadInputHandler = std::function<bool(int id)>;

    CNumEditLogic() = default;
    virtual ~CNumEditLogic() = default;

    // Stores the mask and the limits (in the held base unit: feet, degrees
    // Fahrenheit, fraction, plain number) for control `id` of `parent`;
    // false when the parent has no such control.
    bool SubclassDlgItem(int id, const IControlAccess& parent, WORD mask, double min, double max);
    void SetRange(double min, double max);
    // The format a percentage step writes the value in, the one the
    // dialog's own exchange shows it with; null for the exchange's default.
    void SetFormat(const char* format) { m_pFormat = format; }
    void SetBadInputHandler(BadInputHandler handler) { m_badInput = std::move(handler); }

    int GetId() const { return m_nID; }
    WORD GetMask() const { return m_wMask; }
    double GetMin() const { return m_dMin; }
    double GetMax() const { return m_dMax; }

    // The mask bits a character needs: every bit for control characters
    // (backspace, DEL), so editing keys always work.
    static WORD CharClass(char32_t ch);

    // True when the control takes the character as usual; a refused
    // character is dropped and reported through OnBadInput. Until a mask is
    // set the control refuses every character, editing keys included.
    bool OnChar(char32_t ch);

    // One click of the up-down control. The control takes the focus; when
    // its parent is a unit-aware window (`units` not null) and the mask
    // steps, the text is read through the mask's exchange, stepped, and
    // written back if the new value lies within the limits. Text that does
    // not read brings up the exchange's message and the step is abandoned.
    // The whole text ends up selected.
    void OnStep(NumEditStep step, IControlAccess& parent, const CUnitDataExchange* units);

protected:
    // Beeps unless the parent's handler answers that it dealt with it.
    virtual void OnBadInput();

private:
    void StepValue(NumEditStep step, IControlAccess& parent, const CUnitDataExchange& units);

    int m_nID = 0;
    WORD m_wMask = 0;
    double m_dMin = 0.0;
    double m_dMax = 0.0;
    const char* m_pFormat = nullptr;
    BadInputHandler m_badInput;
};
