#pragma once
// Small bail-out requests made by hand: each case a hand-made plan (the
// surface, the waypoint, its stops, the surface) condensed by
// BuildProfileTable, with the case fields set as the bail-out commands set
// them. Stop interval and final stop are the template's 10 ft.

#include "model/duvra_doc.h"
#include "reports/plan_records.h"

#include <memory>
#include <vector>

struct CaseStop {
    double depth;  // feet
    double time;
    WORD kind = kLevelDecoStop;
};

template <class Base>
class ContingencyCases : public Base {
protected:
    std::unique_ptr<CPlanItem> Case(double depth, double time, const std::vector<CaseStop>& stops, bool metric = false)
    {
        this->m_doc->m_Levels.RemoveAll();
        this->AddHandLevel(0, 0);
        this->AddHandLevel(depth, time, 2)->m_wKind = kLevelUser;
        for (const CaseStop& s : stops)
            this->AddHandLevel(s.depth, s.time, 1)->m_wKind = s.kind;
        this->AddHandLevel(0, 0, 1);
        auto item = std::make_unique<CPlanItem>(this->Build(metric));
        item->m_CaseWaypointDepth = CLength(depth, 0);
        if (metric)
            item->m_CaseWaypointDepth.SetUnits(1);
        item->m_dCaseWaypointTime = time;
        return item;
    }

    // A new request for a waypoint at `depth` (the request's units) for
    // `time` minutes, steps of 10 ft and 5 minutes.
    CBailOutRequest& Request(double depth, double time, bool metric = false)
    {
        request = std::make_unique<CBailOutRequest>();
        request->m_dWaypointDepth = depth;
        request->m_dWaypointTime = time;
        request->m_nTimeStep = 5;
        request->m_DepthStep = CLength(10.0, 0);
        request->m_bMetric = metric;
        return *request;
    }

    std::unique_ptr<CBailOutRequest> request;
};
