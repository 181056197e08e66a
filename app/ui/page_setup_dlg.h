#pragma once
// File > Page Setup: the header and footer texts and which time goes with
// each. Edits a copy; the caller keeps it only when the dialog ends with OK.

#include "dialogs/ui/default_dialog.h"
#include "draw/page_setup.h"

class CPageSetupDlg : public CDefaultDialog {
public:
    static constexpr const char* kName = "PageSetup";

    CPageSetupDlg(wxWindow* parent, const CPageSetupSettings& settings);

    void DoDataExchange(CDataExchange& dx) override { m_settings.DoDataExchange(dx); }
    const CPageSetupSettings& GetSettings() const { return m_settings; }

private:
    CPageSetupSettings m_settings;
};
