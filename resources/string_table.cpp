#include "resources/string_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

namespace {

struct Entry {
    unsigned id;
    std::string_view text;
};

// Kept in ascending id order; a test holds it so.
constexpr Entry kStrings[] = {
    {40009, "Error writing file."},
    {40310, "m"},
    {40311, "m/min"},
    {40312, "BAR"},
    {40313, "BAR"},
    {40314, "C"},
    {40315, "liters"},
    {40316, "Kg"},
    {40317, "cm"},
    {40318, "BAR/min"},
    {40319, "Litres/min"},
    {40320, "ft"},
    {40321, "ft/min"},
    {40322, "ATM"},
    {40323, "PSI"},
    {40324, "F"},
    {40325, "CuFt"},
    {40326, "lbs"},
    {40327, "inches"},
    {40328, "PSI/min"},
    {40329, "CuFt/min"},
};

}  // namespace

namespace string_table_detail {
// For the table's own test.
std::size_t Size() { return std::size(kStrings); }
unsigned IdAt(std::size_t i) { return kStrings[i].id; }
}  // namespace string_table_detail

bool HasResourceString(unsigned id)
{
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const Entry& e, unsigned v) { return e.id < v; });
    return it != std::end(kStrings) && it->id == id;
}

const std::string& LoadResourceString(unsigned id)
{
    // Texts are handed out as std::string references that live for the
    // whole run, built once on first use.
    static const auto cache = [] {
        std::array<std::string, std::size(kStrings)> texts;
        for (std::size_t i = 0; i < std::size(kStrings); ++i)
            texts[i] = std::string(kStrings[i].text);
        return texts;
    }();
    auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                               [](const Entry& e, unsigned v) { return e.id < v; });
    if (it == std::end(kStrings) || it->id != id)
        throw std::out_of_range("no string with id " + std::to_string(id));
    return cache[static_cast<std::size_t>(it - std::begin(kStrings))];
}
