#pragma once
// The dialogs that tune the compartment model: the J-factors by which the
// plan is scaled, and one gas at a time of the half-times or the a and b
// values of the 32 compartments. Each window shows rules made by its caller
// (settings/jfactor_logic.h, settings/compartment_logic.h).

#include "settings/ui/settings_dlg.h"

class CABValuesLogic;
class CGasColumnLogic;
class CHalfTimeLogic;
class CJFactorLogic;

// Dialog 110: seven lists of percentages.
class CJFactorDlg : public CSettingsDlg {
public:
    static constexpr const char* kName = "JFactor";

    CJFactorDlg(wxWindow* parent, CJFactorLogic& logic);

protected:
    void InitLogic() override;
    bool AcceptLogic() override;

private:
    CJFactorLogic& m_logic;
};

// What the half-time and a/b dialogs share: the gas radios above two
// columns of 32 edits.
class CGasColumnDlg : public CSettingsDlg {
protected:
    // `firstIds`: the edit of compartment 1 of the left and the right column;
    // `titles`: their headings; `chars`: the edits' width.
    CGasColumnDlg(wxWindow* parent, CGasColumnLogic& logic, const wxString& caption, const wxString& name,
                  const int (&firstIds)[2], const wxString (&titles)[2], int chars);

    void InitLogic() override;
    bool AcceptLogic() override;
    std::vector<CControlState> ControlStates() const override;

private:
    CGasColumnLogic& m_logic;
};

// Dialog 122: on-gassing and off-gassing half-times in minutes.
class CHalfTimeDlg : public CGasColumnDlg {
public:
    static constexpr const char* kName = "HalfTime";

    CHalfTimeDlg(wxWindow* parent, CHalfTimeLogic& logic);
};

// Dialog 123: the a and b values.
class CABValuesDlg : public CGasColumnDlg {
public:
    static constexpr const char* kName = "ABValues";

    CABValuesDlg(wxWindow* parent, CABValuesLogic& logic);
};
