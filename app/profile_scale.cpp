/*
 * Turns tick sizes and pixel spacings into the graph's scales. The constructor and every setter of
 * a tick store it, then rerun UpdateDepthScale or UpdateTimeScale, so the pixels per foot and per
 * minute that the conversions read always match the ticks. AutoScale and ScrollGraph both read the
 * tick counts, so CountTicks must first run for the current client size. ScrollGraph moves by
 * whole time spacings and clamps the position to 0 .. scrollMax.
 */
#include "app/profile_scale.h"

#include "model/default_records.h"
#include "model/units.h"

#include <algorithm>
#include <cmath>

namespace {

// Far beyond any window, and far inside int: pixel arithmetic on a plan of
// absurd length must not overflow.
constexpr double kPixelLimit = 1.0e9;
// Beyond this a tick no longer changes what is shown; doubling stops there.
constexpr int kMaxTick = 1000000;

// Rounds up to the next whole pixel: 2.1 gives 3 and -2.9 gives -2. NaN gives 0, and an infinity
// stops at kPixelLimit before the cast.
int ToPixel(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<int>(std::clamp(std::ceil(value), -kPixelLimit, kPixelLimit));
}

// A tick that spreads `extent` over `tics` ticks, on the automatic scale's
// steps: at least 1, above 5 a multiple of 5.
int SpreadTick(double extent, int tics)
{
    // The ticks form tics - 1 steps. An extent of 130 over 10 ticks gives ceil(130 / 9) = 15.
    // AutoScale calls this only with tics above 1, so the division is never by zero.
    double n = std::ceil(extent / (tics - 1));
    // The negated test also catches NaN, as well as an extent of 0 or below.
    if (!(n >= 1.0))
        n = 1.0;
    // 7 becomes ceil(1.4) * 5 = 10; 15 stays 15; 3 stays 3.
    if (n > 5.0)
        n = std::ceil(n / 5.0) * 5.0;
    return static_cast<int>(std::min(n, static_cast<double>(kMaxTick)));
}

}  // namespace

// Adds a half and truncates: 2.5 gives 3 and 2.49 gives 2. The negated test sends NaN to 1.
int RoundTick(double value)
{
    if (!(value >= 1.0))
        return 1;
    return static_cast<int>(std::min(value + 0.5, static_cast<double>(kMaxTick)));
}

// Spacings are raised to at least 4 pixels and ticks to at least 1, so the Update functions never
// divide by zero. Negative scroll positions become 0. The scale counts feet until InitialUpdate or
// SetUnits sets metric.
CProfileScale::CProfileScale(const CProfileViewOptions& options)
    : m_bAutoScale(options.m_bAutoScale != 0),
      m_nOrgX(options.m_nOrgX),
      m_nOrgY(options.m_nOrgY),
      m_nScrollX(std::max(0, options.m_nHScroll)),
      m_nScrollY(std::max(0, options.m_nVScroll)),
      m_nDepthSpacing(std::max(4, options.m_nDepthSpacing)),
      m_nTimeSpacing(std::max(4, options.m_nTimeSpacing)),
      m_nDepthPerTic(std::max(1, options.m_nDepthTic)),
      m_nMinutesPerTic(std::max(1, options.m_nTimeTic))
{
    UpdateDepthScale();
    UpdateTimeScale();
}

int CProfileScale::TimeToX(double minutes) const { return ToPixel(static_cast<double>(m_fPixPerMinute) * minutes); }

int CProfileScale::DepthToY(double feet) const { return ToPixel(static_cast<double>(m_fPixPerFoot) * feet); }

double CProfileScale::XToTime(int x) const { return x / static_cast<double>(m_fPixPerMinute); }

double CProfileScale::YToDepth(int y) const { return y / static_cast<double>(m_fPixPerFoot); }

CPoint CProfileScale::ClientToPlot(CPoint client) const
{
    return {client.x + 1 - m_nOrgX + m_nScrollX, client.y + 1 - m_nOrgY + m_nScrollY};
}

CPoint CProfileScale::PlotToClient(CPoint plot) const
{
    return {plot.x - 1 + m_nOrgX - m_nScrollX, plot.y - 1 + m_nOrgY - m_nScrollY};
}

CPoint CProfileScale::PlanToClient(double minutes, double feet) const
{
    return PlotToClient({TimeToX(minutes), DepthToY(feet)});
}

void CProfileScale::UpdateDepthScale()
{
    // In metric the tick's count is divided by kMetresPerFoot before pixels per foot is taken as
    // the spacing over it.
    const double feetPerTic = m_bMetric ? m_nDepthPerTic / kMetresPerFoot : m_nDepthPerTic;
    m_fPixPerFoot = static_cast<float>(m_nDepthSpacing / feetPerTic);
}

void CProfileScale::UpdateTimeScale()
{
    // A spacing of 40 pixels at 5 minutes per tick gives 8 pixels per minute.
    m_fPixPerMinute = static_cast<float>(static_cast<double>(m_nTimeSpacing) / m_nMinutesPerTic);
}

void CProfileScale::SetDepthPerTic(int units)
{
    // The upper clamp keeps repeated doubling in ZoomDepth from overflowing int.
    m_nDepthPerTic = std::clamp(units, 1, kMaxTick);
    UpdateDepthScale();
}

void CProfileScale::SetMinutesPerTic(int minutes)
{
    m_nMinutesPerTic = std::clamp(minutes, 1, kMaxTick);
    UpdateTimeScale();
}

void CProfileScale::InitialUpdate(const CScalingDefaults& scaling, bool metric)
{
    m_bMetric = metric;
    m_bAutoScale = scaling.m_bAutoScale != 0;
    // A record value that is not positive keeps the tick from the options. The rates are still
    // recomputed, because the unit system may have changed.
    const double depthPerTic = InUnits(scaling.m_DepthPerTick, metric ? 1 : 0);
    if (depthPerTic > 0.0)
        m_nDepthPerTic = RoundTick(depthPerTic);
    if (scaling.m_dMinutesPerTick > 0.0)
        m_nMinutesPerTic = RoundTick(scaling.m_dMinutesPerTick);
    UpdateDepthScale();
    UpdateTimeScale();
}

bool CProfileScale::SetUnits(bool metric, const CScalingDefaults& scaling)
{
    if (metric == m_bMetric)
        return false;
    m_bMetric = metric;
    // Unlike InitialUpdate, this takes the record's value even when it is not positive; RoundTick
    // then makes it 1.
    m_nDepthPerTic = RoundTick(InUnits(scaling.m_DepthPerTick, metric ? 1 : 0));
    UpdateDepthScale();
    return true;
}

void CProfileScale::SetScale(const CLength& depthPerTic, double minutesPerTic)
{
    m_nDepthPerTic = RoundTick(InUnits(depthPerTic, m_bMetric ? 1 : 0));
    m_nMinutesPerTic = RoundTick(minutesPerTic);
    UpdateDepthScale();
    UpdateTimeScale();
}

// Halving a tick of 1 gives 0, which SetDepthPerTic raises back to 1.
void CProfileScale::ZoomDepth(bool in) { SetDepthPerTic(in ? m_nDepthPerTic / 2 : m_nDepthPerTic * 2); }

void CProfileScale::ZoomTime(bool in) { SetMinutesPerTic(in ? m_nMinutesPerTic / 2 : m_nMinutesPerTic * 2); }

void CProfileScale::CountTicks(int clientWidth, int clientHeight)
{
    // An extent of 401 at a spacing of 40 gives 400 / 40 + 1 = 11 ticks, at pixels 0 to 400.
    auto count = [](int extent, int spacing) {
        // Steps of `spacing` from 0 that stay below the extent.
        return extent > 0 ? (extent - 1) / spacing + 1 : 0;
    };
    m_nTimeTics = count(clientWidth - m_nOrgX, m_nTimeSpacing);
    m_nDepthTics = count(clientHeight - m_nOrgY, m_nDepthSpacing);
}

bool CProfileScale::AutoScale(double maxDepthInViewUnits, double totalMinutes)
{
    if (maxDepthInViewUnits == 0.0)
        return false;
    bool changed = false;
    // With one tick or none, SpreadTick's tics - 1 would be zero or negative, so that axis is left
    // alone.
    if (m_nDepthTics > 1) {
        const int tick = SpreadTick(maxDepthInViewUnits, m_nDepthTics);
        if (tick != m_nDepthPerTic) {
            SetDepthPerTic(tick);
            changed = true;
        }
    }
    if (m_nTimeTics > 1) {
        const int tick = SpreadTick(totalMinutes, m_nTimeTics);
        if (tick != m_nMinutesPerTic) {
            SetMinutesPerTic(tick);
            changed = true;
        }
    }
    return changed;
}

int CProfileScale::GetScrollMax(double totalMinutes) const
{
    // The plan's width is rounded up to whole spacings, less one spacing: 250 pixels at 40 a
    // spacing give ceil(6.25) = 7 ticks and a maximum of 240. A plan of no length gives -40, which
    // the clamp makes 0.
    const double ticks = std::ceil(static_cast<double>(TimeToX(totalMinutes)) / m_nTimeSpacing);
    const double max = ticks * m_nTimeSpacing - m_nTimeSpacing;
    return static_cast<int>(std::clamp(max, 0.0, kPixelLimit));
}

bool CProfileScale::ScrollGraph(GraphScroll code, int thumbPos, int scrollMax, int* oldPos)
{
    const int pos = m_nScrollX;
    if (oldPos)
        *oldPos = pos;
    if (scrollMax <= 0)
        return false;
    // A page is one tick fewer than the window counts, and at least one spacing, so after a page
    // down the tick that was at the far edge comes first.
    const int page = std::max(1, m_nTimeTics - 1) * m_nTimeSpacing;
    // The sum is held in long long for the clamp; PageDown adds in long long so that pos + page
    // cannot overflow int.
    long long next = pos;
    switch (code) {
    case GraphScroll::LineUp: next = pos - m_nTimeSpacing; break;
    case GraphScroll::LineDown: next = pos + m_nTimeSpacing; break;
    case GraphScroll::PageUp: next = pos - page; break;
    case GraphScroll::PageDown: next = static_cast<long long>(pos) + page; break;
    // The thumb reports a pixel position; the labels need it on a tick.
    case GraphScroll::ThumbPosition: next = (std::max(0, thumbPos) / m_nTimeSpacing) * m_nTimeSpacing; break;
    case GraphScroll::Top: next = 0; break;
    case GraphScroll::Bottom: next = scrollMax; break;
    case GraphScroll::ThumbTrack: return false;
    }
    // The clamp also pulls a position back into range when scrollMax has shrunk below it.
    m_nScrollX = static_cast<int>(std::clamp<long long>(next, 0, scrollMax));
    return true;
}
