#pragma once
// The bases of every settings and entry dialog: a modal dialog, a property
// page and a property sheet, each carrying the unit system of the values it
// edits. The exchange itself is toolkit-free (CExchangeWindow); these classes
// give it the window's controls and run it at the framework's moments.

#include "dialogs/exchange_window.h"
#include "dialogs/ui/wx_controls.h"

#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/panel.h>
#include <wx/propdlg.h>

class CDefaultDialog : public wxDialog, public CExchangeWindow {
public:
    // `units`: 1 metric, else imperial. `name` is what a dialog script
    // answers the dialog by.
    CDefaultDialog(int units, wxWindow* parent, const wxString& title, const wxString& name,
                   long style = wxDEFAULT_DIALOG_STYLE);

    IControlAccess& Controls() override { return m_controls; }

    // OK: the controls are read back, and a control that fails keeps the
    // dialog open with the focus on it.
    bool TransferDataFromWindow() override;

protected:
    // On opening: the fields into the controls, the unit labels, then the
    // dialog centred on its parent. Subclasses extend it.
    virtual void OnInitDialog();

private:
    void OnInitDialogEvent(wxInitDialogEvent& event);

    CWxControlAccess m_controls;
};

class CDefaultPage : public wxPanel, public CExchangePage {
public:
    CDefaultPage(int units, wxWindow* parent, const wxString& caption);

    IControlAccess& Controls() override { return m_controls; }
    const wxString& GetCaption() const { return m_strCaption; }

private:
    CWxControlAccess m_controls;
    wxString m_strCaption;
};

// A property sheet of CDefaultPages. Its Apply button reads "&Reset" and
// restores the factory values of the page on view; OK reads every page.
class CDefaultSheet : public wxPropertySheetDialog {
public:
    CDefaultSheet(wxWindow* parent, const wxString& title, const wxString& name);

    // Call once every page was added: lays the sheet out.
    void AddPage(CDefaultPage* page);
    void FinishLayout();

    wxButton* GetResetButton() const;
    CDefaultPage* GetActivePage() const;

    // Every page is read; the first that fails is brought to view and the
    // sheet stays open.
    bool TransferDataFromWindow() override;

private:
    void OnInitDialogEvent(wxInitDialogEvent& event);
    void OnReset(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnPageChanging(wxBookCtrlEvent& event);
    void KeepResetEnabled();
};
