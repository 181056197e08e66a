#pragma once
// The algorithm choice dialog and the two dialogs of the bubble model: its
// parameters and its warnings. Each window shows rules made by its caller
// (settings/algorithm_logic.h, settings/rgbm_logic.h).

#include "settings/ui/settings_dlg.h"

class CAlgorithmLogic;
class CRgbmLogic;
class CRgbmWarningLogic;

// Dialog 182: the four algorithms in a list, the chosen one's description.
class CAlgorithmDlg : public CSettingsDlg {
public:
    static constexpr const char* kName = "Algorithm";

    CAlgorithmDlg(wxWindow* parent, CAlgorithmLogic& logic);

protected:
    void InitLogic() override;
    bool AcceptLogic() override;

private:
    CAlgorithmLogic& m_logic;
};

// Dialog 250: the eight parameters, the four presets and a note on the
// parameter being edited.
class CRgbmDlg : public CSettingsDlg {
public:
    static constexpr const char* kName = "Rgbm";

    CRgbmDlg(wxWindow* parent, CRgbmLogic& logic);

protected:
    void InitLogic() override;
    bool AcceptLogic() override;

private:
    CRgbmLogic& m_logic;
};

// Dialog 262: what the bubble model cannot plan; it closes with OK.
class CRgbmWarningDlg : public CSettingsDlg {
public:
    static constexpr const char* kName = "RgbmWarnings";

    CRgbmWarningDlg(wxWindow* parent, CRgbmWarningLogic& logic);

protected:
    void InitLogic() override;
    bool AcceptLogic() override { return true; }

private:
    CRgbmWarningLogic& m_logic;
};
