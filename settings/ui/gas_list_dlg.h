#pragma once
// The four gas-list dialogs of Defaults > Gas Mixes: one row per mix with
// its name and its gases as whole percentages, and the row's total where
// the list has one. Their rules are settings/gas_list_logic.h.

#include "settings/ui/settings_dlg.h"

class CCustomGasLogic;
class CGasListLogic;
class CHelioxLogic;
class CNitroxLogic;
class CTrimixLogic;

class CGasListDlg : public CSettingsDlg {
protected:
    // `gases`: the heading of each percentage column, in the rules' order.
    CGasListDlg(wxWindow* parent, CGasListLogic& logic, const wxString& caption, const wxString& name,
                const std::vector<wxString>& gases);

    void InitLogic() override;
    bool AcceptLogic() override;

private:
    CGasListLogic& m_logic;
};

// Dialog 104.
class CCustomGasDlg : public CGasListDlg {
public:
    static constexpr const char* kName = "CustomGas";
    CCustomGasDlg(wxWindow* parent, CCustomGasLogic& logic);
};

// Dialog 105.
class CNitroxDlg : public CGasListDlg {
public:
    static constexpr const char* kName = "Nitrox";
    CNitroxDlg(wxWindow* parent, CNitroxLogic& logic);
};

// Dialog 106.
class CTrimixDlg : public CGasListDlg {
public:
    static constexpr const char* kName = "Trimix";
    CTrimixDlg(wxWindow* parent, CTrimixLogic& logic);
};

// Dialog 107.
class CHelioxDlg : public CGasListDlg {
public:
    static constexpr const char* kName = "Heliox";
    CHelioxDlg(wxWindow* parent, CHelioxLogic& logic);
};
