/*
 * Checks that COLORREF values and CColour convert into each other both ways over a table of cases,
 * then the channel order of MakeColorRef.
 */
#include "draw/geometry.h"

#include <gtest/gtest.h>

// The report colours come as 0x00BBGGRR: red in the low byte.
TEST(ColorRef, RedInTheLowByteAndTheTopByteIgnored)
{
    const struct {
        COLORREF ref;
        CColour colour;
    } cases[] = {
        {0x000000, {0, 0, 0}},        {0xC80000, {0, 0, 200}},      {0x0000C8, {200, 0, 0}},
        {0x14A014, {20, 160, 20}},    {0xD7D7D7, {215, 215, 215}},  {0x00123456, {0x56, 0x34, 0x12}},
    };
    for (const auto& c : cases) {
        // The hex manipulator makes a failing case print its COLORREF in hex.
        EXPECT_EQ(FromColorRef(c.ref), c.colour) << std::hex << c.ref;
        EXPECT_EQ(ToColorRef(c.colour), c.ref) << std::hex << c.ref;
    }
    EXPECT_EQ(MakeColorRef(200, 0, 0), 0x0000C8u);
    EXPECT_EQ(FromColorRef(0xFF0000C8), (CColour{200, 0, 0}));
}
