#pragma once
// The Repetitive Dive dialog (CRepetitiveDiveDlg, dialog 185) and the two
// factors New Stop Data derives from it for a diver who surfaces and dives
// again: the repetitive dive factor, which makes the next dive's
// decompression more conservative, and the carry-over factor of an air
// diver's oxygen load.

#include "app/new_dive_logic.h"

inline constexpr int kIdcSurfaceInterval = 2765;
inline constexpr int kIdcNextMaxDepth = 2766;

// The longest surface interval the dialog takes, in minutes.
inline constexpr double kMaxSurfaceInterval = 60000.0;

// The surface interval is taken from 0 to 60000 minutes and the next
// maximum depth from 0 to the deepest entry.
class CRepetitiveDiveLogic : public CDialogLogic {
public:
    explicit CRepetitiveDiveLogic(bool metric) : CDialogLogic(metric ? 1 : 0) {}

    void DoDataExchange(CDataExchange& dx) override;

    double m_dSurfaceInterval = 0.0;  // minutes
    CLength m_NextMaxDepth;
};

struct CRepetitiveDiveInputs {
    double surfaceInterval = 0.0;   // SI, minutes
    double nextMaxDepthFeet = 0.0;  // D
    double lastMaxDepthFeet = 0.0;  // P, the dive just ended
    double lastRunTime = 0.0;       // E, minutes, the level before the surface
    double cnsHalfTime = 60.0;      // T, minutes, of the template's CNS record
    int gasFamily = kGasFamilyAir;  // of the surface waypoint
    bool ignoreRGBM = false;        // the "Debug"/"IgnoreRGBM" switch
};

// Sets the repetitive factor, and for an air diver the carry-over factor,
// which halves for every full CNS half-time of the surface interval (none
// when the half-time is not positive). An interval above 480 minutes sets
// only the repetitive factor, to 1.0.
void ComputeRepetitiveFactors(const CRepetitiveDiveInputs& in, double& repetitiveFactor, double& carryOverFactor);
