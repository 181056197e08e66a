/*
 * Turns a click into a help event sent from the button itself, through its own handler, with the
 * help-button origin.
 */
#include "dialogs/ui/help_button.h"

#include <wx/button.h>
#include <wx/cshelp.h>

wxButton* NewHelpButton(wxWindow* parent)
{
    auto* help = new wxButton(parent, wxID_HELP, "&Help");
    help->Bind(wxEVT_BUTTON, [help](wxCommandEvent&) {
        wxHelpEvent ask(wxEVT_HELP, help->GetId(), wxDefaultPosition, wxHelpEvent::Origin_HelpButton);
        ask.SetEventObject(help);
        help->GetEventHandler()->ProcessEvent(ask);
    });
    return help;
}
