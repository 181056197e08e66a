/*
 * Builds the entry dialogs (New Dive Profile, New Stop Data, Modify Waypoint) from a logic object
 * and keeps them for reuse. Each dialog lays out its controls from the logic's numeric-edit setups
 * and read-out widths. It then records every control's state as built, and routes each control
 * event through Handle to the logic before reapplying the logic's control states. A kept dialog is
 * reused for a later run only when its layout fits the new logic. Attach then swaps in the new
 * logic, resets ranges and gas lists, and puts the controls back to their built state.
 * CEntryDialogCache holds one dialog of each kind, and CAttachedRun detaches the logic when a run
 * ends.
 */
#include "app/ui/entry_dialogs.h"

#include "app/waypoint_logic.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/dialog_helpers.h"
#include "dialogs/ui/field_label.h"
#include "dialogs/ui/modal.h"
#include "dialogs/ui/num_edit.h"
#include "dialogs/ui/wx_string.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>


#include <algorithm>
#include <map>

namespace {

// Unit labels of these dialogs (the unit label controls of the dialog
// framework); each id stands once in a dialog.
constexpr int kUnitAltitude = 6300;
constexpr int kUnitRate = 6301;
constexpr int kUnitDepth = 6302;
constexpr int kUnitPO2 = 6303;
constexpr int kUnitEnd = 6304;
constexpr int kUnitTemperature = 6307;
constexpr int kUnitEad = 6314;
constexpr int kUnitPartialPressure = 6354;

// The No and Yes buttons are built by both New Dive Profile and New Stop Data; the title and
// question labels only by New Stop Data.
constexpr int kIdcAskAscentNo = 2730;
constexpr int kIdcAskAscentYes = 2731;
constexpr int kIdcAskAscentTitle = 2732;
constexpr int kIdcAskAscentQuestion = 2733;

// Indexed by gas number, like kIdcFraction and kIdcGasLabel, so each row's name matches its
// fraction field.
const char* const kGasNames[kMixGases] = {"Oxygen", "Nitrogen", "Helium", "Neon", "Hydrogen", "Argon"};
// Indexed by family number, the same number that is added to kIdcGasFamily for each button's id,
// whatever order the panel lays the buttons out in.
const char* const kFamilyNames[kGasFamilies] = {"Air", "Nitrox", "Trimix", "Heliox", "Custom", "100% Oxygen"};

// Linear search of the fraction ids: returns the gas whose fraction field has this id, or -1 for
// any other control.
int FractionGas(int id)
{
    for (int gas = 0; gas < kMixGases; ++gas)
        if (kIdcFraction[gas] == id)
            return gas;
    return -1;
}

}  // namespace

// ---- the shared part ----

// What every control held when the dialog was built.
struct CEntryDialog::CBuiltState {
    // Keyed by window pointer, so it holds only while these same controls live; a reused dialog
    // keeps its controls, which is what lets RestoreBuiltState apply it.
    std::map<wxWindow*, wxString> texts;
    std::map<wxWindow*, wxString> labels;
    std::map<wxWindow*, int> selections;
    // Only the buttons that were on are kept; turning one on again turns off the others of its
    // group.
    std::vector<wxRadioButton*> radiosOn;
    std::map<wxWindow*, bool> enabled;
    std::map<wxWindow*, bool> shown;
};

// The logic's caption is derived from the base caption, so Attach can derive it again for another
// logic. The defaults flag and edit setups are recorded for Fits to compare later.
CEntryDialog::CEntryDialog(wxWindow* parent, CNewDiveLogic& logic, const wxString& caption, const wxString& name)
    : CDefaultDialog(logic.GetUnits(), parent, ToWx(logic.GetCaption(FromWx(caption))), name),
      m_pLogic(&logic),
      m_strCaption(caption),
      m_bBuiltDefaults(logic.m_bDefaultsEnabled),
      m_numEdits(logic.GetNumEdits())
{
    // The widest text of each read-out id, looked up by FitReadOut as each control is made.
    for (const CReadOut& readOut : logic.GetReadOuts())
        m_widest[readOut.id] = readOut.widest;
    // The controls collection is handed over before the derived constructor creates the controls
    // it will hold.
    m_pLogic->AttachControls(&Controls());
}

// Detaching here leaves no logic holding the controls of a destroyed dialog.
CEntryDialog::~CEntryDialog() { Detach(); }

void CEntryDialog::Detach()
{
    // A second call does nothing, as m_pLogic is null by then.
    if (m_pLogic)
        m_pLogic->AttachControls(nullptr);
    m_pLogic = nullptr;
}

// The layout depends on the defaults flag (it adds J-factor columns) and on the edits' ids, masks,
// spin ids and formats. The four-iterator std::equal also requires the same number of edits in the
// same order. Ranges are not compared, because Attach sets them again.
bool CEntryDialog::Fits(const CNewDiveLogic& logic) const
{
    if (logic.m_bDefaultsEnabled != m_bBuiltDefaults)
        return false;
    const std::vector<CNumEditSetup> edits = logic.GetNumEdits();
    return std::equal(edits.begin(), edits.end(), m_numEdits.begin(), m_numEdits.end(),
                      [](const CNumEditSetup& a, const CNumEditSetup& b) {
                          return a.id == b.id && a.mask == b.mask && a.spinId == b.spinId && a.format == b.format;
                      });
}

void CEntryDialog::Attach(CNewDiveLogic& logic)
{
    // The old logic drops the controls first; the new one is attached only at the end, after the
    // controls hold their built values.
    Detach();
    m_pLogic = &logic;
    SetUnits(logic.GetUnits());
    SetTitle(ToWx(logic.GetCaption(FromWx(m_strCaption))));
    m_numEdits = logic.GetNumEdits();
    for (const CNumEditSetup& setup : m_numEdits)
        if (auto* edit = dynamic_cast<CNumEdit*>(FindWindow(ToWindowId(setup.id))))
            edit->SetRange(setup.min, setup.max);
    for (int list = 0; list < kGasLists; ++list)
        if (auto* combo = dynamic_cast<wxComboBox*>(FindWindow(ToWindowId(kIdcGasList[list])))) {
            const wxArrayString names = ToWxArray(logic.GasListNames(list));
            // Set replaces the items and drops the selection, so the list is only rebuilt when its
            // names differ; RestoreBuiltState sets the built selection afterwards.
            if (combo->GetStrings() != names)
                combo->Set(names);
        }
    RestoreBuiltState();
    // A run starts unaccepted until TransferDataFromWindow succeeds again.
    m_bAccepted = false;
    m_pLogic->AttachControls(&Controls());
}

void CEntryDialog::RememberBuiltState()
{
    m_built = std::make_unique<CBuiltState>();
    // An explicit stack walks every descendant, including the controls inside the static boxes,
    // not just the direct children.
    std::vector<wxWindow*> pending(GetChildren().begin(), GetChildren().end());
    while (!pending.empty()) {
        wxWindow* window = pending.back();
        pending.pop_back();
        pending.insert(pending.end(), window->GetChildren().begin(), window->GetChildren().end());
        // IsThisEnabled is the window's own flag, not one inherited from a disabled parent, so
        // Enable in the restore gives each window back exactly its own state.
        m_built->enabled[window] = window->IsThisEnabled();
        m_built->shown[window] = window->IsShown();
        // Combo boxes are tested first, so they are recorded as selections and never as text.
        if (auto* combo = dynamic_cast<wxComboBox*>(window))
            m_built->selections[window] = combo->GetSelection();
        else if (auto* choice = dynamic_cast<wxChoice*>(window))
            m_built->selections[window] = choice->GetSelection();
        else if (auto* text = dynamic_cast<wxTextCtrl*>(window))
            m_built->texts[window] = text->GetValue();
        else if (auto* radio = dynamic_cast<wxRadioButton*>(window)) {
            if (radio->GetValue())
                m_built->radiosOn.push_back(radio);
        } else if (dynamic_cast<wxStaticText*>(window) && window->GetId() != wxID_STATIC)
            m_built->labels[window] = window->GetLabel();
    }
}

void CEntryDialog::RestoreBuiltState()
{
    if (!m_built)
        return;
    m_bRestoring = true;
    for (const auto& [window, text] : m_built->texts)
        static_cast<wxTextCtrl*>(window)->ChangeValue(text);
    for (const auto& [window, label] : m_built->labels)
        if (window->GetLabel() != label)
            window->SetLabel(label);
    for (const auto& [window, selection] : m_built->selections) {
        if (auto* combo = dynamic_cast<wxComboBox*>(window)) {
            combo->SetSelection(selection);
            // A combo with no selection has its text emptied too, so no old text is left showing.
            if (selection == wxNOT_FOUND)
                combo->ChangeValue(wxEmptyString);
        } else {
            // The selections map holds only combos and choices, so anything that is not a combo is
            // a choice.
            static_cast<wxChoice*>(window)->SetSelection(selection);
        }
    }
    for (wxRadioButton* radio : m_built->radiosOn)
        radio->SetValue(true);
    for (const auto& [window, enabled] : m_built->enabled)
        window->Enable(enabled);
    // Layout and Fit run only when a show state changed, which resizes the dialog to what it shows
    // again.
    bool relayout = false;
    for (const auto& [window, shown] : m_built->shown)
        if (window->IsShown() != shown) {
            window->Show(shown);
            relayout = true;
        }
    if (relayout && GetSizer()) {
        GetSizer()->Layout();
        Fit();
    }
    // The controls' own notifications while they were put back are over:
    // what the person does from here on is handled again.
    m_bRestoring = false;
}

// Width is four dialog units per character plus eight: 6 characters give 32 units, converted with
// the dialog's font. A height of -1 leaves the default height.
wxSize CEntryDialog::EditSize(int chars) const { return ConvertDialogToPixels(wxSize(4 * chars + 8, -1)); }

wxSizer* CEntryDialog::Value(wxWindow* parent, int id, int chars)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const auto setup = std::find_if(m_numEdits.begin(), m_numEdits.end(),
                                    [id](const CNumEditSetup& s) { return s.id == id; });
    // An id with no edit setup, or any non-fraction field of a read-only dialog, becomes a
    // read-only text field; gas fractions stay editable even then.
    const bool editable = setup != m_numEdits.end() && (!m_bReadOnlyFields || FractionGas(id) >= 0);
    if (!editable) {
        auto* field = new wxTextCtrl(parent, ToWindowId(id), wxEmptyString, wxDefaultPosition, EditSize(chars),
                                     wxTE_READONLY | wxTE_RIGHT);
        FitReadOut(*field, id);
        row->Add(field, CellFlags());
        // The field is the row's first item; AddRow relies on this to tie the row's label to it.
        return row;
    }
    auto* edit = new CNumEdit(parent, id, setup->mask, setup->min, setup->max, EditSize(chars));
    edit->SetFormat(setup->format);
    edit->SetWindowStyleFlag(edit->GetWindowStyleFlag() | wxTE_RIGHT);
    FitReadOut(*edit, id);
    row->Add(edit, CellFlags());
    // A spin button is added only when the setup names one.
    if (setup->spinId > 0) {
        auto* spin = new wxSpinButton(parent, ToWindowId(setup->spinId), wxDefaultPosition, wxDefaultSize,
                                      wxSP_VERTICAL | wxSP_ARROW_KEYS);
        // Only the direction of each click counts, never the control's own
        // value, so its range is one nobody clicks to the end of.
        spin->SetRange(-1000000, 1000000);
        spin->SetValue(0);
        spin->Bind(wxEVT_SPIN_UP, [this, id](wxSpinEvent&) { OnSpin(id, NumEditStep::Up); });
        spin->Bind(wxEVT_SPIN_DOWN, [this, id](wxSpinEvent&) { OnSpin(id, NumEditStep::Down); });
        row->Add(spin, CellFlags().Border(wxLEFT, FromDIP(2)));
    }
    return row;
}

wxStaticText* CEntryDialog::ReadOut(wxWindow* parent, int id, int chars)
{
    // Fixed width and no auto-resize keep the column steady as the logic changes the text;
    // FitReadOut may still widen it once.
    auto* text = new wxStaticText(parent, ToWindowId(id), wxEmptyString, wxDefaultPosition, EditSize(chars),
                                  wxST_NO_AUTORESIZE | wxALIGN_RIGHT);
    FitReadOut(*text, id);
    return text;
}

// Only ids with a known widest text are fitted. The text is measured in the control's own font,
// and the control only ever grows, with its minimum size raised too so the sizer keeps the width.
void CEntryDialog::FitReadOut(wxWindow& control, int id)
{
    const auto widest = m_widest.find(id);
    if (widest == m_widest.end())
        return;
    int width = control.GetTextExtent(ToWx(widest->second)).x;
    // An entry keeps room for its cursor beside the text, a pixel or two
    // that the toolkit's reckoning of the entry's size leaves out.
    if (auto* field = dynamic_cast<wxTextCtrl*>(&control))
        width = field->GetSizeFromTextSize(width + FromDIP(2)).x;
    if (width > control.GetSize().x) {
        control.SetMinSize(wxSize(width, control.GetMinSize().y));
        control.SetSize(wxSize(width, control.GetSize().y));
    }
}

wxStaticText* CEntryDialog::Unit(wxWindow* parent, int id, const wxString& text)
{
    // An id of 0 or less gives a wxID_STATIC label with fixed text such as "min", which
    // RememberBuiltState skips; a positive id names a unit label control. The fixed 28-unit width
    // keeps the unit column aligned.
    return new wxStaticText(parent, id > 0 ? ToWindowId(id) : wxID_STATIC, text, wxDefaultPosition,
                            ConvertDialogToPixels(wxSize(28, -1)), wxST_NO_AUTORESIZE);
}

void CEntryDialog::AddRow(wxSizer* grid, wxWindow* parent, const wxString& label, wxSizer* value, wxWindow* unit,
                          wxWindow* extra)
{
    // If the value sizer's first item is a window, the label is tied to that window as its field
    // label; otherwise it is plain text.
    wxWindow* field = value->GetChildren().empty() ? nullptr : value->GetChildren().front()->GetWindow();
    grid->Add(field ? NewFieldLabel(parent, label, *field) : new wxStaticText(parent, wxID_STATIC, label),
              CellFlags());
    grid->Add(value, CellFlags());
    // Every row fills exactly four cells, with spacers for a missing unit or extra, to match the
    // four-column grids it is used with.
    if (unit)
        grid->Add(unit, CellFlags());
    else
        grid->AddSpacer(0);
    if (extra)
        grid->Add(extra, CellFlags());
    else
        grid->AddSpacer(0);
}

wxWindow* CEntryDialog::Workload(wxWindow* parent)
{
    // The workload names come from the logic class, so the choice's indexes are the logic's
    // workload numbers.
    return new wxChoice(parent, ToWindowId(kIdcWorkload), wxDefaultPosition, wxDefaultSize,
                        ToWxArray(CNewDiveLogic::WorkloadNames()));
}

// Uses m_pLogic for the list names and the defaults flag, so it is called from the derived
// constructors after the base has set the logic.
wxStaticBoxSizer* CEntryDialog::BuildGasPanel()
{
    auto* box = new wxStaticBoxSizer(wxVERTICAL, this, "Breathing gas");
    wxWindow* p = box->GetStaticBox();
    const int gap = FromDIP(6);

    // The family buttons are made one after the other: they are one group
    // only as long as nothing comes between them.
    wxRadioButton* families[kGasFamilies];
    for (int family = 0; family < kGasFamilies; ++family)
        families[family] = new wxRadioButton(p, ToWindowId(kIdcGasFamily + family), kFamilyNames[family],
                                             wxDefaultPosition, wxDefaultSize, family == 0 ? wxRB_GROUP : 0);
    wxComboBox* lists[kGasLists];
    for (int list = 0; list < kGasLists; ++list)
        lists[list] = new wxComboBox(p, ToWindowId(kIdcGasList[list]), wxEmptyString, wxDefaultPosition,
                                     EditSize(14), ToWxArray(m_pLogic->GasListNames(list)), wxCB_READONLY);

    // Two family cells per row, each followed by its gas list or a spacer, in the order of the
    // loop below; columns 1 and 3 hold the lists and stretch.
    auto* familyGrid = new wxFlexGridSizer(4, wxSize(gap, gap));
    familyGrid->AddGrowableCol(1);
    familyGrid->AddGrowableCol(3);
    auto addFamily = [&](int family) {
        familyGrid->Add(families[family], CellFlags());
        const int list = GasListOfFamily(family);
        // GasListOfFamily gives -1 for a family without a list.
        if (list >= 0)
            familyGrid->Add(lists[list], CellFlags().Expand());
        else
            familyGrid->AddSpacer(0);
    };
    for (int family : {kGasFamilyAir, kGasFamilyOxygen, kGasFamilyNitrox, kGasFamilyTrimix, kGasFamilyHeliox,
                       kGasFamilyCustom})
        addFamily(family);
    box->Add(familyGrid, wxSizerFlags().Expand().Border(wxALL, gap));

    const bool jFactors = m_pLogic->m_bDefaultsEnabled;
    // Five columns with J-factors, else four. The header, each gas row and the total row all add
    // exactly that many cells.
    auto* grid = new wxFlexGridSizer(jFactors ? 5 : 4, wxSize(gap * 2, FromDIP(2)));
    auto header = [&](const wxString& text) {
        grid->Add(new wxStaticText(p, wxID_STATIC, text), wxSizerFlags().Bottom());
    };
    header("Gas");
    header("Fraction %");
    grid->AddSpacer(0);
    if (jFactors)
        header("J-factor");
    auto* pressureHeader = new wxBoxSizer(wxHORIZONTAL);
    pressureHeader->Add(new wxStaticText(p, wxID_STATIC, "Pressure "), wxSizerFlags().Bottom());
    pressureHeader->Add(Unit(p, kUnitPartialPressure), wxSizerFlags().Bottom());
    grid->Add(pressureHeader, wxSizerFlags().Bottom());

    for (int gas = 0; gas < kMixGases; ++gas) {
        grid->Add(new wxStaticText(p, ToWindowId(kIdcGasLabel[gas]), kGasNames[gas]), CellFlags());
        grid->Add(Value(p, kIdcFraction[gas], 6), CellFlags());
        grid->AddSpacer(0);
        if (jFactors)
            grid->Add(ReadOut(p, kIdcJFactor[gas], 5), CellFlags());
        grid->Add(ReadOut(p, kIdcPartialPressure[gas], 6), CellFlags());
    }
    grid->Add(new wxStaticText(p, wxID_STATIC, "Total"), CellFlags());
    grid->Add(ReadOut(p, kIdcFractionTotal, 7), CellFlags());
    grid->AddSpacer(0);
    if (jFactors)
        grid->AddSpacer(0);
    grid->Add(ReadOut(p, kIdcPartialPressureTotal, 6), CellFlags());
    box->Add(grid, wxSizerFlags().Border(wxALL, gap));

    // The handlers are bound on the dialog by control id, so the controls' command events reach
    // them as they propagate up.
    BindGasEvents();
    return box;
}

void CEntryDialog::BindGasEvents()
{
    for (int family = 0; family < kGasFamilies; ++family)
        Bind(
            wxEVT_RADIOBUTTON,
            [this, family](wxCommandEvent&) { Handle([this, family] { m_pLogic->OnGasFamily(family); }); },
            ToWindowId(kIdcGasFamily + family));
    for (int list = 0; list < kGasLists; ++list) {
        // The logic hears both when a list is about to open and when an entry is chosen.
        Bind(
            wxEVT_COMBOBOX_DROPDOWN,
            [this, list](wxCommandEvent&) { Handle([this, list] { m_pLogic->OnGasListDropDown(list); }); },
            ToWindowId(kIdcGasList[list]));
        Bind(
            wxEVT_COMBOBOX,
            [this, list](wxCommandEvent&) { Handle([this, list] { m_pLogic->OnGasListSelect(list); }); },
            ToWindowId(kIdcGasList[list]));
    }
    for (int gas = 0; gas < kMixGases; ++gas)
        Bind(
            wxEVT_TEXT, [this, gas](wxCommandEvent&) { Handle([this, gas] { m_pLogic->OnFractionChanged(gas); }); },
            ToWindowId(kIdcFraction[gas]));
}

// This must come last in each derived constructor: the built state is recorded only after every
// control exists and the dialog has been fitted.
void CEntryDialog::FinishLayout(wxSizer* body, wxSizer* buttons)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(body, wxSizerFlags(1).Expand().Border(wxALL, FromDIP(10)));
    top->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10)));
    SetSizerAndFit(top);
    RememberBuiltState();
}

void CEntryDialog::OnInitDialog()
{
    // The logic fills the controls first, then their enabled and shown states are applied.
    m_pLogic->OnInitDialog();
    ApplyControlStates();
    CentreOnParent();
    // The toolkit keeps the focus of a hidden window: a reused dialog starts
    // where a new one does, on its default button. A dialog answered by a
    // script is never shown and takes no focus.
    if (!IsShown())
        return;
    // The first showing keeps the toolkit's own starting focus; only later showings move it back
    // to the default button.
    if (m_bShownBefore)
        if (wxWindow* start = GetDefaultItem())
            start->SetFocus();
    m_bShownBefore = true;
}

void CEntryDialog::Handle(const std::function<void()>& handler)
{
    // Events raised while the built state is put back, or when no logic is attached, are dropped.
    if (m_bRestoring || !m_pLogic)
        return;
    handler();
    // Control states are reapplied after every handler, so enabling and showing follow whatever
    // the logic changed.
    ApplyControlStates();
}

void CEntryDialog::ApplyControlStates()
{
    // The dialog grows and shrinks with the controls it shows.
    if (SetControlStates(*this, m_pLogic->GetControlStates()))
        Fit();
}

void CEntryDialog::OnSpin(int id, NumEditStep step)
{
    auto* edit = dynamic_cast<CNumEdit*>(FindWindow(ToWindowId(id)));
    if (!edit)
        return;
    // The edit applies the step itself; the logic then hears of the change through AfterStep,
    // which the derived dialogs extend for their own fields.
    edit->Step(step);
    Handle([this, id] { AfterStep(id); });
}

void CEntryDialog::AfterStep(int id)
{
    // In the base dialog only gas fraction fields need the logic told of a step.
    const int gas = FractionGas(id);
    if (gas >= 0)
        m_pLogic->OnFractionChanged(gas);
}

bool CEntryDialog::TransferDataFromWindow()
{
    // Both the validators and the logic's OnOK must pass. A false result keeps the dialog open,
    // and RunNewStop reads m_bAccepted through IsAccepted.
    m_bAccepted = wxDialog::TransferDataFromWindow() && m_pLogic->OnOK();
    // OnOK may change which controls are enabled or shown, so their states are reapplied whether
    // it passed or not.
    ApplyControlStates();
    return m_bAccepted;
}

// ---- New Dive Profile ----

CNewDiveDlg::CNewDiveDlg(wxWindow* parent, CNewDiveLogic& logic)
    : CEntryDialog(parent, logic, "New Dive Profile", kName)
{
    const int gap = FromDIP(6);
    auto* surface = new wxStaticBoxSizer(wxVERTICAL, this, "Surface conditions");
    wxWindow* p = surface->GetStaticBox();
    auto* grid = new wxFlexGridSizer(4, wxSize(gap, gap));
    AddRow(grid, p, "Surface &altitude:", Value(p, kIdcAltitude), Unit(p, kUnitAltitude));
    AddRow(grid, p, "Initial descent &rate:", Value(p, kIdcRate), Unit(p, kUnitRate));
    AddRow(grid, p, "Water &temperature:", Value(p, kIdcTemperature), Unit(p, kUnitTemperature));
    // The choice goes in a sizer so AddRow finds it as the row's first window and ties the label
    // to it.
    auto* workload = new wxBoxSizer(wxHORIZONTAL);
    workload->Add(Workload(p));
    AddRow(grid, p, "&Workload:", workload, nullptr);
    surface->Add(grid, wxSizerFlags().Border(wxALL, gap));

    auto* penetration = new wxBoxSizer(wxHORIZONTAL);
    penetration->Add(new wxStaticText(p, wxID_STATIC, "Cave or wreck penetration:"), CellFlags());
    penetration->Add(new wxRadioButton(p, ToWindowId(kIdcAskAscentNo), "No", wxDefaultPosition, wxDefaultSize,
                                       wxRB_GROUP),
                     CellFlags().Border(wxLEFT, gap * 2));
    penetration->Add(new wxRadioButton(p, ToWindowId(kIdcAskAscentYes), "Yes"), CellFlags().Border(wxLEFT, gap * 2));
    surface->Add(penetration, wxSizerFlags().Border(wxALL, gap));

    auto* water = new wxBoxSizer(wxHORIZONTAL);
    water->Add(new wxRadioButton(p, ToWindowId(kIdcSeaWater), "Sea Water", wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP),
               CellFlags());
    water->Add(new wxRadioButton(p, ToWindowId(kIdcFreshWater), "Fresh Water"), CellFlags().Border(wxLEFT, gap * 2));
    surface->Add(water, wxSizerFlags().Border(wxALL, gap));
    // The logic is told 0 for sea water and 1 for fresh water.
    Bind(
        wxEVT_RADIOBUTTON, [this, &logic](wxCommandEvent&) { Handle([&logic] { logic.OnWaterType(0); }); },
        ToWindowId(kIdcSeaWater));
    Bind(
        wxEVT_RADIOBUTTON, [this, &logic](wxCommandEvent&) { Handle([&logic] { logic.OnWaterType(1); }); },
        ToWindowId(kIdcFreshWater));

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(surface, wxSizerFlags().Expand().Border(wxRIGHT, FromDIP(10)));
    body->Add(BuildGasPanel(), wxSizerFlags(1).Expand());
    FinishLayout(body, CreateStdDialogButtonSizer(wxOK | wxCANCEL));
}

// ---- New Stop Data ----

CNewStopDlg::CNewStopDlg(wxWindow* parent, CNewStopLogic& logic)
    : CEntryDialog(parent, logic, "New Stop Data", kName), m_pStop(&logic)
{
    // m_pStop is kept beside m_pLogic for the stop-only calls; Attach updates both.
    const int gap = FromDIP(6);
    auto* waypoint = new wxStaticBoxSizer(wxVERTICAL, this, "Waypoint");
    wxWindow* p = waypoint->GetStaticBox();
    auto* grid = new wxFlexGridSizer(4, wxSize(gap, gap));
    // The J-factor read-outs fill the rows' extra column only when defaults are enabled, the same
    // flag Fits compares.
    const bool jFactors = logic.m_bDefaultsEnabled;
    AddRow(grid, p, "&Depth:", Value(p, kIdcDepth), Unit(p, kUnitDepth),
           jFactors ? ReadOut(p, kIdcDepthJFactor, 5) : nullptr);
    AddRow(grid, p, "Time at de&pth:", Value(p, kIdcTimeAtDepth), Unit(p, 0, "min"),
           jFactors ? ReadOut(p, kIdcTimeJFactor, 5) : nullptr);
    AddRow(grid, p, "&Rate:", Value(p, kIdcRate), Unit(p, kUnitRate));
    AddRow(grid, p, "Water &temperature:", Value(p, kIdcTemperature), Unit(p, kUnitTemperature));
    auto* workload = new wxBoxSizer(wxHORIZONTAL);
    workload->Add(Workload(p));
    AddRow(grid, p, "&Workload:", workload, nullptr);
    auto* end = new wxBoxSizer(wxHORIZONTAL);
    end->Add(ReadOut(p, kIdcEnd, 7));
    AddRow(grid, p, "END:", end, Unit(p, kUnitEnd));
    waypoint->Add(grid, wxSizerFlags().Border(wxALL, gap));

    // These labels have their own ids, unlike the plain headings, so they are recorded with the
    // built state and can be found by id.
    waypoint->Add(new wxStaticText(p, ToWindowId(kIdcAskAscentTitle), "Cave / Wreck divers"),
                  wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap));
    waypoint->Add(new wxStaticText(p, ToWindowId(kIdcAskAscentQuestion),
                                   "Can you ascend to the surface from this point?"),
                  wxSizerFlags().Border(wxLEFT | wxRIGHT, gap));
    auto* ascend = new wxBoxSizer(wxHORIZONTAL);
    ascend->Add(new wxRadioButton(p, ToWindowId(kIdcAskAscentNo), "No", wxDefaultPosition, wxDefaultSize,
                                  wxRB_GROUP),
                CellFlags());
    ascend->Add(new wxRadioButton(p, ToWindowId(kIdcAskAscentYes), "Yes"), CellFlags().Border(wxLEFT, gap * 2));
    waypoint->Add(ascend, wxSizerFlags().Border(wxALL, gap));

    // The Best Gas row goes at the foot of the shared gas panel; its controls are children of that
    // panel's static box.
    wxStaticBoxSizer* gas = BuildGasPanel();
    wxWindow* g = gas->GetStaticBox();
    auto* best = new wxBoxSizer(wxHORIZONTAL);
    best->Add(new wxButton(g, ToWindowId(kIdcBestGas), "&Best Gas"), CellFlags());
    // The three suggestion read-outs pair in order with kIdcSuggestion.
    const char* const suggested[3] = {"O2", "N2", "He"};
    for (int i = 0; i < 3; ++i) {
        best->Add(new wxStaticText(g, wxID_STATIC, suggested[i]), CellFlags().Border(wxLEFT, gap * 2));
        best->Add(ReadOut(g, kIdcSuggestion[i], 5), CellFlags().Border(wxLEFT, gap));
    }
    best->Add(new wxButton(g, ToWindowId(kIdcTransfer), "Trans&fer >>"), CellFlags().Border(wxLEFT, gap * 2));
    gas->Add(best, wxSizerFlags().Border(wxALL, gap));

    Bind(
        wxEVT_TEXT, [this](wxCommandEvent&) { Handle([this] { m_pStop->OnDepthChanged(); }); }, ToWindowId(kIdcDepth));
    Bind(
        wxEVT_TEXT, [this](wxCommandEvent&) { Handle([this] { m_pStop->OnTimeChanged(); }); },
        ToWindowId(kIdcTimeAtDepth));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Handle([this] { m_pStop->OnBestGas(); }); }, ToWindowId(kIdcBestGas));
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { Handle([this] { m_pStop->OnTransfer(); }); },
        ToWindowId(kIdcTransfer));

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(waypoint, wxSizerFlags().Expand().Border(wxRIGHT, FromDIP(10)));
    body->Add(gas, wxSizerFlags(1).Expand());
    FinishLayout(body, CreateStdDialogButtonSizer(wxOK | wxCANCEL));
}

// The base attaches the logic first; the stop pointer must then follow it, or the stop handlers
// would call the old logic.
void CNewStopDlg::Attach(CNewStopLogic& logic)
{
    CEntryDialog::Attach(logic);
    m_pStop = &logic;
}

void CNewStopDlg::AfterStep(int id)
{
    // Depth and time steps go to the stop logic; any other step goes to the base, which handles
    // gas fractions.
    if (id == kIdcDepth)
        m_pStop->OnDepthChanged();
    else if (id == kIdcTimeAtDepth)
        m_pStop->OnTimeChanged();
    else
        CEntryDialog::AfterStep(id);
}


// ---- Modify Waypoint ----

CModifyWaypointDlg::CModifyWaypointDlg(wxWindow* parent, CModifyWaypointLogic& logic)
    : CEntryDialog(parent, logic, "Modify Waypoint", kName), m_pWaypoint(&logic)
{
    // Set before any Value call, so every numeric field but the gas fractions is built as
    // read-only text.
    m_bReadOnlyFields = true;
    const int gap = FromDIP(6);
    const bool jFactors = logic.m_bDefaultsEnabled;

    auto* waypoint = new wxStaticBoxSizer(wxVERTICAL, this, "Waypoint");
    wxWindow* p = waypoint->GetStaticBox();
    auto* grid = new wxFlexGridSizer(4, wxSize(gap, gap));
    AddRow(grid, p, "Depth:", Value(p, kIdcDepth), Unit(p, kUnitDepth),
           jFactors ? ReadOut(p, kIdcDepthJFactor, 5) : nullptr);
    AddRow(grid, p, "Time at depth:", Value(p, kIdcTimeAtDepth), Unit(p, 0, "min"),
           jFactors ? ReadOut(p, kIdcTimeJFactor, 5) : nullptr);
    AddRow(grid, p, "Time of descent/ascent:", Value(p, kIdcTravelTime), Unit(p, 0, "min"));
    AddRow(grid, p, "Total time:", Value(p, kIdcTotalTime), Unit(p, 0, "min"));
    AddRow(grid, p, "Rate:", Value(p, kIdcRate), Unit(p, kUnitRate));
    auto* workload = new wxBoxSizer(wxHORIZONTAL);
    workload->Add(Workload(p));
    AddRow(grid, p, "Workload:", workload, nullptr);
    AddRow(grid, p, "END:", Value(p, kIdcEnd), Unit(p, kUnitEnd));
    AddRow(grid, p, "EAD:", Value(p, kIdcEad), Unit(p, kUnitEad));
    waypoint->Add(grid, wxSizerFlags().Border(wxALL, gap));

    auto* exposure = new wxStaticBoxSizer(wxVERTICAL, this, "Oxygen exposure");
    wxWindow* o = exposure->GetStaticBox();
    // Four columns: a label, arrival, departure and a unit or spacer; the first row is the column
    // headings.
    auto* oxygen = new wxFlexGridSizer(4, wxSize(gap, gap));
    oxygen->AddSpacer(0);
    oxygen->Add(new wxStaticText(o, wxID_STATIC, "Arrival"));
    oxygen->Add(new wxStaticText(o, wxID_STATIC, "Departure"));
    oxygen->AddSpacer(0);
    oxygen->Add(new wxStaticText(o, wxID_STATIC, "PO2:"), CellFlags());
    oxygen->Add(Value(o, kIdcPO2Arrival, 6), CellFlags());
    oxygen->Add(Value(o, kIdcPO2Departure, 6), CellFlags());
    oxygen->Add(Unit(o, kUnitPO2), CellFlags());
    oxygen->Add(new wxStaticText(o, wxID_STATIC, "OTU:"), CellFlags());
    oxygen->Add(Value(o, kIdcOtuArrival, 6), CellFlags());
    oxygen->Add(Value(o, kIdcOtuDeparture, 6), CellFlags());
    oxygen->AddSpacer(0);
    oxygen->Add(new wxStaticText(o, wxID_STATIC, "CNS clock:"), CellFlags());
    oxygen->Add(Value(o, kIdcCns, 6), CellFlags());
    oxygen->Add(new wxStaticText(o, wxID_STATIC, "%"), CellFlags());
    oxygen->AddSpacer(0);
    oxygen->Add(new wxStaticText(o, wxID_STATIC, "Thermal efficiency:"), CellFlags());
    oxygen->Add(Value(o, kIdcThermalEfficiency, 6), CellFlags());
    oxygen->Add(new wxStaticText(o, wxID_STATIC, "%"), CellFlags());
    oxygen->AddSpacer(0);
    exposure->Add(oxygen, wxSizerFlags().Border(wxALL, gap));

    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(waypoint, wxSizerFlags().Expand());
    left->Add(exposure, wxSizerFlags().Expand().Border(wxTOP, gap));

    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(left, wxSizerFlags().Expand().Border(wxRIGHT, FromDIP(10)));
    body->Add(BuildGasPanel(), wxSizerFlags(1).Expand());

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* modify = new wxButton(this, kIdcModify, "&Modify");
    modify->SetDefault();
    // With the affirmative id set to Modify, pressing it validates and transfers as OK would
    // before the dialog ends.
    SetAffirmativeId(kIdcModify);
    buttons->Add(modify);
    struct Command {
        int id;
        const char* label;
    };
    // Each of these ends the dialog at once with its own id, without validation or transfer; the
    // caller decides what the id means.
    static constexpr Command kCommands[] = {
        {kIdcDelete, "&Delete"}, {kIdcBefore, "&Before"}, {kIdcAfter, "&After"},
        {kIdcPrevious, "&Previous"}, {kIdcNext, "&Next"},
    };
    for (const auto& [id, label] : kCommands) {
        buttons->Add(new wxButton(this, ToWindowId(id), label), wxSizerFlags().Border(wxLEFT, gap));
        Bind(
            wxEVT_BUTTON, [this, id](wxCommandEvent&) { EndModal(id); }, ToWindowId(id));
    }
    buttons->AddStretchSpacer();
    buttons->Add(NewCancelButton(*this), wxSizerFlags().Border(wxLEFT, gap));
    FinishLayout(body, buttons);
}

void CModifyWaypointDlg::OnInitDialog()
{
    CEntryDialog::OnInitDialog();
    // The base has just focused the default button, so for a read-only waypoint the focus moves to
    // Cancel afterwards.
    if (m_pWaypoint->m_bReadOnly)
        if (wxWindow* cancel = FindWindow(wxID_CANCEL))
            cancel->SetFocus();
}

void CModifyWaypointDlg::Attach(CModifyWaypointLogic& logic)
{
    CEntryDialog::Attach(logic);
    // Kept in step with the base's logic pointer, as in CNewStopDlg::Attach.
    m_pWaypoint = &logic;
}

// ---- the kept dialogs ----

namespace {

// The kept dialog when it fits the run's parent and rules, re-attached to
// them; else a new one in its place.
template <class Dialog, class Logic>
Dialog& Reuse(wxWeakRef<Dialog>& kept, wxWindow* parent, Logic& logic)
{
    // A dialog made for another parent, or with another layout, is destroyed. The weak reference
    // is cleared by hand because Destroy can leave deletion for later, and a new dialog must be
    // made now.
    if (kept && (kept->GetParent() != parent || !kept->Fits(logic))) {
        kept->Destroy();
        kept = nullptr;
    }
    if (kept)
        kept->Attach(logic);
    else
        kept = new Dialog(parent, logic);
    return *kept;
}

// The rules of a run end with it.
template <class Dialog>
class CAttachedRun {
public:
    // A weak reference, so if the dialog is destroyed during the run, the destructor skips
    // detaching.
    explicit CAttachedRun(Dialog& dlg) : m_dlg(&dlg) {}
    CAttachedRun(const CAttachedRun&) = delete;
    CAttachedRun& operator=(const CAttachedRun&) = delete;
    ~CAttachedRun()
    {
        if (m_dlg)
            m_dlg->Detach();
    }

private:
    wxWeakRef<Dialog> m_dlg;
};

}  // namespace

int CEntryDialogCache::RunModifyWaypoint(wxWindow* parent, CModifyWaypointLogic& logic)
{
    CModifyWaypointDlg& dlg = Reuse(m_pModifyWaypoint, parent, logic);
    const CAttachedRun<CModifyWaypointDlg> run(dlg);
    const int id = RunModalDialog(dlg);
    // Cancel maps to kIdcCancel and OK to kIdcModify; the other command ids (Delete, Before,
    // After, Previous, Next) pass through as they are.
    if (id == wxID_CANCEL)
        return kIdcCancel;
    if (id == wxID_OK)
        return kIdcModify;
    return id;
}

bool CEntryDialogCache::RunNewStop(wxWindow* parent, CNewStopLogic& logic)
{
    CNewStopDlg& dlg = Reuse(m_pNewStop, parent, logic);
    const CAttachedRun<CNewStopDlg> run(dlg);
    // True only when the dialog ended with OK and the logic accepted the entries.
    return RunModalDialog(dlg) == wxID_OK && dlg.IsAccepted();
}

void CEntryDialogCache::Destroy()
{
    if (m_pModifyWaypoint)
        m_pModifyWaypoint->Destroy();
    if (m_pNewStop)
        m_pNewStop->Destroy();
    // Both references are cleared at once, so the next run builds new dialogs even if deletion is
    // deferred.
    m_pModifyWaypoint = nullptr;
    m_pNewStop = nullptr;
}
