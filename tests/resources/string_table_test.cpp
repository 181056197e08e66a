/*
 * Checks the resource string table: its ids run strictly ascending, and an unknown id throws
 * instead of giving an empty text.
 */
#include "resources/string_table.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace string_table_detail {
std::size_t Size();
unsigned IdAt(std::size_t i);
}  // namespace string_table_detail

TEST(StringTable, IdsAreAscendingAndUnique)
{
    // Strict less-than between neighbours proves order and uniqueness together.
    for (std::size_t i = 1; i < string_table_detail::Size(); ++i)
        EXPECT_LT(string_table_detail::IdAt(i - 1), string_table_detail::IdAt(i)) << "at entry " << i;
}

TEST(StringTable, UnknownIdIsAnErrorNotAnEmptyText)
{
    EXPECT_FALSE(HasResourceString(1));
    EXPECT_THROW(LoadResourceString(1), std::out_of_range);
    EXPECT_EQ(LoadResourceString(40009), "Error writing file.");
}
