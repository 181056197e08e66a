#pragma once
// The Scaling dialog (the profile graph's ticks, the calculation interval,
// the tissue display) and the Contingency dialog (how the bail-out tables
// are made, and from which waypoint). Their rules are
// settings/scaling_logic.h and settings/contingency_logic.h.

#include "model/default_records.h"
#include "settings/ui/settings_dlg.h"

#include <memory>
#include <optional>
#include <vector>

class CContingencyLogic;
class CDescentData;
class CScalingLogic;

// Dialog 121.
class CScalingDlg : public CSettingsDlg {
public:
    static constexpr const char* kName = "Scaling";

    CScalingDlg(wxWindow* parent, CScalingLogic& logic);

protected:
    void InitLogic() override;
    bool AcceptLogic() override;
    std::vector<CControlState> ControlStates() const override;

private:
    CScalingLogic& m_logic;
};

// Dialog 120. The bail-out commands build it with the template's unit flag,
// fill m_Record and m_WaypointList, run it, and after OK read m_Record and
// GetChosenWaypoint().
class CContingencyDlg : public CSettingsDlg {
public:
    static constexpr const char* kName = "Contingency";

    CContingencyDlg(int units, wxWindow* parent);
    // On rules made elsewhere.
    CContingencyDlg(wxWindow* parent, CContingencyLogic& logic);
    ~CContingencyDlg() override;

    CContingencyLogic& GetLogic() { return m_logic; }
    // The index in m_WaypointList; none when the plan offered no waypoint.
    std::optional<int> GetChosenWaypoint() const;

protected:
    void InitLogic() override;
    bool AcceptLogic() override;
    std::vector<CControlState> ControlStates() const override;

private:
    void Build();

    std::unique_ptr<CContingencyLogic> m_owned;
    CContingencyLogic& m_logic;

public:
    CContingencyDefaults& m_Record;
    std::vector<CDescentData*>& m_WaypointList;  // not owned
};
