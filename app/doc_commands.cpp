/*
 * Maps each command id the dive document answers to a function that runs it and one that sets its
 * menu and button state. Most entries wrap a document member directly. The settings-table commands
 * are built by Settings<Id>, which instantiates a runner and an updater per id, so the table holds
 * plain function pointers. FindDocCommand searches the table in order on each call.
 */
#include "app/doc_commands.h"

#include "model/duvra_doc.h"
#include "platform/app_services.h"
#include "resources/command_ids.h"
#include "settings/settings_commands.h"

namespace {

// Used for commands whose items are always available.
void Enabled(const CDuvraDoc&, CCmdUI& ui) { ui.Enable(); }

void Save(CDuvraDoc& doc) { doc.OnFileSave(); }
void SaveAs(CDuvraDoc& doc) { doc.OnFileSaveAs(); }

void ToggleWarnings(CDuvraDoc& doc) { doc.OnToggleWarnings(); }
void WarningsState(const CDuvraDoc& doc, CCmdUI& ui) { doc.OnUpdateToggleWarnings(ui); }

void ToggleDefaults(CDuvraDoc& doc) { doc.OnToggleDefaults(); }
// The button shows whether the defaults are on, the J-factors among them.
void DefaultsState(const CDuvraDoc& doc, CCmdUI& ui) { ui.SetCheck(doc.m_bDefaultsEnabled); }

void Toggle3DView(CDuvraDoc& doc) { doc.OnToggle3DView(); }
// The switch is the application's; the button shows it in every window.
void View3DState(const CDuvraDoc& doc, CCmdUI& ui)
{
    doc.OnUpdateToggle3DView(ui);
    // This is set after the document's own update, so the application's switch decides the check
    // mark.
    ui.SetCheck(GetAppServices().Get3DView());
}

void ToggleDeepStops(CDuvraDoc& doc) { doc.OnToggleDeepStops(); }

void GasOptimization(CDuvraDoc& doc) { doc.OnToolsGasOptimization(); }
void DeepStopsState(const CDuvraDoc& doc, CCmdUI& ui) { doc.OnUpdateToggleDeepStops(ui); }

// The Defaults, template and option commands of the settings table, on the
// active dive window's panes.
template <int Id>
void RunSettings(CDuvraDoc& doc)
{
    ISettingsHost& host = GetSettingsHost();
    // Held for the whole call, so the pointer handed on stays valid while the command runs.
    const std::unique_ptr<IDivePanes> panes = host.ActiveDivePanes();
    RunDocSettingsCommand(Id, doc, host.Dialogs(), panes.get());
}

template <int Id>
void SettingsState(const CDuvraDoc& doc, CCmdUI& ui)
{
    ISettingsHost& host = GetSettingsHost();
    // The temporary pane object lives until the end of this statement, which covers the update
    // call.
    UpdateDocSettingsCommand(Id, doc, host.Dialogs(), host.ActiveDivePanes().get(), ui);
}

template <int Id>
constexpr CDocCommand Settings()
{
    // The id is a template argument, so each entry gets its own function with the id built in,
    // fitting the table's plain function pointers.
    return {Id, RunSettings<Id>, SettingsState<Id>};
}

// Only the first entry with a given id can ever be found by FindDocCommand.
constexpr CDocCommand kCommands[] = {
    {ID_FILE_SAVE, Save, Enabled},
    {ID_FILE_SAVE_AS, SaveAs, Enabled},
    {ID_WARNINGS_ENABLED, ToggleWarnings, WarningsState},
    {ID_DEFAULTS_ENABLED, ToggleDefaults, DefaultsState},
    {ID_3D_VIEW, Toggle3DView, View3DState},
    {ID_TOOLS_DEEP_STOPS, ToggleDeepStops, DeepStopsState},
    {ID_TOOLS_GAS_OPTIMIZATION, GasOptimization, Enabled},
    // The dive window handles Tissue Scaling with its own tissue view.
    Settings<ID_DEFAULTS_CNS_LIMITS>(),
    Settings<ID_DEFAULTS_DECOMPRESSION>(),
    Settings<ID_DEFAULTS_CUSTOM_GASES>(),
    Settings<ID_DEFAULTS_GAS_OPTIMIZATION>(),
    Settings<ID_DEFAULTS_JFACTORS>(),
    Settings<ID_DEFAULTS_PERSONAL>(),
    Settings<ID_DEFAULTS_END_LIMITS>(),
    Settings<ID_DEFAULTS_PPO2_LIMITS>(),
    Settings<ID_DEFAULTS_ASCENT_DESCENT>(),
    Settings<ID_DEFAULTS_REBREATHER>(),
    Settings<ID_DEFAULTS_RMV>(),
    Settings<ID_DEFAULTS_THERMAL>(),
    Settings<ID_DEFAULTS_WORKLOAD>(),
    Settings<ID_DEFAULTS_AB_VALUES>(),
    Settings<ID_DEFAULTS_HALF_TIMES>(),
    Settings<ID_DEFAULTS_ALTITUDE>(),
    Settings<ID_DEFAULTS_ALGORITHM>(),
    Settings<ID_DEFAULTS_NITROX>(),
    Settings<ID_DEFAULTS_TRIMIX>(),
    Settings<ID_DEFAULTS_HELIOX>(),
    Settings<ID_DEFAULTS_RGBM>(),
    Settings<ID_DEFAULTS_RESET_ALL>(),
    Settings<ID_UNITS_TOGGLE>(),
    Settings<ID_FILE_LOAD_TEMPLATE>(),
    Settings<ID_FILE_SAVE_TEMPLATE_AS>(),
    Settings<ID_FILE_SCALING>(),
    Settings<ID_REAL_TIME_GRAPHICS>(),
    Settings<ID_AUTOMATIC_SCALING>(),
    Settings<ID_CALC_INTERVAL_10FT>(),
    Settings<ID_CALC_INTERVAL_3FT>(),
    Settings<ID_CALC_INTERVAL_2FT>(),
    Settings<ID_CALC_INTERVAL_1FT>(),
};

}  // namespace

const CDocCommand* FindDocCommand(int id)
{
    // A linear scan of the 39 entries. Null means the id is not the document's.
    for (const CDocCommand& command : kCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}
