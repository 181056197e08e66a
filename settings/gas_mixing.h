#pragma once
// The rules of the two gas-blending calculators of the Tools menu: how much
// oxygen, helium, neon and argon to put into a cylinder, and how much top-up
// gas after them, to turn the mix it holds into the one wanted. By partial
// pressure (CGasMixPpDlg) the amounts are pressures, held in bar and shown
// in psi (imperial) or bar, topped up with air or a nitrox of the diver's
// choosing; by molecular weight (CGasMixMwDlg) they are volumes, held in
// cubic feet and shown in cubic feet or litres, topped up with air, with the
// weight of each gas in pounds or kilograms. Each class holds its dialog's
// texts (see calculator_fields.h for how a window drives it); nothing is
// stored anywhere.
//
// Mixes are typed as percentages of oxygen, nitrogen, helium, neon and argon.
// A change to a mix or an amount recomputes when its text reads as a number:
// every edit is then read with its check (percentages 0 to 100; pressures 0
// to 5000 psi, that is 344.75 bar; volumes 0 to 10000 cubic feet, that is
// 283160 litres; the top-up nitrox 1 to 99 %), and a failed
// check shows the framework's message with the focus on that edit, and every
// result and mix total reads "N/A" until the edits read again; so does the
// top-up nitrox's name while its edit holds a refused percentage. Until the
// first recomputation the results are empty. When a
// mix's percentages do not add up to 100, every result shows "N/A". A
// negative amount (the cylinder already holds more of a gas than wanted) is
// shown as computed.

#include "settings/calculator_fields.h"

#include <string>
#include <vector>

// The gases of a blend, in the order of the dialogs' edits.
inline constexpr int kBlendO2 = 0;
inline constexpr int kBlendN2 = 1;
inline constexpr int kBlendHe = 2;
inline constexpr int kBlendNe = 3;
inline constexpr int kBlendAr = 4;
inline constexpr int kBlendGases = 5;

inline constexpr double kAirOxygen = 0.21;

// What to add, in the unit of `have` and `want`.
struct CBlendAmounts {
    double oxygen;
    double helium;
    double neon;
    double argon;
    double topUp;
};

// From `have` of the `current` mix to `want` of the `desired` one (fractions
// in kBlend order), topping up with a gas of `topUpOxygen` oxygen and the rest
// nitrogen (below 1). Finite for any finite input.
CBlendAmounts BlendToAdd(const double* current, const double* desired, double have, double want,
                         double topUpOxygen);

// Pounds per cubic foot of each gas added by volume.
inline constexpr double kOxygenDensity = 0.0817;
inline constexpr double kHeliumDensity = 0.0102;
inline constexpr double kNeonDensity = 0.0515;
inline constexpr double kArgonDensity = 0.1019;
inline constexpr double kAirDensity = 0.0739;

// What the two blending dialogs share: the two mixes with their totals, the
// two amounts with their unit radios, and the five results.
class CGasMixLogic : public CCalculatorFields {
public:
    static constexpr int kIdcCurrent[kBlendGases] = {1335, 1324, 1319, 1330, 1309};
    static constexpr int kIdcDesired[kBlendGases] = {1336, 1325, 1320, 1331, 1310};
    static constexpr int kIdcCurrentTotal = 1341;
    static constexpr int kIdcDesiredTotal = 1342;
    static constexpr int kIdcAddOxygen = 1337;
    static constexpr int kIdcAddHelium = 1321;
    static constexpr int kIdcAddNeon = 1332;
    static constexpr int kIdcAddArgon = 1311;
    static constexpr int kIdcAddTopUp = 1343;

    CCalcUpdate OnInitDialog();
    CCalcUpdate OnEditChanged(int id, const std::string& text);
    // A radio button was chosen. The unit radios convert the two amounts
    // into the other system, put the focus on the current amount and
    // recompute; choosing the system already shown does nothing.
    CCalcUpdate OnClicked(int id, bool checked = true);

    bool IsMetric() const { return m_bMetric; }
    // The five amounts (and, by molecular weight, their weights) at the most
    // and the least a blend can come to, the mix totals, and the two amounts
    // as a change of units writes them (a refused amount aside).
    std::vector<CFieldText> ReadOutExtremes() const override;

protected:
    CGasMixLogic(bool metric, int haveId, int wantId, int imperialId, int metricId);

    // Reads every edit with its checks and computes; false when a check failed.
    bool SaveAndCompute();
    // The two amount edits, written in the dialog's unit system; called by
    // the derived constructor, whose conversions it needs.
    void AddAmountFields();

    // The amounts as shown in the dialog's unit system and back.
    double ToShown(double held) const { return ToShownIn(held, m_bMetric); }
    virtual double ToShownIn(double held, bool metric) const = 0;
    virtual double ToHeld(double shown) const = 0;
    // The most either amount may be, in the held unit.
    virtual double MostHeld() const = 0;
    // How a typed amount is written back after a change of units.
    const char* AmountFormat() const { return AmountFormatIn(m_bMetric); }
    virtual const char* AmountFormatIn(bool metric) const = 0;
    // The check of a typed amount, in the held unit: from 0 to MostHeld().
    void CheckAmount(int id, double held);
    // The top-up nitrox and its check, where the dialog has one.
    virtual void ReadTopUp() {}
    virtual double TopUpOxygen() const { return kAirOxygen; }
    // The most oxygen a top-up gas may hold; the amounts grow with it.
    virtual double MostTopUpOxygen() const { return kAirOxygen; }
    // The results, or "N/A" in every one when `amounts` is null.
    void ShowResults(const CBlendAmounts* amounts);
    virtual std::vector<CFieldText> ResultTexts(const CBlendAmounts* amounts, bool metric) const = 0;
    // Edits and buttons of the derived dialog; false when not its own.
    virtual bool OnOwnEdit(int /*id*/, const std::string& /*text*/) { return false; }
    virtual bool OnOwnButton(int /*id*/) { return false; }

    bool m_bMetric;
    int m_nHaveId;
    int m_nWantId;
    int m_nImperialId;
    int m_nMetricId;
    double m_dHave = 0.0;  // held unit
    double m_dWant = 0.0;
    double m_dCurrent[kBlendGases] = {0.21, 0.79, 0.0, 0.0, 0.0};
    double m_dDesired[kBlendGases] = {0.21, 0.79, 0.0, 0.0, 0.0};

private:
    void SwitchUnits(bool metric);
};

// "TOOLS: Gas Mixing - Partial Pressure" (CGasMixPpDlg). The results show
// like the two pressure edits: psi or bar, two decimals.
class CGasMixPpLogic : public CGasMixLogic {
public:
    static constexpr int kIdcCurrentPressure = 6012;
    static constexpr int kIdcDesiredPressure = 6013;
    static constexpr int kIdcPsi = 6004;       // unit radios
    static constexpr int kIdcBar = 6005;
    static constexpr int kIdcTopUpAir = 6218;  // top-up radios
    static constexpr int kIdcTopUpEanx = 6219;
    static constexpr int kIdcTopUpOxygen = 6014;  // the nitrox's percentage, open with EANx only
    static constexpr int kIdcTopUpLabel = 6220;   // "AIR" or "EANx 32"

    static constexpr int kTopUpAir = 0;
    static constexpr int kTopUpEanx = 1;
    // The whole percents of oxygen a top-up nitrox may hold.
    static constexpr int kMinTopUpPercent = 1;
    static constexpr int kMaxTopUpPercent = 99;

    explicit CGasMixPpLogic(bool metric);

    int GetTopUp() const { return m_nTopUp; }
    // Beside the amounts, the top-up gas's names.
    std::vector<CFieldText> ReadOutExtremes() const override;

private:
    double ToShownIn(double held, bool metric) const override;
    double ToHeld(double shown) const override;
    double MostHeld() const override;
    const char* AmountFormatIn(bool metric) const override { return metric ? "%.2lf" : "%.0lf"; }
    void ReadTopUp() override;
    double TopUpOxygen() const override { return m_nTopUp == kTopUpEanx ? m_dTopUpOxygen : kAirOxygen; }
    double MostTopUpOxygen() const override { return PercentCeiling(kMaxTopUpPercent); }
    std::vector<CFieldText> ResultTexts(const CBlendAmounts* amounts, bool metric) const override;
    bool OnOwnEdit(int id, const std::string& text) override;
    bool OnOwnButton(int id) override;
    // "AIR", "EANx 32", or "N/A" while the nitrox edit holds a refused value.
    void ShowTopUpLabel();
    static std::string TopUpLabel(int percent);
    static bool IsTopUpOxygen(double fraction);

    int m_nTopUp = kTopUpAir;
    double m_dTopUpOxygen = 0.32;
};

// "TOOLS: Gas Mixing - Molecular Weight" (CGasMixMwDlg). Volumes show with
// two decimals; weights in whole pounds or in kilograms to one decimal.
class CGasMixMwLogic : public CGasMixLogic {
public:
    static constexpr int kIdcCurrentVolume = 6010;
    static constexpr int kIdcDesiredVolume = 6011;
    static constexpr int kIdcCubicFeet = 6006;  // unit radios
    static constexpr int kIdcLitres = 6007;
    static constexpr int kIdcOxygenWeight = 1338;
    static constexpr int kIdcHeliumWeight = 1322;
    static constexpr int kIdcNeonWeight = 1333;
    static constexpr int kIdcArgonWeight = 1312;
    static constexpr int kIdcAirWeight = 1344;

    explicit CGasMixMwLogic(bool metric);

private:
    double ToShownIn(double held, bool metric) const override;
    double ToHeld(double shown) const override;
    double MostHeld() const override { return kCalcMaxGasVolume; }
    const char* AmountFormatIn(bool /*metric*/) const override { return "%.2lf"; }
    std::vector<CFieldText> ResultTexts(const CBlendAmounts* amounts, bool metric) const override;
};
