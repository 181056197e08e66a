#include "workbook/worksheet_save.h"

#include "platform/app_services.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"
#include "workbook/xlsx_writer.h"

#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

constexpr char kWorksheetExtension[] = ".xlsx";

}  // namespace

std::string WorksheetFileName(const std::string& plainTitle, const std::string& sheetName)
{
    // The plan's title is its file's name; the sheet is no plan file.
    std::string title = plainTitle;
    constexpr std::string_view kPlanExtension = ".dpd";
    if (title.size() > kPlanExtension.size()) {
        std::string tail = title.substr(title.size() - kPlanExtension.size());
        for (char& c : tail)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (tail == kPlanExtension)
            title.resize(title.size() - kPlanExtension.size());
    }
    std::string name = title.empty() || sheetName.empty() ? title + sheetName
                                                               : title + " - " + sheetName;
    for (char& c : name)
        if (c == '/' || c == '\0')
            c = '_';
    return name;
}

bool SaveWorksheetAs(const CWorksheet& sheet, const std::string& plainTitle)
{
    const std::string folder = GetAppServices().GetHomePath("DIVES");
    std::error_code ignored;  // a missing folder only costs the prompt its starting place
    std::filesystem::create_directories(folder, ignored);

    FilePrompt prompt;
    prompt.title = "Save As";
    prompt.filters = {{LoadResourceString(IDS_WORKSHEET_FILES), "*.xlsx"}, {LoadResourceString(IDS_ALL_FILES), "*.*"}};
    prompt.initialFolder = folder;
    // The offered name carries its extension: a plan's title may hold a dot
    // ("wreck 2.5"), and a name that seems to have an extension gets none
    // added, which would leave the sheet without its ".xlsx".
    prompt.initialName = WorksheetFileName(plainTitle, sheet.Name()) + kWorksheetExtension;
    prompt.defaultExtension = kWorksheetExtension;
    const std::optional<std::string> path = GetUI().PromptSaveFile(prompt);
    if (!path)
        return false;
    if (WriteWorksheetFile(sheet, *path) != StoredFileWrite::Written) {
        GetUI().MessageBox(LoadResourceString(IDS_ERROR_WRITING), MsgButtons::OK, MsgIcon::Exclamation);
        return false;
    }
    return true;
}
