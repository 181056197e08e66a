/*
 * Checks that control and command ids are mapped to window ids and back without loss. Control ids
 * 4999..5999 move up by 20000, while others stay as they are. Commands move down by 26768, so
 * 32768 becomes 6000, and must stay below 0x7fff.
 */
#include "dialogs/control_ids.h"

#include <gtest/gtest.h>

TEST(ControlIds, OnlyTheToolkitsRangeMovesAndEveryIdComesBack)
{
    struct Case {
        int control;
        int window;
    };
    // The edge cases sit at each side of both range boundaries, 4998/4999 and 5999/6000.
    const Case cases[] = {{1, 1}, {3100, 3100}, {4998, 4998}, {4999, 24999}, {5100, 25100},
                          {5999, 25999}, {6000, 6000}, {6357, 6357}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToWindowId(c.control), c.window) << c.control;
        EXPECT_EQ(FromWindowId(c.window), c.control) << c.control;
    }
}

TEST(ControlIds, CommandsMoveBelowTheToolkitsLimitAndComeBack)
{
    struct Case {
        int command;
        int window;
    };
    const Case cases[] = {{32768, 6000}, {32770, 6002}, {33128, 6360}, {57600, 30832}, {57671, 30903},
                          {59393, 32625}};
    for (const Case& c : cases) {
        EXPECT_EQ(ToCommandWindowId(c.command), c.window) << c.command;
        EXPECT_LT(ToCommandWindowId(c.command), 0x7fff) << c.command;
        EXPECT_EQ(FromCommandWindowId(c.window), c.command) << c.command;
    }
}
