#include "model/duvra_doc.h"

#include "model/computation_detail.h"
#include "model/update_hints.h"
#include "platform/ui.h"

#include <utility>

using namespace computation_detail;

namespace {

// While one document runs its deep-stop pass no other pass starts, in that
// document or any other.
int g_nDeepStopPassGuard = 0;

constexpr double kNoStopDepth = 10000.0;
// The first stop settles within a few passes; a plan whose first stop still
// rises after this many keeps the deep stops of the last.
constexpr int kMaxDeepStopPasses = 25;
constexpr double kShortestSurfaceInterval = 0.25;

}  // namespace

bool CDuvraDoc::IsDeepStopPassRunning() { return g_nDeepStopPassGuard != 0; }

bool CDuvraDoc::AreDeepStopsPlaced() const
{
    return m_Template.m_DecoDefaults.m_bDeepStops != 0 && (!m_pRun || m_pRun->m_bPlaceDeepStops);
}

void CDuvraDoc::NotifyViews(long hint)
{
    if (AreViewsNotified())
        UpdateAllViews(nullptr, hint);
}

void CDuvraDoc::Tell(const CComputationMessage& message) const
{
    if (m_pRun && m_pRun->m_pResult) {
        m_pRun->m_pResult->m_Messages.push_back(message);
        return;
    }
    CComputationResult now;
    now.m_Messages.push_back(message);
    now.Show();
}

void CDuvraDoc::TellBox(const std::string& text, MsgIcon icon) const
{
    CComputationMessage message;
    message.m_strText = text;
    message.m_Icon = icon;
    Tell(message);
}

void CDuvraDoc::Recalculate(const CComputationOptions& options)
{
    UpdateAllViews(nullptr, kHintComputationBegins);
    {
        CWaitCursor wait;
        Compute(options).Show();
        UpdateAllViews(nullptr, kHintComputationDone);
    }
}

CComputationResult CDuvraDoc::Compute(const CComputationOptions& options)
{
    CComputationResult result;
    const bool rgbm = m_Template.m_AlgorithmDefaults.m_nAlgorithm == kAlgorithmRgbm;
    CRun run;
    run.m_Options = options;
    run.m_bPlaceDeepStops = options.m_bDeepStops;
    // The bubble model takes the levels as the user entered them: no J-factor
    // defaults, physiology factor 1.0.
    run.m_bDefaults = rgbm ? false : m_bDefaultsEnabled;
    run.m_pResult = &result;
    CRunScope scope(*this, run);
    if (rgbm) {
        ComputeDiveRGBM();
    } else {
        m_nDiveCount = 0;
        if (AreDeepStopsPlaced() && g_nDeepStopPassGuard == 0)
            RunDeepStopPass();
        ComputeOnce();
    }
    result.m_bOK = m_bComputationOK;
    return result;
}

void CDuvraDoc::ComputeOnce()
{
    m_nDiveCount = 0;
    if (IsGasOptimizationOn())
        RunGasOptimization();
    else
        ComputeDive();
}

void CDuvraDoc::RunDeepStopPass()
{
    // Whatever ends the pass, the guard and the views' switch come back.
    struct CRestore {
        CDuvraDoc& doc;
        bool live;
        ~CRestore()
        {
            doc.m_bViewsLive = live;
            g_nDeepStopPassGuard = 0;
        }
    } restore{*this, m_bViewsLive};
    g_nDeepStopPassGuard = 1;
    const bool notify = AreViewsNotified();
    if (notify)
        m_bViewsLive = false;

    // The pass's computations show nothing: a plan that cannot be computed
    // is reported once, by the final computation. The first places no deep
    // stops, since there is no first stop yet to place them against.
    CComputationResult dropped;
    CRun run = *m_pRun;
    run.m_Options.m_bWarnings = false;
    run.m_bPlaceDeepStops = false;
    run.m_bTissueSteps = false;
    run.m_pResult = &dropped;
    CRunScope scope(*this, run);

    // The seed is the plan's maximum depth. The previous computation's one is
    // not enough on its own: a plan that was never computed, or whose last
    // computation failed, holds 0 there, and its first pass would end at once
    // and place the deep stops against a first stop that they then shift.
    CLength seed = m_MaxDepth;
    for (const CDescentData* level : m_Levels)
        if (level->m_Depth > seed)
            seed = level->m_Depth;
    m_FirstStopDepths.clear();
    m_FirstStopDepths.push_back(seed);
    const CLength interval = StopInterval();
    for (int pass = 1; pass <= kMaxDeepStopPasses; ++pass) {
        m_nDeepStopState = 0;
        if (notify)
            UpdateAllViews(nullptr, kHintComputationBegins);
        {
            CWaitCursor wait;
            ComputeOnce();
            if (notify)
                UpdateAllViews(nullptr, kHintComputationDone);
        }
        scope.Run().m_bPlaceDeepStops = true;
        // (A gas optimisation computes the plan more than once; it ends at
        // the first computation that fails.)
        if (!m_bComputationOK)
            break;
        // The first stop is compared dive for dive with the one the deep
        // stops were placed against, so each pass moves it up or ends.
        std::vector<const CDescentData*> stops;
        FirstStopsPerDive(nullptr, &stops);
        std::size_t dive = 0;
        while (dive < stops.size() && !stops[dive])
            ++dive;
        if (dive == stops.size() || m_FirstStopDepths.empty())
            break;
        const CLength& before = dive < m_FirstStopDepths.size() ? m_FirstStopDepths[dive] : m_FirstStopDepths[0];
        const CLength rise = before - stops[dive]->m_Depth;
        if (!(rise > interval))
            break;
    }
}

std::vector<CLength> CDuvraDoc::FirstStopsPerDive(POSITION start, std::vector<const CDescentData*>* stops) const
{
    const CLength none(kNoStopDepth, m_Template.m_bMetric == 1 ? 1 : 0);
    std::vector<CLength> depths;
    if (stops)
        stops->clear();
    bool searching = false;
    POSITION pos = start ? start : m_Levels.GetHeadPosition();
    while (pos) {
        const CDescentData* level = m_Levels.GetNext(pos);
        if (level->IsAtSurface()) {
            // A dive starts where the plan leaves the surface and its search
            // for a first stop ends at the next surface level.
            searching = false;
            const CDescentData* following = m_Levels.GetAt(pos);
            if (following && following->m_Depth > CLength()) {
                depths.push_back(none);
                if (stops)
                    stops->push_back(nullptr);
                searching = true;
            }
        } else if (searching && level->m_wKind == kLevelDecoStop) {
            depths.back() = level->m_Depth;
            if (stops)
                stops->back() = level;
            searching = false;
        }
    }
    return depths;
}

void CDuvraDoc::BuildDeepStopDepths(POSITION start)
{
    if (!AreDeepStopsPlaced())
        return;
    m_nDeepStopState = 0;
    m_FirstStopDepths = FirstStopsPerDive(start, nullptr);
}

short CDuvraDoc::IsRealTimeGraphicsOn() const { return static_cast<short>(m_Template.m_ScalingDefaults.m_bRealTime); }

void CDuvraDoc::ScaleByJFactors(bool apply)
{
    const CJFactorDefaults& j = m_Template.m_JFactorDefaults;
    // Factor order: oxygen, helium, argon, neon, nitrogen, bottom time. The
    // depth factor's number is a fraction whatever unit it is held in.
    const double depth = JFactorScale(RawValue(j.m_DepthFactor));
    const double stay = JFactorScale(j.m_dFactor[5]);
    const double gas[6] = {JFactorScale(j.m_dFactor[0]), JFactorScale(j.m_dFactor[4]), JFactorScale(j.m_dFactor[1]),
                           JFactorScale(j.m_dFactor[3]), 1.0, JFactorScale(j.m_dFactor[2])};
    for (CDescentData* level : m_Levels) {
        // Time at the surface is off-gassing: lengthening a surface interval
        // would make the next dive less conservative, not more. A level at
        // the surface stays there under the depth factor, so removing the
        // factors skips the same levels and stays the exact inverse.
        const bool scaleStay = TakesBottomTimeFactor(*level);
        if (apply) {
            level->m_Depth *= depth;
            if (scaleStay)
                level->m_dStayTime *= stay;
        } else {
            level->m_Depth /= depth;
            if (scaleStay)
                level->m_dStayTime /= stay;
        }
        for (int i = 0; i < 6; ++i) {
            if (i == 4)
                continue;  // hydrogen has no factor
            if (apply)
                level->m_dFraction[i] *= gas[i];
            else
                level->m_dFraction[i] /= gas[i];
        }
    }
}

void CDuvraDoc::ApplyJFactors() { ScaleByJFactors(true); }

void CDuvraDoc::RemoveJFactors() { ScaleByJFactors(false); }

CDescentData* CDuvraDoc::InsertLevelBefore(std::unique_ptr<CDescentData> level, const CDescentData* existing,
                                           CLevelList* list)
{
    CLevelList& levels = list ? *list : m_Levels;
    CDescentData* inserted = levels.GetAt(levels.InsertBefore(levels.Find(existing), std::move(level)));
    SetModifiedFlag(true);
    return inserted;
}

CDescentData* CDuvraDoc::InsertLevelAfter(std::unique_ptr<CDescentData> level, const CDescentData* existing,
                                          CLevelList* list)
{
    CLevelList& levels = list ? *list : m_Levels;
    // The ascent schedule inserts after the level it appended last; the
    // end of the plan is looked at first so that costs no walk.
    const POSITION where = levels.GetTail() == existing ? levels.GetTailPosition() : levels.Find(existing);
    CDescentData* inserted = levels.GetAt(levels.InsertAfter(where, std::move(level)));
    SetModifiedFlag(true);
    return inserted;
}

CDescentData* CDuvraDoc::AddLevel(std::unique_ptr<CDescentData> level, CLevelList* list)
{
    CLevelList& levels = list ? *list : m_Levels;
    CDescentData* added = levels.GetAt(levels.AddTail(std::move(level)));
    SetModifiedFlag(true);
    return added;
}

double CDuvraDoc::GetSurfaceIntervalBeforeDive(short n) const
{
    if (n <= 1)
        return 0.0;
    int count = 1;
    POSITION pos = m_Levels.GetHeadPosition();
    m_Levels.GetNext(pos);
    while (pos) {
        const CDescentData* level = m_Levels.GetNext(pos);
        if (!level->IsAtSurface() || !(level->m_dStayTime > kShortestSurfaceInterval))
            continue;
        ++count;
        if (count == n)
            return level->m_dStayTime;
    }
    return 0.0;
}

CLength CDuvraDoc::GetLastDiveMaxDepth() const
{
    POSITION pos = m_Levels.GetTailPosition();
    const CDescentData* level = m_Levels.GetPrev(pos);
    while (level && level->IsAtSurface())
        level = m_Levels.GetPrev(pos);
    if (!level)
        return CLength(0.0, 0);
    CLength deepest = level->m_Depth;
    while (level && !level->IsAtSurface()) {
        if (level->m_Depth > deepest)
            deepest = level->m_Depth;
        level = m_Levels.GetPrev(pos);
    }
    return deepest;
}
