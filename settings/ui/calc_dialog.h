#pragma once
// The window frame of the Tools calculators: a CDefaultDialog whose figures
// belong to a toolkit-free calculator (settings/calculator_fields.h). The
// window only forwards each typed change and each click to the calculator
// and shows the update it returns, so it holds no number of its own. Units
// are those of the calculator, which a unit radio may switch; the unit label
// controls follow it.
//
// The Enter key does not close a calculator: no button is the default one.
// Its "Close" button (and Escape) closes it with wxID_CANCEL. The Tools
// windows without a calculator use the same frame, unconnected. A message the
// calculator returns is shown with an OK button and the exclamation icon.

#include "dialogs/ui/default_dialog.h"
#include "settings/calculator_fields.h"

#include <functional>
#include <string>
#include <vector>

class wxCheckBox;
class wxRadioButton;
class wxSizer;
class wxStaticText;
class wxTextCtrl;

class CCalcDialog : public CDefaultDialog {
public:
    // The calculator behind the window, as plain calls, so that one frame
    // serves every calculator class.
    struct Calculator {
        std::function<CCalcUpdate()> init;
        std::function<CCalcUpdate(int id, const std::string& text)> edit;
        std::function<CCalcUpdate(int id, bool checked)> click;  // may be empty
        std::function<bool()> metric;                            // may be empty: the units never change
    };

protected:
    CCalcDialog(bool metric, const wxString& title, const wxString& name);

    // Called once from the derived constructor, after the controls exist.
    void Connect(Calculator calculator);
    // Shows what the calculator returned, in the order its header asks for.
    void Apply(const CCalcUpdate& update);

    // The controls, sized in dialog units so that they follow the font.
    wxTextCtrl* Edit(wxWindow* parent, int id, int chars = 7);
    // A figure the diver reads but does not type.
    wxTextCtrl* Output(wxWindow* parent, int id, int chars = 7);
    // A unit label control (ids 6300-6357): wide enough for the label of
    // either unit system, so switching never cuts it or moves its row.
    wxStaticText* UnitLabel(wxWindow* parent, int id);
    wxStaticText* Text(wxWindow* parent, const wxString& text, int id = 0);
    // `first` starts a new group; the buttons of a group are made one after
    // the other.
    wxRadioButton* Radio(wxWindow* parent, int id, const wxString& label, bool first);

    wxCheckBox* CheckBox(wxWindow* parent, int id, const wxString& label);

    // Gives each control named in `extremes` room for the widest of its
    // texts (the calculator's ReadOutExtremes), wider than its first size
    // where that is too narrow; the controls of each of `columns` then take
    // the width of the widest of them, so that a column lines up.
    void FitReadOuts(const std::vector<CFieldText>& extremes,
                     const std::vector<std::vector<int>>& columns = {});

    // The body above a row with the Close button, the dialog sized to fit
    // its controls and its caption. `enterCloses`: Close is the default
    // button, for the windows that only show a text.
    void FinishLayout(wxSizer* body, bool enterCloses = false);
    int Gap() const;

    // Subclasses set their radios and check boxes here from the calculator's
    // state, before the calculator's first update is shown.
    virtual void InitButtons() {}
    void OnInitDialog() override;

private:
    void OnText(wxCommandEvent& event);
    void OnButton(wxCommandEvent& event);

    Calculator m_calculator;
    bool m_bConnected = false;
    wxTextCtrl* m_pFirstEdit = nullptr;
};
