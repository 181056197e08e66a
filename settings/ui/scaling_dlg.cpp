/*
 * Builds the windows of two settings dialogs, Scaling and Contingency, out of sizers, and forwards
 * their opening, their OK and their control-state queries to a logic object. Every control event
 * goes through Handle, so the logic's handler runs first and the control states it reports are
 * applied after it. The Scaling dialog always works on logic its caller keeps alive. The
 * Contingency dialog either owns logic it makes from a unit flag or uses logic passed in; in both
 * cases m_Record and m_WaypointList are references into that logic. The waypoint list is filled at
 * InitLogic, after the caller has supplied the waypoints, and the dialog is refitted to it.
 */
#include "settings/ui/scaling_dlg.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/dialog_helpers.h"
#include "dialogs/ui/field_label.h"
#include "dialogs/ui/num_edit.h"
#include "dialogs/ui/wx_controls.h"
#include "settings/contingency_logic.h"
#include "settings/scaling_logic.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Unit labels beside the two lengths; each id stands once in the dialog.
constexpr int kUnitDepthPerTick = 6300;
constexpr int kUnitCalcInterval = 6302;

}  // namespace

// ---- scaling ----

CScalingDlg::CScalingDlg(wxWindow* parent, CScalingLogic& logic)
    : CSettingsDlg(logic.GetUnits(), parent, kScalingCaption, kName), m_logic(logic)
{
    // Gap() is FromDIP(6), so the spacing grows with the display's DPI.
    const int gap = Gap();
    auto* graph = new wxStaticBoxSizer(wxVERTICAL, this, "Profile graph");
    wxWindow* g = graph->GetStaticBox();
    // Controls inside a wxStaticBoxSizer are made children of its static box rather than of the
    // dialog, as wx expects.
    auto* autoScale = new wxCheckBox(g, ToWindowId(kIdcAutoScale), "&Automatic scaling");
    // Three columns (label, edit, unit), filled left to right, so each row must add exactly three
    // cells or every later row shifts.
    auto* grid = new wxFlexGridSizer(3, wxSize(gap, gap));
    grid->Add(NewLabel(g, "Place tick mark every:"), CellFlags());
    // The width is EditSize(7): 4 * 7 + 8 = 36 dialog units, converted to pixels.
    grid->Add(NewEdit(g, kIdcMinutesPerTick, 7), CellFlags());
    grid->Add(NewLabel(g, "minutes"), CellFlags());
    grid->Add(NewLabel(g, "Place tick mark every:"), CellFlags());
    grid->Add(NewEdit(g, kIdcDepthPerTick, 7), CellFlags());
    // NewUnit gives this label the window id and a fixed width of 32 dialog units with no
    // auto-resize, so its text can change without moving the grid.
    grid->Add(NewUnit(g, kUnitDepthPerTick), CellFlags());
    grid->Add(NewLabel(g, "Ascent/Descent calculation interval:"), CellFlags());
    grid->Add(NewEdit(g, kIdcCalcInterval, 7), CellFlags());
    grid->Add(NewUnit(g, kUnitCalcInterval), CellFlags());
    graph->Add(autoScale, wxSizerFlags().Border(wxALL, gap));
    graph->Add(grid, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));

    auto* tissues = new wxStaticBoxSizer(wxVERTICAL, this, "Tissue display");
    wxWindow* t = tissues->GetStaticBox();
    auto* scale = new wxBoxSizer(wxHORIZONTAL);
    scale->Add(NewLabel(t, "Scale:"), CellFlags());
    scale->Add(NewEdit(t, kIdcTissueScale, 7), CellFlags().Border(wxLEFT, gap));
    tissues->Add(scale, wxSizerFlags().Border(wxALL, gap));
    tissues->Add(new wxCheckBox(t, ToWindowId(kIdcRealTime), "&Update in real-time"),
                 wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));
    // Attach comes after every field above is created, as Attach requires, because it hands the
    // logic the dialog's control collection.
    Attach(logic);

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(graph, wxSizerFlags().Expand());
    body->Add(tissues, wxSizerFlags().Expand().Border(wxTOP, gap));
    // Passing a reset handler adds "Reset Defaults"; its click also goes through Handle, so the
    // control states are refreshed after defaults are restored.
    FinishLayout(body, NewButtonRow([this] { m_logic.OnResetDefaults(); }));

    // Toggling automatic scaling runs the rule's OnAutoScale and then reapplies whatever control
    // states the rules now report.
    autoScale->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { Handle([this] { m_logic.OnAutoScale(); }); });
}

void CScalingDlg::InitLogic() { m_logic.OnInitDialog(); }

bool CScalingDlg::AcceptLogic() { return m_logic.OnOK(); }

std::vector<CControlState> CScalingDlg::ControlStates() const { return m_logic.GetControlStates(); }

// ---- contingency ----

CContingencyDlg::CContingencyDlg(int units, wxWindow* parent)
    : CSettingsDlg(units, parent, kContingencyCaption, kName),
      m_owned(std::make_unique<CContingencyLogic>(units)),
      m_logic(*m_owned),
      m_Record(m_logic.m_Record),
      m_WaypointList(m_logic.m_WaypointList)
{
    // m_logic refers to *m_owned here only because the header declares m_owned before m_logic and
    // members are initialised in declaration order; swapping them would bind m_logic through a
    // still-empty pointer.
    Build();
}

// m_owned stays empty, so the caller's logic must outlive the dialog.
CContingencyDlg::CContingencyDlg(wxWindow* parent, CContingencyLogic& logic)
    : CSettingsDlg(logic.GetUnits(), parent, kContingencyCaption, kName),
      m_logic(logic),
      m_Record(m_logic.m_Record),
      m_WaypointList(m_logic.m_WaypointList)
{
    Build();
}

// The destructor is defined here, where CContingencyLogic is a complete type, so the unique_ptr
// declared in the header can delete it.
CContingencyDlg::~CContingencyDlg() = default;

void CContingencyDlg::Build()
{
    const int gap = Gap();
    auto* waypoint = new wxBoxSizer(wxHORIZONTAL);
    // The waypoint choice starts empty; InitLogic fills it once the caller has set m_WaypointList.
    auto* start = new wxChoice(this, ToWindowId(kIdcWaypoint), wxDefaultPosition, EditSize(22));
    waypoint->Add(NewFieldLabel(this, "Start from &waypoint:", *start), CellFlags());
    waypoint->Add(start, CellFlags().Border(wxLEFT, gap));

    auto* modes = new wxStaticBoxSizer(wxVERTICAL, this, "Bail-Out tables");
    wxWindow* m = modes->GetStaticBox();
    // Mode radio ids run from kIdcContingencyMode upward, one per mode, and wxRB_GROUP on the
    // first button starts the group the others join.
    for (int mode = 0; mode < kContingencyModes; ++mode) {
        auto* radio = new wxRadioButton(m, ToWindowId(kIdcContingencyMode + mode), kContingencyModeText[mode],
                                        wxDefaultPosition, wxDefaultSize, mode == 0 ? wxRB_GROUP : 0);
        modes->Add(radio, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxTOP, gap));
        radio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Handle([this] { m_logic.OnModeChanged(); }); });
    }
    // A mode from a damaged file checks no button.
    AddNoChoiceRadio(m);
    modes->AddSpacer(gap);

    auto* steps = new wxStaticBoxSizer(wxVERTICAL, this, "Increments");
    wxWindow* s = steps->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, wxSize(gap, gap));
    // Time choices come from a static list, while depth choices are asked of this logic instance.
    auto* time = new wxChoice(s, ToWindowId(kIdcTimeIncrement), wxDefaultPosition, EditSize(14),
                              ToWxArray(CContingencyLogic::TimeChoices()));
    auto* depth = new wxChoice(s, ToWindowId(kIdcDepthIncrement), wxDefaultPosition, EditSize(14),
                               ToWxArray(m_logic.DepthChoices()));
    grid->Add(NewFieldLabel(s, "&Time:", *time), CellFlags());
    grid->Add(time, CellFlags());
    grid->Add(NewFieldLabel(s, "&Depth:", *depth), CellFlags());
    grid->Add(depth, CellFlags());
    grid->Add(NewLabel(s, "&Iterations:"), CellFlags());
    // The iterations edit takes its id, input mask and bounds from the first entry of the logic's
    // number-edit setups.
    const CNumEditSetup setup = m_logic.GetNumEdits().front();
    auto* iterations = new CNumEdit(s, setup.id, setup.mask, setup.min, setup.max, EditSize(5));
    // The style is changed after construction to right-align the number.
    iterations->SetWindowStyleFlag(iterations->GetWindowStyleFlag() | wxTE_RIGHT);
    grid->Add(iterations, CellFlags());
    steps->Add(grid, wxSizerFlags().Border(wxALL, gap));
    steps->Add(new wxCheckBox(s, ToWindowId(kIdcPlusMinus), kPlusMinusText),
               wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, gap));
    // Changing either increment runs the same rule.
    for (auto* list : {time, depth})
        list->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { Handle([this] { m_logic.OnIncrementChanged(); }); });
    Attach(m_logic);

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(waypoint, wxSizerFlags().Border(wxBOTTOM, gap));
    body->Add(modes, wxSizerFlags().Expand());
    body->Add(steps, wxSizerFlags().Expand().Border(wxTOP, gap));
    body->Add(new wxCheckBox(this, ToWindowId(kIdcShortTable), kShortTableText), wxSizerFlags().Border(wxTOP, gap));
    FinishLayout(body, NewButtonRow([this] { m_logic.OnResetDefaults(); }));
}

std::optional<int> CContingencyDlg::GetChosenWaypoint() const { return m_logic.GetChosenWaypoint(); }

// The caller fills the waypoints after building the dialog.
void CContingencyDlg::InitLogic()
{
    // Set replaces the list's items; InvalidateBestSize drops the cached size so that Fit measures
    // the new widest entry and resizes the dialog to it.
    if (auto* list = dynamic_cast<wxChoice*>(FindWindow(ToWindowId(kIdcWaypoint)))) {
        list->Set(ToWxArray(m_logic.WaypointChoices()));
        list->InvalidateBestSize();
        if (GetSizer())
            GetSizer()->Fit(this);
    }
    // The rules start only after the list is filled, so they can select a waypoint in it.
    m_logic.OnInitDialog();
}

bool CContingencyDlg::AcceptLogic() { return m_logic.OnOK(); }

std::vector<CControlState> CContingencyDlg::ControlStates() const { return m_logic.GetControlStates(); }
