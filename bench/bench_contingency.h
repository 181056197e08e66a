#pragma once
// A bail-out request as the Bail-Out commands make it, for the benchmarks:
// the 79 m trimix plan recomputed for every case of mode 2 (depth steps of
// 3 m outside, time steps of 3 minutes inside, `steps` each way), each case
// condensed into a plan item in metres; the plan is put back afterwards.

#include "reports/plan_records.h"
#include "reports/profile_table.h"
#include "shared/sample_plans.h"

#include <memory>

inline std::unique_ptr<CBailOutRequest> MakeMode2Request(CDuvraDoc& doc, int steps)
{
    doc.m_bWarningsEnabled = false;
    CDescentData* waypoint = nullptr;
    for (CDescentData* level : doc.m_Levels)
        if (!waypoint && level->m_wKind == kLevelUser && CLength(level->m_Depth).GetBaseValue() > 0.0)
            waypoint = level;
    const CDescentData planned(*waypoint);
    auto request = std::make_unique<CBailOutRequest>();
    request->m_bMetric = true;
    request->m_nMode = 2;
    request->m_nSteps = static_cast<std::int16_t>(steps);
    request->m_nBothDirections = 1;
    request->m_nTimeStep = 3;
    request->m_DepthStep = CLength(3.0, 1);
    request->m_dWaypointDepth = CLength(planned.m_Depth).GetValueIn(1);
    request->m_dWaypointTime = planned.m_dStayTime;
    for (int k = -steps; k <= steps; ++k) {
        for (int j = -steps; j <= steps; ++j) {
            *waypoint = planned;
            waypoint->m_Depth = CLength(request->m_dWaypointDepth + 3.0 * k, 1);
            waypoint->m_dStayTime = planned.m_dStayTime + 3.0 * j;
            doc.Recalculate();
            auto item = std::make_unique<CPlanItem>();
            BuildProfileTable(doc, *item, true);
            item->m_CaseWaypointDepth = waypoint->m_Depth;
            item->m_dCaseWaypointTime = waypoint->m_dStayTime;
            request->m_Cases.push_back(std::move(item));
        }
    }
    *waypoint = planned;
    doc.Recalculate();
    return request;
}
