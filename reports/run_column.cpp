#include "reports/run_column.h"

#include "reports/level_readouts.h"

CRunColumnEntry CRunColumn::Next(const CDescentData& level)
{
    if (!m_bStarted) {
        m_bStarted = true;
        m_dOrigin = GetLevelRunTime(m_Doc, level);
        m_dRemoved = 0.0;
    }
    // Taken from none, so that a level carrying no factors adds none; the
    // reset GetLevelTimeUnadjusted makes there is not the column's.
    double added = 0.0;
    CRunColumnEntry entry;
    entry.m_dTime = GetLevelTimeUnadjusted(m_Doc, level, added);
    m_dRemoved += added;
    entry.m_dRun = GetLevelRunTimeLess(m_Doc, level, m_dOrigin, m_dRemoved);
    if (level.IsAtSurface()) {
        m_dOrigin = GetLevelRunTime(m_Doc, level);
        m_dRemoved = 0.0;
    }
    return entry;
}
