/*
 * Shows the reserve-gas rules as one radio group, with each button placed beside its explanation.
 * One constructor owns a fresh logic through m_owned; the other uses the caller's logic. Both bind
 * m_nRule to that logic's m_nRule and share Build. InitLogic and AcceptLogic forward to
 * OnInitDialog and OnOK.
 */
#include "settings/ui/reserve_gas_rule_dlg.h"

#include "dialogs/control_ids.h"
#include "settings/reserve_gas_rule.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

// m_logic refers to the logic held by m_owned, which lives as long as the dialog.
CReserveGasRuleDlg::CReserveGasRuleDlg(wxWindow* parent)
    : CSettingsDlg(0, parent, kReserveGasRuleCaption, kName),
      m_owned(std::make_unique<CReserveGasRuleLogic>()),
      m_logic(*m_owned),
      m_nRule(m_logic.m_nRule)
{
    Build();
}

// The caller's logic must outlive the dialog.
CReserveGasRuleDlg::CReserveGasRuleDlg(wxWindow* parent, CReserveGasRuleLogic& logic)
    : CSettingsDlg(0, parent, kReserveGasRuleCaption, kName), m_logic(logic), m_nRule(m_logic.m_nRule)
{
    Build();
}

// Defined here, where CReserveGasRuleLogic is a complete type, so that the unique_ptr m_owned can
// delete it.
CReserveGasRuleDlg::~CReserveGasRuleDlg() = default;

void CReserveGasRuleDlg::Build()
{
    const int gap = Gap();
    auto* heading = new wxStaticText(this, wxID_STATIC, kReserveRuleHeading);
    heading->Wrap(ConvertDialogToPixels(wxSize(260, -1)).x);

    auto* rules = new wxStaticBoxSizer(wxVERTICAL, this, kReserveRuleGroupTitle);
    wxWindow* box = rules->GetStaticBox();
    // The buttons of one group follow each other; the explanations come
    // after them and are placed beside them.
    wxRadioButton* buttons[kReserveGasRules];
    for (int rule = 0; rule < kReserveGasRules; ++rule)
        buttons[rule] = new wxRadioButton(box, ToWindowId(kIdcReserveRule + rule), kReserveRuleButton[rule],
                                          wxDefaultPosition, wxDefaultSize, rule == 0 ? wxRB_GROUP : 0);
    // Two columns: each rule's button, then its explanation, giving kReserveGasRules rows.
    auto* grid = new wxFlexGridSizer(2, wxSize(gap * 2, gap));
    for (int rule = 0; rule < kReserveGasRules; ++rule) {
        grid->Add(buttons[rule], wxSizerFlags().CentreVertical());
        grid->Add(NewLabel(box, kReserveRuleExplanation[rule]), wxSizerFlags().CentreVertical());
    }
    rules->Add(grid, wxSizerFlags().Border(wxALL, gap));
    // Called after the buttons exist, so the logic can reach them by id.
    Attach(m_logic);

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(heading, wxSizerFlags().Border(wxBOTTOM, gap * 2));
    body->Add(rules, wxSizerFlags().Expand());
    FinishLayout(body, NewButtonRow([this] { m_logic.OnResetDefaults(); }));
}

void CReserveGasRuleDlg::InitLogic() { m_logic.OnInitDialog(); }

bool CReserveGasRuleDlg::AcceptLogic() { return m_logic.OnOK(); }
