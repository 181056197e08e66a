#pragma once
// A computing document (the model tests' fixture) with the unit labels
// loaded, helpers that append hand-made levels with consistent run times,
// and the plans the tables are tried on.

#include "model/jfactor_scales.h"
#include "model/unit_labels.h"
#include "reports/plan_records.h"
#include "reports/profile_table.h"
#include "tests/model/computation_fixture.h"

#include <vector>

class ReportTest : public ComputationTest {
protected:
    void SetUp() override
    {
        ComputationTest::SetUp();
        g_ImperialUnitLabels.Load();
        g_MetricUnitLabels.Load();
    }

    // A level made by hand, computed by nobody: its run time is the last
    // level's plus `travel` and `stay`. Gas family Nitrox (breathed from the
    // supply at the surface too), air mix, 60 ft/min, outside penetration.
    CDescentData* AddHandLevel(double depthFeet, double stay, double travel = 0.0)
    {
        const CDescentData* last = m_doc->GetLastLevel();
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(depthFeet, 0);
        level->m_Rate = CLength(60.0, 0);
        level->m_dStayTime = stay;
        level->m_dTravelTime = travel;
        level->m_dRunTime = (last ? last->m_dRunTime : 0.0) + travel + stay;
        level->m_wOptions[2] = 1;
        level->m_wPenetration = 1;
        level->m_dFraction[0] = 0.21;
        level->m_dFraction[1] = 0.79;
        CDescentData* added = level.get();
        m_doc->m_Levels.AddTail(std::move(level));
        return added;
    }

    // The hand-made levels as a computation takes them, kept as the plan's
    // computed plan: the waypoints with the J-factors in force and run times
    // that follow the new stays. The plan keeps them as entered.
    void ComputeHandLevels()
    {
        const CJFactorScales scales = m_doc->GetJFactorScales();
        CLevelList computed;
        double run = 0.0;
        for (const CDescentData* level : m_doc->m_Levels) {
            auto copy = std::make_unique<CDescentData>(*level);
            TakeOnScales(*copy, scales);
            copy->m_dRunTime = run = run + copy->m_dTravelTime + copy->m_dStayTime;
            computed.AddTail(std::move(copy));
        }
        m_doc->KeepComputedPlan(computed);
    }

    // Gas use of hand-made levels in round numbers: 1 bar at the surface,
    // 1 cubic foot a minute at rest.
    void UseRoundGasFigures()
    {
        m_doc->m_dSurfacePressure = 1.0;
        m_doc->m_Template.m_RmvDefaults = CRmvDefaults{};
        m_doc->m_Template.m_RmvDefaults.m_dRmv = 1.0;
    }

    CPlanItem Build(bool metric = false)
    {
        CPlanItem item;
        BuildProfileTable(*m_doc, item, metric);
        return item;
    }

    // The plan as computed.
    std::vector<const CDescentData*> Levels() const
    {
        std::vector<const CDescentData*> levels;
        for (const CDescentData* level : m_doc->GetComputedLevels())
            levels.push_back(level);
        return levels;
    }

    // 79 m on trimix 15/45 for 30 minutes, EAN36 from 33 m and oxygen from
    // 6 m (the defaults are on, with no J-factors), in a metric plan.
    void AddTrimix79m()
    {
        Configure(*m_doc, 1);
        EnableDecoGases(*m_doc, {0, 2});
        m_doc->m_bDefaultsEnabled = true;
        AddPlan(*m_doc,
                {{0, 0, 18, 0.15, 0.40, 0.45}, {79, 30, 9, 0.15, 0.40, 0.45}, {0, 0, 9, 0.15, 0.40, 0.45}}, 1);
    }

    // Three air dives with hour-long surface intervals, imperial.
    void AddThreeAirDives()
    {
        AddPlan(*m_doc, {Air(0, 0, 60), Air(100, 20, 30), Air(0, 60, 60), Air(80, 20, 30), Air(0, 60, 60),
                         Air(60, 25, 30), Air(0, 0, 30)});
    }
};
