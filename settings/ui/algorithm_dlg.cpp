/*
 * Builds the windows of three settings dialogs: the algorithm list, the RGBM parameters and the
 * RGBM warnings. Each wraps a logic object that its caller creates and that the dialog holds by
 * reference, so the logic must outlive the window. Each constructor creates its controls with the
 * logic's control ids, calls Attach(logic), then lays them out with FinishLayout. Control events
 * reach the logic only through Handle, carrying the control's id or index. The base's init and
 * accept steps go to the logic's OnInitDialog and OnOK through the InitLogic and AcceptLogic
 * overrides.
 */
#include "settings/ui/algorithm_dlg.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/dialog_helpers.h"
#include "dialogs/ui/field_label.h"
#include "dialogs/ui/wx_string.h"
#include "resources/string_table.h"
#include "settings/algorithm_logic.h"
#include "settings/rgbm_logic.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

// ---- algorithm ----

CAlgorithmDlg::CAlgorithmDlg(wxWindow* parent, CAlgorithmLogic& logic)
    : CSettingsDlg(logic.GetUnits(), parent, kAlgorithmCaption, kName), m_logic(logic)
{
    // The items come from CAlgorithmLogic::AlgorithmNames() in their given order, so an item's
    // index in the list is its index there; no item is selected here.
    auto* list = new wxChoice(this, ToWindowId(kIdcAlgorithm), wxDefaultPosition, wxDefaultSize,
                              ToWxArray(CAlgorithmLogic::AlgorithmNames()));
    auto* description = new wxTextCtrl(this, ToWindowId(kIdcAlgorithmDescription), wxEmptyString, wxDefaultPosition,
                                       ConvertDialogToPixels(wxSize(260, 90)),
                                       wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    Attach(logic);

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(NewFieldLabel(this, "&Algorithm:", *list));
    body->Add(list, wxSizerFlags().Expand().Border(wxTOP, FromDIP(2)));
    body->Add(NewLabel(this, "Description:"), wxSizerFlags().Border(wxTOP, Gap() * 2));
    body->Add(description, wxSizerFlags(1).Expand().Border(wxTOP, FromDIP(2)));
    // The callback given to NewButtonRow sends that row's button to OnResetDefaults; the RGBM
    // dialog passes nullptr there and supplies a button of its own instead.
    FinishLayout(body, NewButtonRow([this] { m_logic.OnResetDefaults(); }));

    // Each selection change reaches the logic as OnSelChangeAlgorithm, inside Handle; the window
    // keeps no record of the choice itself.
    list->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Handle([this] { m_logic.OnSelChangeAlgorithm(); }); });
}

void CAlgorithmDlg::InitLogic() { m_logic.OnInitDialog(); }

bool CAlgorithmDlg::AcceptLogic() { return m_logic.OnOK(); }

// ---- RGBM parameters ----

CRgbmDlg::CRgbmDlg(wxWindow* parent, CRgbmLogic& logic)
    : CSettingsDlg(logic.GetUnits(), parent, kRgbmCaption, kName), m_logic(logic)
{
    const int gap = Gap();
    auto* caution = new wxStaticText(this, wxID_STATIC, kRgbmCaution);

    auto* presets = new wxStaticBoxSizer(wxHORIZONTAL, this, kRgbmPresetGroupTitle);
    wxWindow* presetBox = presets->GetStaticBox();
    // One radio per entry of kRgbmPresetInfo, only the first carrying wxRB_GROUP; no later radio
    // in the box starts a group, so the presets and the Custom radio after them form one exclusive
    // set.
    for (int p = 0; p < kRgbmPresets; ++p) {
        auto* radio = new wxRadioButton(presetBox, ToWindowId(kRgbmPresetInfo[p].id), kRgbmPresetInfo[p].button,
                                        wxDefaultPosition, wxDefaultSize, p == 0 ? wxRB_GROUP : 0);
        presets->Add(radio, wxSizerFlags().Border(wxALL, gap));
        // p is captured by value so each radio reports its own index: the third radio calls
        // OnPreset(2).
        radio->Bind(wxEVT_RADIOBUTTON, [this, p](wxCommandEvent&) { Handle([this, p] { m_logic.OnPreset(p); }); });
    }
    // Custom is what the values say when they fit no preset; choosing it
    // changes nothing.
    presets->Add(new wxRadioButton(presetBox, ToWindowId(kIdcRgbmPreset + kRgbmCustom), "&Custom"),
                 wxSizerFlags().Border(wxALL, gap));

    auto* values = new wxStaticBoxSizer(wxVERTICAL, this, kRgbmValuesGroupTitle);
    wxWindow* valueBox = values->GetStaticBox();
    // Three cells per parameter: label, edit, unit. Only the label column grows when the box
    // widens, which keeps each edit and its unit together on the right.
    auto* grid = new wxFlexGridSizer(3, wxSize(gap, gap));
    grid->AddGrowableCol(0);
    for (const CRgbmParamInfo& info : kRgbmParamInfo) {
        auto* edit = NewEdit(valueBox, info.id, 9);
        grid->Add(NewLabel(valueBox, info.label), wxSizerFlags().CentreVertical());
        grid->Add(edit, wxSizerFlags().CentreVertical());
        grid->Add(NewLabel(valueBox, info.unit), wxSizerFlags().CentreVertical());
        const int id = info.id;
        edit->Bind(wxEVT_TEXT, [this, id](wxCommandEvent&) { Handle([this, id] { m_logic.OnEditChanged(id); }); });
        edit->Bind(wxEVT_SET_FOCUS, [this, id](wxFocusEvent& event) {
            Handle([this, id] { m_logic.OnEditFocus(id); });
            // Skip lets the toolkit's own focus handling go on after the logic has been told,
            // instead of consuming the event.
            event.Skip();
        });
    }
    values->Add(grid, wxSizerFlags().Expand().Border(wxALL, gap));

    // The button takes the title of the parameter in focus for its text:
    // it is as wide as the longest.
    auto* notesButton = new wxButton(this, ToWindowId(kIdcRgbmNotes), "Notes");
    // Each parameter's title is put on the button in turn and its best size read, keeping the
    // widest. InvalidateBestSize is needed each time, or the cached size of the previous label
    // would be returned.
    int widest = 0;
    for (const CRgbmParamInfo& info : kRgbmParamInfo) {
        notesButton->SetLabel(ToWx(LoadResourceString(info.titleId)));
        notesButton->InvalidateBestSize();
        widest = std::max(widest, notesButton->GetBestSize().x);
    }
    notesButton->SetLabel("Notes");
    notesButton->InvalidateBestSize();
    // The minimum width is the widest title's, with height -1 left to the toolkit, so the column
    // does not shift when the label changes with focus.
    notesButton->SetMinSize(wxSize(widest, -1));
    auto* notes = new wxBoxSizer(wxVERTICAL);
    notes->Add(notesButton, wxSizerFlags().Expand());
    notes->Add(new wxTextCtrl(this, ToWindowId(kIdcRgbmNotesText), wxEmptyString, wxDefaultPosition,
                              ConvertDialogToPixels(wxSize(150, 150)),
                              wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP),
               wxSizerFlags(1).Expand().Border(wxTOP, FromDIP(2)));

    auto* columns = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(presets, wxSizerFlags().Expand());
    left->Add(values, wxSizerFlags(1).Expand().Border(wxTOP, gap));
    columns->Add(left, wxSizerFlags(1).Expand());
    columns->Add(notes, wxSizerFlags().Expand().Border(wxLEFT, gap * 2));

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(caution, wxSizerFlags().Border(wxBOTTOM, gap * 2));
    body->Add(columns, wxSizerFlags(1).Expand());

    auto* defaults = new wxButton(this, ToWindowId(kIdcRgbmDefault), "De&fault");
    // The Default button is bound by its id through BindButton. It is then handed to NewButtonRow
    // as the row's extra button, with no reset callback.
    BindButton(kIdcRgbmDefault, [this] { m_logic.OnDefault(); });
    Attach(logic);
    FinishLayout(body, NewButtonRow(nullptr, defaults));
}

void CRgbmDlg::InitLogic() { m_logic.OnInitDialog(); }

bool CRgbmDlg::AcceptLogic() { return m_logic.OnOK(); }

// ---- RGBM warnings ----

CRgbmWarningDlg::CRgbmWarningDlg(wxWindow* parent, CRgbmWarningLogic& logic)
    : CSettingsDlg(logic.GetUnits(), parent, kRgbmWarningsCaption, kName), m_logic(logic)
{
    auto* text = new wxTextCtrl(this, ToWindowId(kIdcRgbmWarningText), wxEmptyString, wxDefaultPosition,
                                ConvertDialogToPixels(wxSize(300, 200)),
                                wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP);
    Attach(logic);
    // A row holding only an OK button, pushed right by the stretch spacer; as the default button,
    // Enter presses it.
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, "OK");
    ok->SetDefault();
    buttons->Add(ok);
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(text, wxSizerFlags(1).Expand());
    FinishLayout(body, buttons);
    // Only OK closes the warnings.
    SetEscapeId(wxID_OK);
}

// There is nothing to accept: the class's AcceptLogic always returns true.
void CRgbmWarningDlg::InitLogic() { m_logic.OnInitDialog(); }
