/*
 * Runs DEFAULTS sheets in two ways. Each typed overload picks the sheet class for its record type
 * and passes it to RunSheet, which edits a copy of the record. The command overload looks the
 * command up in kSheetCommands and calls the typed overload on the matching template member, with
 * the template's metric flag as the units. IsDefaultsSheetCommand searches the same table, so it
 * returns true for exactly the commands for which the command overload does not throw.
 */
#include "settings/ui/defaults_sheet_commands.h"

#include "dialogs/ui/modal.h"
#include "model/template_data.h"
#include "resources/command_ids.h"
#include "settings/ui/default_sheets.h"

#include <stdexcept>
#include <string>

namespace {

// The sheet edits its own m_Record. The caller's record is copied in before the dialog runs and
// copied back only on wxID_OK, so any other result leaves it unchanged.
template <class Sheet, class Record>
bool RunSheet(Record& record, int units, wxWindow* parent)
{
    Sheet sheet(units, parent);
    sheet.m_Record = record;
    if (RunModalDialog(sheet) != wxID_OK)
        return false;
    record = sheet.m_Record;
    return true;
}

// Where each command's record lives in the template.
struct CSheetCommand {
    // The command id that FindSheetCommand matches.
    int command;
    // Runs the sheet for this command on its record inside `templ` and returns whether the person
    // chose OK.
    bool (*run)(CTemplateData& templ, wxWindow* parent);
};

// `Member` points to a record member of CTemplateData. Overload resolution on that member's type
// picks the RunDefaultsSheet for the matching sheet, so every table entry is bound to its sheet at
// compile time.
template <auto Member>
bool RunOnTemplate(CTemplateData& templ, wxWindow* parent)
{
    // m_bMetric is passed as the units flag, so the sheet uses the template's unit system.
    return RunDefaultsSheet(templ.*Member, templ.m_bMetric, parent);
}

// There is one entry per Defaults command, and the table is searched front to back. If a command
// id appeared twice, only its first entry would ever run.
constexpr CSheetCommand kSheetCommands[] = {
    {ID_DEFAULTS_CNS_LIMITS, RunOnTemplate<&CTemplateData::m_CnsDefaults>},
    {ID_DEFAULTS_DECOMPRESSION, RunOnTemplate<&CTemplateData::m_DecoDefaults>},
    {ID_DEFAULTS_GAS_OPTIMIZATION, RunOnTemplate<&CTemplateData::m_GasOptDefaults>},
    {ID_DEFAULTS_PERSONAL, RunOnTemplate<&CTemplateData::m_PersonalDefaults>},
    {ID_DEFAULTS_END_LIMITS, RunOnTemplate<&CTemplateData::m_EndDefaults>},
    {ID_DEFAULTS_PPO2_LIMITS, RunOnTemplate<&CTemplateData::m_Ppo2Defaults>},
    {ID_DEFAULTS_ASCENT_DESCENT, RunOnTemplate<&CTemplateData::m_AscDescDefaults>},
    {ID_DEFAULTS_REBREATHER, RunOnTemplate<&CTemplateData::m_RebreatherDefaults>},
    {ID_DEFAULTS_RMV, RunOnTemplate<&CTemplateData::m_RmvDefaults>},
    {ID_DEFAULTS_THERMAL, RunOnTemplate<&CTemplateData::m_ThermalDefaults>},
    {ID_DEFAULTS_WORKLOAD, RunOnTemplate<&CTemplateData::m_WorkloadDefaults>},
    {ID_DEFAULTS_ALTITUDE, RunOnTemplate<&CTemplateData::m_AltitudeDefaults>},
};

// A linear search over the table. It returns null when no entry has `command`.
const CSheetCommand* FindSheetCommand(int command)
{
    for (const CSheetCommand& entry : kSheetCommands) {
        if (entry.command == command)
            return &entry;
    }
    return nullptr;
}

}  // namespace

bool RunDefaultsSheet(CAltitudeDefaults& record, int units, wxWindow* parent)
{
    return RunSheet<CAltitudeSheet>(record, units, parent);
}

bool RunDefaultsSheet(CCnsDefaults& record, int units, wxWindow* parent)
{
    return RunSheet<CCnsSheet>(record, units, parent);
}

bool RunDefaultsSheet(CDecoDefaults& record, int units, wxWindow* parent)
{
    return RunSheet<CDecoSheet>(record, units, parent);
}

bool RunDefaultsSheet(CEndDefaults& record, int units, wxWindow* parent)
{
    return RunSheet<CEndSheet>(record, units, parent);
}

bool RunDefaultsSheet(CPpo2Defaults& record, int units, wxWindow* parent)
{
    return RunSheet<CPpo2Sheet>(record, units, parent);
}

bool RunDefaultsSheet(CAscDescDefaults& record, int units, wxWindow* parent)
{
    return RunSheet<CAscDescSheet>(record, units, parent);
}

bool RunDefaultsSheet(CPersonalDefaults& record, int units, wxWindow* parent)
{
    return RunSheet<CPersonalSheet>(record, units, parent);
}

bool RunDefaultsSheet(CThermalDefaults& record, int units, wxWindow* parent)
{
    return RunSheet<CThermalSheet>(record, units, parent);
}

bool RunDefaultsSheet(CWorkloadDefaults& record, int units, wxWindow* parent)
{
    return RunSheet<CWorkloadSheet>(record, units, parent);
}

bool RunDefaultsSheet(CRebreatherDefaults& record, int units, wxWindow* parent)
{
    return RunSheet<CRebreatherSheet>(record, units, parent);
}

bool RunDefaultsSheet(CGasOptDefaults& record, int units, wxWindow* parent)
{
    return RunSheet<CGasOptSheet>(record, units, parent);
}

bool RunDefaultsSheet(CRmvDefaults& record, int units, wxWindow* parent)
{
    return RunSheet<CRmvSheet>(record, units, parent);
}

// True only for commands listed in kSheetCommands.
bool IsDefaultsSheetCommand(int command) { return FindSheetCommand(command) != nullptr; }

bool RunDefaultsSheet(int command, CTemplateData& templ, wxWindow* parent)
{
    const CSheetCommand* entry = FindSheetCommand(command);
    // An unlisted command is thrown as std::invalid_argument rather than answered with false,
    // because false already means the sheet was cancelled.
    if (!entry)
        throw std::invalid_argument("command " + std::to_string(command) + " opens no DEFAULTS sheet");
    return entry->run(templ, parent);
}
