#pragma once
// Where the program keeps the person's dives and templates, and where its
// read-only data lies. The program's own folder is not writable once
// installed, so dives and templates live in the user's data folder.

#include <functional>
#include <optional>
#include <string>

// Reads an environment variable; tests hand in their own.
using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;
EnvLookup ProcessEnvironment();

// The home folder: `homeDirSetting` (the profile's "Debug"/"HomeDir") when
// it is not empty, taken as written; otherwise $XDG_DATA_HOME/duvra, or
// $HOME/.local/share/duvra when XDG_DATA_HOME is unset, empty or relative.
std::string GetHomeFolder(const std::string& homeDirSetting, const EnvLookup& env);

// `relative` inside `folder`, of any length: one '/' between the two, the
// folder alone (as given) for an empty name.
std::string JoinHomePath(const std::string& folder, const std::string& relative);

// Creates `folder` with its DIVES and TEMPLATE folders where they are
// missing; false when the folder is not there afterwards.
bool EnsureHomeFolders(const std::string& folder);

// The folder the running program was started from.
std::string GetProgramFolder();
