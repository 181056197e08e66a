// The waypoint dialogs a dive window keeps built between runs: a run after
// another shows exactly what a newly built dialog shows for its rules, so
// nothing typed, chosen or shown in an earlier run, cancelled or not, is
// left behind.

#include "app/ui/entry_dialogs.h"
#include "app/waypoint_logic.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/modal.h"
#include "dialogs/ui/wx_controls.h"
#include "model/duvra_doc.h"
#include "model/template_data.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Installs the script for as long as the guard lives and removes it on destruction; as a fixture
// member declared after m_script, it uninstalls before m_script itself is destroyed.
struct ScriptInstalled {
    explicit ScriptInstalled(CDialogScript* script) { SetDialogScript(script); }
    ~ScriptInstalled() { SetDialogScript(nullptr); }
};

// One line per control, in the order the controls were made: what it shows,
// whether it is enabled and shown.
void Describe(wxWindow* window, std::vector<std::string>& lines)
{
    std::ostringstream line;
    // Ids below -1 print as -1: auto-assigned window ids are negative and differ for each window
    // made, so without this a reused dialog and a newly built one would never describe alike.
    line << wxString(window->GetClassInfo()->GetClassName()).utf8_str() << " " << std::max(window->GetId(), -1) << " ";
    // A combo box reports its item count, selection and text, so both the list it holds and
    // anything typed into it take part in the comparison.
    if (auto* combo = dynamic_cast<wxComboBox*>(window))
        line << "[" << combo->GetCount() << "] " << combo->GetSelection() << " '" << combo->GetValue().utf8_str() << "'";
    else if (auto* choice = dynamic_cast<wxChoice*>(window))
        line << choice->GetSelection();
    else if (auto* text = dynamic_cast<wxTextCtrl*>(window))
        line << "'" << text->GetValue().utf8_str() << "'";
    else if (auto* radio = dynamic_cast<wxRadioButton*>(window))
        line << radio->GetValue();
    else if (dynamic_cast<wxStaticText*>(window))
        line << "'" << window->GetLabel().utf8_str() << "'";
    // IsThisEnabled reads the control's own state, not the one it inherits from a disabled parent.
    line << (window->IsThisEnabled() ? " on" : " off") << (window->IsShown() ? " shown" : " hidden");
    lines.push_back(line.str());
    // Depth first, each control before its children, so the line order is the creation order
    // within each parent.
    for (wxWindow* child : window->GetChildren())
        Describe(child, lines);
}

// The title comes first, then one line per descendant; two dialogs match only if every line
// matches in order.
std::vector<std::string> Describe(wxDialog& dlg)
{
    std::vector<std::string> lines{std::string(dlg.GetTitle().utf8_str())};
    for (wxWindow* child : dlg.GetChildren())
        Describe(child, lines);
    return lines;
}

// SetValue also sends the text-changed event, so the dialog's handlers react as they would to
// typing; the ASSERT returns early when no text control has that id.
void Type(wxDialog& dlg, int id, const std::string& text)
{
    auto* edit = dynamic_cast<wxTextCtrl*>(dlg.FindWindow(ToWindowId(id)));
    ASSERT_NE(edit, nullptr) << id;
    edit->SetValue(text);
}

void Click(wxDialog& dlg, int id)
{
    wxWindow* control = dlg.FindWindow(ToWindowId(id));
    ASSERT_NE(control, nullptr) << id;
    // Setting a radio button's value sends no event, so the radio event is sent by hand, with int
    // 1 for "checked", to reach the dialog's handler.
    if (auto* radio = dynamic_cast<wxRadioButton*>(control)) {
        radio->SetValue(true);
        wxCommandEvent event(wxEVT_RADIOBUTTON, control->GetId());
        event.SetEventObject(control);
        event.SetInt(1);
        control->GetEventHandler()->ProcessEvent(event);
        return;
    }
    // Any other control is treated as a button and gets a button event.
    wxCommandEvent event(wxEVT_BUTTON, control->GetId());
    event.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(event);
}

class EntryDialogReuse : public testing::Test {
protected:
    void SetUp() override
    {
        m_parent = new wxFrame(nullptr, wxID_ANY, "Dive");
        m_doc.m_bDefaultsEnabled = false;
    }
    void TearDown() override
    {
        // The kept dialogs are destroyed before the frame that parents them.
        m_cache.Destroy();
        m_fresh.Destroy();
        m_parent->Destroy();
    }

    // Fixed rules apart from depth and unit system; the depth is given with unit 0 and the time at
    // depth is always 12.
    std::unique_ptr<CNewStopLogic> NewStop(double depthFeet, bool metric = false)
    {
        auto logic = std::make_unique<CNewStopLogic>(m_doc, false, metric, 1.013, m_tmpl, CLength(40.0, 0), 40.0,
                                                     0.0, 0, 150.0);
        logic->m_Level.m_Depth = CLength(depthFeet, 0);
        logic->m_Level.m_dTime = 12.0;
        return logic;
    }

    std::unique_ptr<CModifyWaypointLogic> ModifyWaypoint(double depthFeet, bool metric = false)
    {
        auto logic = std::make_unique<CModifyWaypointLogic>(false, metric, 1.013, m_tmpl);
        logic->m_Level.m_Depth = CLength(depthFeet, 0);
        logic->m_Level.m_dTime = 12.0;
        return logic;
    }

    wxFrame* m_parent = nullptr;
    CDuvraDoc m_doc;
    CTemplateData m_tmpl;
    CDialogScript m_script;
    // Declared after m_script and before both caches, so the script is installed before any dialog
    // runs and removed before m_script is destroyed.
    ScriptInstalled m_installed{&m_script};
    CEntryDialogCache m_cache;
    // Used only to build a dialog anew for comparison; it is destroyed after each use so its next
    // run builds again.
    CEntryDialogCache m_fresh;
};

TEST_F(EntryDialogReuse, NewStopDataShowsOnlyTheNewRunsValues)
{
    // A first run the diver fills in and then cancels, or confirms.
    struct Case {
        int answer;
        bool gas;
    };
    // One first run is cancelled after the gas was changed as well; the other confirms only depth
    // and time.
    for (const Case& c : {Case{wxID_CANCEL, true}, Case{wxID_OK, false}}) {
        SCOPED_TRACE(c.answer);
        wxDialog* first = nullptr;
        // The scripted handler stands in for the user; its return value is the dialog's modal
        // result.
        m_script.On(CNewStopDlg::kName, [&](wxDialog& dlg) {
            first = &dlg;
            Type(dlg, kIdcDepth, "95");
            Type(dlg, kIdcTimeAtDepth, "33");
            if (c.gas) {
                Click(dlg, kIdcGasFamily + kGasFamilyTrimix);
                Type(dlg, kIdcFraction[kGasO2], "18");
                Type(dlg, kIdcFraction[kGasHe], "45");
                Click(dlg, kIdcBestGas);
            }
            return c.answer;
        });
        const auto firstRules = NewStop(100.0);
        // RunNewStop is true only for OK, so the cancelled case gives false.
        EXPECT_EQ(m_cache.RunNewStop(m_parent, *firstRules), c.answer == wxID_OK);

        // The next run, in the other unit system, against a dialog built anew.
        std::vector<std::string> reused;
        std::vector<std::string> built;
        wxDialog* second = nullptr;
        m_script.On(CNewStopDlg::kName, [&](wxDialog& dlg) {
            second = &dlg;
            reused = Describe(dlg);
            // The time typed in the first run must not show; the new rules set 12.
            EXPECT_NE(CWxControlAccess(&dlg).GetText(kIdcTimeAtDepth), "33");
            return int(wxID_CANCEL);
        });
        const auto secondRules = NewStop(130.0, true);
        EXPECT_FALSE(m_cache.RunNewStop(m_parent, *secondRules));
        // Pointer equality shows that the cache handed out the same dialog object again.
        EXPECT_EQ(second, first) << "the dialog is kept between runs";
        m_script.On(CNewStopDlg::kName, [&](wxDialog& dlg) {
            built = Describe(dlg);
            return int(wxID_CANCEL);
        });
        const auto freshRules = NewStop(130.0, true);
        m_fresh.RunNewStop(m_parent, *freshRules);
        // Every control of the reused dialog, in metric, must read as in the newly built one.
        EXPECT_EQ(reused, built);
        m_fresh.Destroy();
    }
}

// A kept dialog answers the person on its next run as it did on its first:
// a new depth rewrites the read-outs, a gas family sets its mix, a fraction
// keeps the mix whole.
TEST_F(EntryDialogReuse, AKeptDialogStillAnswersWhatThePersonDoes)
{
    struct Seen {
        std::string end, oxygenPressure, oxygen, helium, nitrogen;
    };
    // Depth 0 must give an END of "0"; trimix with 18 % oxygen and 45 % helium leaves 100 − 18 −
    // 45 = 37 % nitrogen; choosing Air must then set 21 and 0.
    auto person = [](wxDialog& dlg, Seen& seen) {
        CWxControlAccess controls(&dlg);
        Type(dlg, kIdcDepth, "0");
        seen.end = controls.GetText(kIdcEnd);
        seen.oxygenPressure = controls.GetText(kIdcPartialPressure[kGasO2]);
        Click(dlg, kIdcGasFamily + kGasFamilyTrimix);
        Type(dlg, kIdcFraction[kGasO2], "18");
        Type(dlg, kIdcFraction[kGasHe], "45");
        seen.nitrogen = controls.GetText(kIdcFraction[kGasN2]);
        Click(dlg, kIdcGasFamily + kGasFamilyAir);
        seen.oxygen = controls.GetText(kIdcFraction[kGasO2]);
        seen.helium = controls.GetText(kIdcFraction[kGasHe]);
        return int(wxID_CANCEL);
    };
    // Three runs on one kept dialog, each checked against the same expected read-outs.
    std::vector<Seen> runs(3);
    wxDialog* first = nullptr;
    for (Seen& seen : runs) {
        m_script.On(CNewStopDlg::kName, [&](wxDialog& dlg) {
            if (!first)
                first = &dlg;
            EXPECT_EQ(&dlg, first) << "the dialog is kept between runs";
            return person(dlg, seen);
        });
        const auto rules = NewStop(100.0);
        m_cache.RunNewStop(m_parent, *rules);
    }
    for (const Seen& seen : runs) {
        EXPECT_EQ(seen.end, "0") << "the END at the surface";
        // The oxygen partial pressure at depth 0 is the same in every run.
        EXPECT_EQ(seen.oxygenPressure, runs[0].oxygenPressure);
        EXPECT_EQ(seen.nitrogen, "37.0") << "the trimix kept at 100 %";
        EXPECT_EQ(seen.oxygen, "21.0") << "Air sets its mix";
        EXPECT_EQ(seen.helium, "0.0");
    }
}

TEST_F(EntryDialogReuse, ModifyWaypointShowsOnlyTheNewRunsValues)
{
    wxDialog* first = nullptr;
    m_script.On(CModifyWaypointDlg::kName, [&](wxDialog& dlg) {
        first = &dlg;
        Click(dlg, kIdcGasFamily + kGasFamilyNitrox);
        Type(dlg, kIdcFraction[kGasO2], "40");
        // Modify Waypoint answers with control ids rather than wx standard ids, and the run
        // returns that id.
        return int(kIdcCancel);
    });
    const auto firstRules = ModifyWaypoint(100.0);
    EXPECT_EQ(m_cache.RunModifyWaypoint(m_parent, *firstRules), kIdcCancel);

    std::vector<std::string> reused;
    std::vector<std::string> built;
    wxDialog* second = nullptr;
    m_script.On(CModifyWaypointDlg::kName, [&](wxDialog& dlg) {
        second = &dlg;
        reused = Describe(dlg);
        // The depth shows the new rules' 130, not anything left from the first run.
        EXPECT_EQ(CWxControlAccess(&dlg).GetText(kIdcDepth), "130");
        return int(kIdcNext);
    });
    const auto secondRules = ModifyWaypoint(130.0);
    EXPECT_EQ(m_cache.RunModifyWaypoint(m_parent, *secondRules), kIdcNext);
    EXPECT_EQ(second, first) << "the dialog is kept between runs";
    m_script.On(CModifyWaypointDlg::kName, [&](wxDialog& dlg) {
        built = Describe(dlg);
        return int(kIdcCancel);
    });
    const auto freshRules = ModifyWaypoint(130.0);
    m_fresh.RunModifyWaypoint(m_parent, *freshRules);
    EXPECT_EQ(reused, built);
}

// Rules that want other controls (the J-factor columns) get a dialog built
// for them.
TEST_F(EntryDialogReuse, RulesWantingOtherControlsGetANewDialog)
{
    wxDialog* first = nullptr;
    wxDialog* second = nullptr;
    m_script.On(CModifyWaypointDlg::kName, [&](wxDialog& dlg) {
        (first ? second : first) = &dlg;
        return int(kIdcCancel);
    });
    const auto plain = ModifyWaypoint(100.0);
    m_cache.RunModifyWaypoint(m_parent, *plain);
    // Built with true as the first argument instead of false, these rules want the J-factor
    // controls that the first dialog lacks.
    auto withDefaults = std::make_unique<CModifyWaypointLogic>(true, false, 1.013, m_tmpl);
    withDefaults->m_Level.m_Depth = CLength(100.0, 0);
    m_cache.RunModifyWaypoint(m_parent, *withDefaults);
    ASSERT_NE(second, nullptr);
    // Finding a J-factor control shows that the second dialog was built for these rules.
    EXPECT_NE(second->FindWindow(ToWindowId(kIdcJFactor[kGasO2])), nullptr);
}

}  // namespace

TEST_F(EntryDialogReuse, ASecondShowingStartsWithTheFocusOfTheFirst)
{
    // No script is installed, so RunNewStop shows a real modal dialog; the script is put back at
    // the end.
    SetDialogScript(nullptr);
    m_parent->Show();
    std::vector<wxWindowID> focused;
    auto run = [&](const std::function<void(wxDialog&)>& act) {
        const auto rules = NewStop(100.0);
        // This runs once the modal loop is running; it finds the shown dialog by name, lets
        // pending events settle so focus lands, records the focus, acts, and ends the dialog.
        wxTheApp->CallAfter([&] {
            wxDialog* dlg = nullptr;
            for (wxWindow* window : wxTopLevelWindows)
                if (window->GetName() == CNewStopDlg::kName && window->IsShown())
                    dlg = static_cast<wxDialog*>(window);
            ASSERT_NE(dlg, nullptr);
            wxYield();
            wxWindow* focus = wxWindow::FindFocus();
            focused.push_back(focus ? focus->GetId() : wxID_NONE);
            act(*dlg);
            dlg->EndModal(wxID_CANCEL);
        });
        m_cache.RunNewStop(m_parent, *rules);
    };
    // The first run moves focus to the helium field; the second must still open with the first
    // run's initial focus.
    run([](wxDialog& dlg) { dlg.FindWindow(ToWindowId(kIdcFraction[kGasHe]))->SetFocus(); });
    run([](wxDialog&) {});
    ASSERT_EQ(focused.size(), 2u);
    EXPECT_NE(focused[0], wxID_NONE);
    EXPECT_EQ(focused[1], focused[0]);
    SetDialogScript(&m_script);
}
