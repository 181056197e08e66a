#pragma once
// The Tools commands of the application (ids in resources/command_ids.h):
// each opens its calculator or placeholder window in the unit system of the
// default template, with no parent, modal, through RunModalDialog; how it
// closes changes nothing. They are offered whether or not a plan is open,
// and those without a menu item are reached by their ids alike.

bool IsToolsCommand(int command);
// False, doing nothing, for a command that is not one of them.
bool RunToolsCommand(int command);
