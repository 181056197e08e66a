#include "dialogs/ui/dialog_helpers.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "resources/menu_layout.h"

#include <wx/button.h>
#include <wx/window.h>

bool SetControlStates(wxWindow& window, const std::vector<CControlState>& states)
{
    bool relayout = false;
    for (const CControlState& state : states) {
        wxWindow* control = window.FindWindow(ToWindowId(state.id));
        if (!control)
            continue;
        control->Enable(state.enabled);
        if (control->IsShown() != state.shown) {
            control->Show(state.shown);
            relayout = true;
        }
    }
    if (!relayout || !window.GetSizer())
        return false;
    window.GetSizer()->Layout();
    return true;
}

wxArrayString ToWxArray(const std::vector<std::string>& texts)
{
    wxArrayString array;
    for (const std::string& text : texts)
        array.Add(ToWx(text));
    return array;
}

namespace {

// Whether a control inside `window` has `letter` for its key letter.
bool TakesKeyLetter(const wxWindow& window, char letter)
{
    for (const wxWindow* child : window.GetChildren())
        if (!child->IsTopLevel() &&
            (KeyLetter(FromWx(child->GetLabel())) == letter || TakesKeyLetter(*child, letter)))
            return true;
    return false;
}

}  // namespace

wxButton* NewCancelButton(wxWindow& dialog)
{
    if (!TakesKeyLetter(dialog, 'c'))
        return new wxButton(&dialog, wxID_CANCEL, "Cancel");
    // The toolkit gives a button its own text and letter when the button is
    // made with the Cancel id; made with another and given that id after,
    // it keeps the plain text.
    auto* cancel = new wxButton(&dialog, wxID_ANY, "Cancel");
    cancel->SetId(wxID_CANCEL);
    return cancel;
}

void SetFieldsBesideButtonColumn(wxWindow& dialog, wxSizer* fields)
{
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(&dialog, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok, wxSizerFlags().Expand().Border(wxBOTTOM));
    buttons->Add(NewCancelButton(dialog), wxSizerFlags().Expand());

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(fields, wxSizerFlags(1).Expand().Border(wxALL, dialog.FromDIP(12)));
    top->Add(buttons, wxSizerFlags().Border(wxALL, dialog.FromDIP(12)));
    dialog.SetSizerAndFit(top);
}
