// The DEFAULTS sheets as windows, run as the settings commands run them and
// answered by the dialog script: what a person sees when a sheet opens, and
// what reaches the record after Cancel and after OK.

#include "dialogs/control_ids.h"
#include "dialogs/ui/modal.h"
#include "dialogs/ui/wx_controls.h"
#include "dialogs/ui/wx_string.h"
#include "model/template_data.h"
#include "model/unit_labels.h"
#include "platform/scripted_ui.h"
#include "resources/command_ids.h"
#include "settings/ui/default_sheets.h"
#include "settings/ui/defaults_page_window.h"
#include "settings/ui/defaults_sheet_commands.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <functional>

namespace {

// ---- a person at a sheet ----

CDefaultsSheetWindow& SheetOf(wxDialog& dlg) { return dynamic_cast<CDefaultsSheetWindow&>(dlg); }

// The sheet's page book: every helper below picks and reads tabs through it, so its selection is
// the tab on view.
wxBookCtrlBase& Book(wxDialog& dlg) { return *SheetOf(dlg).GetBookCtrl(); }

int TabOnView(wxDialog& dlg) { return Book(dlg).GetSelection(); }

// A click on a tab; a page that does not read is brought back once the
// click is over.
void ChooseTab(wxDialog& dlg, int index)
{
    // Choosing a tab only asks to leave the page on view; when that page does not read, the way
    // back comes from a queued event, so pending events are processed before anyone checks
    // TabOnView.
    Book(dlg).SetSelection(static_cast<size_t>(index));
    wxTheApp->ProcessPendingEvents();
}

// Looks on one page's window only, under the id ToWindowId gives, so a control repeated on every
// tab with the same id is found on the page asked for. A missing control throws with page and id,
// failing the test at the call.
wxWindow* Control(wxDialog& dlg, int page, int id)
{
    wxWindow* window = SheetOf(dlg).GetPageWindow(page)->FindWindow(ToWindowId(id));
    if (!window)
        throw std::logic_error("page " + std::to_string(page) + " has no control " + std::to_string(id));
    return window;
}

// Reads the text the page shows, through the same control access the pages use.
std::string Text(wxDialog& dlg, int page, int id)
{
    return CWxControlAccess(SheetOf(dlg).GetPageWindow(page)).GetText(id);
}

// Typing raises the text-changed event, as SetValue does.
void Type(wxDialog& dlg, int page, int id, const std::string& text)
{
    // A control that is not a text edit throws std::bad_cast from the reference cast.
    dynamic_cast<wxTextCtrl&>(*Control(dlg, page, id)).SetValue(ToWx(text));
}

// A check box is toggled and any other control must be a radio button, which is turned on.
// wxWidgets' SetValue on these raises no event, so the click event is built and sent by hand after
// the state is set, for handlers that read the control.
void Click(wxDialog& dlg, int page, int id)
{
    wxWindow* window = Control(dlg, page, id);
    wxEventType type = wxEVT_RADIOBUTTON;
    if (auto* check = dynamic_cast<wxCheckBox*>(window)) {
        check->SetValue(!check->GetValue());
        type = wxEVT_CHECKBOX;
    } else {
        dynamic_cast<wxRadioButton&>(*window).SetValue(true);
    }
    wxCommandEvent click(type, window->GetId());
    click.SetEventObject(window);
    click.SetInt(1);
    window->GetEventHandler()->ProcessEvent(click);
}

// Standard button ids such as wxID_OK and wxID_APPLY are looked up as they are, without
// ToWindowId; the event goes through the button's handler as a real click does.
void PressButton(wxDialog& dlg, int id)
{
    wxWindow* button = dlg.FindWindow(id);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// Every tab once, from the last back to the first, touching nothing.
void LookAtEveryTab(wxDialog& dlg)
{
    // Ends on the first tab, so each page has been brought to view and left again before the
    // handler returns.
    for (int i = static_cast<int>(Book(dlg).GetPageCount()) - 1; i >= 0; --i)
        ChooseTab(dlg, i);
}

// ---- the records ----

// The bytes of a record as it lies in memory: a record nothing wrote to keeps
// every one of them, padding included.
template <class Record>
std::vector<unsigned char> Bytes(const Record& record)
{
    // Copies the object's bytes as they lie, so a before/after comparison of the same object sees
    // any byte a sheet changed, padding included.
    const auto* first = reinterpret_cast<const unsigned char*>(&record);
    return std::vector<unsigned char>(first, first + sizeof(Record));
}

// The twelve default records in a fixed order; the order only has to match between the two calls
// that are compared.
std::vector<unsigned char> RecordBytes(const CTemplateData& t)
{
    std::vector<unsigned char> all;
    auto add = [&all](const std::vector<unsigned char>& bytes) { all.insert(all.end(), bytes.begin(), bytes.end()); };
    add(Bytes(t.m_CnsDefaults));
    add(Bytes(t.m_DecoDefaults));
    add(Bytes(t.m_GasOptDefaults));
    add(Bytes(t.m_PersonalDefaults));
    add(Bytes(t.m_EndDefaults));
    add(Bytes(t.m_Ppo2Defaults));
    add(Bytes(t.m_AscDescDefaults));
    add(Bytes(t.m_RebreatherDefaults));
    add(Bytes(t.m_RmvDefaults));
    add(Bytes(t.m_ThermalDefaults));
    add(Bytes(t.m_WorkloadDefaults));
    add(Bytes(t.m_AltitudeDefaults));
    return all;
}

// One DEFAULTS sheet: the command that opens it, the name the dialog script answers by, and the
// caption and tab labels expected. Captions are compared exactly, with every space they hold.
struct CSheetShape {
    int command;
    const char* name;
    std::string caption;
    std::vector<std::string> tabs;
};

// Built once on first call; one entry for each of twelve commands, and ID_DEFAULTS_JFACTORS is not
// among them.
const std::vector<CSheetShape>& Shapes()
{
    static const std::vector<CSheetShape> shapes = {
        {ID_DEFAULTS_ALTITUDE, CAltitudeSheet::kName, "DEFAULTS: Altitude", {"Post-Dive", "Pre-Dive"}},
        {ID_DEFAULTS_CNS_LIMITS, CCnsSheet::kName, "DEFAULTS: Limits, CNS Clock Values",
         {"CNS-Normal", "CNS-Exceptional"}},
        {ID_DEFAULTS_DECOMPRESSION, CDecoSheet::kName, "DEFAULTS: Decompression",
         {"DEFAULTS: Decompression Gases", "Decompression Stops", "Air breaks"}},
        {ID_DEFAULTS_END_LIMITS, CEndSheet::kName, "DEFAULTS: Limits, END ", {"Travel", "Workload"}},
        {ID_DEFAULTS_PPO2_LIMITS, CPpo2Sheet::kName, "DEFAULTS: Limits, PPO2 ", {"Travel", "Workload"}},
        {ID_DEFAULTS_ASCENT_DESCENT, CAscDescSheet::kName, "DEFAULTS: Ascent / Descent ", {"Descent", "Ascent"}},
        {ID_DEFAULTS_PERSONAL, CPersonalSheet::kName, "DEFAULTS: Physiology, Personal",
         {"Gender", "Physical", "Experience", "DCS", "Cave, Wreck, Specialty"}},
        {ID_DEFAULTS_THERMAL, CThermalSheet::kName, "DEFAULTS:  Physiology, Thermal", {"Suit", "Supplemental"}},
        {ID_DEFAULTS_WORKLOAD, CWorkloadSheet::kName, "DEFAULTS:  Physiology, Workload",
         {"Workload", "Halftime Modifiers", "Thermal Boosters"}},
        {ID_DEFAULTS_REBREATHER, CRebreatherSheet::kName, "DEFAULTS: Rebreather Parameters",
         {"Travel", "Purging", "Specs"}},
        {ID_DEFAULTS_GAS_OPTIMIZATION, CGasOptSheet::kName, "DEFAULTS: Gas Optimization",
         {"Descent", "Bottom", "Ascent", "Decompression", "Usable gases", "Misc"}},
        {ID_DEFAULTS_RMV, CRmvSheet::kName, "DEFAULTS:  Physiology, Respiratory Minute Volume",
         {"Respiratory Minute Volume", "Work Modifiers"}},
    };
    return shapes;
}

// Each test gets the scripted UI and the dialog script installed before it and removed after, so
// every sheet RunDefaultsSheet opens is handed to the handler registered for its name with
// script.On and no window waits for a person.
class DefaultsSheets : public testing::Test {
protected:
    void SetUp() override
    {
        SetUI(&ui);
        SetDialogScript(&script);
        // Both unit systems' labels are loaded, since the pages show unit labels and the tests run
        // sheets of either system.
        g_MetricUnitLabels.Load();
        g_ImperialUnitLabels.Load();
    }
    void TearDown() override
    {
        SetDialogScript(nullptr);
        SetUI(nullptr);
    }

    // These members are built before SetUp and outlive TearDown, so the pointers handed over stay
    // good until they are cleared.
    CScriptedUserInterface ui;
    CDialogScript script;
};

}  // namespace

TEST_F(DefaultsSheets, EachOpensWithItsCaptionAndItsTabsInOrder)
{
    for (const CSheetShape& shape : Shapes()) {
        SCOPED_TRACE(shape.caption);
        CTemplateData templ;
        // Command and name are copied over; the handler fills in only the caption and tabs.
        CSheetShape seen{shape.command, shape.name, {}, {}};
        int tabOnView = -1;
        std::string firstUnit;
        // The handler runs inside RunDefaultsSheet, while the locals it holds by reference still
        // exist; it cancels, so RunDefaultsSheet returns false.
        script.On(shape.name, [&](wxDialog& dlg) {
            seen.caption = FromWx(dlg.GetTitle());
            for (size_t i = 0; i < Book(dlg).GetPageCount(); ++i)
                seen.tabs.push_back(FromWx(Book(dlg).GetPageText(i)));
            tabOnView = TabOnView(dlg);
            return wxID_CANCEL;
        });
        EXPECT_TRUE(IsDefaultsSheetCommand(shape.command));
        EXPECT_FALSE(RunDefaultsSheet(shape.command, templ));
        EXPECT_EQ(seen.caption, shape.caption);
        EXPECT_EQ(seen.tabs, shape.tabs);
        // Every sheet opens on its first tab.
        EXPECT_EQ(tabOnView, 0);
    }
    // One question a sheet for each shape shows that each command opened exactly one sheet.
    EXPECT_EQ(script.Asked().size(), Shapes().size());
    EXPECT_FALSE(IsDefaultsSheetCommand(ID_DEFAULTS_JFACTORS));
    CTemplateData templ;
    // A command outside the DEFAULTS set is refused with std::invalid_argument rather than opening
    // a sheet.
    EXPECT_THROW(RunDefaultsSheet(ID_DEFAULTS_JFACTORS, templ), std::invalid_argument);
}

// Whatever was typed and clicked on any tab, Cancel copies nothing back.
TEST_F(DefaultsSheets, CancelLeavesTheTemplateBitForBit)
{
    for (int units : {0, 1}) {
        CTemplateData templ;
        templ.m_bMetric = units;
        // Values whose shown text is rounded: 1770.49 ft shows "1770", so writing back what a page
        // showed would change these bytes.
        templ.m_AltitudeDefaults.m_AscentAltitude = CLength(1770.49, 0);
        templ.m_AscDescDefaults.m_Descent[2].m_Rate = CLength(150.0, 0);
        const std::vector<unsigned char> before = RecordBytes(templ);
        for (const CSheetShape& shape : Shapes()) {
            SCOPED_TRACE(shape.caption + (units ? " metric" : " imperial"));
            // Every edit gets "7" and every check box is toggled on every tab, then Reset is
            // pressed (wxID_APPLY) before Cancel, so neither typing nor Reset may reach the
            // record.
            script.On(shape.name, [](wxDialog& dlg) {
                for (int page = 0; page < static_cast<int>(Book(dlg).GetPageCount()); ++page) {
                    ChooseTab(dlg, page);
                    // Only the page window's direct children are touched.
                    for (wxWindow* child : SheetOf(dlg).GetPageWindow(page)->GetChildren()) {
                        if (auto* edit = dynamic_cast<wxTextCtrl*>(child))
                            edit->SetValue("7");
                        else if (dynamic_cast<wxCheckBox*>(child))
                            Click(dlg, page, FromWindowId(child->GetId()));
                    }
                }
                PressButton(dlg, wxID_APPLY);
                return wxID_CANCEL;
            });
            EXPECT_FALSE(RunDefaultsSheet(shape.command, templ));
            EXPECT_TRUE(RecordBytes(templ) == before);
        }
    }
}

// The edits show rounded numbers; OK with nothing typed keeps what the
// record held, not the rounding, on both unit systems.
TEST_F(DefaultsSheets, AnUntouchedOkKeepsEveryValueHeldInAnEdit)
{
    script.On(CAltitudeSheet::kName, [](wxDialog& dlg) {
        // 1770.49 ft shows as "1770" on an imperial sheet.
        EXPECT_EQ(Text(dlg, 0, kIdcAscentAltitude), "1770");
        LookAtEveryTab(dlg);
        return wxID_OK;
    });
    CAltitudeDefaults altitude;
    altitude.m_AscentAltitude = CLength(1770.49, 0);
    altitude.m_dCabinPressure = 0.77;  // shown 0.76 atm
    // The single-record form takes the record and the sheet's unit system (0 here) and returns
    // true after OK.
    ASSERT_TRUE(RunDefaultsSheet(altitude, 0));
    EXPECT_EQ(altitude.m_AscentAltitude.GetUnits(), 0);
    // Exact equality: the held number comes back untouched, not re-read from "1770".
    EXPECT_EQ(altitude.m_AscentAltitude.GetValueIn(0), 1770.49);
    EXPECT_EQ(altitude.m_dCabinPressure, 0.77);

    // A 150 ft/min rate shows as 46 m/min on a metric page.
    script.On(CAscDescSheet::kName, [](wxDialog& dlg) {
        // The third descent row, matching m_Descent[2]: 150 ft/min × 0.3048 = 45.72 m/min, shown
        // rounded to "46".
        EXPECT_EQ(Text(dlg, 0, kIdcDescentRate + 2), "46");
        LookAtEveryTab(dlg);
        return wxID_OK;
    });
    CAscDescDefaults rates;
    rates.m_Descent[2].m_Rate = CLength(150.0, 0);
    rates.m_Ascent[0].m_From = CLength(33.0, 0);
    ASSERT_TRUE(RunDefaultsSheet(rates, 1));
    // The stored rate is still 150 ft/min; 45.72 is its metric value, compared with
    // EXPECT_DOUBLE_EQ because of the conversion.
    EXPECT_DOUBLE_EQ(rates.m_Descent[2].m_Rate.GetValueIn(1), 45.72);
    EXPECT_DOUBLE_EQ(rates.m_Ascent[0].m_From.GetValueIn(0), 33.0);

    // A metric template switched to imperial: 46 m/min shows as 151 ft/min,
    // above the imperial limit, and OK keeps it.
    script.On(CAscDescSheet::kName, [](wxDialog& dlg) {
        // 46 m/min ÷ 0.3048 = 150.9 ft/min, shown as "151".
        EXPECT_EQ(Text(dlg, 0, kIdcDescentRate), "151");
        LookAtEveryTab(dlg);
        return wxID_OK;
    });
    CAscDescDefaults metricRates;
    metricRates.SetMetricDefaults();
    ASSERT_TRUE(RunDefaultsSheet(metricRates, 0));
    // The rate stays in metres (units 1) at 46, not the 151 ft/min shown.
    EXPECT_EQ(metricRates.m_Descent[0].m_Rate.GetUnits(), 1);
    EXPECT_EQ(metricRates.m_Descent[0].m_Rate, CLength(46.0, 1));

    script.On(CThermalSheet::kName, [](wxDialog& dlg) {
        LookAtEveryTab(dlg);
        // Water temperature is on the second tab: 67.7 °F is (67.7 − 32) × 5/9 = 19.83 °C, shown
        // as "19.8".
        EXPECT_EQ(Text(dlg, 1, kIdcWaterTemperature), "19.8");
        return wxID_OK;
    });
    CThermalDefaults thermal;
    thermal.m_dWaterTemperature = 67.7;
    ASSERT_TRUE(RunDefaultsSheet(thermal, 1));
    EXPECT_EQ(thermal.m_dWaterTemperature, 67.7);

    script.On(CRmvSheet::kName, [](wxDialog& dlg) {
        // 0.53 cubic feet × 28.3168 litres = 15.008, shown as "15.01" on a metric sheet.
        EXPECT_EQ(Text(dlg, 0, kIdcRmv), "15.01");
        LookAtEveryTab(dlg);
        return wxID_OK;
    });
    CRmvDefaults rmv;
    rmv.m_dRmv = 0.53;
    ASSERT_TRUE(RunDefaultsSheet(rmv, 1));
    EXPECT_EQ(rmv.m_dRmv, 0.53);

    script.On(CGasOptSheet::kName, [](wxDialog& dlg) {
        // The default first phase holds 1.45 while the edit shows "1.43"; an untouched OK must
        // keep 1.45.
        EXPECT_EQ(Text(dlg, 0, kIdcDesiredPPO2), "1.43");
        LookAtEveryTab(dlg);
        return wxID_OK;
    });
    CGasOptDefaults gasOpt;
    ASSERT_TRUE(RunDefaultsSheet(gasOpt, 0));
    EXPECT_EQ(gasOpt.m_Phase[0].m_dDesiredPPO2, 1.45);
}

TEST_F(DefaultsSheets, AFailingPageKeepsTheSheetOpenOnIt)
{
    // The uneven mix is on the Gases tab; OK is pressed on the Stops tab.
    script.On(CDecoSheet::kName, [](wxDialog& dlg) {
        // The edit behind m_Gas[1].m_dFraction[1]; 40 there brings that mix's total, kIdcDecoTotal
        // + 1, to 90.0%.
        Type(dlg, 0, kIdcDecoFraction[1] + 1, "40");
        EXPECT_EQ(Text(dlg, 0, kIdcDecoTotal + 1), "90.0%");
        ChooseTab(dlg, 1);
        // OK is pressed with the Stops tab on view; the Gases check fails, the sheet goes back to
        // tab 0 and does not end, so the return code stays 0.
        PressButton(dlg, wxID_OK);
        EXPECT_EQ(TabOnView(dlg), 0);
        EXPECT_EQ(dlg.GetReturnCode(), 0) << "the sheet did not close";
        Type(dlg, 0, kIdcDecoFraction[1] + 1, "50");
        // With 50 the mix totals 100% and the handler's OK closes the sheet, storing 0.5.
        return wxID_OK;
    });
    CDecoDefaults deco;
    ASSERT_TRUE(RunDefaultsSheet(deco, 0));
    // Exactly one message: the refused OK.
    EXPECT_EQ(ui.Messages(), std::vector<std::string>{"Mix total must be 100%."});
    EXPECT_DOUBLE_EQ(deco.m_Gas[1].m_dFraction[1], 0.5);

    // A rate that does not read keeps its tab on view, whichever tab is
    // chosen, and refuses OK; the record is not copied back.
    ui.Clear();
    script.On(CAscDescSheet::kName, [](wxDialog& dlg) {
        // 151 on an imperial sheet is above the imperial limit, so the first tab does not read.
        Type(dlg, 0, kIdcDescentRate + 2, "151");
        ChooseTab(dlg, 1);
        // The click on the Ascent tab is undone once pending events have run.
        EXPECT_EQ(TabOnView(dlg), 0);
        PressButton(dlg, wxID_OK);
        EXPECT_EQ(TabOnView(dlg), 0);
        return wxID_OK;
    });
    CAscDescDefaults rates;
    const std::vector<unsigned char> before = Bytes(rates);
    // Though the handler returns wxID_OK, the sheet refuses it; RunDefaultsSheet then meets a
    // question no script answers and throws CUnscriptedQuestion, which is how the test sees the
    // refusal.
    EXPECT_THROW(RunDefaultsSheet(rates, 0), CUnscriptedQuestion) << "OK was refused";
    EXPECT_TRUE(Bytes(rates) == before);
    // Three messages were shown for this sheet: the refused change of tab, the refused OK and one
    // more from the refused close.
    EXPECT_EQ(ui.Messages().size(), 3u);
}

// The tabs share the record's Enabled flag: the tabs looked at after the one
// where it was cleared show it cleared, and none of them sets it back.
TEST_F(DefaultsSheets, EnabledClearedOnGenderThenOkStoresZero)
{
    script.On(CPersonalSheet::kName, [](wxDialog& dlg) {
        // The Enabled box on Gender is cleared; the score still reads "100".
        Click(dlg, 0, kIdcPersonalEnabled);
        EXPECT_EQ(Text(dlg, 0, kIdcScore), "100");
        for (int tab : {1, 2, 3, 4}) {
            ChooseTab(dlg, tab);
            // Each tab has its own Enabled box under the same id, and each shows the cleared flag
            // once brought to view.
            EXPECT_FALSE(dynamic_cast<wxCheckBox&>(*Control(dlg, tab, kIdcPersonalEnabled)).GetValue());
        }
        return wxID_OK;
    });
    CPersonalDefaults personal;
    ASSERT_TRUE(RunDefaultsSheet(personal, 0));
    EXPECT_EQ(personal.m_bEnabled, 0);

    script.On(CThermalSheet::kName, [](wxDialog& dlg) {
        // Cleared on Suit, then Supplemental and back: returning to a tab does not set the flag
        // back.
        Click(dlg, 0, kIdcThermalEnabled);
        ChooseTab(dlg, 1);
        ChooseTab(dlg, 0);
        return wxID_OK;
    });
    CThermalDefaults thermal;
    ASSERT_TRUE(RunDefaultsSheet(thermal, 1));
    EXPECT_EQ(thermal.m_bEnabled, 0);
}

// What the person types or clicks reaches the page's rules at once.
TEST_F(DefaultsSheets, PagesFollowThePersonAsTheyTypeAndClick)
{
    script.On(CAscDescSheet::kName, [](wxDialog& dlg) {
        // The first row's To becomes the second row's From as soon as it is typed.
        Type(dlg, 0, kIdcDescentTo, "75");
        EXPECT_EQ(Text(dlg, 0, kIdcDescentFrom + 1), "75");
        return wxID_CANCEL;
    });
    CAscDescDefaults rates;
    // The handler cancels, so the return value is not checked here.
    RunDefaultsSheet(rates, 0);

    script.On(CPersonalSheet::kName, [](wxDialog& dlg) {
        ChooseTab(dlg, 1);
        // The Physical tab opens with a score of 75; Excellent, the fifth condition button, raises
        // it to 95 at once.
        EXPECT_EQ(Text(dlg, 1, kIdcScore), "75");
        Click(dlg, 1, kIdcCondition + 4);  // Excellent
        EXPECT_EQ(Text(dlg, 1, kIdcScore), "95");
        return wxID_OK;
    });
    CPersonalDefaults personal;
    ASSERT_TRUE(RunDefaultsSheet(personal, 0));
    EXPECT_EQ(personal.m_nChoice[CPersonalDefaults::kCondition], 4);

    script.On(CDecoSheet::kName, [](wxDialog& dlg) {
        ChooseTab(dlg, 2);
        Type(dlg, 2, kIdcAirBreakO2, "32");
        // The N2 share follows the typed O2: 100 − 32 = 68.
        EXPECT_EQ(Text(dlg, 2, kIdcAirBreakN2), "68");
        return wxID_CANCEL;
    });
    CDecoDefaults deco;
    RunDefaultsSheet(deco, 0);

    // Reset puts back the page on view only: a metric Post-Dive page gives
    // 270 m, the Pre-Dive page keeps its travel time.
    script.On(CAltitudeSheet::kName, [](wxDialog& dlg) {
        // Control 6304 shows the unit label, "m" on this metric sheet.
        EXPECT_EQ(Text(dlg, 0, 6304), "m");
        // Reset puts back the Post-Dive page only, giving 270 m in place of the 1770.49 ft held.
        PressButton(dlg, wxID_APPLY);
        EXPECT_EQ(Text(dlg, 0, kIdcAscentAltitude), "270");
        return wxID_OK;
    });
    CAltitudeDefaults altitude;
    altitude.m_AscentAltitude = CLength(1770.49, 0);
    altitude.m_dTravelTime = 45.0;
    ASSERT_TRUE(RunDefaultsSheet(altitude, 1));
    // The reset altitude is stored in metres (units 1) as 270; the Pre-Dive page was not on view,
    // so its 45 minutes stay.
    EXPECT_EQ(altitude.m_AscentAltitude, CLength(270.0, 1));
    EXPECT_EQ(altitude.m_dTravelTime, 45.0);
}
