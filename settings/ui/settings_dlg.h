#pragma once
// The window half of every settings dialog: a CDefaultDialog that lays out
// the controls its rules (a CDialogLogic of settings/) name, hands every
// event to those rules, enables and shows the controls as the rules say,
// and closes with OK only when the rules accept. Each dialog is laid out
// with sizers; the helpers here give the edits, labels and button rows one
// look across the settings dialogs.

#include "dialogs/dialog_logic.h"
#include "dialogs/ui/default_dialog.h"

#include <wx/textctrl.h>

#include <functional>
#include <vector>

class wxSizer;
class wxStaticText;

class CSettingsDlg : public CDefaultDialog {
public:
    ~CSettingsDlg() override;

    // OK: the rules read the controls; a refusal keeps the dialog open.
    bool TransferDataFromWindow() override;
    // Whether the last OK was taken. A dialog script presses OK whatever
    // the rules say, so the runner asks this as well.
    bool IsAccepted() const { return m_bAccepted; }

    // The rules fill the controls before the window shows, so that what
    // filling asks (the RGBM warnings) comes before the dialog.
    int ShowModal() override;

protected:
    CSettingsDlg(int units, wxWindow* parent, const wxString& caption, const wxString& name);

    // Call once the controls exist.
    void Attach(CDialogLogic& logic);

    // The rules' opening, their OK, and what they say of the controls.
    virtual void InitLogic() = 0;
    virtual bool AcceptLogic() = 0;
    virtual std::vector<CControlState> ControlStates() const { return {}; }

    void OnInitDialog() override;
    // Runs one of the rules' handlers, then shows the controls as they say.
    void Handle(const std::function<void()>& handler);
    void ApplyControlStates();

    // ---- building ----
    // Text boxes `chars` average characters wide.
    wxSize EditSize(int chars) const;
    wxTextCtrl* NewEdit(wxWindow* parent, int id, int chars, long style = wxTE_RIGHT);
    wxStaticText* NewLabel(wxWindow* parent, const wxString& text);
    // A unit label: an id in the framework's range takes the dialog's unit.
    wxStaticText* NewUnit(wxWindow* parent, int id, const wxString& text = "");
    // "&Help" on the left, then "&Reset Defaults" when `resetHandler` is
    // given, OK and Cancel on the right. `extra` goes before OK.
    wxSizer* NewButtonRow(std::function<void()> resetHandler, wxWindow* extra = nullptr);
    void BindButton(int id, std::function<void()> handler);
    // The body above the button row; the dialog takes its best size.
    void FinishLayout(wxSizer* body, wxSizer* buttons);
    int Gap() const { return FromDIP(6); }

private:
    void InitOnce();

    CDialogLogic* m_pLogic = nullptr;
    bool m_bInitialised = false;
    bool m_bAccepted = false;
};
