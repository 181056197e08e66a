#pragma once
// The bases of every settings and entry dialog: a modal dialog, a property
// page and a property sheet, each carrying the unit system of the values it
// edits. In the dialog and the sheet, Enter on a closed list presses the
// default button, as on their other controls. The exchange itself is toolkit-free (CExchangeWindow); these classes
// give it the window's controls and run it at the framework's moments.

#include "dialogs/exchange_window.h"
#include "dialogs/sheet_logic.h"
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
    // `dialogId` names the page's layout, as help asks about the page.
    CDefaultPage(int units, wxWindow* parent, const wxString& caption, int dialogId = 0);

    IControlAccess& Controls() override { return m_controls; }
    const wxString& GetCaption() const { return m_strCaption; }
    int GetDialogId() const { return m_nDialogId; }

private:
    CWxControlAccess m_controls;
    wxString m_strCaption;
    int m_nDialogId;
};

// A property sheet of CDefaultPages, driven by a sheet logic (CSheetLogic): a
// page shows the data each time it comes to view and writes it back only when
// it is left or on OK with it on view; OK then runs every page's own check,
// and a refusal brings that page to view. Its Apply button reads "&Reset" and
// restores the factory values of the page on view.
//
// A sheet whose pages' rules live without the toolkit hands its own logic to
// SetSheetLogic; any other sheet is driven over the pages added to it.
class CDefaultSheet : public wxPropertySheetDialog {
public:
    CDefaultSheet(wxWindow* parent, const wxString& title, const wxString& name);

    // In tab order. With a logic of its own, the sheet's page i is this
    // window's page i.
    void AddPage(CDefaultPage* page);
    // Call before the sheet opens; the logic outlives the sheet's use of it.
    void SetSheetLogic(CSheetLogic& logic) { m_pLogic = &logic; }
    CSheetLogic& GetSheetLogic() const { return *m_pLogic; }
    // Call once every page was added: lays the sheet out.
    void FinishLayout();

    wxButton* GetResetButton() const;
    CDefaultPage* GetActivePage() const;

    // OK: the page on view is read, then every page checks; a page that
    // fails is on view and the sheet stays open.
    bool TransferDataFromWindow() override;

private:
    // The sheet's own logic, over the pages added to it.
    class CPageList : public CSheetLogic {
    public:
        using CSheetLogic::AddPage;
    };

    void OnInitDialogEvent(wxInitDialogEvent& event);
    void OnReset(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnPageChanging(wxBookCtrlEvent& event);
    void ShowActiveTab();
    void KeepResetEnabled();

    CPageList m_pages;
    CSheetLogic* m_pLogic = &m_pages;
    // Tabs chosen while the pages are being added are not the person's.
    bool m_bOpened = false;
};
