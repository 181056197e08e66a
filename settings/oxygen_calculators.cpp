/*
 * Turns the depth and gas edits of four oxygen and narcosis calculators into result texts.
 * CMixAtDepthLogic reads a depth and six gas fractions, keeps the last set that passed every
 * check, and calls the virtual Compute. CToolsLogic and CEadEndLogic fill Compute in, and both
 * pass their END in feet to the shared ShowEadEnd. CCnsOtuLogic and CPartialPressuresLogic read
 * their two edits afresh on each change. Every handler queues texts with Show and returns them
 * through TakeUpdate, and each ReadOutExtremes lists the texts a result can take at the ends of
 * its input ranges.
 */
#include "settings/oxygen_calculators.h"

#include "model/descent_data.h"
#include "model/physics.h"
#include "model/unit_labels.h"
#include "resources/string_ids.h"
#include "resources/string_table.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

// Passed as the water argument of DepthToPartialPressure; every pressure in this file uses it
// together with kSeaLevelPressure.
constexpr int kSeaWater = 0;
// The deepest depth any edit accepts and the depth the extremes are worked at; unit 0 is feet, the
// unit DepthFeet converts to.
const CLength kMaxDepth(kCalcMaxDepthFeet, 0);
const CLength kSurface(0.0, 0);

// Below this oxygen pressure the CNS clock stands still and no limit applies.
constexpr double kExposureThreshold = 0.6;
// The calculators' OTU rate: ((PO2 - 0.5) / 0.5) ^ 0.83 per minute, the
// limit 850 OTU. The plan's own OTU sums use 5/6 as the exponent; the
// calculators keep the figures divers know from their tables.
constexpr double kOtuThreshold = 0.5;
constexpr double kOtuExponent = 0.83;
constexpr double kOtuLimit = 850.0;
constexpr double kCnsLimit = 100.0;

std::string TwoDecimals(double value) { return CCalculatorFields::FormatNumber("%.2f", value); }

struct CExposureTexts {
    std::string cnsRate;
    std::string otuRate;
    std::string maxTime;
};

double PartialPressureAt(double fraction, const CLength& depth)
{
    return DepthToPartialPressure(fraction, depth, kSeaLevelPressure, kSeaWater);
}

CExposureTexts ExposureAtPO2(double po2)
{
    if (po2 < kExposureThreshold) {
        const std::string& none = CCalculatorFields::NotApplicable();
        return {none, none, none};
    }
    const double cns = CnsRateAtPO2(po2);
    const double otu = std::pow((po2 - kOtuThreshold) / kOtuThreshold, kOtuExponent);
    const double cnsMinutes = kCnsLimit / cns;
    const double otuMinutes = kOtuLimit / otu;
    return {TwoDecimals(cns), TwoDecimals(otu), TwoDecimals(otuMinutes < cnsMinutes ? otuMinutes : cnsMinutes)};
}

CExposureTexts OxygenExposure(double oxygen, const CLength& depth)
{
    return ExposureAtPO2(PartialPressureAt(oxygen, depth));
}

// The fractions a gas edit lets through lie between these (see ReadPercent).
double LeastFraction() { return CCalculatorFields::PercentFloor(0); }
double MostFraction() { return CCalculatorFields::PercentCeiling(100); }

// The exposure grows with the oxygen pressure and its time shrinks: the
// texts at the pressure where it starts to count and at the most oxygen at
// the deepest depth.
void AddExposureExtremes(std::vector<CFieldText>& texts, int cnsRateId, int otuRateId, int maxTimeId)
{
    for (double po2 : {kExposureThreshold, PartialPressureAt(MostFraction(), kMaxDepth)}) {
        const CExposureTexts exposure = ExposureAtPO2(po2);
        texts.push_back({cnsRateId, exposure.cnsRate});
        texts.push_back({otuRateId, exposure.otuRate});
        texts.push_back({maxTimeId, exposure.maxTime});
    }
    // The N/A texts are listed as well, because every exposure field shows them below the
    // threshold.
    for (int id : {cnsRateId, otuRateId, maxTimeId})
        texts.push_back({id, CCalculatorFields::NotApplicable()});
}

// The Tools dialog's narcotic weight of a mix relative to air.
double ToolsNarcoticFactor(const double* f, bool oxygenNarcotic)
{
    // Each gas is weighted against nitrogen, and helium is left out, so it weighs nothing.
    // Dividing by air's own narcotic share makes air come out at exactly 1: with narcotic oxygen
    // that is (0.21 + 0.79) / 1.0, otherwise 0.79 / 0.79.
    const double others = 0.28 * f[kGasNe] + 0.55 * f[kGasH2] + 2.33 * f[kGasAr];
    if (oxygenNarcotic)
        return (f[kGasO2] + f[kGasN2] + others) / 1.0;
    return (f[kGasN2] + others) / 0.79;
}

}  // namespace

// ---- CMixAtDepthLogic ----

CMixAtDepthLogic::CMixAtDepthLogic(int depthId, bool metric)
    : m_nDepthId(depthId), m_nUnits(metric ? 1 : 0), m_Depth(0.0, metric ? 1 : 0)
{
    // The depth starts at 0. m_dFraction's default member initializer has already run before this
    // body, so the gas edits start from that mix.
    AddField(depthId, "0");
    for (int gas = 0; gas < kMixGases; ++gas)
        AddField(kIdcFraction[gas], FormatNumber("%.0f", RoundPercentTenth(m_dFraction[gas])));
    AddResult(kIdcEad);
    AddResult(kIdcEnd);
    AddResult(kIdcTotal);
}

CCalcUpdate CMixAtDepthLogic::OnInitDialog()
{
    // Results are computed before InitialUpdate, so the first update already carries them.
    Compute();
    return InitialUpdate();
}

CCalcUpdate CMixAtDepthLogic::OnEditChanged(int id, const std::string& text)
{
    // A rejected text returns the pending update with nothing recomputed.
    if (!Accept(id, text))
        return TakeUpdate();
    // Only a depth change adds the word on the mix total. A gas edit that reads as a whole number
    // recomputes silently, and text that reads as neither leaves every result as it was.
    if (id == m_nDepthId) {
        if (ReadsAsNumber(text))
            SaveComputeAndCheckTotal();
    } else if (ReadsAsInteger(text)) {
        SaveAndCompute();
    }
    return TakeUpdate();
}

bool CMixAtDepthLogic::SaveAndCompute()
{
    CLength depth;
    double fraction[kMixGases];
    // Everything is read into locals inside Check, so a single failed check leaves m_Depth and
    // m_dFraction at their last good values and skips Compute.
    const bool read = Check([&] {
        depth = ReadLength(m_nDepthId, m_nUnits, kSurface, kMaxDepth);
        for (int gas = 0; gas < kMixGases; ++gas)
            fraction[gas] = ReadPercent(kIdcFraction[gas], 0, 100);
    });
    if (!read)
        return false;
    m_Depth = depth;
    std::copy(std::begin(fraction), std::end(fraction), m_dFraction);
    Compute();
    return true;
}

void CMixAtDepthLogic::SaveComputeAndCheckTotal()
{
    // Short-circuit: the total is judged only when the edits read, so a failed check never adds a
    // second message.
    if (SaveAndCompute() && MixTotal() != 100)
        Tell(LoadResourceString(IDS_MIX_TOTAL));
}

double CMixAtDepthLogic::DepthFeet() const
{
    // Unit 0 is feet, whatever unit m_Depth was read in.
    CLength feet(m_Depth);
    return feet.GetValueIn(0);
}

std::vector<CFieldText> CMixAtDepthLogic::ReadOutExtremes() const
{
    // The mix total runs from 0 up to every gas at 100 %, which is 100 x kMixGases.
    std::vector<CFieldText> texts{{kIdcTotal, MixTotalText(0)}, {kIdcTotal, MixTotalText(100 * kMixGases)}};
    for (int id : {kIdcEad, kIdcEnd, kIdcTotal})
        texts.push_back({id, NotApplicable()});
    // The END grows with every fraction and with the depth: it is largest
    // at the deepest, with one gas making up the mix and each other just
    // below the half percent that would count.
    const double deepest = kCalcMaxDepthFeet;
    double end = 0.0;
    // EndFeet is virtual, so each calculator's own END rule is maximised, under both narcosis
    // rules.
    for (bool oxygenNarcotic : {false, true}) {
        for (int gas = 0; gas < kMixGases; ++gas) {
            double f[kMixGases];
            std::fill(std::begin(f), std::end(f), PercentCeiling(0));
            f[gas] = MostFraction();
            end = std::max(end, EndFeet(f, deepest, oxygenNarcotic));
        }
    }
    for (int units : {0, 1}) {
        auto inUnits = [this, units](double feet) {
            return FormatNumber(ResultFormat(), CLength(feet, 0).GetValueIn(units));
        };
        // ShowEadEnd clips the END at the surface, so 0 is its least text in each unit.
        texts.push_back({kIdcEnd, inUnits(0.0)});
        texts.push_back({kIdcEnd, inUnits(end)});
        // The EAD, (depth + 33) x (1 - O2) / 0.79 - 33, is at its ends with
        // the depth and the oxygen at theirs (the oxygen may stand just
        // beyond 100 % beside a nitrogen just below 0); without oxygen's
        // share it is the END.
        for (double oxygen : {LeastFraction(), MostFraction()})
            for (double depth : {0.0, deepest})
                texts.push_back({kIdcEad, inUnits(ComputeEAD(oxygen, depth))});
        // Without narcotic oxygen, the EAD shown is the END itself, so the END's largest value
        // bounds the EAD too.
        texts.push_back({kIdcEad, inUnits(end)});
    }
    return texts;
}

void CMixAtDepthLogic::ShowEadEnd(double endFeet, bool oxygenNarcotic)
{
    const char* format = ResultFormat();
    // The total shows in every case; a mix that does not add up to 100 sets both depths to N/A.
    Show(kIdcTotal, MixTotalText(MixTotal()));
    if (MixTotal() != 100) {
        Show(kIdcEad, NotApplicable());
        Show(kIdcEnd, NotApplicable());
        return;
    }
    const double* f = m_dFraction;
    // A negative END, as from a shallow and lightly narcotic mix, shows as 0.
    const double end = std::max(endFeet, 0.0);
    auto inUnits = [this, format](double feet) { return FormatNumber(format, CLength(feet, 0).GetValueIn(m_nUnits)); };
    Show(kIdcEnd, inUnits(end));
    // A nitrox here is a mix whose only nonzero fractions are O2 and N2. The test is exact, so any
    // trace of another gas gives N/A.
    const bool nitrox = f[kGasHe] == 0.0 && f[kGasNe] == 0.0 && f[kGasH2] == 0.0 && f[kGasAr] == 0.0;
    // Pure oxygen also gives N/A. With oxygen narcotic, the EAD comes from ComputeEAD on the
    // oxygen fraction and the depth; otherwise it is the clipped END.
    if (!nitrox || f[kGasO2] == 1.0)
        Show(kIdcEad, NotApplicable());
    else
        Show(kIdcEad, inUnits(oxygenNarcotic ? ComputeEAD(f[kGasO2], DepthFeet()) : end));
}

// ---- CToolsLogic ----

CToolsLogic::CToolsLogic(bool metric, bool oxygenNarcotic)
    : CMixAtDepthLogic(kIdcDepth, metric), m_bOxygenNarcotic(oxygenNarcotic)
{
    // One partial-pressure result per gas, in the order of m_dFraction.
    for (int id : kIdcPartialPressure)
        AddResult(id);
    AddResult(kIdcCnsRate);
    AddResult(kIdcMaxTime);
    AddResult(kIdcOtuRate);
}

CCalcUpdate CToolsLogic::OnClicked(int id, bool checked)
{
    // The check box is the only button; any other id throws std::out_of_range.
    if (id != kIdcOxygenNarcotic)
        throw std::out_of_range("the calculator has no button " + std::to_string(id));
    // Stored before recomputing, because Compute reads the flag.
    m_bOxygenNarcotic = checked;
    SaveComputeAndCheckTotal();
    return TakeUpdate();
}

void CToolsLogic::Compute()
{
    // The exposure depends only on the oxygen fraction. The partial pressures are shown for all
    // six gases at the saved depth.
    const CExposureTexts exposure = OxygenExposure(m_dFraction[kGasO2], m_Depth);
    Show(kIdcCnsRate, exposure.cnsRate);
    Show(kIdcOtuRate, exposure.otuRate);
    Show(kIdcMaxTime, exposure.maxTime);
    for (int gas = 0; gas < kMixGases; ++gas)
        Show(kIdcPartialPressure[gas], TwoDecimals(PartialPressureAt(m_dFraction[gas], m_Depth)));
    ShowEadEnd(EndFeet(m_dFraction, DepthFeet(), m_bOxygenNarcotic), m_bOxygenNarcotic);
}

double CToolsLogic::EndFeet(const double* f, double depthFeet, bool oxygenNarcotic) const
{
    // The 33.08 ft of sea water stand for the surface atmosphere. For EAN32 at 100 ft without
    // narcotic oxygen: 133.08 x 0.68 / 0.79 - 33.08 = 81.47 ft. Air gives the depth itself.
    return (depthFeet + 33.08) * ToolsNarcoticFactor(f, oxygenNarcotic) - 33.08;
}

std::vector<CFieldText> CToolsLogic::ReadOutExtremes() const
{
    std::vector<CFieldText> texts = CMixAtDepthLogic::ReadOutExtremes();
    AddExposureExtremes(texts, kIdcCnsRate, kIdcOtuRate, kIdcMaxTime);
    // Each gas's partial pressure runs from N/A through the least and the most fraction at the
    // deepest depth.
    for (int id : kIdcPartialPressure) {
        texts.push_back({id, NotApplicable()});
        for (double fraction : {LeastFraction(), MostFraction()})
            texts.push_back({id, TwoDecimals(PartialPressureAt(fraction, kMaxDepth))});
    }
    return texts;
}

// ---- CEadEndLogic ----

CEadEndLogic::CEadEndLogic(bool metric, bool oxygenNarcotic)
    : CMixAtDepthLogic(kIdcDepth, metric), m_bOxygenNarcotic(oxygenNarcotic)
{
}

// Shows only the EAD, END and total; this calculator has no exposure or partial-pressure fields.
void CEadEndLogic::Compute() { ShowEadEnd(EndFeet(m_dFraction, DepthFeet(), m_bOxygenNarcotic), m_bOxygenNarcotic); }

double CEadEndLogic::EndFeet(const double* f, double depthFeet, bool oxygenNarcotic) const
{
    // Unlike CToolsLogic, the weighting comes from ComputeEND rather than from
    // ToolsNarcoticFactor.
    return ComputeEND(f[0], f[1], f[2], f[3], f[4], f[5], depthFeet, oxygenNarcotic);
}

// ---- CCnsOtuLogic ----

CCnsOtuLogic::CCnsOtuLogic(bool metric) : m_nUnits(metric ? 1 : 0)
{
    AddField(kIdcDepth, "0");
    // The oxygen edit starts at 21 %.
    AddField(kIdcOxygen, "21");
    AddResult(kIdcCnsRate);
    AddResult(kIdcMaxTime);
    AddResult(kIdcOtuRate);
}

// Nothing is computed here; the results stay empty until an edit changes.
CCalcUpdate CCnsOtuLogic::OnInitDialog() { return InitialUpdate(); }

std::vector<CFieldText> CCnsOtuLogic::ReadOutExtremes() const
{
    std::vector<CFieldText> texts;
    AddExposureExtremes(texts, kIdcCnsRate, kIdcOtuRate, kIdcMaxTime);
    return texts;
}

CCalcUpdate CCnsOtuLogic::OnEditChanged(int id, const std::string& text)
{
    // Any edit that reads as a number triggers a read of both edits. A failed check skips the Show
    // calls below.
    if (!Accept(id, text) || !ReadsAsNumber(text))
        return TakeUpdate();
    CLength depth;
    double oxygen = 0.0;
    if (Check([&] {
            depth = ReadLength(kIdcDepth, m_nUnits, kSurface, kMaxDepth);
            oxygen = ReadPercent(kIdcOxygen, 0, 100);
        })) {
        const CExposureTexts exposure = OxygenExposure(oxygen, depth);
        Show(kIdcCnsRate, exposure.cnsRate);
        Show(kIdcOtuRate, exposure.otuRate);
        Show(kIdcMaxTime, exposure.maxTime);
    }
    return TakeUpdate();
}

// ---- CPartialPressuresLogic ----

CPartialPressuresLogic::CPartialPressuresLogic(bool metric) : m_nUnits(metric ? 1 : 0)
{
    AddField(kIdcDepth, "0");
    AddField(kIdcPercent, "100");
    AddResult(kIdcResult);
}

CCalcUpdate CPartialPressuresLogic::OnInitDialog() { return InitialUpdate(); }

std::vector<CFieldText> CPartialPressuresLogic::ReadOutExtremes() const
{
    // A whole percentage: all of the gas at the deepest at most.
    const double bar = PartialPressureAt(1.0, kMaxDepth);
    // N/A, then 0.00 for none of the gas, then pure gas at the deepest depth in bar and in
    // atmospheres, because the unit depends on the dialog.
    return {{kIdcResult, NotApplicable()}, {kIdcResult, TwoDecimals(0.0)}, {kIdcResult, TwoDecimals(bar)},
            {kIdcResult, TwoDecimals(BarToAtm(bar))}};
}

CCalcUpdate CPartialPressuresLogic::OnEditChanged(int id, const std::string& text)
{
    if (!Accept(id, text) || !ReadsAsNumber(text))
        return TakeUpdate();
    CLength depth;
    int percent = 0;
    if (Check([&] {
            depth = ReadLength(kIdcDepth, m_nUnits, kSurface, kMaxDepth);
            // The percentage is a whole number, range-checked here against 0 to 100 and reported
            // through FailIntegerRange inside the Check body.
            percent = ReadInteger(kIdcPercent);
            if (percent < 0 || percent > 100)
                FailIntegerRange(kIdcPercent, 0, 100);
        })) {
        // Divided as a double, so 50 becomes 0.5 rather than 0.
        const double bar = PartialPressureAt(percent / 100.0, depth);
        // Metric dialogs show bar; imperial ones convert to atmospheres.
        Show(kIdcResult, TwoDecimals(m_nUnits == 1 ? bar : BarToAtm(bar)));
    }
    return TakeUpdate();
}
