// The Tools commands in the running program: each opens its window in the
// default template's unit system, with or without a plan open.

#include "app_harness.h"

#include "app/ui/main_frame.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/default_dialog.h"
#include "dialogs/ui/wx_controls.h"
#include "model/duvra_doc.h"
#include "model/template_data.h"
#include "resources/command_ids.h"
#include "settings/ui/calc_conversion_dlgs.h"
#include "settings/ui/calc_gas_mixing_dlgs.h"
#include "settings/ui/calc_oxygen_dlgs.h"
#include "settings/ui/calc_placeholder_dlgs.h"

#include <wx/docview.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace fs = std::filesystem;

namespace {

// One Tools command as the tests use it: the command id, the dialog name the script is keyed on,
// the caption the window must show, and whether the menu bar has an item for it, which decides
// both how SendCommand delivers it and what the first test expects FindItem to return.
struct ToolsCommand {
    int id;
    const char* name;
    const char* caption;
    bool inMenu;
};

// Ten entries. ScriptToolsWindows registers a handler for each name here, so a Tools window whose
// name is missing from this table gets no handler from it.
const ToolsCommand kToolsCommands[] = {
    {ID_TOOLS_CNS_OTU, CToolsDlg::kName, kToolsCaption, true},
    {ID_TOOLS_CNS_OTU_CALC, CCnsOtuDlg::kName, kCnsOtuCaption, false},
    {ID_TOOLS_EAD_END, CEadEndDlg::kName, kEadEndCaption, false},
    {ID_TOOLS_GAS_CONSUMPTION, CGasConsumptionDlg::kName, kGasConsumptionCaption, false},
    {ID_TOOLS_IMPORT, CImportDlg::kName, kImportCaption, true},
    {ID_TOOLS_PARTIAL_PRESSURES, CPartialPressuresDlg::kName, kPartialPressuresCaption, false},
    {ID_TOOLS_UNITS_CONVERSION, CUnitsConversionDlg::kName, kUnitsConversionCaption, true},
    {ID_TOOLS_VOLUMES, CVolumesDlg::kName, kVolumesCaption, true},
    {ID_TOOLS_GAS_MIXING_PP, CGasMixPpDlg::kName, kGasMixPpCaption, true},
    {ID_TOOLS_GAS_MIXING_MW, CGasMixMwDlg::kName, kGasMixMwCaption, true},
};

// Asks the frame's update-UI handlers about the command, as a menu does before showing it. When no
// handler calls Enable, GetSetEnabled stays false and the command counts as enabled.
bool IsEnabled(wxFrame* frame, int id)
{
    wxUpdateUIEvent update(ToCommandWindowId(id));
    update.SetEventObject(frame);
    frame->ProcessWindowEvent(update);
    return !update.GetSetEnabled() || update.GetEnabled();
}

// A command as the menu sends it; those without a menu item are sent by id
// alone, as a key or another window would.
bool SendCommand(wxFrame* frame, const ToolsCommand& c)
{
    // Menu commands go through ProcessCommand, which starts from the frame's menu item. The others
    // are built as a wxEVT_MENU event and handed straight to the frame's handlers.
    if (c.inMenu)
        return frame->ProcessCommand(ToCommandWindowId(c.id));
    wxCommandEvent command(wxEVT_MENU, ToCommandWindowId(c.id));
    command.SetEventObject(frame);
    return frame->ProcessWindowEvent(command);
}

// Saves a three-level air plan in the chosen unit system: depths 0, 30 and 6, rate 18, travel 2
// and stay 10 per level, fractions 0.21 and 0.79. It returns the path the saved document reports,
// which the second test passes on the command line.
std::string WritePlan(const fs::path& path, bool metric)
{
    CDuvraDoc doc;
    doc.m_Template.m_bMetric = metric ? 1 : 0;
    for (double depth : {0.0, 30.0, 6.0}) {
        auto level = std::make_unique<CDescentData>();
        level->m_Depth = CLength(depth, 1);
        level->m_Rate = CLength(18.0, 1);
        level->m_dTravelTime = 2.0;
        level->m_dStayTime = 10.0;
        level->m_dFraction[0] = 0.21;
        level->m_dFraction[1] = 0.79;
        doc.m_Levels.AddTail(std::move(level));
    }
    // A failed save is recorded without stopping the test, which then opens whatever path the
    // document reports.
    EXPECT_TRUE(doc.OnSaveDocument(path.string()));
    return doc.GetPathName();
}

// The default template's unit system for the life of a test.
class DefaultUnits {
public:
    // Saves the global flag and restores it in the destructor, so the flag comes back even when an
    // ASSERT leaves the test early.
    explicit DefaultUnits(bool metric) : m_nSaved(g_DefaultTemplate.m_bMetric)
    {
        g_DefaultTemplate.m_bMetric = metric ? 1 : 0;
    }
    ~DefaultUnits() { g_DefaultTemplate.m_bMetric = m_nSaved; }

private:
    int m_nSaved;
};

// Answers every Tools window with Close after noting how it was opened.
struct Opened {
    std::string title;
    bool metric = false;
    bool hasParent = true;
    int count = 0;
};

// Every name gets the same handler, which holds `opened` by reference. The handlers must be
// registered before the harness starts, and `opened` must outlive every dialog shown.
void ScriptToolsWindows(CDialogScript& script, Opened& opened)
{
    for (const ToolsCommand& c : kToolsCommands)
        script.On(c.name, [&opened](wxDialog& dlg) {
            auto* window = dynamic_cast<CDefaultDialog*>(&dlg);
            EXPECT_NE(window, nullptr);
            opened.title = dlg.GetTitle().utf8_string();
            // A dialog that is not a CDefaultDialog fails the check above and reads as imperial
            // here.
            opened.metric = window && window->IsMetric();
            opened.hasParent = dlg.GetParent() != nullptr;
            ++opened.count;
            return int(wxID_CANCEL);
        });
}

}  // namespace

TEST(ToolsCommands, EachOpensItsWindowInTheDefaultTemplatesUnitsWithoutAPlan)
{
    CAppHarness harness;
    Opened opened;
    ScriptToolsWindows(harness.dialogs, opened);
    ASSERT_TRUE(harness.Start());
    wxGetApp().CloseSplash();
    CMainFrame* frame = wxGetApp().GetMainFrame();
    wxMenuBar* bar = frame->GetMenuBar();
    // DefaultUnits writes only m_bMetric, so any change to m_bModified by the end must come from a
    // calculator.
    const int modified = g_DefaultTemplate.m_bModified;
    for (bool metric : {false, true}) {
        DefaultUnits units(metric);
        for (const ToolsCommand& c : kToolsCommands) {
            SCOPED_TRACE(std::string(c.name) + (metric ? " metric" : " imperial"));
            EXPECT_TRUE(IsEnabled(frame, c.id));
            // Keeps the table's inMenu honest against the real menu bar, since SendCommand trusts
            // it.
            EXPECT_EQ(bar->FindItem(ToCommandWindowId(c.id)) != nullptr, c.inMenu);
            // Reset before each command, so a count of exactly 1 means this command opened one
            // window, not zero or two.
            opened = {};
            EXPECT_TRUE(SendCommand(frame, c));
            EXPECT_EQ(opened.count, 1);
            EXPECT_EQ(opened.title, c.caption);
            EXPECT_EQ(opened.metric, metric);
            EXPECT_FALSE(opened.hasParent);
        }
    }
    EXPECT_EQ(g_DefaultTemplate.m_bModified, modified) << "a calculator stores nothing";
}

// A plan in the other unit system is open: the calculators still take the
// default template's units, and its dive window's menu reaches them.
TEST(ToolsCommands, AnOpenPlanLeavesThemInTheDefaultTemplatesUnits)
{
    CAppHarness harness;
    // The plan is metric while the default is set to imperial below, so a calculator that took the
    // plan's units would fail the check on opened.metric.
    harness.commandLine = {WritePlan(harness.home / "DIVES" / "metric", true)};
    Opened opened;
    ScriptToolsWindows(harness.dialogs, opened);
    ASSERT_TRUE(harness.Start());
    // Set after Start, so only the calculators opened in the loop see imperial.
    DefaultUnits units(false);
    // The only document is the command-line plan; its first view's frame is the dive window, whose
    // own menu carries the commands.
    auto* document = wxGetApp().GetDocManager()->GetDocumentsVector()[0];
    auto* dive = dynamic_cast<wxFrame*>(document->GetFirstView()->GetFrame());
    ASSERT_NE(dive, nullptr);
    for (const ToolsCommand& c : kToolsCommands) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsEnabled(dive, c.id));
        opened = {};
        SendCommand(dive, c);
        EXPECT_EQ(opened.count, 1);
        EXPECT_FALSE(opened.metric);
    }
}

// The diver's way in: Tools > Gas Mixing > Partial Pressure, air to EAN32
// from empty to 3000 psi, then BAR; Tools > Units Conversion, 33.08 feet.
TEST(ToolsCommands, BlendAndConversionFromTheMenu)
{
    CAppHarness harness;
    // Clears the field, then appends one character at a time, so each step raises its own text
    // event as typing would. The ASSERT leaves only this lambda.
    auto type = [](wxDialog& dlg, int id, const char* text) {
        auto* edit = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(ToWindowId(id)));
        ASSERT_NE(edit, nullptr) << id;
        edit->SetValue(wxEmptyString);
        for (const char* c = text; *c; ++c)
            edit->AppendText(wxString(*c));
    };
    auto text = [](wxDialog& dlg, int id) { return CWxControlAccess(&dlg).GetText(id); };

    std::vector<std::string> psi;
    std::vector<std::string> bar;
    harness.dialogs.On(CGasMixPpDlg::kName, [&](wxDialog& dlg) {
        using P = CGasMixPpLogic;
        type(dlg, P::kIdcCurrentPressure, "0");
        type(dlg, P::kIdcDesiredPressure, "3000");
        type(dlg, P::kIdcDesired[kBlendO2], "32");
        type(dlg, P::kIdcDesired[kBlendN2], "68");
        // Read before the unit switch, so these are the PSI results: 417.72 + 2582.28 gives the
        // 3000 psi asked for.
        psi = {text(dlg, P::kIdcAddOxygen), text(dlg, P::kIdcAddTopUp), text(dlg, 6327)};
        auto* radio = dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(P::kIdcBar)));
        radio->SetValue(true);
        wxCommandEvent click(wxEVT_RADIOBUTTON, radio->GetId());
        click.SetEventObject(radio);
        // SetValue does not raise wxEVT_RADIOBUTTON, so the click event is sent by hand for the
        // dialog to convert its fields.
        radio->GetEventHandler()->ProcessEvent(click);
        // 206.85 bar is the 3000 psi desired pressure, and 28.80 + 178.05 adds up to it.
        bar = {text(dlg, P::kIdcDesiredPressure), text(dlg, P::kIdcAddOxygen), text(dlg, P::kIdcAddTopUp),
               text(dlg, 6327)};
        return int(wxID_CANCEL);
    });
    std::string atmospheres;
    harness.dialogs.On(CUnitsConversionDlg::kName, [&](wxDialog& dlg) {
        type(dlg, CUnitsConversionLogic::kIdcFeet, "33.08");
        atmospheres = text(dlg, CUnitsConversionLogic::kIdcDepthAtm);
        return int(wxID_CANCEL);
    });
    ASSERT_TRUE(harness.Start());
    // Imperial default, so the blend window opens in PSI and the conversion window takes feet.
    DefaultUnits units(false);
    CMainFrame* frame = wxGetApp().GetMainFrame();
    EXPECT_TRUE(frame->ProcessCommand(ToCommandWindowId(ID_TOOLS_GAS_MIXING_PP)));
    EXPECT_EQ(psi, (std::vector<std::string>{"417.72", "2582.28", "PSI"}));
    EXPECT_EQ(bar, (std::vector<std::string>{"206.85", "28.80", "178.05", "BAR"}));
    EXPECT_TRUE(frame->ProcessCommand(ToCommandWindowId(ID_TOOLS_UNITS_CONVERSION)));
    // 33.08 feet of water reads as one atmosphere of depth, shown to four places.
    EXPECT_EQ(atmospheres, "1.0000");
    // No message box came up along the way.
    EXPECT_TRUE(harness.ui.Messages().empty());
}
