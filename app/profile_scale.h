#pragma once
// The profile graph's scales: how many pixels a foot of depth and a minute
// take, how many depth units and minutes one tick stands for, where the plot
// starts in the window and how far it is scrolled. Time runs to the right
// from the plot origin, depth downwards.
//
// Three coordinate spaces: client (the window's pixels), plot (pixels from
// the plot origin, scrolled), and plan (minutes and feet). Levels are drawn
// and hit-tested through the same conversions, so a level dropped where the
// pointer is lands where it is then drawn.

#include "app/profile_options.h"
#include "draw/geometry.h"

class CLength;
struct CScalingDefaults;

enum class GraphScroll { LineUp, LineDown, PageUp, PageDown, ThumbPosition, ThumbTrack, Top, Bottom };

class CProfileScale {
public:
    explicit CProfileScale(const CProfileViewOptions& options = GetProfileViewOptions());

    // ---- conversions ----
    int TimeToX(double minutes) const;
    int DepthToY(double feet) const;
    double XToTime(int x) const;
    double YToDepth(int y) const;
    CPoint ClientToPlot(CPoint client) const;
    CPoint PlotToClient(CPoint plot) const;
    // Where a level shown at this time and depth (feet) is drawn.
    CPoint PlanToClient(double minutes, double feet) const;

    // ---- scales ----
    bool IsMetric() const { return m_bMetric; }
    int GetDepthPerTic() const { return m_nDepthPerTic; }
    int GetMinutesPerTic() const { return m_nMinutesPerTic; }
    float GetPixPerFoot() const { return m_fPixPerFoot; }
    float GetPixPerMinute() const { return m_fPixPerMinute; }
    // Every tick size that would come out below 1 is 1.
    void SetDepthPerTic(int units);
    void SetMinutesPerTic(int minutes);
    // From the template's scaling record when the graph first shows a plan.
    void InitialUpdate(const CScalingDefaults& scaling, bool metric);
    // A new unit system takes the record's depth per tick in that system;
    // the time scale stays. False when the system did not change.
    bool SetUnits(bool metric, const CScalingDefaults& scaling);
    // The scaling commands' values, rounded to whole ticks.
    void SetScale(const CLength& depthPerTic, double minutesPerTic);
    // The title clicks: halve or double a tick, never below 1.
    void ZoomDepth(bool in);
    void ZoomTime(bool in);

    // ---- automatic scaling ----
    bool IsAutoScale() const { return m_bAutoScale; }
    void SetAutoScale(bool on) { m_bAutoScale = on; }
    // How many ticks fit a client area of this size.
    void CountTicks(int clientWidth, int clientHeight);
    int GetTimeTics() const { return m_nTimeTics; }
    int GetDepthTics() const { return m_nDepthTics; }
    // Ticks that spread the plan over the counted ticks: at least 1, above 5
    // a multiple of 5. Nothing changes while the maximum depth is 0. True
    // when a scale changed (the caller then redraws and scrolls to the start).
    bool AutoScale(double maxDepthInViewUnits, double totalMinutes);

    // ---- scrolling ----
    int GetScrollX() const { return m_nScrollX; }
    int GetScrollY() const { return m_nScrollY; }
    // The horizontal scroll range is 0 .. this, whole time ticks.
    int GetScrollMax(double totalMinutes) const;
    // Moves the horizontal position by the code, kept on whole ticks within
    // 0 .. scrollMax. False when the code does not scroll (ThumbTrack, an
    // empty range); `oldPos` receives the position before.
    bool ScrollGraph(GraphScroll code, int thumbPos, int scrollMax, int* oldPos = nullptr);

    // ---- layout ----
    int GetOrgX() const { return m_nOrgX; }
    int GetOrgY() const { return m_nOrgY; }
    int GetDepthSpacing() const { return m_nDepthSpacing; }
    int GetTimeSpacing() const { return m_nTimeSpacing; }

private:
    void UpdateDepthScale();
    void UpdateTimeScale();

    bool m_bMetric = false;
    bool m_bAutoScale;
    int m_nOrgX;
    int m_nOrgY;
    int m_nScrollX;
    int m_nScrollY;
    int m_nDepthSpacing;
    int m_nTimeSpacing;
    int m_nDepthPerTic;
    int m_nMinutesPerTic;
    int m_nTimeTics = 0;
    int m_nDepthTics = 0;
    float m_fPixPerFoot = 1.0f;
    float m_fPixPerMinute = 1.0f;
};

// A tick size from a stored or computed value: value + 0.5 truncated, and
// never below 1 (also for values that are not finite).
int RoundTick(double value);
