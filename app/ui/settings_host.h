#pragma once
// What the settings commands need of the running program: the wx settings
// dialogs, and the panes of the active window when it is a dive window.

#include "settings/ui/wx_settings_dialogs.h"

class wxDocManager;

class CWxSettingsHost : public ISettingsHost {
public:
    explicit CWxSettingsHost(wxDocManager* manager) : m_pManager(manager) {}

    ISettingsDialogs& Dialogs() override { return m_dialogs; }
    std::unique_ptr<IDivePanes> ActiveDivePanes() override;

private:
    wxDocManager* m_pManager;
    CWxSettingsDialogs m_dialogs;
};
