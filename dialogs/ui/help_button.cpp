#include "dialogs/ui/help_button.h"

#include "dialogs/control_ids.h"
#include "resources/command_ids.h"

#include <wx/app.h>
#include <wx/button.h>

wxButton* NewHelpButton(wxWindow* parent)
{
    auto* help = new wxButton(parent, wxID_HELP, "&Help");
    help->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
        // The help book is the program's; its window outlives the dialog.
        if (wxWindow* main = wxTheApp->GetTopWindow()) {
            wxCommandEvent contents(wxEVT_MENU, ToCommandWindowId(ID_HELP_CONTENTS));
            contents.SetEventObject(main);
            main->GetEventHandler()->ProcessEvent(contents);
        }
    });
    return help;
}
