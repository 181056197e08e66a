#pragma once
// A dive document with its own profile and application services, and the
// few ways the tissue tests fill it.

#include "model/duvra_doc.h"
#include "platform/app_services.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"
#include "platform/ui.h"

#include <initializer_list>
#include <memory>

// 60 m for 25 minutes on trimix 18/45 and straight back up: a plan with
// decompression stops and a good hour of run time.
inline void AddTrimixPlan(CDuvraDoc& doc)
{
    const double plan[][3] = {{0.0, 60.0, 0.0}, {60.0 / 0.3048, 30.0, 25.0}, {0.0, 30.0, 0.0}};
    for (const auto& row : plan) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(row[0], 0);
        level->m_Rate = CLength(row[1], 0);
        level->m_dStayTime = row[2];
        level->m_dFraction[0] = 0.18;
        level->m_dFraction[1] = 0.37;
        level->m_dFraction[2] = 0.45;
        level->m_wOptions[2] = 2;
        doc.AddLevel(std::move(level));
    }
}

struct TissueServices {
    TissueServices()
    {
        SetProfile(&profile);
        SetUI(&ui);
        SetAppServices(&app);
    }
    ~TissueServices()
    {
        SetAppServices(nullptr);
        SetUI(nullptr);
        SetProfile(nullptr);
    }
    TissueServices(const TissueServices&) = delete;
    TissueServices& operator=(const TissueServices&) = delete;

    CMemoryProfile profile;
    CScriptedUserInterface ui;
    CFakeAppServices app;
};

// Every compartment gets `n2` bar of nitrogen and nothing else.
inline void FillTissues(CTissueLoad (&tissue)[kTissueCompartments], double n2)
{
    for (CTissueLoad& load : tissue)
        load = {n2, 0.0, 0.0, 0.0};
}

// Appends a level and returns it.
inline CDescentData* AddLevel(CDuvraDoc& doc, WORD kind, double depthFeet, double runTime,
                              std::initializer_list<double> fractions = {0.21, 0.79})
{
    auto level = std::make_unique<CDescentData>();
    level->m_wKind = kind;
    level->m_Depth = CLength(depthFeet, 0);
    level->m_dRunTime = runTime;
    int i = 0;
    for (double f : fractions)
        level->m_dFraction[i++] = f;
    CDescentData* raw = level.get();
    doc.m_Levels.AddTail(std::move(level));
    return raw;
}
