#pragma once
// The entry dialogs of a dive plan: New Dive Profile, New Stop Data and
// Modify Waypoint. Each window lays out its controls and hands every event
// to its rules object (CNewDiveLogic and the waypoint rules built on it),
// then enables and shows the controls as the rules say.
//
// Building the two waypoint dialogs takes longer than a frame, so a dive
// window keeps each one built (CEntryDialogCache) and re-attaches it to each
// run's rules and unit system. Before each run every control goes back to
// what it held when built, so nothing of an earlier run shows; a run whose
// rules want a different set of controls gets a freshly built dialog.

#include "app/new_dive_logic.h"
#include "dialogs/num_edit_logic.h"
#include "dialogs/ui/default_dialog.h"

#include <wx/weakref.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CModifyWaypointLogic;
class CNewStopLogic;
class wxSizer;
class wxStaticBoxSizer;
class wxStaticText;

// What the three dialogs share: the gas panel, the numeric edits and their
// up-down controls, and OK going through the rules.
class CEntryDialog : public CDefaultDialog {
public:
    ~CEntryDialog() override;

    // OK is taken only when the rules allow it (the mix totals 100 %, every
    // field reads, and whatever the dialog asks on top).
    bool TransferDataFromWindow() override;
    // Whether the last OK was taken. A dialog script presses OK whatever the
    // rules say, so its callers ask this as well.
    bool IsAccepted() const { return m_bAccepted; }

    // Whether `logic` wants the controls this dialog was built with.
    bool Fits(const CNewDiveLogic& logic) const;
    // Ends the dialog's hold on its rules, which may go once the run is over.
    void Detach();

protected:
    CEntryDialog(wxWindow* parent, CNewDiveLogic& logic, const wxString& caption, const wxString& name);

    // Re-attaches the built dialog to the rules of a new run: their caption,
    // unit system, gas lists and limits; every control as it was when built.
    void Attach(CNewDiveLogic& logic);

    void OnInitDialog() override;

    // ---- building ----
    // Text boxes `chars` average characters wide.
    wxSize EditSize(int chars) const;
    // The edit of control `id`: a numeric edit with its up-down control when
    // the rules list it and the dialog takes input, else a read-only field.
    wxSizer* Value(wxWindow* parent, int id, int chars = 7);
    // A read-out that the rules write.
    wxStaticText* ReadOut(wxWindow* parent, int id, int chars = 6);
    // Widens a read-out to show the widest text the rules give it whole.
    void FitReadOut(wxWindow& control, int id);
    // A unit label: `id` in the unit label range takes the dialog's unit.
    wxStaticText* Unit(wxWindow* parent, int id, const wxString& text = "");
    // One row of a four-column grid: label, value, unit, extra.
    void AddRow(wxSizer* grid, wxWindow* parent, const wxString& label, wxSizer* value, wxWindow* unit,
                wxWindow* extra = nullptr);
    wxWindow* Workload(wxWindow* parent);
    // The gas family with its lists, the six fractions with their partial
    // pressures (and J-factors with defaults on), and the totals.
    wxStaticBoxSizer* BuildGasPanel();
    // The body above a row of buttons; the dialog takes its best size and
    // remembers its controls as built.
    void FinishLayout(wxSizer* body, wxSizer* buttons);

    // ---- events ----
    // Runs one of the rules' handlers, then shows the controls as they say.
    void Handle(const std::function<void()>& handler);
    void ApplyControlStates();
    // After an up-down click changed edit `id`: the rules hear of it as if
    // the edit had been typed in.
    virtual void AfterStep(int id);

    // Set before building: every field but the gas panel only shows values.
    bool m_bReadOnlyFields = false;

private:
    struct CBuiltState;

    void BindGasEvents();
    void OnSpin(int id, NumEditStep step);
    void RememberBuiltState();
    void RestoreBuiltState();

    CNewDiveLogic* m_pLogic;
    wxString m_strCaption;
    bool m_bBuiltDefaults;
    std::vector<CNumEditSetup> m_numEdits;
    // Read-out id to the widest text it shows.
    std::map<int, std::string> m_widest;
    std::unique_ptr<CBuiltState> m_built;
    bool m_bAccepted = false;
    // Set while the controls are put back: their notifications are not the
    // diver's.
    bool m_bRestoring = false;
    // Whether the dialog was shown before: from the second run on the focus
    // is put where a new dialog has it.
    bool m_bShownBefore = false;
};

// File > New: the surface conditions and the first gas of a new plan.
class CNewDiveDlg : public CEntryDialog {
public:
    static constexpr const char* kName = "NewDiveProfile";

    CNewDiveDlg(wxWindow* parent, CNewDiveLogic& logic);
};

// A waypoint entered or changed from the profile graph.
class CNewStopDlg : public CEntryDialog {
public:
    static constexpr const char* kName = "NewStopData";

    CNewStopDlg(wxWindow* parent, CNewStopLogic& logic);

    void Attach(CNewStopLogic& logic);

protected:
    void AfterStep(int id) override;

private:
    CNewStopLogic* m_pStop;
};

// One computed waypoint, shown; each button closes the dialog with its own
// id (Modify with 1), Cancel with wxID_CANCEL.
class CModifyWaypointDlg : public CEntryDialog {
public:
    static constexpr const char* kName = "ModifyWaypoint";

    CModifyWaypointDlg(wxWindow* parent, CModifyWaypointLogic& logic);

    void Attach(CModifyWaypointLogic& logic);

    // Nothing is read back.
    bool TransferDataFromWindow() override { return true; }

protected:
    void OnInitDialog() override;

private:
    CModifyWaypointLogic* m_pWaypoint;
};

// The waypoint dialogs of one dive window, built on first use and kept
// (hidden) for the next run. Destroy them before their parent goes.
class CEntryDialogCache {
public:
    CEntryDialogCache() = default;
    CEntryDialogCache(const CEntryDialogCache&) = delete;
    CEntryDialogCache& operator=(const CEntryDialogCache&) = delete;
    ~CEntryDialogCache() { Destroy(); }

    // Runs Modify Waypoint and answers with the rules' button ids: 1 Modify,
    // 2 Cancel, else the button's own.
    int RunModifyWaypoint(wxWindow* parent, CModifyWaypointLogic& logic);
    // Runs New Stop Data; true when it closed with OK and the rules took it.
    bool RunNewStop(wxWindow* parent, CNewStopLogic& logic);

    void Destroy();

private:
    wxWeakRef<CModifyWaypointDlg> m_pModifyWaypoint;
    wxWeakRef<CNewStopDlg> m_pNewStop;
};
