#include "model/dive_computation.h"

#include "model/plan_values.h"
#include "platform/profile.h"
#include "platform/ui.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kShortStay = 2.0;           // minutes; a longer stay is a bottom of its own
constexpr double kSurfaceDescentPPO2 = 0.9;  // stands in at the surface for a Desired value of 1.0 or more
constexpr double kStep = 0.0001;
// Every search runs from one fraction to another within 0..1.
constexpr int kMaxSteps = 10001;

// Raises `from` a step at a time while `value` stays below `limit` and the
// fraction below `bound`. A step that carried the value past the limit is
// taken back, and the result never passes the bound.
template <class Value>
double RaiseWhileBelow(double from, double bound, double limit, Value value)
{
    double f = from;
    int steps = 0;
    while (steps < kMaxSteps && f < bound && value(f) < limit)
        f = from + ++steps * kStep;
    if (steps > 0 && value(f) > limit)
        f = from + (steps - 1) * kStep;
    return std::min(f, bound);
}

// Lowers `from` a step at a time, never below none, until `value` is at or
// below `limit`: a lowered fraction ends on the safe side of its limit.
template <class Value>
double LowerUntilWithin(double from, double limit, Value value)
{
    double f = from;
    int steps = 0;
    while (steps < kMaxSteps && f > 0.0 && value(f) > limit)
        f = from - ++steps * kStep;
    return std::max(f, 0.0);
}

// The whole units of the plan's unit system that a depth in feet reaches:
// waypoints closer than that are at the same place.
double WholeUnits(double feet, int units) { return std::floor(InUnits(CLength(feet, 0), units)); }

// Marks where the plan's gases may change: after every level with a stay of
// its own (the gas for the way on), and where the decompression phase begins.
// A marker is held in the diver's terms, as the levels it is placed among
// are: at the plan depth of the level it marks (PlanDepthOf, which computes
// at that level's depth exactly for a stop and a waypoint, and within a last
// digit for a level placed off the stop grid), on the gas the plan holds
// where it stands. After a level with a
// stay that is that level's own gas; where the decompression phase begins,
// the gas the diver arrives with, which the first stop was made of. It
// takes no mix from an optimiser's level of an earlier pass, so none
// carries a mix over from factors no longer in force. A stop that breathes
// a default switch gas breathes it as the template has it; the marker holds
// that gas as a diver would enter it and breathes it with the J-factors on.
std::unique_ptr<CDescentData> MarkerCopy(const CDescentData& level, const CDescentData& gasOf,
                                         const CJFactorScales& scales)
{
    auto marker = std::make_unique<CDescentData>(level);
    if (!IsComputationInput(level))
        marker->m_Depth = PlanDepthOf(level.m_Depth, scales);
    std::copy(std::begin(gasOf.m_dFraction), std::end(gasOf.m_dFraction), marker->m_dFraction);
    marker->m_wKind = kLevelOptimizedGas;
    marker->m_dStayTime = 0.0;
    marker->m_dTravelTime = 0.0;
    marker->m_dRunTime = level.m_dRunTime;
    return marker;
}

void InsertMarkers(CDiveComputation& computation, const CJFactorScales& scales)
{
    CLevelList& levels = computation.m_Levels;
    POSITION pos = levels.GetHeadPosition();
    while (pos) {
        POSITION here = pos;
        CDescentData* level = levels.GetNext(pos);
        const bool stop = level->m_wKind == kLevelDecoStop || level->m_wKind == kLevelDeepStop;
        if (level->m_dStayTime <= kShortStay || stop) {
            POSITION prior = here;
            levels.GetPrev(prior);
            const CDescentData* before = levels.GetAt(prior);
            if (before && computation.IsInDecoPhase(level) && !computation.IsInDecoPhase(before)) {
                auto marker = MarkerCopy(*level, *before, scales);
                marker->m_wOptions[kOptionPhase] = kPhaseDeco;
                levels.InsertBefore(here, std::move(marker));
                computation.SetModifiedFlag(true);
            }
        } else {
            auto marker = MarkerCopy(*level, *level, scales);
            if (const CDescentData* next = levels.GetAt(pos)) {
                const CLength nextDepth = ComputedDepthOf(*next, scales);
                const CLength depth = ComputedDepthOf(*marker, scales);
                if (nextDepth < depth)
                    marker->m_wOptions[kOptionPhase] = kPhaseAscent;
                else if (nextDepth > depth)
                    marker->m_wOptions[kOptionPhase] = kPhaseDescent;
            }
            // The walk goes on after the marker: `pos` already stands there.
            levels.InsertAfter(here, std::move(marker));
            computation.SetModifiedFlag(true);
        }
    }
}

// Composes the mix of every user level and waypoint from its phase's PPO2 and
// END targets. It composes in the diver's terms, between computations: the
// diver's waypoints and the optimiser's are held in them, and every other
// level's depth has the depth J-factor taken out first. What it writes is
// in the same terms, so the computation puts the factors on it as on what
// the diver enters.
class CMixPass {
public:
    CMixPass(CDiveComputation& computation, const CJFactorScales& scales)
        : m_computation(computation),
          m_scales(scales),
          m_targets(computation.m_Template.m_GasOptDefaults),
          m_units(computation.m_Template.m_bMetric == 1 ? 1 : 0),
          m_bNarcotic(computation.m_Template.m_CnsDefaults.m_bOxygenNarcotic != 0)
    {
    }

    void Run()
    {
        CLevelList& levels = m_computation.m_Levels;
        POSITION pos = levels.GetHeadPosition();
        while (pos) {
            POSITION here = pos;
            CDescentData* level = levels.GetNext(pos);
            const CDescentData* next = levels.GetAt(pos);
            if (!next)
                break;
            if (level->m_wKind != kLevelUser && level->m_wKind != kLevelOptimizedGas)
                continue;
            if (level->IsAtSurface() && !(level->m_dStayTime <= kShortStay || level->m_wKind == kLevelOptimizedGas))
                continue;
            if (!Optimize(here, level, next))
                return;
            // A waypoint placed right after this level is the next one looked at.
            pos = here;
            levels.GetNext(pos);
        }
    }

private:
    double Feet(const CDescentData& level) const
    {
        const double feet = InFeet(level.m_Depth);
        return IsComputationInput(level) ? feet : feet / m_scales.m_dDepth;
    }
    double Ambient(double feet) const
    {
        return DepthToPressure(CLength(feet, 0), m_computation.m_dSurfacePressure, m_computation.m_wFreshWater);
    }
    double DepthFor(double pp, double fraction) const
    {
        return std::max(0.0, InFeet(DepthForPartialPressure(pp, fraction, m_computation.m_dSurfacePressure,
                                                            m_computation.m_wFreshWater)));
    }
    // What oxygen and the two inert gases share: neon, hydrogen and argon stay
    // as the level has them, so no mix passes 100 %.
    double Room() const { return std::max(0.0, 1.0 - m_f[3] - m_f[4] - m_f[5]); }

    // False when the pass ends here: this level and those after it keep their
    // mixes.
    bool Optimize(POSITION here, CDescentData* level, const CDescentData* next)
    {
        POSITION prior = here;
        m_computation.m_Levels.GetPrev(prior);
        const CDescentData* before = m_computation.m_Levels.GetAt(prior);
        const double beforeFeet = before ? Feet(*before) : 0.0;
        const WORD beforePhase = before ? before->m_wOptions[kOptionPhase] : kPhaseDescent;
        const double feet = Feet(*level);
        const double nextFeet = Feet(*next);
        std::copy(std::begin(level->m_dFraction), std::end(level->m_dFraction), m_f);

        WORD phase;
        if (before && m_computation.IsInDecoPhase(before))
            phase = kPhaseDeco;
        else if (level->m_dStayTime > kShortStay && beforePhase != kPhaseDeco)
            phase = kPhaseBottom;
        else if (feet > beforeFeet)
            phase = kPhaseDescent;
        else if (feet < beforeFeet)
            phase = kPhaseAscent;
        else
            phase = std::min<WORD>(level->m_wOptions[kOptionPhase], kPhaseDeco);
        const CGasOptPhaseRow& ppo2 = m_targets.m_Phase[phase];
        const double desiredEnd = InFeet(m_targets.m_End[phase].m_DesiredEND);
        const double maximumEnd = InFeet(m_targets.m_End[phase].m_MaximumEND);

        const double ambient = Ambient(feet);
        const double nextAmbient = Ambient(nextFeet);
        const auto ppHere = [ambient](double f) { return f * ambient; };
        const auto ppNext = [nextAmbient](double f) { return f * nextAmbient; };
        const double room = Room();

        // No oxygen below none, whatever targets the template brings.
        double fO2 = std::max(0.0, std::min({ppo2.m_dMinimumPPO2 / ambient, 1.0, room}));
        const double P = ppNext(fO2);
        const double wholeFeet = WholeUnits(feet, m_units);

        if (phase == kPhaseAscent || phase == kPhaseDeco) {
            const double desired = (phase == kPhaseDeco && fO2 == 1.0) ? 1.0 : ppo2.m_dDesiredPPO2;
            if (P <= desired) {
                const double f = RaiseWhileBelow(fO2, room, ppo2.m_dMaximumPPO2, ppHere);
                const double w = DepthFor(desired, f);
                const double wholeW = WholeUnits(w, m_units);
                if (wholeW != WholeUnits(nextFeet, m_units)) {
                    fO2 = f;
                    // The richer gas f takes over where it falls to the Desired
                    // value on the way up. Where that is no shallower than this
                    // level, or at the surface, f is already the richest gas
                    // for the rest of the way: a waypoint there would only
                    // place itself again, for ever, or surface the diver in
                    // the middle of the plan.
                    if (w > 0.0 && wholeW < wholeFeet)
                        Place(here, *level, w, f, phase == kPhaseDeco ? kPhaseDeco : kPhaseAscent);
                }
            }
        } else if (phase == kPhaseDescent) {
            double desired = ppo2.m_dDesiredPPO2;
            if (level->IsAtSurface() && desired >= 1.0)
                desired = kSurfaceDescentPPO2;
            const double maximum = ppo2.m_dMaximumPPO2;
            bool raise = true;
            if (P > maximum) {
                fO2 = LowerUntilWithin(fO2, maximum, ppNext);
                raise = ppHere(fO2) <= desired;
            }
            if (raise) {
                const double f = RaiseWhileBelow(fO2, room, desired, ppHere);
                const double w = DepthFor(maximum, f);
                if (WholeUnits(w, m_units) != wholeFeet)
                    return false;
                // The waypoint at W carries the travel on to the next level,
                // so it starts on the gas that stays within the limit there;
                // the richer gas f is breathed only down to W. A waypoint
                // this pass placed would only place itself again, for ever:
                // it keeps the gas that stays within the limit.
                if (!IsPlacedHere(level)) {
                    Place(here, *level, w, fO2, feet > w ? kPhaseAscent : kPhaseDescent);
                    fO2 = f;
                }
            }
        }

        // A level's mix also carries the diver on to the next level. The
        // descent targets already look there; in the other phases a deeper
        // next level (a plan that goes down again, or a first level marked
        // as another phase) must not take the oxygen past its limit.
        if (phase != kPhaseDescent && nextFeet > feet)
            fO2 = LowerUntilWithin(fO2, ppo2.m_dMaximumPPO2, ppNext);

        // Nitrogen as far as the END target allows, helium for the rest.
        const auto end = [&](double fN2) { return ComputeEND(fO2, fN2, 0.0, m_f[3], m_f[4], m_f[5], feet, m_bNarcotic); };
        const double n2Room = std::max(0.0, room - fO2);
        double fN2 = RaiseWhileBelow(0.0, n2Room, desiredEnd, end);
        bool write = true;
        if (phase == kPhaseAscent || phase == kPhaseDeco) {
            const double e = end(fN2);
            if (e <= maximumEnd) {
                fN2 = e < desiredEnd ? RaiseWhileBelow(fN2, n2Room, desiredEnd, end)
                                     : LowerUntilWithin(fN2, desiredEnd, end);
            } else {
                fN2 = LowerUntilWithin(fN2, maximumEnd, end);
                write = end(fN2) <= maximumEnd;
            }
        } else if (phase == kPhaseDescent) {
            fN2 = LowerUntilWithin(fN2, desiredEnd, end);
            write = end(fN2) <= desiredEnd;
        }
        if (write)
            Write(*level, fO2, fN2);
        return true;
    }

    void Write(CDescentData& level, double fO2, double fN2) const
    {
        level.m_dFraction[kGasO2] = fO2;
        level.m_dFraction[kGasN2] = fN2;
        level.m_dFraction[kGasHe] = std::max(0.0, Room() - fO2 - fN2);
        level.m_wOptions[kOptionGasFamily] = kGasFamilyTrimix;
        m_computation.SetModifiedFlag(true);
    }

    // A waypoint at `feet` on oxygen `fO2`. Its mix is whole from the start,
    // for the pass may end before it comes to the waypoint: nitrogen as the
    // level has it where that fits, helium for the rest.
    void Place(POSITION here, const CDescentData& level, double feet, double fO2, WORD phase)
    {
        auto waypoint = MarkerCopy(level, level, m_scales);
        CLength depth(feet, 0);
        depth.SetUnits(level.m_Depth.GetUnits());
        waypoint->m_Depth = depth;
        waypoint->m_wOptions[kOptionPhase] = phase;
        Write(*waypoint, fO2, std::min(m_f[1], std::max(0.0, Room() - fO2)));
        m_placed.push_back(waypoint.get());
        m_computation.InsertOptimizedLevel(here, std::move(waypoint));
    }

    bool IsPlacedHere(const CDescentData* level) const
    {
        return std::find(m_placed.begin(), m_placed.end(), level) != m_placed.end();
    }

    CDiveComputation& m_computation;
    const CJFactorScales m_scales;
    const CGasOptDefaults& m_targets;
    const int m_units;
    const bool m_bNarcotic;
    // The level's six fractions, in the diver's terms.
    double m_f[kMixGases] = {};
    // The waypoints this pass placed.
    std::vector<const CDescentData*> m_placed;
};

// The plan as it stood before an optimisation: every level and the figures a
// file carries with the plan. An optimisation whose computation fails gives it back whole, so the
// next one starts from where this one did, and the plan keeps the gases it
// had, not those of a trial that could not be computed. A level still in the
// plan goes back as the same object, so whatever points at one still does.
class CPlanBefore {
public:
    explicit CPlanBefore(const CDiveComputation& computation)
        : m_MaxDepth(computation.m_MaxDepth),
          m_dTotalTime(computation.m_dTotalTime),
          m_dStepAmbient(computation.m_dStepAmbient)
    {
        for (const CDescentData* level : computation.m_Levels)
            m_levels.push_back({level, *level});
    }

    void Restore(CDiveComputation& computation) const
    {
        std::vector<std::unique_ptr<CDescentData>> now;
        computation.ForgetComputedPlan();
        while (!computation.m_Levels.IsEmpty())
            now.push_back(computation.m_Levels.RemoveHead());
        computation.m_pCurrentLevel = nullptr;
        for (const CKept& kept : m_levels) {
            const auto same = std::find_if(now.begin(), now.end(),
                                           [&](const auto& level) { return level.get() == kept.object; });
            if (same != now.end()) {
                **same = kept.copy;
                computation.m_Levels.AddTail(std::move(*same));
            } else {
                // The computation made its own stops, and each pass its own
                // waypoints.
                computation.m_Levels.AddTail(std::make_unique<CDescentData>(kept.copy));
            }
        }
        computation.m_MaxDepth = m_MaxDepth;
        computation.m_dTotalTime = m_dTotalTime;
        computation.m_dStepAmbient = m_dStepAmbient;
        computation.SetModifiedFlag(true);
    }

private:
    struct CKept {
        const CDescentData* object;
        CDescentData copy;
    };
    std::vector<CKept> m_levels;
    CLength m_MaxDepth;
    double m_dTotalTime;
    double m_dStepAmbient;
};

// Keeps what is told for the life of the scope in `into`, for the caller to
// pass on or drop; whatever kept it before keeps it again afterwards.
class CToldHeld {
public:
    CToldHeld(std::vector<CComputationMessage>*& slot, std::vector<CComputationMessage>& into)
        : m_slot(slot), m_pWas(slot)
    {
        slot = &into;
    }
    ~CToldHeld() { m_slot = m_pWas; }
    CToldHeld(const CToldHeld&) = delete;
    CToldHeld& operator=(const CToldHeld&) = delete;

private:
    std::vector<CComputationMessage>*& m_slot;
    std::vector<CComputationMessage>* m_pWas;
};

}  // namespace

void CDiveComputation::RunGasOptimization()
{
    CWaitCursor wait;
    if (!m_bGasOptimized) {
        RemoveOptimizedLevels();
        ComputeDive();
        return;
    }
    // Recalculate hands the plan over for computing: a plan the optimiser
    // left alone is still computed as it stands.
    if (!OptimizeGases())
        ComputeDive();
}

void CDiveComputation::RemoveOptimizedLevels()
{
    POSITION pos = m_Levels.GetHeadPosition();
    while (pos) {
        POSITION here = pos;
        const CDescentData* level = m_Levels.GetNext(pos);
        if (level->m_wKind != kLevelOptimizedGas)
            continue;
        // The tissue views must not be left drawing a deleted level.
        if (m_pCurrentLevel == level)
            m_pCurrentLevel = nullptr;
        RemoveLevelAt(here);
    }
    m_bGasOptimized = false;
}

bool CDiveComputation::OptimizeGases()
{
    if (!EndsAtSurface(m_Levels)) {
        TellBox(LoadResourceString(IDS_NOT_AT_SURFACE), MsgIcon::Exclamation);
        return false;
    }
    const int passes = GetProfileInt("Options", "OptimizationPassMax", 2);
    const CJFactorScales scales = GetJFactorScales();
    const CPlanBefore before(*this);
    std::vector<CComputationMessage> told;
    bool failed = false;
    {
        const CToldHeld held(m_pToldHeld, told);
        for (int pass = 1; pass <= passes; ++pass) {
            // The markers mark the levels the last computation made.
            RemoveOptimizedLevels();
            InsertMarkers(*this, scales);
            CMixPass(*this, scales).Run();
            // The next pass starts from this plan: its stops decide where the
            // decompression phase begins. A plan that cannot be computed is no
            // plan to start from.
            ComputeDive();
            if (!m_bComputationOK) {
                failed = true;
                break;
            }
        }
    }
    m_bGasOptimized = true;
    if (failed) {
        before.Restore(*this);
        // A plan is optimised as far as it holds the optimiser's levels,
        // which is all a file of it keeps: one that holds none is computed as
        // it stands, as it would be once saved and opened. What the failed
        // trial would have told is no verdict on that plan; the diver is
        // told the optimisation did not take instead.
        m_bGasOptimized = false;
        if (!IsGasOptimizationOn()) {
            TellBox(LoadResourceString(IDS_OPTIMIZATION_FAILED), MsgIcon::Exclamation);
            return false;
        }
    }
    for (const CComputationMessage& message : told)
        Tell(message);
    return passes >= 1;
}

POSITION CDiveComputation::InsertOptimizedLevel(POSITION pos, std::unique_ptr<CDescentData> level)
{
    const CJFactorScales scales = GetJFactorScales();
    const CDescentData* anchor = m_Levels.GetAt(pos);
    POSITION after = pos;
    m_Levels.GetNext(after);

    // A deeper waypoint goes before the first level deeper still, a shallower
    // one before the first level shallower still: the plan stays in order of
    // depth on the way down or up, as it is computed.
    const CLength anchorDepth = ComputedDepthOf(*anchor, scales);
    const CLength depth = ComputedDepthOf(*level, scales);
    const bool deeper = depth > anchorDepth;
    const bool shallower = depth < anchorDepth;
    POSITION where = nullptr;
    if (deeper || shallower) {
        for (POSITION walk = after; walk;) {
            POSITION here = walk;
            const CLength followingDepth = ComputedDepthOf(*m_Levels.GetNext(walk), scales);
            if (deeper ? followingDepth > depth : followingDepth < depth) {
                where = here;
                break;
            }
        }
    }
    if (where) {
        POSITION prior = where;
        m_Levels.GetPrev(prior);
        level->m_wOptions[kOptionPhase] = deeper ? m_Levels.GetAt(prior)->m_wOptions[kOptionPhase]
                                                 : m_Levels.GetAt(after)->m_wOptions[kOptionPhase];
        m_Levels.InsertBefore(where, std::move(level));
    } else {
        m_Levels.InsertAfter(pos, std::move(level));
    }
    SetModifiedFlag(true);
    m_bGasOptimized = true;
    after = pos;
    m_Levels.GetNext(after);
    return after;
}
