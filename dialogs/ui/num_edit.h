#pragma once
// The numeric edit of the entry and settings dialogs: it takes only the
// characters of its type mask, beeps at any other, and steps its value with
// an attached up-down control in the unit system of the dialog around it.
// The rules are CNumEditLogic's; this class only hands it the events.

#include "dialogs/num_edit_logic.h"

#include <wx/textctrl.h>

class wxSpinButton;
class wxSpinEvent;

class CNumEdit : public wxTextCtrl, public CNumEditLogic {
public:
    // `controlId` is the control's fixed id; `min` and `max` limit
    // stepping, in the value's stored unit.
    CNumEdit(wxWindow* parent, int controlId, WORD mask, double min, double max,
             const wxSize& size = wxDefaultSize);

    // The up-down control whose clicks step this edit's value.
    void AttachSpin(wxSpinButton* spin);

    // One click, as the up-down control gives it.
    void Step(NumEditStep step);

private:
    void OnCharEvent(wxKeyEvent& event);
    void OnSpinUp(wxSpinEvent& event);
    void OnSpinDown(wxSpinEvent& event);
};
