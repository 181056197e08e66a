#include "app/doc_commands.h"

#include "model/duvra_doc.h"
#include "platform/app_services.h"
#include "resources/command_ids.h"

namespace {

void Enabled(const CDuvraDoc&, CCmdUI& ui) { ui.Enable(); }

void Save(CDuvraDoc& doc) { doc.OnFileSave(); }
void SaveAs(CDuvraDoc& doc) { doc.OnFileSaveAs(); }

void ToggleWarnings(CDuvraDoc& doc) { doc.OnToggleWarnings(); }
void WarningsState(const CDuvraDoc& doc, CCmdUI& ui) { doc.OnUpdateToggleWarnings(ui); }

void ToggleDefaults(CDuvraDoc& doc) { doc.OnToggleDefaults(); }
// The button shows whether the plan's levels carry the J-factors.
void DefaultsState(const CDuvraDoc& doc, CCmdUI& ui) { ui.SetCheck(doc.m_bDefaultsEnabled); }

void Toggle3DView(CDuvraDoc& doc) { doc.OnToggle3DView(); }
// The switch is the application's; the button shows it in every window.
void View3DState(const CDuvraDoc& doc, CCmdUI& ui)
{
    doc.OnUpdateToggle3DView(ui);
    ui.SetCheck(GetAppServices().Get3DView());
}

void ToggleDeepStops(CDuvraDoc& doc) { doc.OnToggleDeepStops(); }

void GasOptimization(CDuvraDoc& doc) { doc.OnToolsGasOptimization(); }
void DeepStopsState(const CDuvraDoc& doc, CCmdUI& ui) { doc.OnUpdateToggleDeepStops(ui); }

constexpr CDocCommand kCommands[] = {
    {ID_FILE_SAVE, Save, Enabled},
    {ID_FILE_SAVE_AS, SaveAs, Enabled},
    {ID_WARNINGS_ENABLED, ToggleWarnings, WarningsState},
    {ID_DEFAULTS_ENABLED, ToggleDefaults, DefaultsState},
    {ID_3D_VIEW, Toggle3DView, View3DState},
    {ID_TOOLS_DEEP_STOPS, ToggleDeepStops, DeepStopsState},
    {ID_TOOLS_GAS_OPTIMIZATION, GasOptimization, Enabled},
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
