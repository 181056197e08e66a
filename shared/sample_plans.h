#pragma once
// The plans the tests and benchmarks both run on, built straight into a
// document: user levels with the compartment model of algorithm 1, warnings
// on. Depths and rates in the template's units, minutes, gas fractions.

#include "model/duvra_doc.h"

#include <initializer_list>
#include <memory>

struct Leg {
    double depth;  // in the template's units
    double stay;   // minutes
    double rate;   // the rate of the travel that leaves this level
    double o2, n2, he;
};

struct Plan {
    int metric = 1;
    bool deepStops = false;
    bool defaults = false;
    bool realTime = false;
    bool decoGases = false;  // EAN36 from 33 m and oxygen from 6 m
};

inline constexpr double kAir[3] = {0.21, 0.79, 0.0};

inline std::unique_ptr<CDuvraDoc> MakeDocument(const Plan& plan, std::initializer_list<Leg> legs)
{
    auto doc = std::make_unique<CDuvraDoc>();
    CTemplateData& t = doc->m_Template;
    t.m_bMetric = plan.metric;
    t.ResetToDefaults();
    t.m_AlgorithmDefaults.m_nAlgorithm = 1;
    t.m_CompartmentTable.LoadModelTable(1);
    t.m_DecoDefaults.m_bDeepStops = plan.deepStops ? 1 : 0;
    t.m_ScalingDefaults.m_bRealTime = plan.realTime ? 1 : 0;
    if (plan.decoGases) {
        t.m_DecoDefaults.m_Gas[0].m_bEnabled = 1;  // oxygen
        t.m_DecoDefaults.m_Gas[2].m_bEnabled = 1;  // EAN36
    }
    doc->m_CalcInterval = t.m_ScalingDefaults.m_CalcInterval;
    doc->m_bDefaultsEnabled = plan.defaults;
    doc->m_bWarningsEnabled = true;
    doc->UpdateAscentPressure();
    for (const Leg& leg : legs) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(leg.depth, plan.metric);
        level->m_Rate = CLength(leg.rate, plan.metric);
        level->m_dStayTime = leg.stay;
        level->m_dFraction[0] = leg.o2;
        level->m_dFraction[1] = leg.n2;
        level->m_dFraction[2] = leg.he;
        doc->m_Levels.AddTail(std::move(level));
    }
    return doc;
}

// 79 m on trimix 15/45 for 30 minutes with deep stops, EAN36 and oxygen.
inline std::unique_ptr<CDuvraDoc> MakeTrimix79mPlan()
{
    Plan plan;
    plan.deepStops = true;
    plan.defaults = true;
    plan.decoGases = true;
    return MakeDocument(plan, {{0, 0, 18, 0.15, 0.40, 0.45},
                               {79, 30, 9, 0.15, 0.40, 0.45},
                               {0, 0, 9, 0.15, 0.40, 0.45}});
}

// Three air dives with hour-long surface intervals.
inline std::unique_ptr<CDuvraDoc> MakeThreeAirDivesPlan()
{
    return MakeDocument(Plan{}, {{0, 0, 18, kAir[0], kAir[1], kAir[2]},
                                 {30, 20, 9, kAir[0], kAir[1], kAir[2]},
                                 {0, 60, 18, kAir[0], kAir[1], kAir[2]},
                                 {25, 20, 9, kAir[0], kAir[1], kAir[2]},
                                 {0, 60, 18, kAir[0], kAir[1], kAir[2]},
                                 {20, 25, 9, kAir[0], kAir[1], kAir[2]},
                                 {0, 0, 9, kAir[0], kAir[1], kAir[2]}});
}

// 45 m on air for 25 minutes under the bubble model, with deep stops.
inline std::unique_ptr<CDuvraDoc> MakeBubbleModelAirPlan()
{
    auto doc = MakeDocument(Plan{}, {{0, 0, 18, kAir[0], kAir[1], kAir[2]},
                                     {45, 25, 9, kAir[0], kAir[1], kAir[2]},
                                     {0, 0, 9, kAir[0], kAir[1], kAir[2]}});
    doc->m_Template.m_AlgorithmDefaults.m_nAlgorithm = 3;
    doc->m_Template.m_CompartmentTable.LoadModelTable(3);
    doc->m_Template.m_DecoDefaults.m_bDeepStops = 1;
    return doc;
}

// `doc` computed without deep stops and its gases optimised: its
// optimised-gas waypoints are computed again by every recalculation. With
// `deepStops` the next computation puts deep stops in again.
inline std::unique_ptr<CDuvraDoc> OptimiseGases(std::unique_ptr<CDuvraDoc> doc, bool deepStops)
{
    doc->m_Template.m_DecoDefaults.m_bDeepStops = 0;
    doc->Recalculate();
    doc->m_bGasOptimized = true;
    doc->ComputeOnCopy([](CDiveComputation& run, const CDuvraDoc::CPlanCopy&) { run.OptimizeGases(); });
    doc->m_Template.m_DecoDefaults.m_bDeepStops = deepStops ? 1 : 0;
    return doc;
}
