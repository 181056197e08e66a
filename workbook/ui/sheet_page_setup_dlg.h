#pragma once
// The worksheet's File > Page Setup: portrait or landscape, and whether the
// sheet is shrunk to the page's width. Edits a copy; the caller keeps it
// only when the dialog ends with OK. Nothing fails.

#include "dialogs/ui/default_dialog.h"
#include "workbook/sheet_print.h"

class CSheetPageSetupDlg : public CDefaultDialog {
public:
    static constexpr const char* kName = "SheetPageSetup";

    CSheetPageSetupDlg(wxWindow* parent, const CSheetPageSetup& setup);

    void DoDataExchange(CDataExchange& dx) override { m_fields.DoDataExchange(dx); }
    CSheetPageSetup GetSetup() const { return m_fields.GetSetup(); }

private:
    CSheetPageSetupFields m_fields;
};
