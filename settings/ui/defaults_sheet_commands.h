#pragma once
// Running a DEFAULTS sheet for a settings command: the sheet is built with
// the unit flag given (non-zero metric), edits a copy of the record, and is
// run through RunModalDialog. OK copies the edited record back and returns
// true; Cancel, or any other way out, returns false and leaves the record
// bit for bit as it was. Marking the template modified and recomputing the
// plan are the command's part.

#include "model/default_records.h"

class CTemplateData;
class wxWindow;

// One sheet on one record, by the record's type; CRmvDefaults also serves
// the deco-table and worksheet commands.
bool RunDefaultsSheet(CAltitudeDefaults& record, int units, wxWindow* parent = nullptr);
bool RunDefaultsSheet(CCnsDefaults& record, int units, wxWindow* parent = nullptr);
bool RunDefaultsSheet(CDecoDefaults& record, int units, wxWindow* parent = nullptr);
bool RunDefaultsSheet(CEndDefaults& record, int units, wxWindow* parent = nullptr);
bool RunDefaultsSheet(CPpo2Defaults& record, int units, wxWindow* parent = nullptr);
bool RunDefaultsSheet(CAscDescDefaults& record, int units, wxWindow* parent = nullptr);
bool RunDefaultsSheet(CPersonalDefaults& record, int units, wxWindow* parent = nullptr);
bool RunDefaultsSheet(CThermalDefaults& record, int units, wxWindow* parent = nullptr);
bool RunDefaultsSheet(CWorkloadDefaults& record, int units, wxWindow* parent = nullptr);
bool RunDefaultsSheet(CRebreatherDefaults& record, int units, wxWindow* parent = nullptr);
bool RunDefaultsSheet(CGasOptDefaults& record, int units, wxWindow* parent = nullptr);
bool RunDefaultsSheet(CRmvDefaults& record, int units, wxWindow* parent = nullptr);

// The twelve Defaults commands that open a sheet: 32770 CNS, 32773
// decompression, 32775 gas optimisation, 32778 personal, 32779 END, 32780
// PPO2, 32781 ascent/descent, 32782 rebreather, 32783 RMV, 32786 thermal,
// 32788 workload, 32792 altitude.
bool IsDefaultsSheetCommand(int command);

// The sheet of `command` on the template's record, in the template's unit
// system. A command that opens no sheet is a programming fault
// (std::invalid_argument).
bool RunDefaultsSheet(int command, CTemplateData& templ, wxWindow* parent = nullptr);
