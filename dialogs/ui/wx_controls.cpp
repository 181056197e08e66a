/*
 * Reads and writes the controls under one parent window by their fixed ids, which ToWindowId turns
 * into window ids; each call looks the control up again. A missing control throws
 * std::logic_error, as does a control of the wrong kind for checks, radios and lists. A radio
 * group is read and set by the order of its shown buttons, and a hidden button in it
 * (AddNoChoiceRadio) stands for no choice.
 */
#include "dialogs/ui/wx_controls.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/ctrlsub.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <stdexcept>
#include <vector>

namespace {

// The buttons of the group that begins with `first`, in their order on the
// window: it and the radio buttons after it up to the next group.
std::vector<wxRadioButton*> RadioGroup(wxRadioButton* first)
{
    std::vector<wxRadioButton*> group{first};
    const wxWindowList& siblings = first->GetParent()->GetChildren();
    auto it = siblings.Find(first);
    for (it = it->GetNext(); it; it = it->GetNext()) {
        auto* radio = dynamic_cast<wxRadioButton*>(it->GetData());
        // A non-radio sibling ends the group, as does the next group's first button: children A
        // (wxRB_GROUP), B, C, D (wxRB_GROUP) give A, B, C.
        if (!radio || radio->HasFlag(wxRB_GROUP))
            break;
        group.push_back(radio);
    }
    return group;
}

wxItemContainer* Items(wxWindow* window) { return dynamic_cast<wxItemContainer*>(window); }

bool IsDescendant(const wxWindow* window, const wxWindow* ancestor)
{
    for (; window; window = window->GetParent()) {
        if (window == ancestor)
            return true;
    }
    return false;
}

// Only A to Z are folded; other bytes pass unchanged, so SelectString ignores case for ASCII
// letters alone.
std::string Lower(std::string text)
{
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

}  // namespace

wxWindow* CWxControlAccess::Find(int id) const
{
    return m_pParent->FindWindow(ToWindowId(id));
}

wxWindow* CWxControlAccess::Window(int id) const
{
    wxWindow* window = Find(id);
    if (!window)
        throw std::logic_error("window " + FromWx(m_pParent->GetName()) + " has no control " + std::to_string(id));
    return window;
}

bool CWxControlAccess::HasControl(int id) const { return Find(id) != nullptr; }

std::string CWxControlAccess::GetText(int id) const
{
    wxWindow* window = Window(id);
    if (auto* text = dynamic_cast<wxTextCtrl*>(window))
        return FromWx(text->GetValue());
    // A combo box has entries too, so it is tested before the list case: its typed text is read,
    // not its selected entry.
    if (auto* combo = dynamic_cast<wxComboBox*>(window))
        return FromWx(combo->GetValue());
    if (auto* items = dynamic_cast<wxControlWithItems*>(window))
        return FromWx(items->GetStringSelection());
    return FromWx(window->GetLabel());
}

void CWxControlAccess::SetText(int id, const std::string& text)
{
    wxWindow* window = Window(id);
    // ChangeValue: writing a value is not the person typing, so no
    // text-changed handler runs.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(window))
        edit->ChangeValue(ToWx(text));
    else if (auto* combo = dynamic_cast<wxComboBox*>(window))
        combo->ChangeValue(ToWx(text));
    else if (auto* items = dynamic_cast<wxControlWithItems*>(window))
        items->SetStringSelection(ToWx(text));
    else if (auto* label = dynamic_cast<wxStaticText*>(window))
        label->SetLabelText(ToWx(text));
    else
        window->SetLabel(ToWx(text));
}

int CWxControlAccess::GetCheck(int id) const
{
    auto* check = dynamic_cast<wxCheckBox*>(Window(id));
    if (!check)
        throw std::logic_error("control " + std::to_string(id) + " is not a check box");
    // 0 for off, 1 for on, 2 for the third state, which only a three-state box has.
    switch (check->Get3StateValue()) {
    case wxCHK_CHECKED: return 1;
    case wxCHK_UNDETERMINED: return 2;
    default: return 0;
    }
}

void CWxControlAccess::SetCheck(int id, int state)
{
    auto* check = dynamic_cast<wxCheckBox*>(Window(id));
    if (!check)
        throw std::logic_error("control " + std::to_string(id) + " is not a check box");
    // On a two-state box, 2 checks the box, as does any other non-zero value.
    if (state == 2 && check->Is3State())
        check->Set3StateValue(wxCHK_UNDETERMINED);
    else
        check->SetValue(state != 0);
}

int CWxControlAccess::GetRadioIndex(int firstId) const
{
    auto* first = dynamic_cast<wxRadioButton*>(Window(firstId));
    if (!first)
        throw std::logic_error("control " + std::to_string(firstId) + " is not a radio button");
    // Only shown buttons are counted: with A, hidden N, B, C and C on, the answer is 2; it is -1
    // when no shown button is on.
    int index = 0;
    for (wxRadioButton* radio : RadioGroup(first)) {
        if (!radio->IsShown())
            continue;  // the group's "no choice"
        if (radio->GetValue())
            return index;
        ++index;
    }
    return -1;
}

void CWxControlAccess::SetRadioIndex(int firstId, int index)
{
    auto* first = dynamic_cast<wxRadioButton*>(Window(firstId));
    if (!first)
        throw std::logic_error("control " + std::to_string(firstId) + " is not a radio button");
    // An index that reaches no shown button, negative or too large, turns on the hidden button;
    // with none, each button is set off.
    wxRadioButton* none = nullptr;
    int shown = 0;
    for (wxRadioButton* radio : RadioGroup(first)) {
        if (!radio->IsShown()) {
            none = radio;
            continue;
        }
        if (shown++ == index) {
            radio->SetValue(true);
            return;
        }
    }
    if (none) {
        none->SetValue(true);
        return;
    }
    for (wxRadioButton* radio : RadioGroup(first))
        radio->SetValue(false);
}

int CWxControlAccess::GetSelection(int id) const
{
    wxItemContainer* items = Items(Window(id));
    if (!items)
        throw std::logic_error("control " + std::to_string(id) + " has no entries");
    return items->GetSelection();
}

void CWxControlAccess::SetSelection(int id, int index)
{
    wxItemContainer* items = Items(Window(id));
    if (!items)
        throw std::logic_error("control " + std::to_string(id) + " has no entries");
    // An index outside 0 to count-1 becomes wxNOT_FOUND and clears the selection: with 3 entries,
    // both 3 and -1 clear it.
    items->SetSelection(index >= 0 && index < static_cast<int>(items->GetCount()) ? index : wxNOT_FOUND);
}

bool CWxControlAccess::SelectString(int id, const std::string& prefix)
{
    wxItemContainer* items = Items(Window(id));
    if (!items)
        throw std::logic_error("control " + std::to_string(id) + " has no entries");
    // The first entry in list order whose start matches wins, and an empty prefix matches entry 0.
    // With no match the selection is left as it was.
    const std::string wanted = Lower(prefix);
    for (unsigned i = 0; i < items->GetCount(); ++i) {
        if (Lower(FromWx(items->GetString(i))).compare(0, wanted.size(), wanted) == 0) {
            items->SetSelection(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

std::optional<int> CWxControlAccess::GetFocus() const
{
    // The focus may sit in a part of a composite control; the control is the
    // nearest window above it that carries an id of this parent's.
    for (wxWindow* window = wxWindow::FindFocus(); window && window != m_pParent; window = window->GetParent()) {
        // Focus outside the parent gives no control.
        if (!IsDescendant(window, m_pParent))
            return std::nullopt;
        const int id = FromWindowId(window->GetId());
        // The id must lead back to this very window, so a part of a composite control whose id
        // finds another control is passed over.
        if (id > 0 && Find(id) == window)
            return id;
    }
    return std::nullopt;
}

void CWxControlAccess::SetFocus(int id) { Window(id)->SetFocus(); }

void CWxControlAccess::SelectAllText(int id)
{
    wxWindow* window = Window(id);
    if (auto* edit = dynamic_cast<wxTextCtrl*>(window))
        edit->SelectAll();
    else if (auto* combo = dynamic_cast<wxComboBox*>(window))
        combo->SelectAll();
}

// Made without wxRB_GROUP, so it joins the group only when created after that group's first button
// and before the next group begins.
wxRadioButton* AddNoChoiceRadio(wxWindow* parent)
{
    auto* none = new wxRadioButton(parent, wxID_ANY, wxEmptyString);
    none->Hide();
    return none;
}
