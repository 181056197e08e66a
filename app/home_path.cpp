/*
 * Works out the folder for dives and templates from a setting, the environment or the password
 * database. It joins paths with exactly one slash, creates the folders and finds the running
 * program's folder. Environment reads go through an EnvLookup, so GetHomeFolder works with any
 * lookup.
 */
#include "app/home_path.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

EnvLookup ProcessEnvironment()
{
    return [](const std::string& name) -> std::optional<std::string> {
        if (const char* value = std::getenv(name.c_str()))
            return std::string(value);
        // A session started without HOME still has a home in the password
        // database.
        if (name == "HOME") {
            if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir)
                return std::string(entry->pw_dir);
        }
        return std::nullopt;
    };
}

std::string GetHomeFolder(const std::string& homeDirSetting, const EnvLookup& env)
{
    if (!homeDirSetting.empty())
        return homeDirSetting;
    // A relative XDG_DATA_HOME is invalid and is ignored, as XDG prescribes.
    const std::optional<std::string> dataHome = env("XDG_DATA_HOME");
    // Example: XDG_DATA_HOME "/data" gives "/data/duvra". With it unset and HOME "/home/user", the
    // result is "/home/user/.local/share/duvra".
    if (dataHome && !dataHome->empty() && dataHome->front() == '/')
        return JoinHomePath(*dataHome, "duvra");
    const std::string home = env("HOME").value_or("");
    return JoinHomePath(JoinHomePath(home, ".local/share"), "duvra");
}

std::string JoinHomePath(const std::string& folder, const std::string& relative)
{
    if (relative.empty())
        return folder;
    const bool folderSlash = !folder.empty() && folder.back() == '/';
    const bool nameSlash = relative.front() == '/';
    // Examples: "/a/" and "/b" give "/a/b"; "/a" and "b" give "/a/b"; an empty folder and "b" give
    // "b".
    if (folderSlash && nameSlash)
        return folder + relative.substr(1);
    if (folderSlash || nameSlash || folder.empty())
        return folder + relative;
    return folder + "/" + relative;
}

bool EnsureHomeFolders(const std::string& folder)
{
    std::error_code ignored;
    for (const char* sub : {"DIVES", "TEMPLATE"})
        fs::create_directories(fs::path(folder) / sub, ignored);
    return fs::is_directory(folder, ignored);
}

std::string GetProgramFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return fs::current_path(error).string();
    return program.parent_path().string();
}
