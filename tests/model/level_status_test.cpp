/*
 * Checks how CDuvraDoc::GetLevelStatus picks a status number for one level from its depth, kind,
 * phase word and penetration flag, together with the document's penetration mode and gas-optimised
 * switch. It also checks that GetLevelStatusText returns, for each status, the string the resource
 * table holds.
 */
#include "model/duvra_doc.h"

#include "resources/string_table.h"

#include <gtest/gtest.h>

// Each case gets a fresh document and level, so no switch set for one case leaks into the next.
TEST(LevelStatus, EveryKindAndPhase)
{
    // Status 0 means the level gets no status, and its text is empty.
    struct Case {
        double depthFeet;
        WORD kind;
        WORD phase;
        WORD penetrationFlag;
        int penetrationMode;
        bool gasOptimized;
        int status;
        const char* text;
    };
    // For example, a kind-0 level at 60 ft in penetration mode 1 with flag 0 gives 2 even in an
    // optimised plan. With flag 1 it falls through to 3 when optimised and 4 when not. Kind-4
    // phases outside 0 to 3 all give 10.
    const Case cases[] = {
        // At the surface, whatever the kind.
        {0.0, 0, 0, 0, 1, true, 1, "Surface"},
        {0.0, 1, 0, 0, 0, false, 1, "Surface"},
        {0.0, 4, 3, 0, 0, false, 1, "Surface"},
        {0.0, 9, 0, 0, 0, false, 1, "Surface"},
        // User levels: penetration first, then the plan's optimisation.
        {60.0, 0, 0, 0, 1, false, 2, "Penetration"},
        {60.0, 0, 0, 0, 1, true, 2, "Penetration"},
        {60.0, 0, 0, 1, 1, false, 4, "Entered by user"},
        {60.0, 0, 0, 0, 0, false, 4, "Entered by user"},
        {60.0, 0, 0, 0, 0, true, 3, "User waypoint optimized"},
        {60.0, 0, 0, 1, 1, true, 3, "User waypoint optimized"},
        {20.0, 1, 3, 0, 1, true, 5, "DECO"},
        {90.0, 2, 0, 0, 0, false, 6, "Default rate change"},
        {70.0, 3, 2, 0, 0, false, 7, "Default deco gas change"},
        // Optimised-gas waypoints by their phase; penetration mode does not reach them.
        {40.0, 4, 0, 0, 1, false, 8, "Optimized travel gas"},
        {40.0, 4, 2, 0, 0, false, 8, "Optimized travel gas"},
        {40.0, 4, 1, 0, 1, false, 3, "User waypoint optimized"},
        {40.0, 4, 3, 0, 0, true, 9, "Optimized deco gas"},
        {40.0, 4, 4, 0, 0, false, 10, "Optimized gas"},
        {40.0, 4, 0xFFFF, 0, 0, false, 10, "Optimized gas"},
        {50.0, 5, 3, 0, 0, false, 11, "DEEP STOP"},
        {50.0, 6, 0, 0, 0, false, 0, ""},
    };
    for (const Case& c : cases) {
        CDuvraDoc doc;
        doc.m_nPenetration = c.penetrationMode;
        doc.m_bGasOptimized = c.gasOptimized;
        CDescentData level;
        level.m_Depth = CLength(c.depthFeet, 0);
        level.m_wKind = c.kind;
        // The phase lives in the second options word.
        level.m_wOptions[1] = c.phase;
        level.m_wPenetration = c.penetrationFlag;
        const int status = doc.GetLevelStatus(&level);
        EXPECT_EQ(status, c.status) << "kind " << c.kind << " phase " << c.phase << " at " << c.depthFeet;
        EXPECT_EQ(GetLevelStatusText(status), c.text);
    }
}

// Statuses 1 to 10 sit at consecutive ids from 40364, and 11 sits apart at 40480. Passing that id
// itself as a status gives empty text, so ids and statuses are not interchangeable.
TEST(LevelStatus, TextsSitWhereTheTableWritersLoadThem)
{
    for (int status = 1; status <= 10; ++status)
        EXPECT_EQ(LoadResourceString(40363 + status), GetLevelStatusText(status)) << status;
    EXPECT_EQ(LoadResourceString(40480), GetLevelStatusText(11));
    for (int status : {0, -1, 12, 40480})
        EXPECT_EQ(GetLevelStatusText(status), "") << status;
}
