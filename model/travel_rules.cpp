#include "model/travel_rules.h"

#include "model/descent_data.h"
#include "model/template_data.h"

#include <cmath>

namespace {

// What the entry dialogs show of a rate: a tenth of a foot per minute, a
// hundredth of a metre. Half the coarser step tells a typed rate apart.
constexpr double kRateResolutionFeet = 0.05 + 1e-9;

}  // namespace

double TravelMinutes(CLength distance, const CLength& rate)
{
    distance /= rate;
    return std::fabs(RawValue(distance));
}

double TravelMinutes(const CLength& from, const CLength& to, const CLength& rate) { return TravelMinutes(from - to, rate); }

CLength OfferedRate(const CTemplateData& tmpl, const CLength& depth, const CLength* next)
{
    const CAscDescDefaults& rates = tmpl.m_AscDescDefaults;
    const bool descends = next ? *next > depth : depth == CLength(0.0, 0);
    return descends ? rates.GetDescentRate(depth) : rates.GetAscentRate(depth);
}

bool IsSameRate(const CLength& a, const CLength& b)
{
    return std::fabs(InFeet(a) - InFeet(b)) <= kRateResolutionFeet;
}

CLength RateTowards(const CTemplateData& tmpl, const CDescentData& level, const CLength& next)
{
    const CAscDescDefaults& rates = tmpl.m_AscDescDefaults;
    const CLength descent = rates.GetDescentRate(level.m_Depth);
    const CLength ascent = rates.GetAscentRate(level.m_Depth);
    if (next > level.m_Depth && IsSameRate(level.m_Rate, ascent) && !IsSameRate(level.m_Rate, descent))
        return descent;
    if (next < level.m_Depth && IsSameRate(level.m_Rate, descent) && !IsSameRate(level.m_Rate, ascent))
        return ascent;
    return level.m_Rate;
}
