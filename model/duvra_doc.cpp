/*
 * Handles the document's life cycle, its profile switches, opening, saving and its window
 * commands. Opening reads the file's bytes up to kMaxDocumentFileSize, empties the document and
 * deserializes from an in-memory archive. Any failure empties the document again, so no partial
 * plan stays behind. A successful open marks a recalculation pending. Saving goes through the app
 * services, starting in the DIVES folder. SetTitle keeps the plain title and shows it with the
 * template's name.
 */
#include "model/duvra_doc.h"

#include "model/message_format.h"
#include "model/stored_file.h"
#include "platform/app_services.h"
#include "platform/archive.h"
#include "platform/profile.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <filesystem>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// A plan of some thousands of levels stays far below this; anything larger is
// not a dive profile and is not read into memory.
constexpr std::size_t kMaxDocumentFileSize = 64u << 20;

}  // namespace

CDuvraDoc::~CDuvraDoc() { ClearCeilings(); }

void CDuvraDoc::ReadSwitches()
{
    // The current value is the default, so a missing profile key leaves the switch as it is.
    m_bDefaultsEnabled = GetProfileInt("Options", "DefaultsEnabled", m_bDefaultsEnabled ? 1 : 0) != 0;
    m_bWarningsEnabled = GetProfileInt("Options", "WarningsEnabled", m_bWarningsEnabled ? 1 : 0) != 0;
}

void CDuvraDoc::WriteSwitches() const
{
    WriteProfileInt("Options", "DefaultsEnabled", m_bDefaultsEnabled ? 1 : 0);
    WriteProfileInt("Options", "WarningsEnabled", m_bWarningsEnabled ? 1 : 0);
}

void CDuvraDoc::DeleteContents()
{
    // The current level is only borrowed from the list.
    m_Computation.m_pCurrentLevel = nullptr;
    m_Levels.RemoveAll();
    // The computed plan pairs levels by place, so it is dropped once the list is gone.
    ForgetComputedPlan();
    ClearCeilings();
}

void CDuvraDoc::ClearCeilings() { m_Computation.m_Ceilings.RemoveAll(); }

bool CDuvraDoc::OnOpenDocument(const std::string& path)
{
    std::vector<BYTE> bytes;
    // Only a Read result goes on to deserialization; the other two results report and stop.
    switch (ReadStoredFile(path, kMaxDocumentFileSize, bytes)) {
    case StoredFileRead::Read:
        break;
    case StoredFileRead::CannotOpen:
        ShowError(IDS_FAILED_TO_OPEN);
        return false;
    case StoredFileRead::TooLarge:
        ShowError(IDS_UNSUPPORTED_FORMAT);
        return false;
    }

    DeleteContents();
    // The flag stays set through the read and is cleared only after success, so a failed open
    // leaves the document marked modified.
    SetModifiedFlag(true);
    try {
        CArchive ar(std::move(bytes));
        Serialize(ar);
    } catch (const CReportedFileException&) {
        DeleteContents();
        return false;
    } catch (const CArchiveException&) {
        // No half-read plan is left behind for the views to draw.
        DeleteContents();
        ShowError(IDS_UNSUPPORTED_FORMAT);
        return false;
    } catch (const std::bad_alloc&) {
        DeleteContents();
        ShowError(IDS_OUT_OF_MEMORY);
        return false;
    }
    SetPathName(path);
    SetModifiedFlag(false);

    // The loaded plan is recomputed before it is drawn; ComputationStarts clears this flag again.
    m_bRecalcPending = true;
    m_Computation.m_bComputationOK = true;
    return true;
}

void CDuvraDoc::SetTitle(const std::string& title)
{
    m_strPlainTitle = title;
    // For example, "Dive1" with the template "Std" shows as "Dive1 [Template=Std]", while
    // m_strPlainTitle keeps "Dive1" for later retitling.
    CDocumentBase::SetTitle(title + " [Template=" + m_Template.GetName() + "]");
}

bool CDuvraDoc::OnFileSave() { return SaveInDivesFolder(false); }

bool CDuvraDoc::OnFileSaveAs() { return SaveInDivesFolder(true); }

bool CDuvraDoc::SaveInDivesFolder(bool askName)
{
    const std::string folder = GetAppServices().GetHomePath("DIVES");
    std::error_code ignored;  // a missing folder only costs the prompt its starting place
    // The error_code overload keeps a failed creation from throwing.
    std::filesystem::create_directories(folder, ignored);
    return GetAppServices().SaveDocument(*this, askName, folder);
}

bool CDuvraDoc::OpenReportFrame()
{
    if (GetAppServices().OpenReportFrame(*this))
        return true;
    // Both frame commands report the same message when the app services make no window.
    ShowCommandFailed();
    return false;
}

bool CDuvraDoc::OpenWorkBookFrame()
{
    if (GetAppServices().OpenWorkBookFrame(*this))
        return true;
    ShowCommandFailed();
    return false;
}

void CDuvraDoc::ShowCommandFailed() const { ShowError(IDS_COMMAND_FAILED); }
