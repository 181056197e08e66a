#pragma once
// The "&Help" button a dialog's button row opens with: it asks the help book
// about its dialog, by the help event the program's help answers (as F1
// does), so that the book opens at the dialog's page. Where nothing answers
// help events the button does nothing; nothing fails.

class wxButton;
class wxWindow;

// A child of `parent` with the id wxID_HELP; the caller places it.
wxButton* NewHelpButton(wxWindow* parent);
