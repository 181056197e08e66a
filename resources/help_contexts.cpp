/*
 * Reads the help book's context table line by line into a map from subject to place, and answers
 * lookups from that map. PlaceFor walks a chain of subjects and falls back to the first page.
 */
#include "resources/help_contexts.h"

#include <cctype>
#include <sstream>

namespace {

bool IsNumber(const std::string& word)
{
    if (word.empty())
        return false;
    for (const char c : word)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

}  // namespace

CHelpContexts CHelpContexts::Parse(std::string_view text, std::vector<int>* unread)
{
    CHelpContexts table;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string kind, key, place;
        // A blank line yields no word and is skipped without being reported, though its number
        // still counts.
        if (!(words >> kind) || kind.front() == '#')
            continue;
        words >> key >> place;
        CHelpSubject subject;
        // A line with fewer than three words has no place and is reported.
        bool read = !place.empty();
        // Only page and command keys must be all digits. So "page 12a x.html" is reported, while
        // any window name is accepted.
        if (kind == "window")
            subject = CHelpSubject::OfWindow(key);
        else if (kind == "page" && IsNumber(key))
            subject = {CHelpSubject::Page, key};
        else if (kind == "command" && IsNumber(key))
            subject = {CHelpSubject::Command, key};
        else
            read = false;
        // A subject named twice would answer by whichever line came last.
        if (read && !table.m_places.emplace(subject, place).second)
            read = false;
        // emplace keeps the first line for a subject, so each later duplicate line is reported
        // here.
        if (!read && unread)
            unread->push_back(number);
    }
    return table;
}

std::string CHelpContexts::PlaceFor(const std::vector<CHelpSubject>& subjects) const
{
    for (const CHelpSubject& subject : subjects) {
        std::string place = PlaceOf(subject);
        if (!place.empty())
            return place;
    }
    return kHelpFirstPage;
}

std::string CHelpContexts::PlaceOf(const CHelpSubject& subject) const
{
    const auto found = m_places.find(subject);
    return found == m_places.end() ? std::string() : found->second;
}
