// The read-outs of the entry dialogs on the screen: each shows the widest
// text its rules give it whole, and Modify Waypoint's CNS clock keeps its
// percent sign beside it in view. Modify Waypoint, opened as the graph opens
// it on a waypoint at the limits its dialogs allow, shows every figure whole;
// it and New Stop Data opened from it name a level's own gas in its gas
// lists.

#include "settle.h"
#include "shows_whole.h"

#include "app/doc_plan_operations.h"
#include "app/profile_editor.h"
#include "app/profile_options.h"
#include "app/ui/entry_dialogs.h"
#include "app/waypoint_logic.h"
#include "dialogs/control_ids.h"
#include "dialogs/ui/wx_string.h"
#include "model/duvra_doc.h"
#include "model/template_data.h"
#include "platform/scripted_ui.h"
#include "tests/app/quiet_editor_host.h"

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using gui_test::Settle;

namespace {

// Whether the text `control` holds shows whole: an entry's text within the
// area the entry draws text in, a label's within the label.
void ExpectShowsWhole(wxWindow& control)
{
    if (auto* field = dynamic_cast<wxTextCtrl*>(&control)) {
        Settle(50);
        gui_test::ExpectEntryShowsWhole(*field);
    } else {
        const wxString text = control.GetLabel();
        EXPECT_LE(control.GetTextExtent(text).x, control.GetClientSize().x)
            << "\"" << text << "\" in read-out " << FromWindowId(control.GetId());
    }
}

// Whether `text`, shown in `control`, shows whole.
void ExpectShownWhole(wxWindow& control, const std::string& text)
{
    if (auto* field = dynamic_cast<wxTextCtrl*>(&control))
        field->ChangeValue(ToWx(text));
    else
        control.SetLabel(ToWx(text));
    ExpectShowsWhole(control);
}

// The dialog built for `rules` on the screen, and each of its read-outs
// given its widest text.
void ExpectEveryReadOutWhole(CNewDiveLogic& rules, const std::function<wxDialog*(wxWindow*)>& build,
                             const std::function<void(wxDialog&)>& more = {})
{
    wxFrame parent(nullptr, wxID_ANY, "Dive");
    wxDialog* dlg = build(&parent);
    dlg->Show();
    Settle(300);
    int found = 0;
    for (const CReadOut& readOut : rules.GetReadOuts()) {
        wxWindow* control = dlg->FindWindow(ToWindowId(readOut.id));
        if (!control || !control->IsShown())
            continue;
        ++found;
        ExpectShownWhole(*control, readOut.widest);
    }
    EXPECT_GT(found, 10);
    if (more)
        more(*dlg);
    dlg->Destroy();
    Settle(50);
}

TEST(EntryReadOuts, EachShowsItsWidestTextWhole)
{
    CTemplateData tmpl;
    CDuvraDoc doc;
    {
        SCOPED_TRACE("New Dive Profile");
        CNewDiveLogic rules(true, false, tmpl);
        ExpectEveryReadOutWhole(rules, [&](wxWindow* parent) { return new CNewDiveDlg(parent, rules); });
    }
    {
        SCOPED_TRACE("New Stop Data");
        CNewStopLogic rules(doc, true, false, 1.013, tmpl, CLength(40.0, 0), 40.0, 0.0, 0, 150.0);
        ExpectEveryReadOutWhole(rules, [&](wxWindow* parent) { return new CNewStopDlg(parent, rules); });
    }
    {
        SCOPED_TRACE("Modify Waypoint");
        CModifyWaypointLogic rules(true, false, 1.013, tmpl);
        ExpectEveryReadOutWhole(
            rules, [&](wxWindow* parent) { return new CModifyWaypointDlg(parent, rules); },
            [](wxDialog& dlg) {
                // The percent sign after the clock's field, on its row, in
                // the dialog.
                wxWindow* clock = dlg.FindWindow(ToWindowId(kIdcCns));
                const wxRect field = clock->GetScreenRect();
                wxWindow* percent = nullptr;
                for (wxWindow* w : clock->GetParent()->GetChildren()) {
                    const wxRect r = w->GetScreenRect();
                    if (dynamic_cast<wxStaticText*>(w) && w->GetLabel() == "%" && r.GetLeft() >= field.GetLeft() &&
                        r.GetTop() < field.GetBottom() && r.GetBottom() > field.GetTop())
                        percent = w;
                }
                ASSERT_NE(percent, nullptr);
                EXPECT_GT(percent->GetScreenRect().GetLeft(), field.GetRight());
                EXPECT_TRUE(dlg.GetScreenRect().Contains(percent->GetScreenRect()));
            });
    }
}

// The text of each gas list, and the family chosen, in an entry dialog on
// the screen.
struct CShownGas {
    int family = -1;
    std::array<std::string, kGasLists> lists;
};

CShownGas ShownGas(wxDialog& dlg)
{
    CShownGas shown;
    for (int family = 0; family < kGasFamilies; ++family)
        if (dynamic_cast<wxRadioButton*>(dlg.FindWindow(ToWindowId(kIdcGasFamily + family)))->GetValue())
            shown.family = family;
    for (int list = 0; list < kGasLists; ++list) {
        auto* combo = dynamic_cast<wxComboBox*>(dlg.FindWindow(ToWindowId(kIdcGasList[list])));
        shown.lists[list] = FromWx(combo->GetValue());
    }
    return shown;
}

// The graph's Modify Waypoint as the program shows it, then New Stop Data
// opened from it by After. Modify Waypoint shows every figure whole.
class CShowingHost : public CQuietEditorHost {
public:
    int RunModifyWaypoint(CModifyWaypointLogic& logic) override
    {
        wxFrame parent(nullptr, wxID_ANY, "Dive");
        auto* dlg = new CModifyWaypointDlg(&parent, logic);
        dlg->Show();
        Settle(300);
        for (const CReadOut& readOut : logic.GetReadOuts())
            if (wxWindow* control = dlg->FindWindow(ToWindowId(readOut.id)); control && control->IsShown())
                ExpectShowsWhole(*control);
        cns = FromWx(dynamic_cast<wxTextCtrl*>(dlg->FindWindow(ToWindowId(kIdcCns)))->GetValue());
        waypointGas = ShownGas(*dlg);
        dlg->Destroy();
        Settle(50);
        return kIdcAfter;
    }

    bool RunNewStop(CNewStopLogic& logic) override
    {
        wxFrame parent(nullptr, wxID_ANY, "Dive");
        auto* dlg = new CNewStopDlg(&parent, logic);
        dlg->Show();
        Settle(100);
        newStopGas = ShownGas(*dlg);
        dlg->Destroy();
        Settle(50);
        return false;
    }

    std::string cns;
    CShownGas waypointGas;
    CShownGas newStopGas;
};

// A waypoint that stays the longest a stay may be, on oxygen: shallow, as a
// diver tried it, and at the deepest with the CNS clock raised by the
// largest correction, the most a waypoint's limits give. A dive on Tmx 18/50,
// chosen from its list, with EAN50 and oxygen as decompression gases, as
// planned and optimised: each level names its own gas in its family's list
// or nothing, and nothing in the other lists, the default switches and the
// optimiser's levels among them.
TEST(EntryReadOuts, ModifyWaypointShowsAWaypointAtItsLimitsWholeAndItsOwnGas)
{
    CScriptedUserInterface ui;
    SetUI(&ui);
    constexpr int kTmx1850 = 4;  // in the trimix list
    enum class Dive { OxygenStay, Trimix, TrimixOptimised };
    const struct {
        const char* name;
        Dive dive;
        int metric;
        double depth;  // in the plan's units
        double stay;   // minutes
        double cnsCorrection;
        WORD kind;        // the level opened: the first of its kind below the surface
        double o2;        // breathing this oxygen, when given
        const char* cns;  // the clock's first digits, when given
        int family;
        std::array<std::string, kGasLists> lists;
    } cases[] = {
        {"80 ft", Dive::OxygenStay, 0, 80.0, 60000.0, 0.0, kLevelUser, 0.0, "6000", kGasFamilyOxygen, {}},
        {"1000 ft", Dive::OxygenStay, 0, 1000.0, 60000.0, 0.99, kLevelUser, 0.0, "1194", kGasFamilyOxygen, {}},
        {"Tmx 18/50", Dive::Trimix, 0, 150.0, 30.0, 0.0, kLevelUser, 0.0, "", kGasFamilyTrimix,
         {"", "Tmx 18/50", "", ""}},
        {"the switch to EAN50", Dive::Trimix, 0, 150.0, 30.0, 0.0, kLevelDefaultDecoGasChange, 0.5, "",
         kGasFamilyNitrox, {}},
        {"the switch to EAN50, metric", Dive::Trimix, 1, 45.0, 30.0, 0.0, kLevelDefaultDecoGasChange, 0.5, "",
         kGasFamilyNitrox, {}},
        {"the switch to oxygen, metric", Dive::Trimix, 1, 45.0, 30.0, 0.0, kLevelDefaultDecoGasChange, 1.0, "",
         kGasFamilyOxygen, {}},
        {"the optimiser's EAN50", Dive::TrimixOptimised, 0, 150.0, 30.0, 0.0, kLevelOptimizedGas, 0.5, "",
         kGasFamilyNitrox, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool trimix = c.dive != Dive::OxygenStay;
        CDuvraDoc doc;
        doc.m_bWarningsEnabled = false;
        doc.PrepareNewPlan();
        CTemplateData& tmpl = doc.m_Template;
        tmpl.m_bMetric = c.metric;
        tmpl.ResetToDefaults();
        doc.m_bDefaultsEnabled = trimix;
        for (const int row : {0, 1})  // oxygen and EAN50
            tmpl.m_DecoDefaults.m_Gas[row].m_bEnabled = trimix ? 1 : 0;
        for (double& correction : tmpl.m_CnsDefaults.m_dAdjust)
            correction = c.cnsCorrection;
        std::vector<double> depths{0.0, c.depth};
        if (trimix)
            depths.push_back(0.0);
        for (const double depth : depths) {
            auto level = std::make_unique<CDescentData>();
            level->m_Depth = CLength(depth, c.metric);
            level->m_dStayTime = depth > 0.0 ? c.stay : 0.0;
            level->m_Rate = CLength(c.metric ? 18.0 : 60.0, c.metric);
            if (trimix) {
                level->m_wOptions[kOptionGasFamily] = kGasFamilyTrimix;
                level->m_wOptions[kOptionGasList + 1] = kTmx1850;
                const double mix[kMixGases] = {0.18, 0.32, 0.5, 0.0, 0.0, 0.0};
                std::copy(std::begin(mix), std::end(mix), level->m_dFraction);
            } else {
                level->m_wOptions[kOptionGasFamily] = kGasFamilyOxygen;
                level->m_dFraction[kGasO2] = 1.0;
                level->m_dFraction[kGasN2] = 0.0;
            }
            doc.AddLevel(std::move(level));
        }
        doc.Recalculate();
        if (c.dive == Dive::TrimixOptimised) {
            doc.SetModifiedFlag(false);  // nothing to save first
            doc.OnToolsGasOptimization();
            ASSERT_TRUE(doc.IsGasOptimizationOn());
        }
        ASSERT_TRUE(doc.IsComputationOK());

        CDescentData* opened = nullptr;
        for (CDescentData* level : doc.m_Levels)
            if (!opened && level->m_wKind == c.kind && !level->IsAtSurface() &&
                (c.o2 == 0.0 || level->m_dFraction[kGasO2] == c.o2))
                opened = level;
        ASSERT_NE(opened, nullptr);
        CProfileViewOptions options;
        CProfileScale scale(options);
        scale.InitialUpdate(tmpl.m_ScalingDefaults, c.metric != 0);
        CShowingHost host;
        CDocPlanOperations plan(doc);
        CProfileEditor editor(doc, scale, host, plan);
        editor.EditLevel(opened);
        if (*c.cns) {
            EXPECT_EQ(host.cns.substr(0, 4), c.cns) << host.cns;
        }
        for (const CShownGas& shown : {host.waypointGas, host.newStopGas}) {
            EXPECT_EQ(shown.family, c.family);
            EXPECT_EQ(shown.lists, c.lists);
        }
    }
    SetUI(nullptr);
}

}  // namespace
