/*
 * Base of the calculator dialogs. Its factory methods create fields, radios and check boxes
 * already bound to OnText or OnButton, and Connect stores the logic's callbacks. Every event then
 * runs from a callback to Apply, which writes the returned texts, enablings, units, message and
 * focus back into the window. Until Connect runs, events are ignored. At initialisation the
 * subclass's InitButtons runs first, then the first edit created takes the focus, and the logic's
 * init update is applied last.
 */
#include "settings/ui/calc_dialog.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_controls.h"
#include "dialogs/ui/wx_string.h"
#include "dialogs/unit_label_controls.h"
#include "model/unit_labels.h"
#include "platform/ui.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

// The metric flag becomes the base dialog's units index, 1 for metric and 0 otherwise; the dialog
// has no parent window.
CCalcDialog::CCalcDialog(bool metric, const wxString& title, const wxString& name)
    : CDefaultDialog(metric ? 1 : 0, nullptr, title, name)
{
}

void CCalcDialog::Connect(Calculator calculator)
{
    m_calculator = std::move(calculator);
    m_bConnected = true;
}

int CCalcDialog::Gap() const { return FromDIP(6); }

wxTextCtrl* CCalcDialog::Edit(wxWindow* parent, int id, int chars)
{
    // Width is in dialog units. A horizontal unit is a quarter of the average character width, so
    // 4 * chars + 8 is room for chars characters plus two more; for example, 10 gives 48 units.
    // Height -1 leaves it to the toolkit.
    auto* edit = new wxTextCtrl(parent, ToWindowId(id), wxEmptyString, wxDefaultPosition,
                                ConvertDialogToPixels(wxSize(4 * chars + 8, -1)), wxTE_RIGHT);
    edit->Bind(wxEVT_TEXT, &CCalcDialog::OnText, this);
    // The first edit created, whatever its parent, is the one focused at initialisation.
    if (!m_pFirstEdit)
        m_pFirstEdit = edit;
    return edit;
}

wxTextCtrl* CCalcDialog::Output(wxWindow* parent, int id, int chars)
{
    // Unlike Edit, no text handler is bound here, so writing a result never calls the logic's edit
    // callback.
    auto* output = new wxTextCtrl(parent, ToWindowId(id), wxEmptyString, wxDefaultPosition,
                                  ConvertDialogToPixels(wxSize(4 * chars + 8, -1)), wxTE_READONLY | wxTE_RIGHT);
    // A result looks unlike the fields the diver types into.
    output->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    return output;
}

wxStaticText* CCalcDialog::UnitLabel(wxWindow* parent, int id)
{
    auto* label = new wxStaticText(parent, ToWindowId(id), wxEmptyString);
    // For a control with a unit group, the minimum width is the wider of its imperial and metric
    // labels, so switching units leaves the layout unchanged. Other ids get no minimum.
    if (const auto group = UnitLabelOfControl(id)) {
        int width = 0;
        for (const CUnitLabels* labels : {&g_ImperialUnitLabels, &g_MetricUnitLabels})
            width = std::max(width, label->GetTextExtent(ToWx(labels->GetLabel(*group))).GetWidth());
        label->SetMinSize(wxSize(width, -1));
    }
    return label;
}

wxStaticText* CCalcDialog::Text(wxWindow* parent, const wxString& text, int id)
{
    // An id of 0 or less gives a plain wxID_STATIC label.
    return new wxStaticText(parent, id > 0 ? ToWindowId(id) : wxID_STATIC, text);
}

wxRadioButton* CCalcDialog::Radio(wxWindow* parent, int id, const wxString& label, bool first)
{
    auto* radio = new wxRadioButton(parent, ToWindowId(id), label, wxDefaultPosition, wxDefaultSize,
                                    first ? wxRB_GROUP : 0);
    // Radios and check boxes share OnButton, which tells them apart by event type.
    radio->Bind(wxEVT_RADIOBUTTON, &CCalcDialog::OnButton, this);
    return radio;
}

wxCheckBox* CCalcDialog::CheckBox(wxWindow* parent, int id, const wxString& label)
{
    auto* check = new wxCheckBox(parent, ToWindowId(id), label);
    check->Bind(wxEVT_CHECKBOX, &CCalcDialog::OnButton, this);
    return check;
}

void CCalcDialog::FitReadOuts(const std::vector<CFieldText>& extremes,
                              const std::vector<std::vector<int>>& columns)
{
    CWxControlAccess controls(this);
    std::map<int, int> widths;
    // A control's width so far: the fitted width if one is set, else its current minimum.
    auto width = [&widths, &controls](int id) {
        const auto fitted = widths.find(id);
        return fitted != widths.end() ? fitted->second : controls.Window(id)->GetMinSize().x;
    };
    // Where a font's digits differ in width, a figure of as many digits may
    // come out wider than the one named: each digit is measured as the
    // widest of its font's, found once for each font.
    std::vector<std::pair<wxFont, wxChar>> widestDigits;
    auto widestDigitOf = [&widestDigits](wxWindow& control) {
        const wxFont font = control.GetFont();
        for (const auto& [known, digit] : widestDigits)
            if (known == font)
                return digit;
        wxChar widest = '0';
        int widestWidth = control.GetTextExtent(wxString(widest)).x;
        for (wxChar d = '1'; d <= '9'; ++d)
            if (const int w = control.GetTextExtent(wxString(d)).x; w > widestWidth) {
                widest = d;
                widestWidth = w;
            }
        widestDigits.emplace_back(font, widest);
        return widest;
    };
    // Each extreme's digits are swapped for the widest digit before measuring; for example,
    // "-12.5000" with '8' widest is measured as "-88.8888".
    for (const auto& [id, text] : extremes) {
        wxWindow* control = controls.Window(id);
        const wxChar digit = widestDigitOf(*control);
        wxString widest = ToWx(text);
        for (auto it = widest.begin(); it != widest.end(); ++it)
            if (*it >= '0' && *it <= '9')
                *it = digit;
        int needed = control->GetTextExtent(widest).x;
        // An entry keeps room for its cursor beside the text, a pixel or two
        // that the toolkit's reckoning of the entry's size leaves out.
        if (auto* field = dynamic_cast<wxTextCtrl*>(control))
            needed = field->GetSizeFromTextSize(needed + FromDIP(2)).x;
        // A control never gets narrower here: fitting only ever grows its width.
        widths[id] = std::max(width(id), needed);
    }
    // Each column then takes its widest member's width. A column id that is absent from the
    // extremes still joins in with its current minimum.
    for (const auto& column : columns) {
        int widest = 0;
        for (int id : column)
            widest = std::max(widest, width(id));
        for (int id : column)
            widths[id] = widest;
    }
    for (const auto& [id, w] : widths) {
        wxWindow* control = controls.Window(id);
        // Only the width changes; the height stays at the control's own minimum.
        control->SetMinSize(wxSize(w, control->GetMinSize().y));
    }
}

void CCalcDialog::FinishLayout(wxSizer* body, bool enterCloses)
{
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->AddStretchSpacer();
    // Cancel's id: Escape closes as well. Only where asked is it the default
    // button, the one Enter presses.
    auto* close = new wxButton(this, wxID_CANCEL, "Close");
    if (enterCloses)
        close->SetDefault();
    buttons->Add(close);

    auto* top = new wxBoxSizer(wxVERTICAL);
    if (body)
        top->Add(body, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(10)));
    // Without a body, the buttons take the full border on every side; with one, the body's bottom
    // border already spaces them from it.
    top->Add(buttons, wxSizerFlags().Expand().Border(body ? wxLEFT | wxRIGHT | wxBOTTOM : wxALL, FromDIP(10)));
    // The title bar shows the whole caption, beside the window manager's
    // buttons.
    top->SetMinSize(wxSize(GetTextExtent(GetTitle()).GetWidth() + FromDIP(120), -1));
    SetSizerAndFit(top);
}

void CCalcDialog::OnInitDialog()
{
    CDefaultDialog::OnInitDialog();
    InitButtons();
    // Typing starts in the first field, wherever the toolkit would begin.
    if (m_pFirstEdit)
        m_pFirstEdit->SetFocus();
    // The init update is applied last, so its focusId, if it has one, overrides the first edit's
    // focus.
    if (m_bConnected)
        Apply(m_calculator.init());
}

void CCalcDialog::Apply(const CCalcUpdate& update)
{
    IControlAccess& controls = Controls();
    for (const CFieldText& text : update.texts)
        controls.SetText(text.id, text.text);
    // A control the window lacks is a wiring fault, and throws.
    for (const CFieldEnable& enable : update.enables)
        CWxControlAccess(this).Window(enable.id)->Enable(enable.enabled);
    // Units switch only when the dialog was connected with a metric callback. The labels are reset
    // and the layout redone because their texts change.
    if (update.unitsChanged && m_calculator.metric) {
        SetUnits(m_calculator.metric() ? 1 : 0);
        SetUnitLabels(controls);
        Layout();
    }
    // An empty message shows nothing; otherwise the box appears before the focus moves.
    if (!update.message.empty())
        GetUI().MessageBox(update.message, MsgButtons::OK, MsgIcon::Exclamation);
    if (update.focusId != 0) {
        controls.SetFocus(update.focusId);
        // Selecting all of the field's text lets the next typing replace it.
        if (update.selectText)
            controls.SelectAllText(update.focusId);
    }
}

void CCalcDialog::OnText(wxCommandEvent& event)
{
    if (!m_bConnected)
        return;
    const int id = FromWindowId(event.GetId());
    // The window id is mapped back to the logic's id, and the field's new text goes with it.
    Apply(m_calculator.edit(id, FromWx(event.GetString())));
}

void CCalcDialog::OnButton(wxCommandEvent& event)
{
    // A dialog connected without a click callback ignores its radios and check boxes.
    if (!m_bConnected || !m_calculator.click)
        return;
    const int id = FromWindowId(event.GetId());
    // A radio button reports only being chosen.
    const bool checked = event.GetEventType() == wxEVT_RADIOBUTTON || event.IsChecked();
    Apply(m_calculator.click(id, checked));
}
