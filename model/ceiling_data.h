#pragma once
// One ceiling or stop sample of a computed plan: a depth and the time at which
// it holds.

#include "model/units.h"
#include "platform/archive.h"

class CCeilingData : public CObject {
    DUVRA_DECLARE_DYNAMIC(CCeilingData)

public:
    CCeilingData(double depthFeet, double time) : m_Depth(depthFeet, 0), m_dTime(time) {}
    ~CCeilingData() override = default;

    CLength m_Depth;  // held in feet
    double m_dTime;   // minutes
};
