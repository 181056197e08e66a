/*
 * Works out what to add to a cylinder to reach a wanted blend, and drives the two calculator
 * dialogs around that arithmetic. BlendToAdd does the arithmetic. CGasMixLogic registers the mix,
 * amount and result fields. Edits that read as numbers, unit switches and top-up changes all end
 * in SaveAndCompute. It reads every edit under one check, stores the values only when all of them
 * read, shows the two mix totals, then writes either the computed amounts or N/A. The two derived
 * classes supply the unit conversions, the amount limits and the result texts: by pressure in bar
 * with a chosen top-up gas, and by volume in cubic feet with air top-up and weights.
 */
#include "settings/gas_mixing.h"

#include "model/message_format.h"
#include "model/unit_labels.h"
#include "model/units.h"
#include "resources/string_table.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace {

// The blend pressures the calculator takes, held in bar.
const double kMaxBlendPressure = PsiToBar(kCalcMaxPressurePsi);

// Shown as the top-up name while air is chosen, and as the label's first text.
const char* const kAirLabel = "AIR";

}  // namespace

CBlendAmounts BlendToAdd(const double* current, const double* desired, double have, double want,
                         double topUpOxygen)
{
    double add[kBlendGases];
    for (int gas = 0; gas < kBlendGases; ++gas)
        add[gas] = desired[gas] * want - current[gas] * have;
    const double t = topUpOxygen;
    const bool nitrox = current[kBlendHe] == 0.0 && current[kBlendNe] == 0.0 && current[kBlendAr] == 0.0 &&
                        desired[kBlendHe] == 0.0 && desired[kBlendNe] == 0.0 && desired[kBlendAr] == 0.0;
    CBlendAmounts amounts{};
    // With only oxygen and nitrogen in both mixes, oxygen and top-up together fill the whole
    // remaining amount, want − have, which takes the place of the O2 + N2 shortfall.
    if (nitrox) {
        amounts.oxygen = (add[kBlendO2] - (want - have) * t) / (1.0 - t);
        amounts.topUp = want - (amounts.oxygen + have);
    } else {
        // The oxygen and nitrogen still wanted come as pure oxygen plus top-up
        // gas. Written without the oxygen's share of the two, which is 0/0
        // when they cancel (the desired mix is the one in the cylinder).
        const double both = add[kBlendO2] + add[kBlendN2];
        amounts.oxygen = (add[kBlendO2] - t * both) / (1.0 - t);
        amounts.topUp = both - amounts.oxygen;
    }
    // Pure gases, so each shortfall is the amount to add itself.
    amounts.helium = add[kBlendHe];
    amounts.neon = add[kBlendNe];
    amounts.argon = add[kBlendAr];
    return amounts;
}

// ---- CGasMixLogic ----

CGasMixLogic::CGasMixLogic(bool metric, int haveId, int wantId, int imperialId, int metricId)
    : m_bMetric(metric), m_nHaveId(haveId), m_nWantId(wantId), m_nImperialId(imperialId), m_nMetricId(metricId)
{
    // The mix edits start from the held mixes, air in both by the member initialisers.
    for (int gas = 0; gas < kBlendGases; ++gas) {
        AddField(kIdcCurrent[gas], FormatNumber("%.0f", RoundPercentTenth(m_dCurrent[gas])));
        AddField(kIdcDesired[gas], FormatNumber("%.0f", RoundPercentTenth(m_dDesired[gas])));
    }
    // Read-outs the calculator writes but never reads back.
    for (int id : {kIdcCurrentTotal, kIdcDesiredTotal, kIdcAddOxygen, kIdcAddHelium, kIdcAddNeon, kIdcAddArgon,
                   kIdcAddTopUp})
        AddResult(id);
}

void CGasMixLogic::AddAmountFields()
{
    // ToShown calls the pure virtual ToShownIn, which inside the base constructor would not reach
    // the derived override.
    AddField(m_nHaveId, FormatNumber(AmountFormat(), ToShown(m_dHave)));
    AddField(m_nWantId, FormatNumber(AmountFormat(), ToShown(m_dWant)));
}

CCalcUpdate CGasMixLogic::OnInitDialog() { return InitialUpdate(); }

CCalcUpdate CGasMixLogic::OnEditChanged(int id, const std::string& text)
{
    // An edit Accept refuses gets no recomputation, but the pending update is still returned.
    if (!Accept(id, text))
        return TakeUpdate();
    // The derived class handles its own edits (the top-up nitrox) entirely. Other edits recompute
    // only once their text reads as a number, so a half-typed or empty edit neither raises a
    // message nor clears the results.
    if (!OnOwnEdit(id, text) && ReadsAsNumber(text))
        SaveAndCompute();
    return TakeUpdate();
}

CCalcUpdate CGasMixLogic::OnClicked(int id, bool checked)
{
    if (id == m_nImperialId || id == m_nMetricId) {
        const bool metric = id == m_nMetricId;
        // Only a radio being checked counts; an unchecked notification leaves the amounts
        // untouched.
        if (checked && metric != m_bMetric)
            SwitchUnits(metric);
    } else if (!OnOwnButton(id)) {
        // Any other id must be a button of the derived dialog; an unknown one throws rather than
        // being ignored.
        throw std::out_of_range("the calculator has no button " + std::to_string(id));
    }
    return TakeUpdate();
}

void CGasMixLogic::SwitchUnits(bool metric)
{
    // The amounts as typed in the old units; text that is no number keeps
    // the last amount read.
    double shown = 0.0;
    // Must run before m_bMetric flips, because ToHeld converts from the system currently set. For
    // example, 3000 typed under psi becomes about 206.85 bar held and shows as 206.85 after the
    // switch.
    if (ReadsAsNumber(GetText(m_nHaveId), shown))
        m_dHave = ToHeld(shown);
    if (ReadsAsNumber(GetText(m_nWantId), shown))
        m_dWant = ToHeld(shown);
    m_bMetric = metric;
    NoteUnitsChanged();
    // Written from the held values, so a text that was no number is replaced by the last amount
    // read.
    Show(m_nHaveId, FormatNumber(AmountFormat(), ToShown(m_dHave)));
    Show(m_nWantId, FormatNumber(AmountFormat(), ToShown(m_dWant)));
    Focus(m_nHaveId, false);
    // Recomputes in the new units; a failed check shows its message now.
    SaveAndCompute();
}

bool CGasMixLogic::SaveAndCompute()
{
    double have = 0.0;
    double want = 0.0;
    double current[kBlendGases];
    double desired[kBlendGases];
    // Values go into locals first, so when Check returns false the held amounts and mixes keep
    // their last good values.
    const bool read = Check([&] {
        have = ToHeld(ReadNumber(m_nHaveId));
        CheckAmount(m_nHaveId, have);
        want = ToHeld(ReadNumber(m_nWantId));
        CheckAmount(m_nWantId, want);
        for (int gas = 0; gas < kBlendGases; ++gas)
            current[gas] = ReadPercent(kIdcCurrent[gas], 0, 100);
        for (int gas = 0; gas < kBlendGases; ++gas)
            desired[gas] = ReadPercent(kIdcDesired[gas], 0, 100);
        // Reads the top-up nitrox where the derived dialog has one; this can also fail the check.
        ReadTopUp();
    });
    if (!read)
        return false;
    m_dHave = have;
    m_dWant = want;
    std::copy(std::begin(current), std::end(current), m_dCurrent);
    std::copy(std::begin(desired), std::end(desired), m_dDesired);

    // Totals compare as whole percents: 32 + 68 computes, while 32 + 67 = 99 leaves every result
    // at N/A with both totals still shown.
    const int currentTotal = MixTotalPercent(m_dCurrent, kBlendGases);
    const int desiredTotal = MixTotalPercent(m_dDesired, kBlendGases);
    Show(kIdcCurrentTotal, MixTotalText(currentTotal));
    Show(kIdcDesiredTotal, MixTotalText(desiredTotal));
    if (currentTotal != 100 || desiredTotal != 100) {
        ShowResults(nullptr);
    } else {
        const CBlendAmounts amounts = BlendToAdd(m_dCurrent, m_dDesired, m_dHave, m_dWant, TopUpOxygen());
        ShowResults(&amounts);
    }
    return true;
}

void CGasMixLogic::ShowResults(const CBlendAmounts* amounts)
{
    for (const CFieldText& result : ResultTexts(amounts, m_bMetric))
        Show(result.id, result.text);
}

std::vector<CFieldText> CGasMixLogic::ReadOutExtremes() const
{
    // Each gas's share to add, desired x want - current x have, lies within
    // +-1.01 x the most amount, the fractions a check lets through lying
    // within half a percent beyond 0 and 100. The oxygen and the top-up gas
    // make up the oxygen and nitrogen wanted from pure oxygen and a gas of
    // t oxygen: dividing by 1 - t, they lie within +-1.01 x the most amount
    // / (1 - t), the most at the most oxygen a top-up holds.
    const double share = (PercentCeiling(100) - PercentFloor(0)) * MostHeld();
    // For volumes, 1.01 × 10000 cubic feet gives a share of 10100, and with air top-up (0.21) made
    // comes to about 12785 cubic feet.
    const double made = share / (1.0 - MostTopUpOxygen());
    // Starts with the N/A texts, then adds the positive and negative extremes in both unit
    // systems.
    std::vector<CFieldText> texts = ResultTexts(nullptr, m_bMetric);
    for (bool metric : {false, true}) {
        for (double sign : {1.0, -1.0}) {
            // In field order oxygen, helium, neon, argon, top-up: only oxygen and top-up take the
            // larger bound, since only they are divided by 1 − t.
            const CBlendAmounts most{sign * made, sign * share, sign * share, sign * share, sign * made};
            const std::vector<CFieldText> shown = ResultTexts(&most, metric);
            texts.insert(texts.end(), shown.begin(), shown.end());
        }
    }
    for (int id : {kIdcCurrentTotal, kIdcDesiredTotal}) {
        texts.push_back({id, NotApplicable()});
        // Besides N/A, the largest total is every gas at 100 %, which is 500.
        texts.push_back({id, MixTotalText(100 * kBlendGases)});
    }
    // Each amount at its limit, as a change of units would write it.
    for (int id : {m_nHaveId, m_nWantId})
        for (bool metric : {false, true})
            texts.push_back({id, FormatNumber(AmountFormatIn(metric), ToShownIn(MostHeld(), metric))});
    return texts;
}

void CGasMixLogic::CheckAmount(int id, double held)
{
    // The bounds go into the message in the shown units, for example 0 to 5000 under psi.
    if (held < 0.0 || held > MostHeld())
        FailNumberRange(id, ToShown(0.0), ToShown(MostHeld()));
}

// ---- CGasMixPpLogic ----

CGasMixPpLogic::CGasMixPpLogic(bool metric)
    : CGasMixLogic(metric, kIdcCurrentPressure, kIdcDesiredPressure, kIdcPsi, kIdcBar)
{
    AddAmountFields();
    AddField(kIdcTopUpOxygen, FormatNumber("%.0f", RoundPercentTenth(m_dTopUpOxygen)));
    AddField(kIdcTopUpLabel, kAirLabel);
    Enable(kIdcTopUpOxygen, false);
}

// Bar is the held unit, so the metric side is the identity.
double CGasMixPpLogic::ToShownIn(double held, bool metric) const { return metric ? held : BarToPsi(held); }
double CGasMixPpLogic::ToHeld(double shown) const { return m_bMetric ? shown : PsiToBar(shown); }
double CGasMixPpLogic::MostHeld() const { return kMaxBlendPressure; }

std::vector<CFieldText> CGasMixPpLogic::ReadOutExtremes() const
{
    std::vector<CFieldText> texts = CGasMixLogic::ReadOutExtremes();
    for (const std::string& name : {std::string(kAirLabel), TopUpLabel(kMaxTopUpPercent), NotApplicable()})
        texts.push_back({kIdcTopUpLabel, name});
    return texts;
}

void CGasMixPpLogic::ReadTopUp()
{
    // With air chosen the disabled nitrox edit is not read, so a refused percentage left in it
    // cannot block the calculation.
    if (m_nTopUp == kTopUpEanx)
        m_dTopUpOxygen = ReadPercent(kIdcTopUpOxygen, kMinTopUpPercent, kMaxTopUpPercent);
}

bool CGasMixPpLogic::IsTopUpOxygen(double fraction)
{
    // The fraction is checked against the whole-percent bounds 1 to 99.
    return IsPercentIn(fraction, kMinTopUpPercent, kMaxTopUpPercent);
}

void CGasMixPpLogic::ShowTopUpLabel()
{
    if (m_nTopUp == kTopUpAir) {
        Show(kIdcTopUpLabel, kAirLabel);
        return;
    }
    // The label names the gas the figures are worked out with: while the
    // edit holds a nitrox its check refuses, there is none, as there are no
    // figures. Text that is no number yet keeps the last nitrox read.
    double percent = 0.0;
    // Divided by 100 because the check takes a fraction.
    if (ReadsAsNumber(GetText(kIdcTopUpOxygen), percent) && !IsTopUpOxygen(percent / 100.0))
        Show(kIdcTopUpLabel, NotApplicable());
    else
        Show(kIdcTopUpLabel, TopUpLabel(RoundPercent(m_dTopUpOxygen)));
}

std::string CGasMixPpLogic::TopUpLabel(int percent)
{
    return FormatMessageText(LoadResourceString(IDS_EANX_TOP_UP), {percent});
}

bool CGasMixPpLogic::OnOwnEdit(int id, const std::string& text)
{
    if (id != kIdcTopUpOxygen)
        return false;
    double percent = 0.0;
    // A text that is no number yet changes neither the held nitrox, the label nor the results.
    if (!ReadsAsNumber(text, percent))
        return true;
    // A refused percentage leaves the last accepted fraction held.
    if (IsTopUpOxygen(percent / 100.0))
        m_dTopUpOxygen = percent / 100.0;
    ShowTopUpLabel();
    // A refused nitrox is named by its range check here.
    SaveAndCompute();
    return true;
}

bool CGasMixPpLogic::OnOwnButton(int id)
{
    if (id != kIdcTopUpAir && id != kIdcTopUpEanx)
        return false;
    m_nTopUp = id == kIdcTopUpEanx ? kTopUpEanx : kTopUpAir;
    // The nitrox edit is open only with EANx chosen.
    Enable(kIdcTopUpOxygen, m_nTopUp == kTopUpEanx);
    // The label is set before the recomputation, which may then fail on the nitrox's check.
    ShowTopUpLabel();
    SaveAndCompute();
    return true;
}

std::vector<CFieldText> CGasMixPpLogic::ResultTexts(const CBlendAmounts* amounts, bool metric) const
{
    std::vector<CFieldText> texts;
    // With no amounts every field reads N/A; `none` only gives the lambda a value to ignore.
    auto show = [&](int id, double bar) {
        texts.push_back({id, amounts ? FormatNumber("%.2lf", ToShownIn(bar, metric)) : NotApplicable()});
    };
    const CBlendAmounts none{};
    const CBlendAmounts& a = amounts ? *amounts : none;
    show(kIdcAddOxygen, a.oxygen);
    show(kIdcAddHelium, a.helium);
    show(kIdcAddNeon, a.neon);
    show(kIdcAddArgon, a.argon);
    show(kIdcAddTopUp, a.topUp);
    return texts;
}

// ---- CGasMixMwLogic ----

CGasMixMwLogic::CGasMixMwLogic(bool metric)
    : CGasMixLogic(metric, kIdcCurrentVolume, kIdcDesiredVolume, kIdcCubicFeet, kIdcLitres)
{
    AddAmountFields();
    // The weight read-outs, beside the five results the base class registers.
    for (int id : {kIdcOxygenWeight, kIdcHeliumWeight, kIdcNeonWeight, kIdcArgonWeight, kIdcAirWeight})
        AddResult(id);
}

// Cubic feet is the held unit, so the imperial side is the identity.
double CGasMixMwLogic::ToShownIn(double held, bool metric) const { return metric ? CubicFeetToLitres(held) : held; }
double CGasMixMwLogic::ToHeld(double shown) const { return m_bMetric ? LitresToCubicFeet(shown) : shown; }

std::vector<CFieldText> CGasMixMwLogic::ResultTexts(const CBlendAmounts* amounts, bool metric) const
{
    std::vector<CFieldText> texts;
    auto show = [&](int volumeId, int weightId, double cubicFeet, double density) {
        if (!amounts) {
            texts.push_back({volumeId, NotApplicable()});
            texts.push_back({weightId, NotApplicable()});
            return;
        }
        // The weight always comes from cubic feet times pounds per cubic foot, whatever system is
        // shown. For example, 10 cubic feet of oxygen weigh 0.817 lb, shown as "1" in pounds or
        // "0.4" in kilograms.
        const double pounds = cubicFeet * density;
        texts.push_back({volumeId, FormatNumber("%.2lf", ToShownIn(cubicFeet, metric))});
        texts.push_back({weightId, metric ? FormatNumber("%.1lf", PoundsToKilograms(pounds))
                                          : FormatNumber("%.0lf", pounds)});
    };
    const CBlendAmounts none{};
    const CBlendAmounts& a = amounts ? *amounts : none;
    show(kIdcAddOxygen, kIdcOxygenWeight, a.oxygen, kOxygenDensity);
    show(kIdcAddHelium, kIdcHeliumWeight, a.helium, kHeliumDensity);
    show(kIdcAddNeon, kIdcNeonWeight, a.neon, kNeonDensity);
    show(kIdcAddArgon, kIdcArgonWeight, a.argon, kArgonDensity);
    // The top-up is weighed as air, the only top-up this calculator has.
    show(kIdcAddTopUp, kIdcAirWeight, a.topUp, kAirDensity);
    return texts;
}
