/*
 * Answers context help from one fixed table of name-to-page pairs, built once on first use as a
 * function-local static. HelpPageFor walks the names from the innermost window outwards and stops
 * at the first known one. So a window listed in the table wins over the windows that contain it.
 */
#include "app/help_topics.h"

#include <map>

namespace {

const std::map<std::string, std::string>& Pages()
{
    // Names must match exactly, case included. Several names share one page.
    static const std::map<std::string, std::string> pages = {
        // A dive window and what it holds.
        {"ProfileGraph", "planning.html"},
        {"DiveFrame", "windows.html"},
        {"TissueView", "tissues.html"},
        {"Tissue3DView", "tissues.html"},
        // The tables and worksheets, and the dialogs that make them.
        {"ReportWindow", "tables.html"},
        {"ReportFrame", "tables.html"},
        {"ReserveGasRule", "tables.html"},
        {"Contingency", "tables.html"},
        {"GasConsumption", "tables.html"},
        {"WorkBookWindow", "worksheets.html"},
        {"WorkBookFrame", "worksheets.html"},
        {"SheetPageSetup", "worksheets.html"},
        // The waypoint dialogs.
        {"NewDiveProfile", "planning.html"},
        {"NewStopData", "planning.html"},
        {"ModifyWaypoint", "planning.html"},
        {"RepetitiveDive", "planning.html"},
        // Printing.
        {"PageSetup", "printing.html"},
        // The DEFAULTS dialogs and templates.
        {"Scaling", "defaults.html"},
        {"Import", "defaults.html"},
        {"CustomGas", "sheets.html"},
        {"Nitrox", "sheets.html"},
        {"Trimix", "sheets.html"},
        {"Heliox", "sheets.html"},
        {"JFactor", "sheets.html"},
        {"HalfTime", "sheets.html"},
        {"ABValues", "sheets.html"},
        {"Algorithm", "sheets.html"},
        {"Rgbm", "sheets.html"},
        {"RgbmWarnings", "sheets.html"},
        {"GasMixPp", "sheets.html"},
        {"GasMixMw", "sheets.html"},
        {"AltitudeSheet", "sheets.html"},
        {"CnsSheet", "sheets.html"},
        {"DecoSheet", "sheets.html"},
        {"EndSheet", "sheets.html"},
        {"Ppo2Sheet", "sheets.html"},
        {"AscDescSheet", "sheets.html"},
        {"PersonalSheet", "sheets.html"},
        {"ThermalSheet", "sheets.html"},
        {"WorkloadSheet", "sheets.html"},
        {"RebreatherSheet", "sheets.html"},
        {"GasOptSheet", "sheets.html"},
        {"RmvSheet", "sheets.html"},
        // The Tools menu's calculators.
        {"Tools", "tools.html"},
        {"CnsOtu", "tools.html"},
        {"EadEnd", "tools.html"},
        {"PartialPressures", "tools.html"},
        {"UnitsConversion", "tools.html"},
        {"Volumes", "tools.html"},
        // Starting the program.
        {"Liability", "starting.html"},
        {"About", "starting.html"},
        {"Credits", "starting.html"},
        {"Splash", "starting.html"},
    };
    return pages;
}

}  // namespace

std::string HelpPageFor(const std::vector<std::string>& windowNames)
{
    // Example: {"Unknown", "Nitrox", "DiveFrame"} skips the first name and returns "sheets.html"
    // for the second. It never reaches the frame's "windows.html".
    for (const std::string& name : windowNames) {
        // Pages() returns the same table on each call, so the iterator compared with end() belongs
        // to it.
        const auto page = Pages().find(name);
        if (page != Pages().end())
            return page->second;
    }
    // Also reached for an empty list.
    return "index.html";
}
