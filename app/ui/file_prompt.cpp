/*
 * Builds the filter string for a file dialog and adds a default extension to a typed name, without
 * any toolkit calls. BuildWildcard joins one "description|patterns" entry per filter with '|'.
 * Patterns splits a filter's patterns at ';', trims each one and follows it with its any-case
 * copy, keeping each distinct pattern only once. WithDefaultExtension looks only at the part after
 * the last '/'.
 */
#include "app/ui/file_prompt.h"

#include <algorithm>

namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string AnyCase(const std::string& pattern)
{
    // A pattern that already has a bracket set is left to its author.
    if (pattern.find('[') != std::string::npos)
        return pattern;
    std::string out;
    for (char c : pattern) {
        if (IsAsciiLetter(c)) {
            // Clearing the 0x20 bit gives the upper-case ASCII letter from either case, and
            // setting it again gives the lower case, so 'd' and 'D' both become "[Dd]".
            const char upper = static_cast<char>(c & ~0x20);
            out += '[';
            out += upper;
            out += static_cast<char>(upper | 0x20);
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::string Patterns(const std::string& given)
{
    std::vector<std::string> out;
    auto add = [&out](const std::string& p) {
        if (!p.empty() && std::find(out.begin(), out.end(), p) == out.end())
            out.push_back(p);
    };
    std::size_t start = 0;
    // Using <= also reads the part after the last ';', so "*.dpd;" yields "*.dpd" plus an empty
    // part, which add drops; an empty string runs once.
    while (start <= given.size()) {
        std::size_t end = given.find(';', start);
        if (end == std::string::npos)
            end = given.size();
        std::string pattern = Trim(given.substr(start, end - start));
        if (pattern == "*.*")
            pattern = "*";
        add(pattern);
        // A pattern with no letters, such as "*", is its own any-case copy and is kept only once.
        add(AnyCase(pattern));
        start = end + 1;
    }
    std::string joined;
    for (const auto& p : out)
        joined += (joined.empty() ? "" : ";") + p;
    // When every part was empty, the filter matches every file.
    return joined.empty() ? "*" : joined;
}

}  // namespace

std::string BuildWildcard(const std::vector<FileFilter>& filters)
{
    std::string wildcard;
    for (const auto& filter : filters) {
        if (!wildcard.empty())
            wildcard += '|';
        wildcard += filter.description + '|' + Patterns(filter.pattern);
    }
    return wildcard;
}

std::string WithDefaultExtension(const std::string& path, const std::string& extension)
{
    if (extension.empty() || extension == ".")
        return path;
    const std::size_t slash = path.find_last_of('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A path ending in '/' has no file name and is returned as it is.
    if (name.empty())
        return path;
    const std::size_t dot = name.find_last_of('.');
    // A dot at index 0 of the name starts no extension, so "/x/.dives" with "DPD" becomes
    // "/x/.dives.DPD".
    if (dot != std::string::npos && dot > 0)
        return path;
    return path + (extension.front() == '.' ? extension : "." + extension);
}
