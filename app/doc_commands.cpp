#include "app/doc_commands.h"

#include "model/duvra_doc.h"
#include "platform/app_services.h"
#include "resources/command_ids.h"

namespace {

constexpr int kAlgorithmRgbm = 3;

void Enabled(const CDuvraDoc&, CCmdUI& ui) { ui.Enable(); }

void Save(CDuvraDoc& doc) { doc.OnFileSave(); }
void SaveAs(CDuvraDoc& doc) { doc.OnFileSaveAs(); }

void ToggleWarnings(CDuvraDoc& doc) { doc.m_bWarningsEnabled = !doc.m_bWarningsEnabled; }
void WarningsState(const CDuvraDoc& doc, CCmdUI& ui) { ui.SetCheck(doc.m_bWarningsEnabled); }

bool IsRgbm(const CDuvraDoc& doc) { return doc.m_Template.m_AlgorithmDefaults.m_nAlgorithm == kAlgorithmRgbm; }

// The bubble model has no tissue surface to show; the views still hear of
// the command, so they can redraw whatever they show.
void Toggle3DView(CDuvraDoc& doc)
{
    if (!IsRgbm(doc))
        GetAppServices().Set3DView(!GetAppServices().Get3DView());
    doc.UpdateAllViews(nullptr, kHint3DViewSwitched);
}

void View3DState(const CDuvraDoc& doc, CCmdUI& ui)
{
    ui.Enable(!IsRgbm(doc));
    ui.SetCheck(GetAppServices().Get3DView());
}

constexpr CDocCommand kCommands[] = {
    {ID_FILE_SAVE, Save, Enabled},
    {ID_FILE_SAVE_AS, SaveAs, Enabled},
    {ID_WARNINGS_ENABLED, ToggleWarnings, WarningsState},
    {ID_3D_VIEW, Toggle3DView, View3DState},
};

}  // namespace

const CDocCommand* FindDocCommand(int id)
{
    for (const CDocCommand& command : kCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}
