#pragma once
// The document read-outs every table and worksheet shares: the settings-line
// texts (surface and safety altitude, algorithm name, J-factor percentages)
// and a level's values as the diver entered them.
//
// While the plan's defaults are on, the document computes its waypoints (the
// diver's, kind 0, and the optimiser's, kind 4) with the J-factors on; the
// read-outs give a level's values as the plan holds them, for a plan level or
// its computed level alike (CDuvraDoc::GetPlanLevel): a waypoint's gas and
// stay in the diver's terms, every other level's stay as computed and its
// gas as the plan names it. Depths are read where they are shown
// (CDuvraDoc::GetShownDepth): the diver's waypoint's as entered, every other
// level's as computed.
//
// Lengths come back in the level's own unit; callers read them in the display
// unit system they were given (metric: metres; else feet). Times are
// minutes, percentages 0-100. Nothing here fails.

#include "model/duvra_doc.h"

#include <string>

// ---- settings-line texts ----

// "%.0f " of the altitude in the display units, then the distance label.
std::string FormatSurfaceAltitude(const CDuvraDoc& doc, bool metric);
std::string FormatSafetyAltitude(const CDuvraDoc& doc, bool metric);
// The name of the document's algorithm, "Unknown" for an id outside 0-3.
std::string GetAlgorithmName(const CDuvraDoc& doc);
// A factor as a whole signed percent, "+10%", "-5%", "+0%".
std::string FormatJFactorDepth(const CDuvraDoc& doc);
std::string FormatJFactorBottomTime(const CDuvraDoc& doc);
std::string FormatJFactorN2(const CDuvraDoc& doc);
std::string FormatJFactorHe(const CDuvraDoc& doc);
std::string FormatJFactorNe(const CDuvraDoc& doc);
std::string FormatJFactorAr(const CDuvraDoc& doc);

// ---- values as entered ----

// Whether the level is a waypoint its computation took with J-factors on.
bool CarriesJFactors(const CDuvraDoc& doc, const CDescentData& level);

CLength GetLevelDepthUnadjusted(const CDuvraDoc& doc, const CDescentData& level);
// The fraction of gas kGasO2 .. kGasAr as entered, 0-1, on every level.
double GetLevelFractionUnadjusted(const CDuvraDoc& doc, const CDescentData& level, int gas);
double GetLevelO2Percent(const CDuvraDoc& doc, const CDescentData& level);
double GetLevelN2Percent(const CDuvraDoc& doc, const CDescentData& level);
double GetLevelHePercent(const CDuvraDoc& doc, const CDescentData& level);
double GetLevelNePercent(const CDuvraDoc& doc, const CDescentData& level);
double GetLevelArPercent(const CDuvraDoc& doc, const CDescentData& level);

// The stay as entered. For a level that carries the factors, `removed` grows
// by the minutes taken out (none at the surface); for any other level it is
// set to 0. Run-time columns use CRunColumn, which never resets at a stop.
double GetLevelTimeUnadjusted(const CDuvraDoc& doc, const CDescentData& level, double& removed);
// Minutes from the plan's start to the end of the level.
double GetLevelRunTime(const CDuvraDoc& doc, const CDescentData& level);
double GetLevelRunTimeLess(const CDuvraDoc& doc, const CDescentData& level, double start, double removed);
