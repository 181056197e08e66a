/*
 * Tests how the data folder is chosen and joined with relative names, and how its DIVES and
 * TEMPLATE subfolders are made on first use. The environment is passed in as a lookup function, so
 * the tests never read or change the real process environment.
 */
#include "app/home_path.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Copies the map into the lambda, so the lookup outlives the argument. Names not in the map read
// as unset (nullopt), not as empty.
EnvLookup Environment(std::map<std::string, std::string> values)
{
    return [values](const std::string& name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end())
            return std::nullopt;
        return it->second;
    };
}

}  // namespace

TEST(HomePath, JoinsOneSlashAndTakesNamesOfAnyLength)
{
    struct Case {
        const char* folder;
        std::string relative;
        std::string expected;
    };
    const std::string longName(400, 'd');
    // The 400-character name checks that joining puts no fixed limit on the result's length.
    const Case cases[] = {
        {"/data", "DIVES", "/data/DIVES"},
        {"/data", "/DIVES", "/data/DIVES"},  // no second slash
        {"/data", "", "/data"},              // the folder alone, no trailing slash
        {"/data/", "DIVES", "/data/DIVES"},
        {"/data/", "/DIVES", "/data/DIVES"},
        {"/data", "TEMPLATE/deep.DPT", "/data/TEMPLATE/deep.DPT"},
        {"/data", longName, "/data/" + longName},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinHomePath(c.folder, c.relative), c.expected) << c.folder << " + " << c.relative;
}

TEST(HomePath, FolderComesFromTheSettingThenTheUserDataFolder)
{
    const auto env = Environment({{"HOME", "/home/ana"}, {"XDG_DATA_HOME", "/srv/ana-data"}});
    EXPECT_EQ(GetHomeFolder("/data", env), "/data");
    // An empty setting falls through to XDG_DATA_HOME, with the program folder name appended.
    EXPECT_EQ(GetHomeFolder("", env), "/srv/ana-data/duvra");
    EXPECT_EQ(JoinHomePath(GetHomeFolder("/data", env), "DIVES"), "/data/DIVES");

    // Unset, empty and relative XDG_DATA_HOME all fall back to the default.
    for (const auto& xdg : {std::optional<std::string>{}, std::optional<std::string>{""},
                            std::optional<std::string>{"relative/data"}}) {
        std::map<std::string, std::string> values{{"HOME", "/home/ana"}};
        if (xdg)
            values["XDG_DATA_HOME"] = *xdg;
        // Each failing XDG case falls back to HOME plus .local/share/duvra.
        EXPECT_EQ(GetHomeFolder("", Environment(values)), "/home/ana/.local/share/duvra") << xdg.value_or("unset");
    }
}

TEST(HomePath, FirstUseCreatesTheDiveAndTemplateFolders)
{
    // The process id keeps concurrent test runs apart, and the removal clears anything a crashed
    // run left behind.
    const fs::path root = fs::temp_directory_path() / ("duvra_home_" + std::to_string(::getpid()));
    fs::remove_all(root);
    const std::string home = (root / "share" / "duvra").string();
    // The root does not exist yet, so this also shows that the missing parent folders are created.
    ASSERT_TRUE(EnsureHomeFolders(home));
    EXPECT_TRUE(fs::is_directory(home + "/DIVES"));
    EXPECT_TRUE(fs::is_directory(home + "/TEMPLATE"));
    EXPECT_TRUE(EnsureHomeFolders(home)) << "a second use finds them";

    // A file where the folder should be cannot be a home.
    std::ofstream(root / "file") << "x";
    // A regular file at the home path makes the call fail instead of being treated as a usable
    // folder.
    EXPECT_FALSE(EnsureHomeFolders((root / "file").string()));
    fs::remove_all(root);
}
