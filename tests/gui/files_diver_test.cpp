// Plans made, saved, closed and opened again as a diver does it: File > New
// through the New Dive Profile dialog, waypoints through New Stop Data, a
// surface interval and a second dive, Save As, Close, the recent-files list.
// The plan opened again is recomputed before it is drawn and must then be
// the plan that was saved, to the last bit; closing never loses a change.

#include "app_harness.h"
#include "diver_actions.h"
#include "settle.h"

#include "app/repetitive_dive.h"
#include "app/waypoint_logic.h"
#include "app/ui/duvra_document.h"
#include "app/ui/entry_dialogs.h"
#include "app/ui/main_frame.h"
#include "app/ui/repetitive_dive_dlg.h"
#include "dialogs/control_ids.h"
#include "model/duvra_doc.h"
#include "model/template_data.h"
#include "platform/archive.h"
#include "resources/command_ids.h"

#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace fs = std::filesystem;
using gui_test::Settle;

namespace {

std::vector<BYTE> Bytes(CObject& record)
{
    CArchive ar;
    record.Serialize(ar);
    return ar.GetBuffer();
}

struct PlanImage {
    std::vector<std::vector<BYTE>> levels;
    std::vector<BYTE> tmpl;
    double totalTime = 0;
    std::vector<std::pair<double, double>> ceilings;
};

PlanImage ImageOf(CDuvraDoc& doc)
{
    PlanImage image;
    for (CDescentData* level : doc.m_Levels)
        image.levels.push_back(Bytes(*level));
    image.tmpl = Bytes(*doc.GetTemplateData());
    image.totalTime = doc.GetTotalTime();
    for (const CCeilingData* c : doc.Computation().m_Ceilings) {
        CLength d(c->m_Depth);
        image.ceilings.emplace_back(d.GetValueIn(0), c->m_dTime);
    }
    return image;
}

class FilesDiver : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.Start());
        wxGetApp().CloseSplash();
        wxGetApp().GetMainFrame()->SetSize(20, 20, 1180, 860);
    }

    CDuvraDocument* Only()
    {
        auto docs = wxGetApp().GetDocManager()->GetDocumentsVector();
        return docs.size() == 1 ? dynamic_cast<CDuvraDocument*>(docs[0]) : nullptr;
    }
    wxFrame* DiveFrame(CDuvraDocument* d) { return dynamic_cast<wxFrame*>(d->GetFirstView()->GetFrame()); }

    void Stop(CDuvraDocument* d, const std::string& depth, const std::string& time)
    {
        harness.dialogs.On(CNewStopDlg::kName, [depth, time](wxDialog& dlg) {
            Type(dlg, kIdcDepth, depth);
            Type(dlg, kIdcTimeAtDepth, time);
            return int(wxID_OK);
        });
        DiveFrame(d)->ProcessCommand(ToCommandWindowId(ID_INSERT_WAYPOINT));
        Settle(100);
    }

    CAppHarness harness;
};

}  // namespace

// Two dives with a surface interval between them, on a trimix of the list,
// at altitude: saved, closed, opened from the recent-files list and
// recomputed, the plan is the one saved, to the last bit, in either unit
// system.
TEST_F(FilesDiver, ATwoDivePlanSavedAndOpenedAgainIsTheSamePlan)
{
    for (int metric : {0, 1}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        if ((g_DefaultTemplate.m_bMetric != 0) != (metric != 0))
            wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_UNITS_TOGGLE));
        ASSERT_EQ(g_DefaultTemplate.m_bMetric, metric);
        harness.dialogs.On(CNewDiveDlg::kName, [](wxDialog& dlg) {
            Type(dlg, kIdcAltitude, "300");
            Click(dlg, kIdcGasFamily + kGasFamilyTrimix);
            Choose(dlg, kIdcGasList[1], 2);
            Type(dlg, kIdcTemperature, "55");
            return int(wxID_OK);
        });
        wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
        CDuvraDocument* document = Only();
        ASSERT_NE(document, nullptr);
        Settle(200);
        Stop(document, metric ? "40" : "130", "20");
        harness.dialogs.On(CNewStopDlg::kName, [](wxDialog& dlg) {
            Type(dlg, kIdcDepth, "0");
            Type(dlg, kIdcTimeAtDepth, "90");
            return int(wxID_OK);
        });
        harness.dialogs.On(CRepetitiveDiveDlg::kName, [metric](wxDialog& dlg) {
            Type(dlg, kIdcNextMaxDepth, metric ? "25" : "80");
            return int(wxID_OK);
        });
        harness.ui.AnswerMessage(MsgResult::Yes, "repetitive dive");
        DiveFrame(document)->ProcessCommand(ToCommandWindowId(ID_INSERT_WAYPOINT));
        Settle(100);
        Stop(document, metric ? "25" : "80", "30");
        DiveFrame(document)->ProcessCommand(ToCommandWindowId(ID_ASCENT_TO_SURFACE));
        Settle(300);
        // Settings of the plan's own: a finer calculation interval, and the
        // deep stops switched off in the second round.
        DiveFrame(document)->ProcessCommand(ToCommandWindowId(ID_CALC_INTERVAL_3FT));
        if (metric)
            DiveFrame(document)->ProcessCommand(ToCommandWindowId(ID_TOOLS_DEEP_STOPS));
        Settle(300);
        CDuvraDoc& doc = document->GetDoc();
        ASSERT_TRUE(doc.IsComputationOK());
        EXPECT_EQ(doc.GetTemplateData()->m_DecoDefaults.m_bDeepStops, metric ? 0 : 1);
        ASSERT_TRUE(harness.ui.AllAnswersUsed());
        int surfaced = 0, stops = 0;
        for (const CDescentData* level : doc.m_Levels) {
            CLength depth(level->m_Depth);
            surfaced += level->m_wKind == kLevelUser && depth.GetValueIn(0) == 0.0 && level->m_dRunTime > 0;
            stops += level->m_wKind == kLevelDecoStop;
        }
        ASSERT_EQ(surfaced, 2) << "two dives";
        ASSERT_GT(stops, 0);
        const PlanImage before = ImageOf(doc);

        const std::string target = (harness.home / "DIVES" / (metric ? "twometric" : "twoimperial")).string();
        harness.ui.AnswerSaveFile(target);
        DiveFrame(document)->ProcessCommand(ToCommandWindowId(ID_FILE_SAVE));
        EXPECT_FALSE(document->IsModified());
        ASSERT_TRUE(fs::exists(target + ".DPD"));
        DiveFrame(document)->ProcessCommand(ToCommandWindowId(ID_FILE_CLOSE));
        Settle(100);
        EXPECT_TRUE(harness.ui.AllAnswersUsed()) << "a saved plan closes without a question";
        ASSERT_TRUE(wxGetApp().GetDocManager()->GetDocumentsVector().empty());

        harness.ui.Clear();
        wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_MRU_FILE1));
        document = Only();
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(document->GetDoc().GetPathName(), target + ".DPD");
        Settle(400);
        CDuvraDoc& again = document->GetDoc();
        EXPECT_FALSE(again.m_bRecalcPending);
        EXPECT_EQ(harness.ui.Messages(), std::vector<std::string>{"Re-calculating an existing dive profile"});
        const PlanImage after = ImageOf(again);
        EXPECT_EQ(after.totalTime, before.totalTime);
        ASSERT_EQ(after.levels.size(), before.levels.size());
        for (std::size_t i = 0; i < before.levels.size(); ++i)
            EXPECT_TRUE(after.levels[i] == before.levels[i]) << "level " << i;
        EXPECT_TRUE(after.tmpl == before.tmpl);
        EXPECT_EQ(after.ceilings, before.ceilings);
        // The computation on opening rebuilt the stops: the plan counts as
        // changed and closing asks.
        harness.ui.AnswerMessage(MsgResult::No, "Save changes");
        DiveFrame(document)->ProcessCommand(ToCommandWindowId(ID_FILE_CLOSE));
        Settle(100);
        EXPECT_TRUE(harness.ui.AllAnswersUsed());
        ASSERT_TRUE(wxGetApp().GetDocManager()->GetDocumentsVector().empty());
    }
    wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_UNITS_TOGGLE));
    EXPECT_EQ(g_DefaultTemplate.m_bMetric, 0);
}

// Closing an unsaved plan asks; Yes without a file name, or Cancel, keeps
// the plan open; Yes with a name saves it and closes.
TEST_F(FilesDiver, CloseAsksAndKeepsThePlanUntilItIsSaved)
{
    harness.dialogs.On(CNewDiveDlg::kName, [](wxDialog&) { return int(wxID_OK); });
    wxGetApp().GetMainFrame()->ProcessCommand(ToCommandWindowId(ID_FILE_NEW));
    CDuvraDocument* document = Only();
    ASSERT_NE(document, nullptr);
    Settle(100);
    Stop(document, "100", "10");
    ASSERT_TRUE(document->IsModified());

    harness.ui.AnswerMessage(MsgResult::Yes, "Save changes to Dive1?");
    harness.ui.AnswerSaveFile(std::nullopt);
    DiveFrame(document)->ProcessCommand(ToCommandWindowId(ID_FILE_CLOSE));
    Settle(100);
    ASSERT_EQ(Only(), document);
    EXPECT_TRUE(document->IsModified());

    harness.ui.AnswerMessage(MsgResult::Cancel, "Save changes to Dive1?");
    EXPECT_FALSE(DiveFrame(document)->Close()) << "the window's close box";
    Settle(100);
    ASSERT_EQ(Only(), document);

    harness.ui.AnswerMessage(MsgResult::Yes, "Save changes to Dive1?");
    harness.ui.AnswerSaveFile((harness.home / "DIVES" / "kept").string());
    DiveFrame(document)->ProcessCommand(ToCommandWindowId(ID_FILE_CLOSE));
    Settle(100);
    EXPECT_TRUE(wxGetApp().GetDocManager()->GetDocumentsVector().empty());
    EXPECT_TRUE(fs::exists(harness.home / "DIVES" / "kept.DPD"));
    EXPECT_TRUE(harness.ui.AllAnswersUsed());
}
