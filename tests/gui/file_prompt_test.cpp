/*
 * Checks two file-dialog helpers against tables of cases. BuildWildcard joins each filter's
 * description and patterns with "|" and adds a bracketed pattern matching any letter case after
 * each pattern with a letter extension. WithDefaultExtension appends an extension only when the
 * file name itself has none.
 */
#include "app/ui/file_prompt.h"

#include <gtest/gtest.h>

TEST(BuildWildcard, EveryPatternAlsoMatchesEveryCase)
{
    struct Case {
        std::vector<FileFilter> filters;
        std::string expected;
    };
    // "*.*" collapses to "*", so names with no dot also match. Extensions with no letters are left
    // as they are, as are bracket sets. Spaces around patterns are trimmed, and no filters give an
    // empty string.
    const Case cases[] = {
        {{{"Dive Profile Files (*.DPD)", "*.DPD"}}, "Dive Profile Files (*.DPD)|*.DPD;*.[Dd][Pp][Dd]"},
        {{{"Dives", "*.DPD;*.DPT"}, {"Text", "*.txt"}},
         "Dives|*.DPD;*.[Dd][Pp][Dd];*.DPT;*.[Dd][Pp][Tt]|Text|*.txt;*.[Tt][Xx][Tt]"},
        // Every file, also those without a dot in the name.
        {{{"All Files (*.*)", "*.*"}}, "All Files (*.*)|*"},
        {{{"Backups", "*.~1"}}, "Backups|*.~1"},
        {{{"Sets", "*.[ab]"}}, "Sets|*.[ab]"},
        {{{"Spaced", " *.DPD ; *.DPT "}}, "Spaced|*.DPD;*.[Dd][Pp][Dd];*.DPT;*.[Dd][Pp][Tt]"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildWildcard(c.filters), c.expected);
}

TEST(WithDefaultExtension, AddsOnlyWhenTheNameHasNone)
{
    struct Case {
        const char* path;
        const char* extension;
        const char* expected;
    };
    // The extension may be given with or without its dot. An empty extension, or a path ending in
    // a slash, leaves the path unchanged.
    const Case cases[] = {
        {"/dives/reef", ".DPD", "/dives/reef.DPD"},
        {"/dives/reef", "DPD", "/dives/reef.DPD"},
        {"/dives/reef.dpd", ".DPD", "/dives/reef.dpd"},
        {"/dives/reef.txt", ".DPD", "/dives/reef.txt"},
        // A dot in a folder name is no extension of the file.
        {"/dives.2024/reef", ".DPD", "/dives.2024/reef.DPD"},
        {"/dives/.reef", ".DPD", "/dives/.reef.DPD"},
        {"reef", ".DPD", "reef.DPD"},
        {"/dives/reef", "", "/dives/reef"},
        {"/dives/", ".DPD", "/dives/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithDefaultExtension(c.path, c.extension), c.expected) << c.path << " + " << c.extension;
}
