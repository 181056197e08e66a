#pragma once
// The "&Help" button a dialog's button row opens with: it opens the help
// book's contents as the Help menu does, by sending that command to the main
// window. Without a main window the button does nothing; nothing fails.

class wxButton;
class wxWindow;

// A child of `parent` with the id wxID_HELP; the caller places it.
wxButton* NewHelpButton(wxWindow* parent);
