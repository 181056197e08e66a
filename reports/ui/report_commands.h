#pragma once
// What the program's shell takes from the report windows: the view class of
// its report template, and the Deco-Tables commands of a dive document
// (reports/table_commands.h) run with the program's dialogs. The shell
// offers a command here when its own tables do not have it. Nothing here
// fails; what a command meets on the way it reports itself.

class CCmdUI;
class CDuvraDoc;
class wxClassInfo;

wxClassInfo* GetReportViewClass();

// False, doing nothing, for an id that is not a Deco-Tables command.
bool RunReportCommand(int id, CDuvraDoc& doc);
bool UpdateReportCommand(int id, const CDuvraDoc& doc, CCmdUI& ui);
