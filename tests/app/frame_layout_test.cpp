/*
 * Tests how the dive window's split shares and the frame's window state are read, derived, saved
 * and restored. CSplitLayout keeps a bottom and a right share in percent, loads and saves them
 * under "Frame" in the profile, and turns them into pane sizes. It changes them only when the
 * person sizes a pane. Around it, the child show command lives in globals, and window placement
 * round-trips as a string of ten numbers. The CRecordingProfile created in a test is where Load
 * reads and Save writes, and its m_writes shows whether anything was written.
 */
#include "app/frame_layout.h"
#include "recording_profile.h"

#include <gtest/gtest.h>

TEST(SplitLayout, StoredSharesAreClampedWhenRead)
{
    struct Case {
        std::optional<int> stored;
        int used;
    };
    // An unset entry gives the default of 50. Stored values below 0 or above 100 are clamped, so
    // -20 reads as 0 and 250 as 100.
    const Case cases[] = {{std::nullopt, 50}, {30, 30}, {0, 0}, {100, 100}, {-20, 0}, {250, 100}};
    for (const Case& c : cases) {
        CRecordingProfile profile;
        if (c.stored) {
            profile.WriteProfileInt("Frame", "BottomSplitPercent", *c.stored);
            profile.WriteProfileInt("Frame", "RightSplitPercent", *c.stored);
        }
        CSplitLayout layout;
        layout.Load();
        // The stored value is streamed into the failure message to tell the cases apart, with -999
        // marking the unset case.
        EXPECT_EQ(layout.GetBottomPercent(), c.used) << c.stored.value_or(-999);
        EXPECT_EQ(layout.GetRightPercent(), c.used) << c.stored.value_or(-999);
    }
}

TEST(SplitLayout, PaneSizesFollowTheShares)
{
    CSplitLayout layout;
    layout.SetBottomPercent(40);
    layout.SetRightPercent(25);
    // Height 601, scroll bar 15: the top row gets 60 % of 601 (360, truncated)
    // plus the scroll bar and 3 pixels of border.
    EXPECT_EQ(layout.TopRowHeight(601, 15), 360 + 15 + 3);
    // The bottom row gets 40 % of 601, which is 240.4 and truncates to 240; it carries no scroll
    // bar or border.
    EXPECT_EQ(layout.BottomRowHeight(601), 240);
    // The left column gets 75 % of 801, which is 600.75 and truncates to 600, plus 3 pixels of
    // border; the right column gets 25 %, which is 200.25 and truncates to 200.
    EXPECT_EQ(layout.LeftColumnWidth(801), 600 + 3);
    EXPECT_EQ(layout.RightColumnWidth(801), 200);

    layout.SetBottomPercent(100);
    // With the whole height given to the bottom row, the top row keeps only the scroll bar and
    // border: 0 + 15 + 3 = 18.
    EXPECT_EQ(layout.TopRowHeight(600, 15), 18);
    EXPECT_EQ(layout.BottomRowHeight(600), 600);
    EXPECT_EQ(layout.TopRowHeight(0, 0), 3);
}

TEST(SplitLayout, OnlyThePersonsDragChangesTheShares)
{
    CSplitLayout layout;
    // A pane 300 high in a frame of 1000 is a top share of 30 %, so the bottom share becomes 70.
    layout.OnTopPaneSized(500, 300, 1000, false);
    EXPECT_EQ(layout.GetBottomPercent(), 70);
    layout.OnTopPaneSized(500, 900, 1000, true);  // the frame laying out its panes
    layout.OnTopPaneSized(0, 900, 1000, false);   // an empty pane
    layout.OnTopPaneSized(500, 900, 0, false);    // a frame that has no size yet
    EXPECT_EQ(layout.GetBottomPercent(), 70);

    // Take away the 3 border pixels that LeftColumnWidth adds and 303 leaves 300, which is 30 % of
    // 1000, so the right share is 70.
    layout.OnLeftPaneSized(303, 100, 1000, false);
    EXPECT_EQ(layout.GetRightPercent(), 70);
    layout.OnLeftPaneSized(900, 100, 1000, true);
    EXPECT_EQ(layout.GetRightPercent(), 70);
}

// A share the person set must survive laying the panes out and reading them
// back: reopening a dive window gives the panes it had, the scroll bar and
// borders of the top row included. (Heights are multiples of 100, where the
// integer shares come back exactly.)
TEST(SplitLayout, LayingOutAndReadingBackKeepsTheShare)
{
    for (int height : {400, 600, 1000}) {
        for (int percent : {0, 20, 50, 80, 100}) {
            CSplitLayout layout;
            layout.SetBottomPercent(percent);
            layout.SetRightPercent(percent);
            const int row = layout.TopRowHeight(height, 17);
            layout.OnTopPaneSized(100, CSplitLayout::TopPaneClientHeight(row, 17), height, false);
            layout.OnLeftPaneSized(layout.LeftColumnWidth(height), 100, height, false);
            EXPECT_EQ(layout.GetBottomPercent(), percent) << height;
            EXPECT_EQ(layout.GetRightPercent(), percent) << height;
        }
    }
}

TEST(SplitLayout, SavesBothSharesUnderFrame)
{
    CRecordingProfile profile;
    CSplitLayout layout;
    layout.SetBottomPercent(35);
    layout.SetRightPercent(65);
    layout.Save();
    EXPECT_EQ(profile.GetProfileInt("Frame", "BottomSplitPercent", 0), 35);
    EXPECT_EQ(profile.GetProfileInt("Frame", "RightSplitPercent", 0), 65);
}

TEST(ChildShowCmd, MaximisedOrRestoredIsRememberedAndWrittenOnlyWhenChanged)
{
    CRecordingProfile profile;
    g_nChildShowCmd = SW_SHOWMAXIMIZED;
    LoadChildShowCmd();
    EXPECT_EQ(g_nChildShowCmd, SW_SHOWMAXIMIZED);
    SaveChildShowCmd();
    // Saving a show command equal to the one loaded writes nothing.
    EXPECT_TRUE(profile.m_writes.empty());

    OnChildFrameSized(FrameSizeType::Restored);
    OnChildFrameSized(FrameSizeType::Minimized);  // minimising changes nothing
    EXPECT_EQ(g_nChildShowCmd, SW_SHOWNORMAL);
    SaveChildShowCmd();
    EXPECT_EQ(profile.GetProfileInt("Frame", "ShowCmd", 0), SW_SHOWNORMAL);
    SaveChildShowCmd();
    // The second save finds nothing changed, so the profile holds only the first write.
    EXPECT_EQ(profile.m_writes.size(), 1u);

    OnChildFrameSized(FrameSizeType::Maximized);
    EXPECT_EQ(g_nChildShowCmd, SW_SHOWMAXIMIZED);
    // Puts both globals back to maximised and equal, so later tests start from the state this one
    // began with.
    g_nChildShowCmd = g_nChildShowCmdSaved = SW_SHOWMAXIMIZED;
}

TEST(WindowPlacement, TenNumbersOrNothing)
{
    // The fields run flags, show command, two minimised and two maximised coordinates, then the
    // restored rectangle from left to bottom. Formatting the result gives back the same string.
    const auto placement = ParseWindowPlacement("2,3,-1,-1,-8,-30,40,50,1240,850");
    ASSERT_TRUE(placement);
    EXPECT_EQ(placement->flags, WPF_RESTORETOMAXIMIZED);
    EXPECT_EQ(placement->showCmd, unsigned{SW_SHOWMAXIMIZED});
    EXPECT_EQ(placement->maxY, -30);
    EXPECT_EQ(placement->left, 40);
    EXPECT_EQ(placement->bottom, 850);
    EXPECT_EQ(FormatWindowPlacement(*placement), "2,3,-1,-1,-8,-30,40,50,1240,850");

    // Input is refused when it is empty, has three or nine numbers, or holds a non-numeric field.
    for (const char* bad : {"", "1,1,0", "1,1,0,0,0,0,0,0,0", "a,1,0,0,0,0,0,0,0,0"})
        EXPECT_FALSE(ParseWindowPlacement(bad)) << bad;
}

TEST(WindowPlacement, StartShowsTheStoredStateUnlessAskedOtherwise)
{
    CWindowPlacement maximised;
    maximised.showCmd = SW_SHOWMAXIMIZED;
    // The stored state replaces a plain normal start, but an explicit minimised request wins.
    EXPECT_EQ(StartupShowCmd(maximised, SW_SHOWNORMAL), SW_SHOWMAXIMIZED);
    EXPECT_EQ(StartupShowCmd(maximised, SW_SHOWMINIMIZED), SW_SHOWMINIMIZED);
    EXPECT_EQ(StartupShowCmd(std::nullopt, SW_SHOWNORMAL), SW_SHOWNORMAL);

    CRecordingProfile profile;
    profile.WriteProfileString("Frame", "WindowPos", "1,1,0");  // three numbers: ignored
    // A malformed stored string reads as no placement, so the requested command is used.
    EXPECT_EQ(StartupShowCmd(ReadWindowPlacement(), SW_SHOWNORMAL), SW_SHOWNORMAL);
    WriteWindowPlacement(maximised);
    EXPECT_EQ(StartupShowCmd(ReadWindowPlacement(), SW_SHOWNORMAL), SW_SHOWMAXIMIZED);
}
