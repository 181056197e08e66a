#pragma once
// The Reserve Gas Rule dialog, asked before a profile table, worksheet or
// bail-out table is made: which reserve the gas requirements keep. Its rules
// (settings/reserve_gas_rule.h) keep the choice in the user profile.

#include "settings/ui/settings_dlg.h"

#include <memory>

class CReserveGasRuleLogic;

// Dialog 145. After OK, m_nRule holds the rule chosen, 0 (A) to 6 (G).
class CReserveGasRuleDlg : public CSettingsDlg {
public:
    static constexpr const char* kName = "ReserveGasRule";

    explicit CReserveGasRuleDlg(wxWindow* parent);
    // On rules made elsewhere.
    CReserveGasRuleDlg(wxWindow* parent, CReserveGasRuleLogic& logic);
    ~CReserveGasRuleDlg() override;

protected:
    void InitLogic() override;
    bool AcceptLogic() override;

private:
    void Build();

    std::unique_ptr<CReserveGasRuleLogic> m_owned;
    CReserveGasRuleLogic& m_logic;

public:
    int& m_nRule;
};
