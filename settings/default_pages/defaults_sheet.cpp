/*
 * Loads the sheet's caption by its string id and narrows each page to CDefaultsPageLogic, the only
 * type this class's AddPage takes.
 */
#include "settings/default_pages/defaults_sheet.h"

#include "resources/string_table.h"

const std::string& CDefaultsSheetLogic::GetCaption() const { return LoadResourceString(m_nCaptionId); }

CDefaultsPageLogic& CDefaultsSheetLogic::GetPage(int index) const
{
    return static_cast<CDefaultsPageLogic&>(CSheetLogic::GetPage(index));
}
