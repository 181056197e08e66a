#pragma once
// Small pieces the dialogs of every subsystem are built from: the enabled
// and shown states a dialog logic gives its controls, a choice's entries in
// the toolkit's form, the flags of a form's cell, the Cancel button, and OK
// above Cancel in a column beside a dialog's fields.

#include "dialogs/dialog_logic.h"

#include <wx/arrstr.h>
#include <wx/sizer.h>

#include <string>
#include <vector>

class wxButton;
class wxWindow;

// Enables and shows the controls of `window` as `states` say; an id the
// window does not have is passed over. When a control was shown or hidden,
// the window's sizer lays it out again and the answer is true, so that a
// caller whose window grows and shrinks with its controls can fit it.
bool SetControlStates(wxWindow& window, const std::vector<CControlState>& states);

// UTF-8 texts as the entries of a choice, list or combo box, in order.
wxArrayString ToWxArray(const std::vector<std::string>& texts);

// A cell of a form's grid or row: centred on the row's height.
inline wxSizerFlags CellFlags() { return wxSizerFlags().CentreVertical(); }

// "Cancel" for `dialog`, closing it with wxID_CANCEL. The toolkit shows a
// Cancel button with its own key letter, C; where a control of the dialog
// takes C already, this one has no key letter, so that Alt+C reaches that
// control alone. Call once the dialog's other controls exist.
wxButton* NewCancelButton(wxWindow& dialog);

// Lays `dialog` out as its `fields` with OK above Cancel in a column at
// their right, OK the default button, and fits the dialog to them. Call once
// the fields' controls exist: the buttons follow them in the tab order.
void SetFieldsBesideButtonColumn(wxWindow& dialog, wxSizer* fields);
