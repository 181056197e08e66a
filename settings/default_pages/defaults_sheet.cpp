#include "settings/default_pages/defaults_sheet.h"

#include "platform/ui.h"
#include "resources/string_table.h"

#include <stdexcept>

const std::string& CDefaultsSheetLogic::GetCaption() const { return LoadResourceString(m_nCaptionId); }

CDefaultsPageLogic& CDefaultsSheetLogic::GetPage(int index) const
{
    if (index < 0 || index >= GetPageCount())
        throw std::out_of_range("sheet \"" + GetCaption() + "\" has no page " + std::to_string(index));
    return *m_pages[static_cast<std::size_t>(index)];
}

void CDefaultsSheetLogic::OnInitDialog() { BringToView(0); }

void CDefaultsSheetLogic::BringToView(int index)
{
    m_nActive = index;
    GetPage(index).OnSetActive();
}

bool CDefaultsSheetLogic::SetActivePage(int index)
{
    GetPage(index);
    if (index == m_nActive)
        return true;
    if (!GetActivePage().OnKillActive())
        return false;
    BringToView(index);
    return true;
}

void CDefaultsSheetLogic::OnReset() { GetActivePage().OnReset(); }

bool CDefaultsSheetLogic::OnOK()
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
