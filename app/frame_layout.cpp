/*
 * Keeps the dive frame's split shares, the show state shared by dive frames and the main frame's
 * stored placement, all in the profile's "Frame" section. The split shares become pane sizes, and
 * are recovered from pane sizes, through matching integer formulas. Every share is passed through
 * ClampSplitPercent on the way in. The show state is written only when it differs from what was
 * last read or written.
 */
#include "app/frame_layout.h"

#include "platform/profile.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr char kSection[] = "Frame";

// Room for the frame's borders around the panes.
constexpr int kPaneBorder = 3;

}  // namespace

// Both start maximised. The saved copy lets SaveChildShowCmd skip an unchanged value.
int g_nChildShowCmd = SW_SHOWMAXIMIZED;
int g_nChildShowCmdSaved = SW_SHOWMAXIMIZED;

int ClampSplitPercent(int percent) { return std::clamp(percent, 0, 100); }

void CSplitLayout::Load()
{
    m_nBottomSplitPercent = ClampSplitPercent(GetProfileInt(kSection, "BottomSplitPercent", 50));
    m_nRightSplitPercent = ClampSplitPercent(GetProfileInt(kSection, "RightSplitPercent", 50));
}

void CSplitLayout::Save() const
{
    WriteProfileInt(kSection, "BottomSplitPercent", m_nBottomSplitPercent);
    WriteProfileInt(kSection, "RightSplitPercent", m_nRightSplitPercent);
}

int CSplitLayout::TopRowHeight(int height, int scrollBarHeight) const
{
    // Example: with B at 30, a height of 600 and a 17-pixel scroll bar, 70% of 600 is 420. Adding
    // 17 and the 3-pixel border gives 440.
    return std::max(0, (100 - m_nBottomSplitPercent) * height / 100 + scrollBarHeight + kPaneBorder);
}

int CSplitLayout::BottomRowHeight(int height) const { return std::max(0, m_nBottomSplitPercent * height / 100); }

int CSplitLayout::LeftColumnWidth(int width) const
{
    return std::max(0, (100 - m_nRightSplitPercent) * width / 100 + kPaneBorder);
}

int CSplitLayout::RightColumnWidth(int width) const { return std::max(0, m_nRightSplitPercent * width / 100); }

int CSplitLayout::TopPaneClientHeight(int rowHeight, int scrollBarHeight)
{
    return rowHeight - scrollBarHeight - kPaneBorder;
}

void CSplitLayout::OnTopPaneSized(int cx, int cy, int clientHeight, bool resizing)
{
    // Example: a graph client height of 420 in a frame client height of 600 gives 100 - 70 = 30
    // percent.
    if (cx >= 1 && cy >= 1 && clientHeight > 0 && !resizing)
        SetBottomPercent(100 - cy * 100 / clientHeight);
}

void CSplitLayout::OnLeftPaneSized(int cx, int cy, int clientWidth, bool resizing)
{
    if (cx >= 1 && cy >= 1 && clientWidth > 0 && !resizing)
        SetRightPercent(100 - (cx - kPaneBorder) * 100 / clientWidth);
}

void LoadChildShowCmd()
{
    g_nChildShowCmd = GetProfileInt(kSection, "ShowCmd", g_nChildShowCmd);
    g_nChildShowCmdSaved = g_nChildShowCmd;
}

void SaveChildShowCmd()
{
    if (g_nChildShowCmd == g_nChildShowCmdSaved)
        return;
    WriteProfileInt(kSection, "ShowCmd", g_nChildShowCmd);
    g_nChildShowCmdSaved = g_nChildShowCmd;
}

void OnChildFrameSized(FrameSizeType type)
{
    if (type == FrameSizeType::Restored)
        g_nChildShowCmd = SW_SHOWNORMAL;
    else if (type == FrameSizeType::Maximized)
        g_nChildShowCmd = SW_SHOWMAXIMIZED;
}

std::optional<CWindowPlacement> ParseWindowPlacement(const std::string& text)
{
    CWindowPlacement p;
    // Text after the tenth number is not checked.
    if (text.empty() || std::sscanf(text.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &p.flags, &p.showCmd, &p.minX,
                                    &p.minY, &p.maxX, &p.maxY, &p.left, &p.top, &p.right, &p.bottom) != 10)
        return std::nullopt;
    return p;
}

std::string FormatWindowPlacement(const CWindowPlacement& p)
{
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", p.flags, p.showCmd, p.minX, p.minY, p.maxX,
                  p.maxY, p.left, p.top, p.right, p.bottom);
    return text;
}

std::optional<CWindowPlacement> ReadWindowPlacement()
{
    return ParseWindowPlacement(GetProfileString(kSection, "WindowPos", ""));
}

void WriteWindowPlacement(const CWindowPlacement& placement)
{
    WriteProfileString(kSection, "WindowPos", FormatWindowPlacement(placement));
}

int StartupShowCmd(const std::optional<CWindowPlacement>& stored, int nCmdShow)
{
    // Example: a stored maximised state with a normal start request gives maximised. A minimised
    // start request is kept as it is.
    if (!stored || nCmdShow != SW_SHOWNORMAL)
        return nCmdShow;
    return static_cast<int>(stored->showCmd);
}
