/*
 * Builds the main frame's menu bar, the dive window's menu bar and the toolbar as nested value
 * tables. Each is built once, on first request, through a function-local static and returned by
 * const reference. Small factory helpers fill in the kind, id, text, prompt and children, so the
 * builders read as menu outlines. The parts both bars share come from common builders.
 * CollectMenuCommands flattens a tree into its command ids, and KeyLetter extracts an item's
 * mnemonic, both from the same data the windows use.
 */
#include "resources/menu_layout.h"

#include "resources/command_ids.h"

#include <cctype>
#include <cstddef>

namespace {

// `help` defaults to empty, as it is for every item outside the Deco-Tables menu.
CMenuEntry Item(int id, std::string text, std::string help = {})
{
    return {CMenuEntry::Command, id, std::move(text), std::move(help), {}};
}

// Same as Item, but of kind Check, so the item carries a check mark for its on/off state.
CMenuEntry CheckItem(int id, std::string text, std::string help = {})
{
    return {CMenuEntry::Check, id, std::move(text), std::move(help), {}};
}

// Separators carry id 0 and no text, so Collect and KeyLetter find nothing in them.
CMenuEntry Separator() { return {CMenuEntry::Separator, 0, {}, {}, {}}; }

CMenuEntry Popup(std::string text, std::vector<CMenuEntry> children)
{
    return {CMenuEntry::Popup, 0, std::move(text), {}, std::move(children)};
}

// Carries the first recent-file id but is not a command itself, so CollectMenuCommands leaves it
// out. Its key letter is f.
CMenuEntry RecentFiles() { return {CMenuEntry::RecentFiles, ID_FILE_MRU_FILE1, "Recent &Files", {}, {}}; }

// The parts of the File menu that both menu bars share.
std::vector<CMenuEntry> TemplateItems()
{
    return {
        Item(ID_FILE_LOAD_TEMPLATE, "&Load Template..."),
        Item(ID_FILE_SAVE_TEMPLATE_AS, "Save &Template As..."),
        Item(ID_FILE_SCALING, "Scal&ing..."),
    };
}

CMenuEntry ViewMenu()
{
    return Popup("&View", {CheckItem(ID_3D_VIEW, "Enable/Disable 3D View")});
}

CMenuEntry DefaultsMenu()
{
    // As KeyLetter reads them, the letters of this menu's entries are all distinct: l, g, o, d, p,
    // a, t, c, m, e, w, h, s, n, i, r. The items of the Tissue Scaling and Calc Interval submenus
    // have no letters.
    return Popup("&Defaults",
                 {
                     Popup("&Limits",
                           {
                               Item(ID_DEFAULTS_CNS_LIMITS, "&CNS Limits"),
                               Item(ID_DEFAULTS_END_LIMITS, "&END Limits"),
                               Item(ID_DEFAULTS_PPO2_LIMITS, "&PPO2 Limits"),
                           }),
                     Popup("&Gas Mixes",
                           {
                               Item(ID_DEFAULTS_CUSTOM_GASES, "&Custom..."),
                               Item(ID_DEFAULTS_NITROX, "&Nitrox"),
                               Item(ID_DEFAULTS_TRIMIX, "&Trimix..."),
                               Item(ID_DEFAULTS_HELIOX, "&Heliox..."),
                           }),
                     Item(ID_DEFAULTS_GAS_OPTIMIZATION, "Gas &Optimization"),
                     Item(ID_DEFAULTS_DECOMPRESSION, "&Decompression..."),
                     Popup("&Physiology",
                           {
                               Item(ID_DEFAULTS_PERSONAL, "&Personal"),
                               Item(ID_DEFAULTS_RMV, "&RMV"),
                               Item(ID_DEFAULTS_THERMAL, "&Thermal"),
                               Item(ID_DEFAULTS_WORKLOAD, "&Workload"),
                           }),
                     Item(ID_DEFAULTS_ASCENT_DESCENT, "&Ascent/Descent..."),
                     Item(ID_DEFAULTS_ALTITUDE, "Al&titude"),
                     Popup("Algorithm &Controls",
                           {
                               Item(ID_DEFAULTS_JFACTORS, "&J-Factors"),
                               Item(ID_DEFAULTS_AB_VALUES, "a / &b Values"),
                               Item(ID_DEFAULTS_HALF_TIMES, "&Half Times"),
                               Item(ID_DEFAULTS_ALGORITHM, "&Algorithm"),
                               Item(ID_DEFAULTS_RGBM, "&RGBM"),
                           }),
                     Separator(),
                     CheckItem(ID_UNITS_TOGGLE, "&Metric Units"),
                     CheckItem(ID_DEFAULTS_ENABLED, "Defaults are &ENABLED"),
                     CheckItem(ID_WARNINGS_ENABLED, "&Warnings are ENABLED"),
                     CheckItem(ID_REAL_TIME_GRAPHICS, "Real-Time Grap&hics Display"),
                     CheckItem(ID_AUTOMATIC_SCALING, "Automatic &Scaling"),
                     Popup("Tissue Scali&ng",
                           {
                               CheckItem(ID_TISSUE_SCALING_15, "Scaling 15"),
                               CheckItem(ID_TISSUE_SCALING_30, "Scaling 30"),
                               CheckItem(ID_TISSUE_SCALING_60, "Scaling 60"),
                               CheckItem(ID_TISSUE_SCALING_90, "Scaling 90"),
                           }),
                     Popup("Calc &Interval",
                           {
                               CheckItem(ID_CALC_INTERVAL_10FT, "Calc Interval 10 feet"),
                               CheckItem(ID_CALC_INTERVAL_3FT, "Calc Interval 3 feet"),
                               CheckItem(ID_CALC_INTERVAL_2FT, "Calc Interval 2 feet"),
                               CheckItem(ID_CALC_INTERVAL_1FT, "Calc Interval 1 feet"),
                           }),
                     Separator(),
                     Item(ID_DEFAULTS_RESET_ALL, "&Reset All"),
                 });
}

CMenuEntry ToolsMenu()
{
    return Popup("&Tools",
                 {
                     Item(ID_TOOLS_CNS_OTU, "&CNS, EAD, END, PP, OTUs"),
                     Popup("Gas &Mixing",
                           {
                               Item(ID_TOOLS_GAS_MIXING_PP, "&Partial Pressure"),
                               Item(ID_TOOLS_GAS_MIXING_MW, "&Molecular Weight"),
                           }),
                     Item(ID_TOOLS_UNITS_CONVERSION, "&Units Conversion"),
                     Item(ID_TOOLS_VOLUMES, "&Volumes"),
                     Item(ID_TOOLS_IMPORT, "&Import"),
                     Separator(),
                     CheckItem(ID_TOOLS_DEEP_STOPS, "&Deep Stops"),
                     Item(ID_TOOLS_GAS_OPTIMIZATION, "&Gas Optimizations"),
                 });
}

CMenuEntry HelpMenu()
{
    return Popup("&Help",
                 {
                     Item(ID_HELP_CONTENTS, "&Contents..."),
                     Separator(),
                     Item(ID_APP_ABOUT, "&About DUVRA..."),
                 });
}

std::vector<CMenuEntry> BuildMainMenu()
{
    // The main bar's File menu lacks Close, Save, Save As, Print and Print Preview; only the dive
    // window's File menu lists them.
    std::vector<CMenuEntry> file = {
        Item(ID_FILE_NEW, "&New\tCtrl+N"),
        Item(ID_FILE_OPEN, "&Open...\tCtrl+O"),
        Separator(),
    };
    // TemplateItems returns a temporary that the range-for keeps alive for the loop. Moving its
    // entries out is allowed because nothing reads them afterwards.
    for (CMenuEntry& entry : TemplateItems())
        file.push_back(std::move(entry));
    file.push_back(Separator());
    file.push_back(Item(ID_FILE_PAGE_SETUP, "Page Set&up..."));
    file.push_back(Item(ID_FILE_PRINT_SETUP, "P&rint Setup..."));
    file.push_back(Separator());
    file.push_back(RecentFiles());
    file.push_back(Separator());
    file.push_back(Item(ID_APP_EXIT, "E&xit"));

    return {Popup("&File", std::move(file)), ViewMenu(), DefaultsMenu(), ToolsMenu(), HelpMenu()};
}

std::vector<CMenuEntry> BuildDiveMenu()
{
    // The letters of this File menu, n, o, c, s, a, l, t, i, p, v, u, r, f and x, are all
    // distinct.
    std::vector<CMenuEntry> file = {
        Item(ID_FILE_NEW, "&New\tCtrl+N"),
        Item(ID_FILE_OPEN, "&Open...\tCtrl+O"),
        Item(ID_FILE_CLOSE, "&Close"),
        Item(ID_FILE_SAVE, "&Save\tCtrl+S"),
        Item(ID_FILE_SAVE_AS, "Save &As..."),
        Separator(),
    };
    for (CMenuEntry& entry : TemplateItems())
        file.push_back(std::move(entry));
    file.push_back(Separator());
    file.push_back(Item(ID_FILE_PRINT, "&Print...\tCtrl+P"));
    file.push_back(Item(ID_FILE_PRINT_PREVIEW, "Print Pre&view"));
    file.push_back(Item(ID_FILE_PAGE_SETUP, "Page Set&up..."));
    file.push_back(Item(ID_FILE_PRINT_SETUP, "P&rint Setup..."));
    file.push_back(Separator());
    file.push_back(RecentFiles());
    file.push_back(Separator());
    file.push_back(Item(ID_APP_EXIT, "E&xit"));

    // D&ive and De&co-Tables take i and c, leaving d to &Defaults. Across the dive bar, the
    // letters f, v, i, d, t, c, w, h are all distinct.
    CMenuEntry dive = Popup("D&ive", {
                                         Item(ID_ASCENT_TO_SURFACE, "&Ascent to Surface"),
                                         Item(ID_INSERT_WAYPOINT, "&Insert Waypoint"),
                                         Item(ID_RECALC, "&Recalc"),
                                     });
    // Five of these seven items pass a status-bar prompt as Item's third argument; the two Gas
    // Prediction items have none.
    CMenuEntry tables = Popup(
        "De&co-Tables",
        {
            Item(ID_SHORT_PROFILE_TABLE, "&Short Profile Table", "Output table in short format"),
            Item(ID_LONG_PROFILE_TABLE, "&Long Profile Table", "Output table in long format"),
            Item(ID_BAIL_OUT, "&Bail-Out", "output bail-out"),
            Separator(),
            Item(ID_PROFILE_WORKSHEET, "&Profile Worksheet", "Generate a Dive Profile Worksheet"),
            Item(ID_BAIL_OUT_WORKSHEET, "Bail-&Out Worksheet", "Generate a Contingency Worksheet"),
            Separator(),
            Item(ID_GAS_PREDICTION, "&Gas Prediction"),
            Item(ID_GAS_PREDICTION_TABLE, "Gas Prediction &Table"),
        });
    CMenuEntry window = Popup("&Window", {
                                             Item(ID_WINDOW_NEW, "&New Window"),
                                             Item(ID_WINDOW_CASCADE, "&Cascade"),
                                             Item(ID_WINDOW_TILE_HORZ, "&Tile"),
                                             Item(ID_WINDOW_ARRANGE, "&Arrange Icons"),
                                         });

    // The shared View, Defaults, Tools and Help builders are called again here, so each bar holds
    // its own copies of those menus.
    return {Popup("&File", std::move(file)), ViewMenu(), std::move(dive), DefaultsMenu(), ToolsMenu(),
            std::move(tables), std::move(window), HelpMenu()};
}

// Walks depth-first in menu order. A Popup is descended into before the entries after it; Command
// and Check add their id; Separator and RecentFiles add nothing.
void Collect(const std::vector<CMenuEntry>& menu, std::vector<int>& ids)
{
    for (const CMenuEntry& entry : menu) {
        if (entry.kind == CMenuEntry::Popup)
            Collect(entry.children, ids);
        else if (entry.kind == CMenuEntry::Command || entry.kind == CMenuEntry::Check)
            ids.push_back(entry.id);
    }
}

// Button makes a plain toolbar button and Toggle one that shows an on/off state. Both take a
// nonzero command, since 0 marks a separator.
CToolbarSlot Button(int command, std::string tooltip) { return {command, std::move(tooltip), false}; }
CToolbarSlot Toggle(int command, std::string tooltip) { return {command, std::move(tooltip), true}; }
// Value-initialized: command 0, empty tooltip, check false, which is a separator.
CToolbarSlot Gap() { return {}; }

}  // namespace

const std::vector<CMenuEntry>& GetMainMenu()
{
    // Built on the first call only, and C++ makes that initialization thread-safe. Later calls
    // return the same vector, so references to it stay valid for the run.
    static const std::vector<CMenuEntry> menu = BuildMainMenu();
    return menu;
}

const std::vector<CMenuEntry>& GetDiveMenu()
{
    static const std::vector<CMenuEntry> menu = BuildDiveMenu();
    return menu;
}

std::vector<int> CollectMenuCommands(const std::vector<CMenuEntry>& menu)
{
    std::vector<int> ids;
    // For the main bar the result starts with 57600, 57601, 32777, 32784, 32789, 57605, 57606 and
    // 57665 from File, skipping separators and Recent Files. Then comes 33123 from View.
    Collect(menu, ids);
    return ids;
}

char KeyLetter(const std::string& text)
{
    // The loop stops at a tab, so an accelerator such as "\tCtrl+N" is never read. It also stops
    // before the last character, since a trailing '&' has nothing after it. "&New\tCtrl+N" gives
    // 'n'; "Scaling 15" gives 0.
    for (std::size_t i = 0; i + 1 < text.size() && text[i] != '\t'; ++i) {
        if (text[i] != '&')
            continue;
        // A single '&' marks the next character, returned in lower case: "Al&titude" gives 't'.
        if (text[i + 1] != '&')
            return static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + 1])));
        // For "&&", the second '&' is skipped as well. In "A && B" the scan reaches the end
        // without a key letter and returns 0.
        ++i;
    }
    return 0;
}

const std::vector<CToolbarSlot>& GetToolbarSlots()
{
    // 32 slots, seven of them gaps. Every Toggle's command is a check item in the View, Defaults
    // or Tools menu. Every Button's command except ID_CONTEXT_HELP is a plain item of the dive
    // window's menus.
    static const std::vector<CToolbarSlot> slots = {
        Button(ID_FILE_NEW, "New Dive"),
        Button(ID_FILE_OPEN, "Open Dive"),
        Button(ID_FILE_SAVE, "Save current dive"),
        Button(ID_FILE_PRINT, "Print current dive"),
        Button(ID_FILE_PRINT_PREVIEW, "Print preview"),
        Gap(),
        Button(ID_APP_ABOUT, "About Duvra"),
        Button(ID_CONTEXT_HELP, "Context help"),
        Gap(),
        Button(ID_ASCENT_TO_SURFACE, "Ascent to Surface"),
        Button(ID_INSERT_WAYPOINT, "Insert waypoint"),
        Button(ID_RECALC, "Recalculate Dive"),
        Gap(),
        Toggle(ID_TOOLS_DEEP_STOPS, "Toggle Deep Stops"),
        Toggle(ID_WARNINGS_ENABLED, "Enable/disable warnings"),
        Toggle(ID_DEFAULTS_ENABLED, "Enable/disable defaults"),
        Toggle(ID_REAL_TIME_GRAPHICS, "Enable/disable Real-Time graphics updating"),
        Gap(),
        Toggle(ID_TISSUE_SCALING_15, "Tissue Scaling=15"),
        Toggle(ID_TISSUE_SCALING_30, "Tissue Scaling=30"),
        Toggle(ID_TISSUE_SCALING_60, "Tissue Scaling=60"),
        Toggle(ID_TISSUE_SCALING_90, "Tissue Scaling=90"),
        Gap(),
        Toggle(ID_CALC_INTERVAL_10FT, "Calc-Interval=10ft or 3m"),
        Toggle(ID_CALC_INTERVAL_3FT, "Calc-Interval=3ft or 1m"),
        Toggle(ID_CALC_INTERVAL_2FT, "Calc-Interval=2ft"),
        Toggle(ID_CALC_INTERVAL_1FT, "Calc-Interval=1ft"),
        Gap(),
        Toggle(ID_UNITS_TOGGLE, "Imperial/Metric"),
        Toggle(ID_AUTOMATIC_SCALING, "Automatic time-depth scaling"),
        Gap(),
        Toggle(ID_3D_VIEW, "Enable/disable 3D graphics"),
    };
    return slots;
}
