#pragma once
// The arithmetic of the program's windows, kept apart from the toolkit: the
// dive frame's split proportions and show state, and the main frame's
// stored placement.

#include <optional>
#include <string>

// Show commands as stored in the profile.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
// Placement flag: a minimised window comes back maximised.
inline constexpr unsigned WPF_RESTORETOMAXIMIZED = 2;

// A split share in percent as it is used: stored values outside 0..100 are
// taken as the nearest end.
int ClampSplitPercent(int percent);

// The dive frame's panes: the profile graph above, the 3D (left) and 2D
// (right) tissue views below. B is the bottom row's share of the height, R
// the right column's share of the width, both in percent; all arithmetic
// truncates toward zero as integers do.
class CSplitLayout {
public:
    // "Frame"/"BottomSplitPercent" and "RightSplitPercent" (50 each), clamped.
    void Load();
    // Both shares, as they are now.
    void Save() const;

    int GetBottomPercent() const { return m_nBottomSplitPercent; }
    int GetRightPercent() const { return m_nRightSplitPercent; }
    void SetBottomPercent(int percent) { m_nBottomSplitPercent = ClampSplitPercent(percent); }
    void SetRightPercent(int percent) { m_nRightSplitPercent = ClampSplitPercent(percent); }

    // Ideal sizes for a client area of `width` x `height`; the top row also
    // holds the profile graph's scroll bar (`scrollBarHeight`) and borders.
    int TopRowHeight(int height, int scrollBarHeight) const;
    int BottomRowHeight(int height) const;
    int LeftColumnWidth(int width) const;
    int RightColumnWidth(int width) const;
    // The profile graph's own client height in a top row of `rowHeight`.
    static int TopPaneClientHeight(int rowHeight, int scrollBarHeight);

    // The person moved a splitter bar: the new share from the size of the
    // pane above it (its client area, without scroll bar) or left of it.
    // Ignored while the frame itself lays the panes out (`resizing`), for an
    // empty pane and before the frame knows its size.
    void OnTopPaneSized(int cx, int cy, int clientHeight, bool resizing);
    void OnLeftPaneSized(int cx, int cy, int clientWidth, bool resizing);

private:
    int m_nBottomSplitPercent = 50;
    int m_nRightSplitPercent = 50;
};

// The show state new dive frames open with: maximised until a dive frame
// is seen restored; minimising changes nothing. Shared by all dive frames
// and kept in "Frame"/"ShowCmd".
extern int g_nChildShowCmd;
extern int g_nChildShowCmdSaved;

void LoadChildShowCmd();
// Writes "ShowCmd" only when it changed since it was read or written.
void SaveChildShowCmd();

enum class FrameSizeType { Restored, Minimized, Maximized };
void OnChildFrameSized(FrameSizeType type);

// The main frame's placement as "Frame"/"WindowPos" holds it: ten numbers,
// "flags,showCmd,minX,minY,maxX,maxY,left,top,right,bottom".
struct CWindowPlacement {
    unsigned flags = 0;
    unsigned showCmd = SW_SHOWNORMAL;
    int minX = -1;
    int minY = -1;
    int maxX = -1;
    int maxY = -1;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// Nothing unless all ten numbers read.
std::optional<CWindowPlacement> ParseWindowPlacement(const std::string& text);
std::string FormatWindowPlacement(const CWindowPlacement& placement);
std::optional<CWindowPlacement> ReadWindowPlacement();
void WriteWindowPlacement(const CWindowPlacement& placement);

// How the main frame shows at start: the stored show state, unless the
// start asks for something other than a normal window; the start's own
// request when nothing is stored.
int StartupShowCmd(const std::optional<CWindowPlacement>& stored, int nCmdShow);
