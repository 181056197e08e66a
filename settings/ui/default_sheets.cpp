/*
 * Builds a DEFAULTS sheet's window: it adds one page window per logic page, in order, then hands
 * the sheet logic to the sheet and lays it out.
 */
#include "settings/ui/default_sheets.h"

#include "dialogs/ui/wx_string.h"
#include "settings/ui/defaults_page_window.h"

#include <wx/bookctrl.h>

CDefaultsSheetWindow::CDefaultsSheetWindow(CDefaultsSheetLogic& logic, wxWindow* parent, const char* name)
    : CDefaultSheet(parent, ToWx(logic.GetCaption()), name)
{
    for (int i = 0; i < logic.GetPageCount(); ++i)
        AddPage(new CDefaultsPageWindow(GetBookCtrl(), logic.GetPage(i)));
    SetSheetLogic(logic);
    FinishLayout();
}

CDefaultsPageWindow* CDefaultsSheetWindow::GetPageWindow(int index) const
{
    // Null when the page at `index` is not a CDefaultsPageWindow.
    return dynamic_cast<CDefaultsPageWindow*>(GetBookCtrl()->GetPage(static_cast<size_t>(index)));
}
