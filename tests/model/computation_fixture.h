#pragma once
// A document set up for computing plans in tests: its own profile, ui and
// application, the compartment model of algorithm 1 in imperial units, deep
// stops, defaults and warnings off, the post-dive ascent altitude of the
// deep-stop setting (325 ft), and helpers to enter a plan and read the result.

#include "model/duvra_doc.h"
#include "tests/model/computation_steps.h"
#include "platform/app_services.h"
#include "platform/archive.h"
#include "platform/document.h"
#include "platform/profile.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

struct PlanRow {
    double depth;  // in the plan's units
    double stay;   // minutes
    double rate;   // of the travel that leaves the level
    double o2 = 0.21;
    double n2 = 0.79;
    double he = 0.0;
};

inline PlanRow Air(double depth, double stay, double rate) { return {depth, stay, rate}; }

// One computed level as the tables show it.
struct Step {
    WORD kind;
    double depthFeet;
    double stay;
    bool operator==(const Step&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Step& s)
{
    return os << "{kind " << s.kind << ", " << s.depthFeet << " ft, " << s.stay << " min}";
}

inline double Feet(const CLength& length)
{
    CLength copy(length);
    return copy.GetValueIn(0);
}

// The plan as its file would hold it.
inline std::vector<BYTE> SavedBytes(CDuvraDoc& doc)
{
    CArchive ar;
    doc.Serialize(ar);
    return ar.GetBuffer();
}

// The J-factor record's six factors by name.
struct GasAndTimeFactors {
    double oxygen = 0.0, helium = 0.0, argon = 0.0, neon = 0.0, nitrogen = 0.0, bottomTime = 0.0;
};
inline void SetGasAndTimeFactors(CJFactorDefaults& j, const GasAndTimeFactors& f)
{
    j.m_dFactor[kJFactorOxygen] = f.oxygen;
    j.m_dFactor[kJFactorHelium] = f.helium;
    j.m_dFactor[kJFactorArgon] = f.argon;
    j.m_dFactor[kJFactorNeon] = f.neon;
    j.m_dFactor[kJFactorNitrogen] = f.nitrogen;
    j.m_dFactor[kJFactorBottomTime] = f.bottomTime;
}

// Records every hint.
class CHintRecorder : public CDocObserver {
public:
    explicit CHintRecorder(CDuvraDoc& doc) : m_doc(doc) { doc.AddObserver(this); }
    ~CHintRecorder() override { m_doc.RemoveObserver(this); }
    void OnUpdate(CDocObserver*, long hint) override
    {
        m_hints.push_back(hint);
        if (m_onHint)
            m_onHint(hint);
    }
    std::vector<long> m_hints;
    std::function<void(long)> m_onHint;

private:
    CDuvraDoc& m_doc;
};

class ComputationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetProfile(&m_profile);
        SetUI(&m_ui);
        SetAppServices(&m_app);
        CLength::SetDefaultUnits(0);
        m_doc = std::make_unique<CDuvraDoc>();
        Configure(*m_doc);
    }
    void TearDown() override
    {
        m_run.reset();
        m_doc.reset();
        SetAppServices(nullptr);
        SetUI(nullptr);
        SetProfile(nullptr);
        CLength::SetDefaultUnits(0);
    }

    // The in-place computation of m_doc's plan, for the tests of single
    // steps (CInPlaceRun).
    CInPlaceRun& Run()
    {
        if (!m_run)
            m_run = std::make_unique<CInPlaceRun>(*m_doc);
        return *m_run;
    }

    static void Configure(CDuvraDoc& doc, int metric = 0)
    {
        CTemplateData& t = doc.m_Template;
        t.m_bMetric = metric;
        t.ResetToDefaults();
        t.m_AlgorithmDefaults.m_nAlgorithm = 1;
        t.m_CompartmentTable.LoadModelTable(1);
        t.m_DecoDefaults.m_bDeepStops = 0;
        t.m_AltitudeDefaults.m_AscentAltitude = CLength(325.0, 0);
        doc.m_CalcInterval = t.m_ScalingDefaults.m_CalcInterval;
        doc.m_bDefaultsEnabled = false;
        doc.m_bWarningsEnabled = false;
        doc.m_dSurfacePressure = kSeaLevelPressure;
        doc.UpdateAscentPressure();
    }

    // Appends the rows as user levels in the given unit.
    static std::vector<CDescentData*> AddPlan(CDuvraDoc& doc, const std::vector<PlanRow>& rows, int units = 0)
    {
        std::vector<CDescentData*> added;
        for (const PlanRow& row : rows) {
            auto level = std::make_unique<CDescentData>();
            level->m_Depth = CLength(row.depth, units);
            level->m_Rate = CLength(row.rate, units);
            level->m_dStayTime = row.stay;
            level->m_dFraction[0] = row.o2;
            level->m_dFraction[1] = row.n2;
            level->m_dFraction[2] = row.he;
            added.push_back(level.get());
            doc.m_Levels.AddTail(std::move(level));
        }
        return added;
    }

    // The computed levels the schedule inserted (every kind but 0 and 4).
    static std::vector<Step> Inserted(const CDuvraDoc& doc)
    {
        std::vector<Step> steps;
        for (const CDescentData* level : doc.m_Levels)
            if (level->m_wKind != kLevelUser && level->m_wKind != kLevelOptimizedGas)
                steps.push_back({level->m_wKind, Feet(level->m_Depth), level->m_dStayTime});
        return steps;
    }

    static std::vector<Step> AllLevels(const CDuvraDoc& doc)
    {
        std::vector<Step> steps;
        for (const CDescentData* level : doc.m_Levels)
            steps.push_back({level->m_wKind, Feet(level->m_Depth), level->m_dStayTime});
        return steps;
    }

    // Enables decompression-gas rows by index (0 oxygen from 20 ft, 1 EAN50
    // from 70 ft, 2 EAN36 from 110 ft in an imperial template).
    static void EnableDecoGases(CDuvraDoc& doc, std::initializer_list<int> rows)
    {
        for (int row : rows)
            doc.m_Template.m_DecoDefaults.m_Gas[row].m_bEnabled = 1;
    }

    // The computed values of the plan that are not numbers (NaN or
    // infinite), by name; the user's own inputs are not looked at.
    static std::vector<std::string> NonFiniteResults(const CDuvraDoc& doc)
    {
        std::vector<std::string> found;
        auto check = [&](double x, const std::string& what) {
            if (!std::isfinite(x))
                found.push_back(what);
        };
        int index = 0;
        for (const CDescentData* level : doc.m_Levels) {
            const std::string name = "level " + std::to_string(index++) + " ";
            check(level->m_dTravelTime, name + "travel");
            check(level->m_dRunTime, name + "run time");
            check(level->m_dInspiredInert, name + "inspired");
            for (double work : level->m_dWork)
                check(work, name + "oxygen");
            for (const CTissueLoad& t : level->m_Tissue)
                for (double x : {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe})
                    check(x, name + "tension");
        }
        for (const CTissueLoad& t : doc.Computation().m_Tissue)
            for (double x : {t.m_dN2, t.m_dHe, t.m_dAr, t.m_dNe})
                check(x, "plan tension");
        for (const CCeilingData* sample : doc.Computation().m_Ceilings) {
            check(Feet(sample->m_Depth), "ceiling depth");
            check(sample->m_dTime, "ceiling time");
        }
        check(doc.GetTotalTime(), "total time");
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

    std::vector<std::string> Messages() const { return m_ui.Messages(); }
    std::vector<std::string> StatusTexts() const
    {
        std::vector<std::string> texts;
        for (const auto& call : m_ui.Calls())
            if (call.kind == CScriptedUserInterface::Call::Status)
                texts.push_back(call.text);
        return texts;
    }

    CMemoryProfile m_profile;
    CScriptedUserInterface m_ui;
    CFakeAppServices m_app;
    std::unique_ptr<CDuvraDoc> m_doc;
    std::unique_ptr<CInPlaceRun> m_run;
};
