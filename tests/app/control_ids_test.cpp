/*
 * Checks that ToWindowId moves the shown ids from 4999 to 5999 up by 20000 and leaves those around
 * them alone, and that FromWindowId maps every window id back.
 */
#include "app/control_ids.h"

#include <gtest/gtest.h>

TEST(ControlIds, OnlyTheToolkitsRangeMovesAndEveryIdComesBack)
{
    struct Case {
        int control;
        int window;
    };
    const Case cases[] = {{1, 1}, {3100, 3100}, {4998, 4998}, {4999, 24999}, {5100, 25100},
                          {5999, 25999}, {6000, 6000}, {6357, 6357}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToWindowId(c.control), c.window) << c.control;
        EXPECT_EQ(FromWindowId(c.window), c.control) << c.control;
    }
}
