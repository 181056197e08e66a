#pragma once
// The bubble model ("Experimental, RGBM", algorithm 3): dissolved helium and
// nitrogen in 15 compartments, coupled with a bubble-seed model (film and
// surfactant tensions, crumbling pressure, seed radii, regeneration) that
// limits the supersaturation each compartment may carry. Each dive's ascent is
// recomputed until its decompression time settles; the stops then go into the
// plan as levels of kind 1 and the per-stop ceiling samples into the plan's
// ceiling list.
//
// Everything inside is feet of sea water and minutes: 33 fsw make one
// atmosphere, whatever the plan's water type. Arrays over compartments are
// indexed 1..15 as the model's equations number them.
//
// One engine serves one computation: construct, Run once, destroy.

#include "model/computation_state.h"
#include "platform/object_list.h"

#include <vector>

class CDiveComputation;
class CDescentData;

class CRgbmEngine {
public:
    static constexpr int kCompartments = 15;
    // A plan whose decompression time still swings after this many passes
    // keeps the schedule of the last pass.
    static constexpr int kMaxPasses = 100;
    // How the dive ended up; see Run.
    enum Result { kOK = 0, kStopNeverClears = 1, kTooManySteps = 2 };

    CRgbmEngine();
    virtual ~CRgbmEngine();
    CRgbmEngine(const CRgbmEngine&) = delete;
    CRgbmEngine& operator=(const CRgbmEngine&) = delete;

    // Computes every dive the driver counted (the computation's m_nDiveCount)
    // and writes their stops and samples into `run`. kStopNeverClears when a
    // stop's wait can never end (the tensions settle while the ceiling still
    // lies deeper than the next stop, as on bottom gas at a deep last stop):
    // that dive and the ones after it get no stops. kTooManySteps, with the
    // same effect, when the passes, stops and waits together would take more
    // steps than one computation may (plan_limits). A null computation is kOK.
    int Run(CDiveComputation* run);

    // A whole-numbered depth as it is, any other depth raised to the next
    // multiple of the stop step below it (fsw).
    double RoundUpToStep(double depth) const;
    // The first stop tried for a ceiling when no ascent level is in the way:
    // one step below the rounded ceiling, so 12.3 fsw and 20 fsw both try
    // 30 fsw with a 10 fsw step.
    double FirstStopCandidate(double ceiling) const;

    // The real cube root the bubble cubic takes; the model's power of
    // 0.333333 where that has a real value.
    static double CubeRoot(double x);
    // Radius (cm) of a seed crushed past the film-to-solid transition: the
    // root of Q r^3 - D2 r^2 - R^3 Pt K = 0, Q = D2/R + Pk K - Pc K + Pt K,
    // by Cardano's formula. Pk crushing pressure and Pt total tension (fsw),
    // R the crushed-radius coefficient (cm), D2 twice the surfactant less the
    // film tension (dyne/cm), PcK the crumbling pressure in dyne/cm^2.
    static double CrushedSeedRadius(double crush, double tension, double R, double D2, double PcK);

    // Passes the last dive took to settle; the bound is lowered only to
    // watch what an unsettled plan keeps.
    int GetPassCount() const { return m_nPass; }
    void SetPassLimit(int passes) { m_nPassLimit = passes; }

private:
    struct CEntry {
        double m_dDepth;
        double m_dHe;
        double m_dN2;
        double m_dRate;
        double m_dStay;
    };
    struct CStop {
        double m_dDepth = 0.0;
        double m_dWait = 0.0;
        double m_dHalfTime = 0.0;
        double m_dTension = 0.0;
        double m_dGradient = 0.0;
        double m_dAscentSpeed = 0.0;
    };
    struct CSample {
        double m_dDepth;
        double m_dTime;
    };
    using Tensions = double[kCompartments + 1];

    void SetUpCompartments();
    // False when the plan holds no further dive.
    bool ReadDive(int dive);
    // One constant-rate segment of every compartment from `he`/`n2` into the
    // new tensions; the gas becomes the current gas.
    void LoadSegment(const Tensions& he, const Tensions& n2, double startDepth, double rate, double minutes,
                     double targetDepth, double fHe, double fN2);
    // A travel between two depths at the rate's speed, in the direction the
    // depths say, from the committed tensions. Returns its minutes.
    double LoadTravel(double from, double to, double rate, double fHe, double fN2);
    void LoadStay(double depth, double minutes, double fHe, double fN2);
    void ComputeSeedRadii();
    // Ceiling depth (fsw) at `depth` from the new tensions.
    double Ceiling(double depth);
    void CopyTensions();
    void ClearStopLists(int stop);
    // One pass over the dive; false when a stop cannot clear.
    bool Iterate(int dive);
    // False, with nothing written, when the stops are more levels than a
    // computation may insert.
    bool WriteSchedule();
    double TravelTime(double from, double to, double rate) const;
    // The next multiple of the stop step strictly below `depth`.
    double StepBelow(double depth) const;
    const CEntry* LastAscentEntryAtOrBelow(double depth) const;

    // segment work values
    double m_dRate = 0.0;
    double m_dAscentSpeed = 0.0;
    double m_dBottomRate = 0.0;
    double m_dTargetDepth = 0.0;
    double m_dRunTime = 0.0;
    double m_dPhaseVolume = 522.58;
    double m_dPhaseVolumeOverG = 0.0;
    double m_dPhaseWeight = 0.0;

    // tensions (fsw): committed, newly loaded, and kept from the end of the
    // previous dive
    Tensions m_dHe = {};
    Tensions m_dHeNew = {};
    Tensions m_dN2 = {};
    Tensions m_dN2New = {};
    Tensions m_dTotal = {};
    Tensions m_dHeDiveEnd = {};
    Tensions m_dN2DiveEnd = {};
    Tensions m_dCrush = {};
    Tensions m_dRadius = {};

    // the dive read from the plan
    std::vector<CEntry> m_Descent;
    std::vector<CEntry> m_Ascent;
    double m_dAscentTravel = 0.0;
    double m_dBottomDepth = 0.0;
    double m_dFirstDepth = 0.0;
    double m_dDescentEnd = 0.0;
    double m_dBottomEnd = 0.0;
    double m_dBottomStay = 0.0;
    double m_dMaxDescent = 0.0;
    bool m_bInertBottomGas = true;

    // stops, numbered from 1 (entry 0 unused)
    std::vector<CStop> m_Stops;
    std::vector<std::vector<CSample>> m_StopSamples;

    // half-times (minutes) and their rate constants
    Tensions m_dHalfHe = {};
    Tensions m_dHalfN2 = {};
    Tensions m_dHalfMixed = {};
    Tensions m_dKHe = {};
    Tensions m_dKN2 = {};

    // bubble parameters and what follows from them
    double m_dGbub = 17.9;
    double m_dGcbub = 256.9;
    double m_dEbv = 7500.0;
    double m_dRtnbs = 692.64;
    double m_dFsbttp = 40.0;
    double m_dHbmr = 0.7;
    double m_dNbmr = 0.7;
    double m_dBfac = 1.0;
    double m_dE = 0.0;
    double m_dD2 = 0.0;
    double m_dPc = 0.0;
    double m_dPcK = 0.0;
    double m_dG = 0.0;
    double m_dRHe = 0.0;
    double m_dRN2 = 0.0;
    double m_dR = 0.0;  // crushed-radius coefficient, cm
    double m_dMixedRadius = 0.0;  // microns
    double m_dR0 = 0.0;           // cm
    double m_dPs = 33.0;
    double m_dFHe = 0.0;
    double m_dFN2 = 0.0;
    double m_dBottomHe = 0.4;
    double m_dBottomN2 = 0.4;

    // convergence
    double m_dDecoTime = 0.0;
    double m_dPrevDecoTime = 0.0;
    double m_dSmallestDiff = 0.0;
    bool m_bSmallestSet = false;
    double m_dCeiling = 0.0;
    double m_dCtrlTension = 0.0;
    double m_dCtrlGradient = 0.0;
    int m_nCtrl = 0;

    int m_nDives = 0;
    int m_nDive = 0;
    int m_nPass = 0;
    int m_nPassLimit = kMaxPasses;
    int m_nStopCount = 0;
    CStepBound m_Steps;

    CDiveComputation* m_pRun = nullptr;
    POSITION m_posNext = nullptr;
    CDescentData* m_pLastRead = nullptr;

    double m_dStep = 10.0;
    double m_dStopIncrement = 10.0;
    double m_dSurfaceInterval = 4320.0;
    double m_dSurfaceN2 = 0.79;
    double m_dSurfaceHe = 0.0;
    double m_dLastStop = 10.0;
    double m_dStartDepth = 0.0;
};
