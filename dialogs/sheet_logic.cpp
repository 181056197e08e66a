/*
 * Holds the index of the page on view and changes it only through BringToView, which tells the new
 * page by OnSetActive. A page is left only once its OnKillActive agrees, and OK also needs every
 * page's CheckOnOK to pass.
 */
#include "dialogs/sheet_logic.h"

#include "platform/ui.h"

#include <stdexcept>
#include <string>

CExchangePage& CSheetLogic::GetPage(int index) const
{
    if (index < 0 || index >= GetPageCount())
        throw std::out_of_range("the sheet has no page " + std::to_string(index));
    return *m_pages[static_cast<std::size_t>(index)];
}

void CSheetLogic::OnInitDialog() { BringToView(0); }

void CSheetLogic::BringToView(int index)
{
    m_nActive = index;
    GetPage(index).OnSetActive();
}

bool CSheetLogic::SetActivePage(int index)
{
    // Called only for its range check, so a bad index throws before the page on view is asked to
    // give up.
    GetPage(index);
    if (index == m_nActive)
        return true;
    if (!GetActivePage().OnKillActive())
        return false;
    BringToView(index);
    return true;
}

void CSheetLogic::OnReset() { GetActivePage().OnReset(); }

bool CSheetLogic::OnOK()
{
    if (!GetActivePage().OnKillActive())
        return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        if (const auto refusal = GetPage(i).CheckOnOK()) {
            if (i != m_nActive)
                BringToView(i);
            GetUI().MessageBox(refusal->message, MsgButtons::OK, MsgIcon::Exclamation);
            GetPage(i).Controls().SetFocus(refusal->focusId);
            return false;
        }
    }
    return true;
}
