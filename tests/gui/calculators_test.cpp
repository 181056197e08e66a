// The Tools calculator windows on the display: what a diver typing into them
// reads, their unit labels and radios, and how they close.

#include "settle.h"
#include "shows_whole.h"

#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_controls.h"
#include "model/unit_labels.h"
#include "platform/scripted_ui.h"
#include "settings/ui/calc_conversion_dlgs.h"
#include "settings/ui/calc_gas_mixing_dlgs.h"
#include "settings/ui/calc_oxygen_dlgs.h"
#include "settings/ui/calc_placeholder_dlgs.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

using gui_test::ExpectShowsWhole;
using gui_test::Settle;

namespace {

// Looks the edit up by control id through ToWindowId; a missing edit is recorded as a failure, and
// nullptr is still returned to the caller.
wxTextCtrl* EditOf(wxDialog& dlg, int id)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(ToWindowId(id)));
    EXPECT_NE(edit, nullptr) << "no edit " << id;
    return edit;
}

// As a person types: the field is cleared, then takes one key at a time,
// each change reaching the calculator.
void Type(wxDialog& dlg, int id, const std::string& text)
{
    // EditOf has already recorded a failure if the edit is missing, so callers here must pass the
    // id of an edit the dialog has.
    wxTextCtrl* edit = EditOf(dlg, id);
    // Read-outs are not editable, so this check keeps Type from writing into a result field; on
    // failure the assertion returns from Type before anything is typed.
    ASSERT_TRUE(edit->IsEditable()) << id;
    edit->SetValue(wxEmptyString);
    // Each AppendText is one change, so the calculator sees every partial value: "3000" reaches it
    // as "3", "30", "300" and then "3000". This is why a check can fire on a figure passed on the
    // way, as with "150" going through "15".
    for (char c : text)
        edit->AppendText(wxString(c));
}

// What opening does before the person sees the window.
void Open(wxDialog& dlg) { dlg.InitDialog(); }

// As a person pastes: the whole text in one change.
void Paste(wxDialog& dlg, int id, const std::string& text) { EditOf(dlg, id)->SetValue(wxString::FromUTF8(text)); }

// Reads any control's text by its control id, whether an edit or a unit label; the tests read both
// kinds this way.
std::string TextOf(wxDialog& dlg, int id) { return CWxControlAccess(&dlg).GetText(id); }

// A click on a radio button, which reports only being chosen.
void Choose(wxDialog& dlg, int id)
{
    auto* radio = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(id)));
    ASSERT_NE(radio, nullptr) << id;
    // Setting the value does not report the click by itself, so the event is built and sent by
    // hand after it.
    radio->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
    click.SetEventObject(radio);
    // 1 is what a radio reports on being chosen; no event for the radio losing its choice is sent.
    click.SetInt(1);
    // Sent to the radio's own handler, which passes command events up to the dialog if the radio
    // does not handle them.
    radio->GetEventHandler()->ProcessEvent(click);
}

bool IsChosen(wxDialog& dlg, int id)
{
    auto* radio = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(id)));
    // A missing radio counts as not chosen rather than as a failure; the caller's EXPECT shows it.
    return radio && radio->GetValue();
}

class Calculators : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The calculators' messages go to the scripted interface, so each test reads them back
        // with ui.Messages() and the icon with ui.Calls().
        SetUI(&ui);
        // Both label sets are loaded because a single window switches between metric and imperial
        // labels within one test.
        g_MetricUnitLabels.Load();
        g_ImperialUnitLabels.Load();
    }
    // Unset so that no later test reaches this fixture's interface after the fixture is gone.
    void TearDown() override { SetUI(nullptr); }

    CScriptedUserInterface ui;
};

// A step of a diver's: text typed into an edit, or a radio chosen (no text),
// or a look at the read-outs (kLook).
struct Step {
    // The control id the step acts on; 0 only in kLook.
    int id;
    // Null for a radio click; otherwise the text typed key by key.
    const char* text = nullptr;
};

// Id 0 with no text: Do does nothing with it, and the read-out test compares a step's id with
// kLook.id to know where to look at the read-outs.
const Step kLook{0};

void Do(wxDialog& dlg, const Step& step)
{
    // Text decides first: a step with text is always typed, a step with only an id is a click, and
    // kLook falls through both branches.
    if (step.text)
        Type(dlg, step.id, step.text);
    else if (step.id)
        Choose(dlg, step.id);
}

// One calculator window and what is known of it, walked by the read-out, Enter and screenshot
// tests.
struct Maker {
    // Must equal the dialog's GetName(), as the Enter test checks.
    const char* name;
    // Builds the window in metric when true, imperial when false; the read-out test always builds
    // it imperial.
    std::function<std::unique_ptr<CCalcDialog>(bool metric)> make;
    // The edit that takes Enter in the Enter test; with 0 the Cancel button takes it instead.
    int firstEdit;  // 0: none
    // The calculator's own word on the widest text of each read-out.
    std::function<std::vector<CFieldText>()> extremes = {};
    // Typed into the imperial window: the largest figures of its read-outs,
    // or near them, by values its checks let through; the read-outs are
    // looked at where the steps say and at the end.
    std::vector<Step> largest = {};
};

using G = CGasMixLogic;
using Tl = CToolsLogic;
using Pp = CGasMixPpLogic;
using Mw = CGasMixMwLogic;
using Uc = CUnitsConversionLogic;
using Vl = CVolumesLogic;

// Each gas but argon counted as 0 %, argon as 100 %: the most narcotic mix;
// then the deepest depth.
std::vector<Step> DeepestArgon(int depthId)
{
    // The .4999 endings are as far as the text can go and still count as the whole percentage, so
    // each figure is as long as the check allows. The depth is typed last so the read-outs are
    // computed for the finished mix at 1000.
    return {{Tl::kIdcFraction[kGasN2], "0.4999"}, {Tl::kIdcFraction[kGasHe], "0.4999"},
            {Tl::kIdcFraction[kGasNe], "0.4999"}, {Tl::kIdcFraction[kGasH2], "0.4999"},
            {Tl::kIdcFraction[kGasAr], "100.4999"}, {Tl::kIdcFraction[kGasO2], "0.4999"},
            {depthId, "1000"}};
}

// From a full cylinder of nitrogen to one of oxygen, each typed just within
// the check of its percentages.
std::vector<Step> Blend(int haveId, int wantId, const char* most)
{
    // Oxygen and nitrogen go to the ends of the range the same way as in DeepestArgon; the two
    // quantities come last, both at `most`, so the blend is computed at its largest.
    return {{G::kIdcCurrent[kBlendO2], "-0.4999"}, {G::kIdcCurrent[kBlendN2], "100.4999"},
            {G::kIdcDesired[kBlendO2], "100.4999"}, {G::kIdcDesired[kBlendN2], "-0.4999"},
            {haveId, most},                          {wantId, most}};
}

// `first` is taken by copy, so appending leaves the caller's list as it was; this lets
// kCalculators chain step lists with +.
std::vector<Step> operator+(std::vector<Step> first, const std::vector<Step>& then)
{
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Each entry's extremes builds its logic in imperial (false), to match the imperial window the
// read-out test makes with make(false).
const Maker kCalculators[] = {
    {"Tools", [](bool m) { return std::make_unique<CToolsDlg>(m, true); }, CToolsLogic::kIdcDepth,
     [] { return CToolsLogic(false, true).ReadOutExtremes(); }, DeepestArgon(Tl::kIdcDepth)},
    {"CnsOtu", [](bool m) { return std::make_unique<CCnsOtuDlg>(m); }, CCnsOtuLogic::kIdcDepth,
     [] { return CCnsOtuLogic(false).ReadOutExtremes(); },
     {{CCnsOtuLogic::kIdcOxygen, "100.4999"}, {CCnsOtuLogic::kIdcDepth, "1000"}}},
    {"EadEnd", [](bool m) { return std::make_unique<CEadEndDlg>(m, true); }, CEadEndLogic::kIdcDepth,
     [] { return CEadEndLogic(false, true).ReadOutExtremes(); }, DeepestArgon(CEadEndLogic::kIdcDepth)},
    {"PartialPressures", [](bool m) { return std::make_unique<CPartialPressuresDlg>(m); },
     CPartialPressuresLogic::kIdcDepth, [] { return CPartialPressuresLogic(false).ReadOutExtremes(); },
     {{CPartialPressuresLogic::kIdcDepth, "1000"}}},
    // Air to air from 0 to 3000 psi with EANx 99, as a diver found it cut,
    // then the most a blend comes to, in psi and in bar.
    {"GasMixPp", [](bool m) { return std::make_unique<CGasMixPpDlg>(m); }, CGasMixPpLogic::kIdcCurrentPressure,
     [] { return CGasMixPpLogic(false).ReadOutExtremes(); },
     std::vector<Step>{{Pp::kIdcCurrentPressure, "0"}, {Pp::kIdcDesiredPressure, "3000"}, {Pp::kIdcTopUpEanx},
                       {Pp::kIdcTopUpOxygen, "99"}, kLook} +
         Blend(Pp::kIdcCurrentPressure, Pp::kIdcDesiredPressure, "5000") +
         std::vector<Step>{{Pp::kIdcTopUpOxygen, "99.4999"}, kLook, {Pp::kIdcBar}}},
    {"GasMixMw", [](bool m) { return std::make_unique<CGasMixMwDlg>(m); }, CGasMixMwLogic::kIdcCurrentVolume,
     [] { return CGasMixMwLogic(false).ReadOutExtremes(); },
     Blend(Mw::kIdcCurrentVolume, Mw::kIdcDesiredVolume, "10000") + std::vector<Step>{kLook, {Mw::kIdcLitres}}},
    {"UnitsConversion", [](bool m) { return std::make_unique<CUnitsConversionDlg>(m); },
     CUnitsConversionLogic::kIdcFeet, [] { return CUnitsConversionLogic().ReadOutExtremes(); },
     {{Uc::kIdcFeet, "1000"},
      kLook,
      {Uc::kIdcFreshWater},
      {Uc::kIdcGasAtm, "340.25"},
      {Uc::kIdcCelsius, "-40"},
      {Uc::kIdcKilograms, "454"}}},
    {"Volumes", [](bool m) { return std::make_unique<CVolumesDlg>(m); }, CVolumesLogic::kIdcCubicFeet,
     [] { return CVolumesLogic(false).ReadOutExtremes(); },
     {{Vl::kIdcLitres, "283160"},
      {Vl::kIdcCvPressure, "5000"},
      {Vl::kIdcCvStartTemperature, "-40"},
      {Vl::kIdcCvEndTemperature, "212"},
      {Vl::kIdcCpVolume, "10000"},
      {Vl::kIdcCpStartTemperature, "-40"},
      {Vl::kIdcCpEndTemperature, "212"},
      {Vl::kIdcDcVolume, "10000"},
      {Vl::kIdcDcStartDepth, "1000"},
      {Vl::kIdcDcEndDepth, "0"},
      kLook,
      {Vl::kIdcMetric}}},
};

// These have no read-outs: extremes stays an empty function and largest an empty list. They are
// not in kCalculators, which the read-out test walks, so their extremes is never called.
const Maker kPlaceholders[] = {
    {"GasConsumption", [](bool m) { return std::make_unique<CGasConsumptionDlg>(m); }, 0},
    {"Import", [](bool m) { return std::make_unique<CImportDlg>(m); }, 0},
};

// Each read-out's texts at the ends of its range, each once.
std::map<int, std::vector<std::string>> ExtremesById(const std::vector<CFieldText>& extremes)
{
    // A std::map keeps ids in order and gives every id named in `extremes` an entry, even one with
    // a single text.
    std::map<int, std::vector<std::string>> byId;
    // Duplicates are dropped with first-seen order kept: (7,"N/A"), (7,"0.00"), (7,"N/A") give 7 →
    // {"N/A","0.00"}.
    for (const auto& [id, text] : extremes) {
        std::vector<std::string>& texts = byId[id];
        if (std::find(texts.begin(), texts.end(), text) == texts.end())
            texts.push_back(text);
    }
    return byId;
}

// Every field below `parent` that the diver reads but does not type.
void ForEachReadOnlyField(wxWindow& parent, const std::function<void(wxTextCtrl&)>& visit)
{
    // The walk covers every descendant, not only direct children, so fields inside panels and
    // boxes are found as well.
    for (wxWindow* child : parent.GetChildren()) {
        if (auto* field = dynamic_cast<wxTextCtrl*>(child); field && !field->IsEditable())
            visit(*field);
        // The recursion runs for every child, fields included, after the visit.
        ForEachReadOnlyField(*child, visit);
    }
}

void ExpectReadOutsWhole(wxDialog& dlg, const std::map<int, std::vector<std::string>>& readOuts)
{
    // Lets the window lay out and paint the new texts before they are checked.
    Settle(50);
    // Only the ids are used here; the texts are what the caller has already put into the
    // read-outs.
    for (const auto& [id, texts] : readOuts)
        ExpectShowsWhole(*CWxControlAccess(&dlg).Window(id));
}

}  // namespace

// Tools > Gas Mixing > Partial Pressure: air to EAN32 from empty to 3000
// psi, then the same fill in bar.
TEST_F(Calculators, PartialPressureBlendInPsiThenInBar)
{
    using P = CGasMixPpLogic;
    CGasMixPpDlg dlg(false);
    Open(dlg);
    EXPECT_TRUE(IsChosen(dlg, P::kIdcPsi));
    EXPECT_TRUE(IsChosen(dlg, P::kIdcTopUpAir));
    EXPECT_FALSE(dlg.FindWindow(ToWindowId(P::kIdcTopUpOxygen))->IsEnabled()) << "the nitrox edit waits for EANx";
    EXPECT_EQ(TextOf(dlg, 6305), "PSI");
    // An empty read-out, not "0.00", before anything is typed.
    EXPECT_EQ(TextOf(dlg, P::kIdcAddOxygen), "") << "nothing is computed before the first edit";

    Type(dlg, P::kIdcCurrentPressure, "0");
    Type(dlg, P::kIdcDesiredPressure, "3000");
    Type(dlg, P::kIdcDesired[kBlendO2], "32");
    Type(dlg, P::kIdcDesired[kBlendN2], "68");
    EXPECT_EQ(TextOf(dlg, P::kIdcDesiredTotal), "100%");
    // The oxygen and the top-up added make the whole fill: 417.72 + 2582.28 = 3000 psi.
    EXPECT_EQ(TextOf(dlg, P::kIdcAddOxygen), "417.72");
    // With no helium in the desired mix, the helium read-out stays at zero.
    EXPECT_EQ(TextOf(dlg, P::kIdcAddTopUp), "2582.28");
    EXPECT_EQ(TextOf(dlg, P::kIdcAddHelium), "0.00");
    EXPECT_EQ(TextOf(dlg, P::kIdcTopUpLabel), "AIR");
    EXPECT_TRUE(ui.Messages().empty());

    // Choosing bar re-expresses the figures already there instead of clearing them.
    Choose(dlg, P::kIdcBar);
    EXPECT_TRUE(dlg.IsMetric());
    EXPECT_EQ(TextOf(dlg, P::kIdcCurrentPressure), "0.00");
    // The 3000 psi typed, now in bar; the additions again sum to it: 28.80 + 178.05 = 206.85.
    EXPECT_EQ(TextOf(dlg, P::kIdcDesiredPressure), "206.85");
    EXPECT_EQ(TextOf(dlg, P::kIdcAddOxygen), "28.80");
    EXPECT_EQ(TextOf(dlg, P::kIdcAddTopUp), "178.05");
    // All three unit labels follow the switch, not only the first.
    for (int unit : {6305, 6308, 6327})
        EXPECT_EQ(TextOf(dlg, unit), "BAR") << unit;

    // Back in psi the fill reads as it was typed.
    Choose(dlg, P::kIdcPsi);
    EXPECT_EQ(TextOf(dlg, P::kIdcDesiredPressure), "3000");
    EXPECT_EQ(TextOf(dlg, P::kIdcAddOxygen), "417.72");
    EXPECT_EQ(TextOf(dlg, 6327), "PSI");
}

TEST_F(Calculators, PartialPressureTopUpNitroxAndItsChecks)
{
    using P = CGasMixPpLogic;
    CGasMixPpDlg dlg(true);
    Open(dlg);
    // The window opens in the units of the template it is made with.
    EXPECT_TRUE(IsChosen(dlg, P::kIdcBar)) << "a metric template shows bar";
    EXPECT_EQ(TextOf(dlg, 6308), "BAR");

    Choose(dlg, P::kIdcTopUpEanx);
    EXPECT_TRUE(dlg.FindWindow(ToWindowId(P::kIdcTopUpOxygen))->IsEnabled());
    EXPECT_EQ(TextOf(dlg, P::kIdcTopUpLabel), "EANx 32");
    Type(dlg, P::kIdcTopUpOxygen, "36");
    EXPECT_EQ(TextOf(dlg, P::kIdcTopUpLabel), "EANx 36");
    // 100 typed: refused, and no nitrox is named beside the "N/A" figures
    // until one is typed again.
    Type(dlg, P::kIdcTopUpOxygen, "100");
    // The refusal gives the range that is accepted, 1 to 99.
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Please enter an integer between 1 and 99."});
    EXPECT_EQ(TextOf(dlg, P::kIdcTopUpLabel), "N/A");
    EXPECT_EQ(TextOf(dlg, P::kIdcAddTopUp), "N/A");
    Type(dlg, P::kIdcTopUpOxygen, "36");
    EXPECT_EQ(TextOf(dlg, P::kIdcTopUpLabel), "EANx 36");
    // With the top-up nitrox at 36% as wanted, nothing more of it is added.
    EXPECT_EQ(TextOf(dlg, P::kIdcAddTopUp), "0.00");

    // 5000 psi is the most a blend takes, here in bar.
    ui.Clear();
    Type(dlg, P::kIdcDesiredPressure, "345");
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0], "Please enter a number between 0 and 344.75.");
    // The refusal comes with the exclamation icon.
    EXPECT_EQ(ui.Calls()[0].icon, MsgIcon::Exclamation);
    // Focus goes back to the refused field.
    EXPECT_EQ(CWxControlAccess(&dlg).GetFocus(), P::kIdcDesiredPressure);

    Choose(dlg, P::kIdcTopUpAir);
    EXPECT_FALSE(dlg.FindWindow(ToWindowId(P::kIdcTopUpOxygen))->IsEnabled());
    EXPECT_EQ(TextOf(dlg, P::kIdcTopUpLabel), "AIR");
}

TEST_F(Calculators, MolecularWeightShowsVolumesAndWeightsInEitherSystem)
{
    using W = CGasMixMwLogic;
    CGasMixMwDlg dlg(false);
    Open(dlg);
    // An imperial window opens with cubic feet chosen.
    EXPECT_TRUE(IsChosen(dlg, W::kIdcCubicFeet));
    EXPECT_EQ(TextOf(dlg, 6310), "lbs");
    Type(dlg, W::kIdcCurrentVolume, "0");
    Type(dlg, W::kIdcDesiredVolume, "80");
    Type(dlg, W::kIdcDesired[kBlendAr], "10");
    Type(dlg, W::kIdcDesired[kBlendN2], "69");
    // 10% argon of the 80 cubic feet: 0.10 × 80 = 8.00.
    EXPECT_EQ(TextOf(dlg, W::kIdcAddArgon), "8.00");
    EXPECT_EQ(TextOf(dlg, W::kIdcArgonWeight), "1");

    // The volumes switch to litres and the weights to kilograms, labels with them.
    Choose(dlg, W::kIdcLitres);
    EXPECT_EQ(TextOf(dlg, 6310), "Kg");
    EXPECT_EQ(TextOf(dlg, 6330), "liters");
    EXPECT_EQ(TextOf(dlg, W::kIdcArgonWeight), "0.4");
}

TEST_F(Calculators, OxygenCalculatorsFollowTheDefaultTemplatesUnits)
{
    {
        // With imperial units and true, the oxygen-narcotic box starts ticked; with true and
        // false, as below, it starts clear.
        CToolsDlg dlg(false, true);
        Open(dlg);
        EXPECT_EQ(CWxControlAccess(&dlg).GetCheck(CToolsLogic::kIdcOxygenNarcotic), 1);
        EXPECT_EQ(TextOf(dlg, 6300), "ft");
        // Computed once on opening: air at the surface.
        EXPECT_EQ(TextOf(dlg, CToolsLogic::kIdcCnsRate), "N/A");
        EXPECT_EQ(TextOf(dlg, CToolsLogic::kIdcTotal), "100%");
        Type(dlg, CToolsLogic::kIdcDepth, "33");
        // The partial pressures at 33 feet of the air the window opens with.
        EXPECT_EQ(TextOf(dlg, CToolsLogic::kIdcPartialPressure[kGasO2]), "0.43");
        EXPECT_EQ(TextOf(dlg, CToolsLogic::kIdcPartialPressure[kGasN2]), "1.60");
        // 150 % of oxygen is refused; beside it no read-out shows the
        // figures of the 15 % typed on the way.
        Type(dlg, CToolsLogic::kIdcDepth, "330");
        Type(dlg, CToolsLogic::kIdcFraction[kGasO2], "15");
        // A figure for 15% oxygen at 330 feet, taken before 150 is typed.
        EXPECT_EQ(TextOf(dlg, CToolsLogic::kIdcCnsRate), "2.66");
        Type(dlg, CToolsLogic::kIdcFraction[kGasO2], "150");
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Please enter an integer between 0 and 100."});
        for (int id : {CToolsLogic::kIdcCnsRate, CToolsLogic::kIdcOtuRate, CToolsLogic::kIdcMaxTime,
                       CToolsLogic::kIdcPartialPressure[kGasO2], CToolsLogic::kIdcEad, CToolsLogic::kIdcEnd,
                       CToolsLogic::kIdcTotal})
            EXPECT_EQ(TextOf(dlg, id), "N/A") << id;
        // Put back to 21 so the mix is whole again before the depth is cleared.
        Type(dlg, CToolsLogic::kIdcFraction[kGasO2], "21");
        // Cleared so that only what clearing the depth says is counted.
        ui.Clear();
        // Clearing the depth to type another says nothing.
        Type(dlg, CToolsLogic::kIdcDepth, "");
        EXPECT_TRUE(ui.Messages().empty());
    }
    {
        CToolsDlg dlg(true, false);
        Open(dlg);
        EXPECT_EQ(CWxControlAccess(&dlg).GetCheck(CToolsLogic::kIdcOxygenNarcotic), 0);
        EXPECT_EQ(TextOf(dlg, 6302), "m");
    }
    {
        CPartialPressuresDlg dlg(false);
        Open(dlg);
        // An imperial window opens at 100% and reads in atmospheres.
        EXPECT_EQ(TextOf(dlg, CPartialPressuresLogic::kIdcPercent), "100");
        EXPECT_EQ(TextOf(dlg, 6303), "ATM");
        Type(dlg, CPartialPressuresLogic::kIdcDepth, "33");
        // 100% at 33 feet reads 2.00 ATM.
        EXPECT_EQ(TextOf(dlg, CPartialPressuresLogic::kIdcResult), "2.00");
    }
    {
        CPartialPressuresDlg dlg(true);
        Open(dlg);
        EXPECT_EQ(TextOf(dlg, 6300), "m");
        EXPECT_EQ(TextOf(dlg, 6303), "BAR");
    }
    {
        CEadEndDlg dlg(false, true);
        Open(dlg);
        Type(dlg, CEadEndLogic::kIdcFraction[kGasO2], "32");
        Type(dlg, CEadEndLogic::kIdcFraction[kGasN2], "68");
        Type(dlg, CEadEndLogic::kIdcDepth, "100");
        // Matches the usual equivalent air depth rule: 0.68 / 0.79 × (100 + 33) − 33 ≈ 81.5 feet.
        EXPECT_EQ(TextOf(dlg, CEadEndLogic::kIdcEad), "81.5");
        EXPECT_EQ(TextOf(dlg, CEadEndLogic::kIdcEnd), "100.0");
        // The mix no longer adds up: said once the depth changes.
        Type(dlg, CEadEndLogic::kIdcFraction[kGasN2], "67");
        EXPECT_EQ(TextOf(dlg, CEadEndLogic::kIdcEad), "N/A");
        EXPECT_TRUE(ui.Messages().empty());
        // Pasted so that the depth changes once and exactly one message is expected.
        Paste(dlg, CEadEndLogic::kIdcDepth, "99.5");
        EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Mix total must be 100%."});
    }
    {
        CCnsOtuDlg dlg(true);
        Open(dlg);
        Type(dlg, CCnsOtuLogic::kIdcOxygen, "100");
        Type(dlg, CCnsOtuLogic::kIdcDepth, "6");
        // Only that a CNS rate is shown for pure oxygen at 6 m, not its figure.
        EXPECT_NE(TextOf(dlg, CCnsOtuLogic::kIdcCnsRate), "");
        EXPECT_NE(TextOf(dlg, CCnsOtuLogic::kIdcCnsRate), "N/A");
    }
}

// Tools > Units Conversion: a depth of sea water, then fresh water.
TEST_F(Calculators, UnitsConversionOfADepthOfSeaAndFreshWater)
{
    using U = CUnitsConversionLogic;
    CUnitsConversionDlg dlg(false);
    Open(dlg);
    // An imperial window opens on sea water.
    EXPECT_TRUE(IsChosen(dlg, U::kIdcSeaWater));
    Type(dlg, U::kIdcFeet, "33.08");
    EXPECT_EQ(TextOf(dlg, U::kIdcDepthAtm), "1.0000");
    // The same pressure as the 1.0000 ATM above, now in bar.
    EXPECT_EQ(TextOf(dlg, U::kIdcDepthBar), "1.0132");
    EXPECT_EQ(TextOf(dlg, U::kIdcDepthPsi), "14.6941");
    EXPECT_EQ(TextOf(dlg, U::kIdcFeet), "33.08") << "the field typed into is left as typed";

    Choose(dlg, U::kIdcFreshWater);
    // The switch to fresh water changes the feet shown, so after it the typed depth no longer
    // reads as typed.
    EXPECT_EQ(TextOf(dlg, U::kIdcFeet), "33.9004");
    // Beyond the deepest depth no figure stands beside the feet.
    Type(dlg, U::kIdcFeet, "2000");
    // Past the deepest depth no metres are shown.
    EXPECT_EQ(TextOf(dlg, U::kIdcMetres), "N/A");
    Type(dlg, U::kIdcFeet, "500");
    // 500 feet, shown in metres.
    EXPECT_EQ(TextOf(dlg, U::kIdcMetres), "152.4500");

    Type(dlg, U::kIdcFahrenheit, "212");
    // The boiling point: 212 °F reads 100 °C.
    EXPECT_EQ(TextOf(dlg, U::kIdcCelsius), "100.0000");
    // Text that is no number leaves the others as they were.
    Paste(dlg, U::kIdcFahrenheit, "2x");
    EXPECT_EQ(TextOf(dlg, U::kIdcCelsius), "100.0000");
}

TEST_F(Calculators, VolumesSwitchUnitsAndTheirLabels)
{
    using V = CVolumesLogic;
    CVolumesDlg dlg(false);
    Open(dlg);
    EXPECT_TRUE(IsChosen(dlg, V::kIdcEnglish));
    EXPECT_EQ(TextOf(dlg, 6305), "PSI");
    EXPECT_EQ(TextOf(dlg, 6300), "ft");
    Type(dlg, V::kIdcCubicFeet, "1");
    EXPECT_EQ(TextOf(dlg, V::kIdcGallons), "6.2850");
    // One cubic foot in gallons and in litres.
    EXPECT_EQ(TextOf(dlg, V::kIdcLitres), "28.3160");

    Type(dlg, V::kIdcDcVolume, "80");
    Type(dlg, V::kIdcDcStartDepth, "0");
    Type(dlg, V::kIdcDcEndDepth, "99");
    // 80 cubic feet taken from 0 to 99 feet: 99 ft is 3 atmospheres of water plus 1 of air, 4 in
    // all, and 80 / 4 = 20.
    EXPECT_EQ(TextOf(dlg, V::kIdcDcResult), "20.0000");
    // The result field cannot be typed into.
    EXPECT_FALSE(EditOf(dlg, V::kIdcDcResult)->IsEditable()) << "a result is not typed";

    Choose(dlg, V::kIdcMetric);
    EXPECT_TRUE(dlg.IsMetric());
    // Each unit label and the text it must show once metric is chosen.
    for (const auto& [unit, label] : {std::pair{6305, "BAR"}, {6307, "C"}, {6309, "liters"}, {6300, "m"}})
        EXPECT_EQ(TextOf(dlg, unit), label) << unit;
    // The result now reads in litres.
    EXPECT_EQ(TextOf(dlg, V::kIdcDcResult), "566.3876");
}

// Every read-out of every calculator shows whole the widest texts it can
// show, and the largest figures a diver gets from it.
TEST_F(Calculators, EveryReadOutShowsItsFiguresWhole)
{
    for (const Maker& m : kCalculators) {
        SCOPED_TRACE(m.name);
        // The calculator's own list of the widest texts each read-out shows, by id.
        const std::map<int, std::vector<std::string>> readOuts = ExtremesById(m.extremes());
        std::unique_ptr<CCalcDialog> dlg = m.make(false);
        dlg->Show();
        // The window is shown first and then initialised, as it would be when it opens.
        Open(*dlg);
        Settle(200);
        // Every read-only field of the window must be a read-out in the calculator's list, so a
        // read-out left out of ReadOutExtremes fails here.
        ForEachReadOnlyField(*dlg, [&readOuts](wxTextCtrl& field) {
            EXPECT_EQ(readOuts.count(FromWindowId(field.GetId())), 1u) << FromWindowId(field.GetId());
        });
        // The n-th text of every read-out at once.
        for (std::size_t n = 0;; ++n) {
            bool any = false;
            for (const auto& [id, texts] : readOuts) {
                if (n >= texts.size())
                    continue;
                any = true;
                wxWindow* control = CWxControlAccess(dlg.get()).Window(id);
                // ChangeValue sends no text-change event, so the calculator does not recompute
                // over the text put in; labels take SetLabel instead.
                if (auto* field = dynamic_cast<wxTextCtrl*>(control))
                    field->ChangeValue(wxString::FromUTF8(texts[n]));
                else
                    control->SetLabel(wxString::FromUTF8(texts[n]));
            }
            if (!any)
                break;
            ExpectReadOutsWhole(*dlg, readOuts);
        }

        // A fresh window for the typed steps, so none of the texts forced in above are left in it.
        std::unique_ptr<CCalcDialog> typed = m.make(false);
        typed->Show();
        Open(*typed);
        Settle(200);
        // Cleared so that only messages from the largest steps are counted; the last check wants
        // none.
        ui.Clear();
        for (const Step& step : m.largest) {
            // The look comes before Do, which does nothing for kLook.
            if (step.id == kLook.id)
                ExpectReadOutsWhole(*typed, readOuts);
            Do(*typed, step);
        }
        // The read-outs are always looked at once more after the last step.
        ExpectReadOutsWhole(*typed, readOuts);
        EXPECT_TRUE(ui.Messages().empty()) << ui.Messages().front();
    }
}

// Enter, typed into a calculator's field, leaves the calculator open; Close
// shuts it. The placeholders close with Enter as well.
TEST_F(Calculators, EnterLeavesCalculatorsOpenAndCloseShutsThem)
{
    // Runs the window modally. The keys are sent from a call queued to run once ShowModal's loop
    // is going, and the result is returned with whether Enter left the window open.
    auto run = [](CCalcDialog& dlg, int firstEdit) {
        bool openAfterEnter = false;
        // This runs inside ShowModal, before run returns, so the reference to openAfterEnter is
        // still live when the flag is set.
        dlg.CallAfter([&dlg, firstEdit, &openAfterEnter] {
            Settle(300);
            // The placeholders have no edit, so Cancel takes the focus and the Enter.
            wxWindow* target = firstEdit ? dlg.FindWindow(ToWindowId(firstEdit)) : dlg.FindWindow(wxID_CANCEL);
            target->SetFocus();
            wxUIActionSimulator keys;
            // The pointer is put 4 pixels inside the target's corner before the key goes in.
            keys.MouseMove(target->GetScreenRect().GetPosition() + wxPoint(4, 4));
            Settle(100);
            // Sent as real key input, so the keyboard handling of the dialog is what decides.
            keys.Char(WXK_RETURN);
            Settle(300);
            // Still modal after Enter means Enter did not close the window.
            openAfterEnter = dlg.IsModal();
            if (openAfterEnter) {
                // Cancel is clicked by hand to end ShowModal, so the returned result is
                // wxID_CANCEL in both outcomes.
                wxCommandEvent click(wxEVT_BUTTON, wxID_CANCEL);
                click.SetEventObject(dlg.FindWindow(wxID_CANCEL));
                dlg.FindWindow(wxID_CANCEL)->GetEventHandler()->ProcessEvent(click);
            }
        });
        const int result = dlg.ShowModal();
        return std::pair{openAfterEnter, result};
    };
    for (const Maker& m : kCalculators) {
        SCOPED_TRACE(m.name);
        std::unique_ptr<CCalcDialog> dlg = m.make(false);
        // The names in kCalculators are the dialogs' own names.
        EXPECT_EQ(dlg->GetName(), m.name);
        const auto [open, result] = run(*dlg, m.firstEdit);
        EXPECT_TRUE(open) << "Enter closed the calculator";
        EXPECT_EQ(result, wxID_CANCEL);
    }
    for (const Maker& m : kPlaceholders) {
        SCOPED_TRACE(m.name);
        std::unique_ptr<CCalcDialog> dlg = m.make(false);
        const auto [open, result] = run(*dlg, 0);
        EXPECT_FALSE(open) << "Enter left the window open";
        // A placeholder closed by Enter on its focused Cancel button also ends with wxID_CANCEL.
        EXPECT_EQ(result, wxID_CANCEL);
    }
}

TEST_F(Calculators, PlaceholdersShowTheirCaptionsAndText)
{
    CGasConsumptionDlg consumption(false);
    EXPECT_EQ(consumption.GetTitle(), "TOOLS: Gas Consumption  ( not supported in V1.7x )");
    CImportDlg import(true);
    EXPECT_EQ(import.GetTitle(), "Tools, Import from Dive Computer (Inactive)");
    // The text may sit in any of the direct children, so every static text is checked.
    bool found = false;
    for (wxWindow* child : import.GetChildren()) {
        auto* text = dynamic_cast<wxStaticText*>(child);
        if (!text)
            continue;
        // Wrapping breaks the lines where the spaces were.
        wxString shown = text->GetLabelText();
        // Line breaks from wrapping are turned back into the spaces they replaced before
        // comparing.
        shown.Replace("\n", " ");
        found |= shown ==
                 "This screen will contain the interface tools for downloading your submersible dive computer into "
                 "Duvra.";
    }
    EXPECT_TRUE(found);
}

// Pictures of the calculators for a person to look at; not part of the run.
// A window manager, where one is installed, adds the title bars:
//   xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'openbox & sleep 1;
//       build/tests/gui/settings_gui_tests --gtest_also_run_disabled_tests
//       --gtest_filter="*CalculatorScreenshots*"'
// The pictures go to $DUVRA_SHOT_DIR, or /tmp/duvra-shots.
TEST_F(Calculators, DISABLED_CalculatorScreenshots)
{
    const char* folder = std::getenv("DUVRA_SHOT_DIR");
    // The same folder rule as the bail-out pictures: the environment setting if given, else the
    // default folder.
    const std::filesystem::path shots = folder ? folder : "/tmp/duvra-shots";
    std::filesystem::create_directories(shots);
    auto shoot = [&shots](CCalcDialog& dlg, const std::string& name, const std::function<void()>& fill) {
        dlg.Show();
        Settle(300);
        if (fill)
            fill();
        Settle(500);
        // 40 pixels are added on every side so a title bar added by a window manager is in the
        // picture.
        const wxRect r = dlg.GetScreenRect().Inflate(40);
        // The left and top are kept at 0 or more for the crop: a window at (20, 30) sized 300 ×
        // 200 gives a rectangle at (−20, −10) sized 380 × 280, cropped from +0+0.
        const std::string command = "import -window root -crop " + std::to_string(r.width) + "x" +
                                    std::to_string(r.height) + "+" + std::to_string(std::max(r.x, 0)) + "+" +
                                    std::to_string(std::max(r.y, 0)) + " " + (shots / (name + ".png")).string();
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        // Hidden, not destroyed, so a later shot of the same window keeps what was typed.
        dlg.Hide();
    };
    // Every calculator is shot once in imperial and once in metric; the placeholders only in
    // imperial.
    for (bool metric : {false, true}) {
        const std::string suffix = metric ? "-metric" : "";
        for (const Maker& m : kCalculators) {
            std::unique_ptr<CCalcDialog> dlg = m.make(metric);
            shoot(*dlg, std::string("calc-") + m.name + suffix, nullptr);
        }
    }
    for (const Maker& m : kPlaceholders) {
        std::unique_ptr<CCalcDialog> dlg = m.make(false);
        shoot(*dlg, std::string("calc-") + m.name, nullptr);
    }
    // The largest figures.
    for (const Maker& m : kCalculators) {
        std::unique_ptr<CCalcDialog> dlg = m.make(false);
        // The largest steps are typed after the window is shown, each as in the read-out test.
        shoot(*dlg, std::string("calc-") + m.name + "-largest", [&dlg, &m] {
            for (const Step& step : m.largest)
                Do(*dlg, step);
        });
    }
    // The diver's cases, filled in.
    {
        CGasMixPpDlg dlg(false);
        shoot(dlg, "calc-GasMixPp-blend", [&dlg] {
            Type(dlg, CGasMixPpLogic::kIdcCurrentPressure, "0");
            Type(dlg, CGasMixPpLogic::kIdcDesiredPressure, "3000");
            Type(dlg, CGasMixPpLogic::kIdcDesired[kBlendO2], "32");
            Type(dlg, CGasMixPpLogic::kIdcDesired[kBlendN2], "68");
            // EANx then Air is chosen, so the picture shows the Air top-up.
            Choose(dlg, CGasMixPpLogic::kIdcTopUpEanx);
            Choose(dlg, CGasMixPpLogic::kIdcTopUpAir);
        });
        // The same window, with the blend still in it, is shot again once bar is chosen.
        shoot(dlg, "calc-GasMixPp-blend-bar", [&dlg] { Choose(dlg, CGasMixPpLogic::kIdcBar); });
    }
    {
        CGasMixMwDlg dlg(false);
        shoot(dlg, "calc-GasMixMw-trimix", [&dlg] {
            Type(dlg, CGasMixMwLogic::kIdcCurrentVolume, "0");
            Type(dlg, CGasMixMwLogic::kIdcDesiredVolume, "80");
            Type(dlg, CGasMixMwLogic::kIdcDesired[kBlendHe], "35");
            Type(dlg, CGasMixMwLogic::kIdcDesired[kBlendN2], "44");
        });
    }
    {
        CToolsDlg dlg(false, true);
        shoot(dlg, "calc-Tools-trimix", [&dlg] {
            Type(dlg, CToolsLogic::kIdcFraction[kGasHe], "35");
            Type(dlg, CToolsLogic::kIdcFraction[kGasN2], "44");
            Type(dlg, CToolsLogic::kIdcDepth, "200");
        });
    }
    {
        CUnitsConversionDlg dlg(false);
        shoot(dlg, "calc-UnitsConversion-depth", [&dlg] {
            Type(dlg, CUnitsConversionLogic::kIdcFeet, "33.08");
            Type(dlg, CUnitsConversionLogic::kIdcGasPsi, "3000");
            Type(dlg, CUnitsConversionLogic::kIdcFahrenheit, "212");
            Type(dlg, CUnitsConversionLogic::kIdcPounds, "1000");
        });
    }
    {
        CVolumesDlg dlg(false);
        shoot(dlg, "calc-Volumes-filled", [&dlg] {
            for (const auto& [id, text] : {std::pair{CVolumesLogic::kIdcCubicFeet, "80"},
                                           {CVolumesLogic::kIdcCvPressure, "3000"},
                                           {CVolumesLogic::kIdcCvStartTemperature, "70"},
                                           {CVolumesLogic::kIdcCvEndTemperature, "100"},
                                           {CVolumesLogic::kIdcCpVolume, "80"},
                                           {CVolumesLogic::kIdcCpStartTemperature, "70"},
                                           {CVolumesLogic::kIdcCpEndTemperature, "40"},
                                           {CVolumesLogic::kIdcDcVolume, "80"},
                                           {CVolumesLogic::kIdcDcStartDepth, "0"},
                                           {CVolumesLogic::kIdcDcEndDepth, "99"}})
                Type(dlg, id, text);
        });
        // As with the blend, only the switch to metric is made for the second shot.
        shoot(dlg, "calc-Volumes-filled-metric", [&dlg] { Choose(dlg, CVolumesLogic::kIdcMetric); });
    }
}
