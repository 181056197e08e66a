/*
 * Builds the settings-line texts from the document's altitudes, algorithm id and J-factors, and
 * reads a level's depth, gas fractions, stay and run time as the plan holds them. Each lookup goes
 * through the document's plan level for the level given, so a plan level and its computed level
 * read alike. GetLevelTimeUnadjusted and GetLevelRunTimeLess work as a pair: the caller's
 * `removed` sums the minutes the factors added to waypoint stays, and that sum is then taken off
 * the run time.
 */
#include "reports/level_readouts.h"

#include "model/level_data.h"
#include "model/message_format.h"
#include "model/plan_values.h"
#include "model/unit_labels.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

namespace {

std::string FormatAltitude(const CLength& altitude, bool metric)
{
    // The units flag is 1 for metric and 0 for imperial, and the value is rounded to whole units.
    return FormatMessageText("%.0f ", {InUnits(altitude, metric ? 1 : 0)}) + GetDistanceUnitLabel(metric);
}

// The factor the plan was scaled with: one of -100 % or less (or no number)
// was applied as none, and reads as none.
double AppliedFactor(double factor) { return JFactorScale(factor) == 1.0 ? 0.0 : factor; }

std::string FormatFactor(double factor)
{
    // Only zero or more gets a "+" added, because a negative value brings its own minus; a factor
    // of -150 applies no scaling, so it reads "+0%".
    const double applied = AppliedFactor(factor);
    return FormatMessageText("%s%d%%", {applied >= 0.0 ? "+" : "", RoundPercent(applied)});
}

}  // namespace

std::string FormatSurfaceAltitude(const CDuvraDoc& doc, bool metric) { return FormatAltitude(doc.m_Altitude, metric); }

std::string FormatSafetyAltitude(const CDuvraDoc& doc, bool metric)
{
    return FormatAltitude(doc.GetSafetyAltitude(), metric);
}

std::string GetAlgorithmName(const CDuvraDoc& doc)
{
    const int algorithm = doc.GetTemplateData()->m_AlgorithmDefaults.m_nAlgorithm;
    // Ids 0 to 2 map onto consecutive string ids that start at IDS_ALGORITHM_0.
    if (algorithm >= 0 && algorithm <= 2)
        return LoadResourceString(IDS_ALGORITHM_0 + static_cast<unsigned>(algorithm));
    if (algorithm == kAlgorithmRgbm)
        return LoadResourceString(IDS_ALGORITHM_RGBM);
    return LoadResourceString(IDS_ALGORITHM_UNKNOWN);
}

std::string FormatJFactorDepth(const CDuvraDoc& doc) { return FormatFactor(GetDepthJFactor(*doc.GetTemplateData())); }

std::string FormatJFactorBottomTime(const CDuvraDoc& doc)
{
    return FormatFactor(GetTimeJFactor(*doc.GetTemplateData()));
}

std::string FormatJFactorN2(const CDuvraDoc& doc)
{
    return FormatFactor(GetGasJFactor(*doc.GetTemplateData(), kGasN2));
}

std::string FormatJFactorHe(const CDuvraDoc& doc)
{
    return FormatFactor(GetGasJFactor(*doc.GetTemplateData(), kGasHe));
}

std::string FormatJFactorNe(const CDuvraDoc& doc)
{
    return FormatFactor(GetGasJFactor(*doc.GetTemplateData(), kGasNe));
}

std::string FormatJFactorAr(const CDuvraDoc& doc)
{
    return FormatFactor(GetGasJFactor(*doc.GetTemplateData(), kGasAr));
}

bool CarriesJFactors(const CDuvraDoc& doc, const CDescentData& level)
{
    // Only the waypoints (the diver's and the optimiser's) are computed with
    // scaled values; every other level is held as it is computed.
    const CDescentData& plan = doc.GetPlanLevel(level);
    // A waypoint carries the factors only when the document holds a separate computed level for
    // it; when the computed level is the plan level itself, nothing was scaled.
    return IsComputationInput(plan) && &doc.GetComputedLevel(plan) != &plan;
}

CLength GetLevelDepthUnadjusted(const CDuvraDoc& doc, const CDescentData& level)
{
    return doc.GetShownDepth(level);
}

double GetLevelFractionUnadjusted(const CDuvraDoc& doc, const CDescentData& level, int gas)
{
    return doc.GetPlanLevel(level).m_dFraction[gas];
}

double GetLevelO2Percent(const CDuvraDoc& doc, const CDescentData& level)
{
    // Fractions run 0-1, so a fraction of 0.32 reads 32.
    return GetLevelFractionUnadjusted(doc, level, kGasO2) * 100.0;
}

double GetLevelN2Percent(const CDuvraDoc& doc, const CDescentData& level)
{
    return GetLevelFractionUnadjusted(doc, level, kGasN2) * 100.0;
}

double GetLevelHePercent(const CDuvraDoc& doc, const CDescentData& level)
{
    return GetLevelFractionUnadjusted(doc, level, kGasHe) * 100.0;
}

double GetLevelNePercent(const CDuvraDoc& doc, const CDescentData& level)
{
    return GetLevelFractionUnadjusted(doc, level, kGasNe) * 100.0;
}

double GetLevelArPercent(const CDuvraDoc& doc, const CDescentData& level)
{
    return GetLevelFractionUnadjusted(doc, level, kGasAr) * 100.0;
}

double GetLevelTimeUnadjusted(const CDuvraDoc& doc, const CDescentData& level, double& removed)
{
    const CDescentData& plan = doc.GetPlanLevel(level);
    if (!CarriesJFactors(doc, plan)) {
        removed = 0.0;
        return plan.m_dStayTime;
    }
    // Adds the minutes the factors put on this stay: a 20-minute stay computed as 22 adds 2, and
    // the entered 20 is returned.
    removed += doc.GetComputedLevel(plan).m_dStayTime - plan.m_dStayTime;
    return plan.m_dStayTime;
}

double GetLevelRunTime(const CDuvraDoc&, const CDescentData& level) { return level.m_dRunTime; }

double GetLevelRunTimeLess(const CDuvraDoc& doc, const CDescentData& level, double start, double removed)
{
    // A run time of 45 with start 10 and 2 removed minutes gives 33.
    return GetLevelRunTime(doc, level) - start - removed;
}
