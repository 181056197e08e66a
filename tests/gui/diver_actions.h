#pragma once
// What a person does in the program's windows, for the gui tests: typing
// into an edit, clicking a button or radio button, choosing a list entry,
// reading an edit back. Each control is found by its dialog id; a missing or
// greyed control fails the test at the call.

#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_controls.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <string>

// A key pressed and let go in `window`, as the toolkit reports it.
inline void TypeKey(wxWindow& window, int key)
{
    for (wxEventType type : {wxEVT_KEY_DOWN, wxEVT_KEY_UP}) {
        wxKeyEvent event(type);
        event.m_keyCode = key;
        event.SetEventObject(&window);
        window.GetEventHandler()->ProcessEvent(event);
    }
}

inline std::string TextOf(wxDialog& dlg, int id) { return CWxControlAccess(&dlg).GetText(id); }

inline double Number(wxDialog& dlg, int id) { return std::atof(TextOf(dlg, id).c_str()); }

// Typing: the edit's change handler runs, as it does for keys.
inline void Type(wxDialog& dlg, int id, const std::string& text)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(ToWindowId(id)));
    ASSERT_NE(edit, nullptr) << id;
    edit->SetValue(text);
}

inline void Click(wxDialog& dlg, int id)
{
    wxWindow* control = dlg.FindWindow(ToWindowId(id));
    ASSERT_NE(control, nullptr) << id;
    ASSERT_TRUE(control->IsEnabled()) << id;
    wxCommandEvent event(wxEVT_BUTTON, control->GetId());
    if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
        radio->SetValue(true);
        event.SetEventType(wxEVT_RADIOBUTTON);
        event.SetInt(1);
    }
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

inline void Choose(wxDialog& dlg, int id, int entry)
{
    auto* combo = dynamic_cast<wxComboBox*>(dlg.FindWindow(ToWindowId(id)));
    ASSERT_NE(combo, nullptr) << id;
    combo->SetSelection(entry);
    wxCommandEvent event(wxEVT_COMBOBOX, combo->GetId());
    event.SetEventObject(combo);
    event.SetInt(entry);
    combo->GetEventHandler()->ProcessEvent(event);
}
