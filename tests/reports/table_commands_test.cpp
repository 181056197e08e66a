#include "reports/table_commands.h"

#include "reports/report_hints.h"
#include "resources/command_ids.h"
#include "tests/reports/report_fixture.h"
#include "tests/reports/scripted_table_port.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The program's windows as a command meets them: the new window becomes the
// active one, and it is no dive window, so the active window's unit system
// is gone once it opens.
class CWindowsThatTakeTheFocus : public CFakeAppServices {
public:
    bool OpenReportFrame(CDocumentBase& doc) override { return Open(CFakeAppServices::OpenReportFrame(doc)); }
    bool OpenWorkBookFrame(CDocumentBase& doc) override { return Open(CFakeAppServices::OpenWorkBookFrame(doc)); }

private:
    bool Open(bool opened)
    {
        if (opened)
            m_nActiveUnits = -1;
        return opened;
    }
};

struct SentHint {
    long hint;
    int metric;  // -1: no request came with it
    bool operator==(const SentHint&) const = default;
};

class CRequestRecorder : public CDocObserver {
public:
    explicit CRequestRecorder(CDuvraDoc& doc) : m_doc(doc) { doc.AddObserver(this); }
    ~CRequestRecorder() override { m_doc.RemoveObserver(this); }
    void OnUpdate(CDocObserver*, long hint) override { m_sent.push_back({hint, -1}); }
    void OnUpdateWith(CDocObserver*, long hint, const CHintPayload* payload) override
    {
        const auto* request = dynamic_cast<const CReportRequest*>(payload);
        m_sent.push_back({hint, request ? request->IsMetricRequest() : -1});
    }
    std::vector<SentHint> m_sent;

private:
    CDuvraDoc& m_doc;
};

class TableCommands : public ReportTest {
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        SetAppServices(&m_windows);
        // An imperial template shown in metres by the active dive window.
        m_doc->m_Template.m_bMetric = 0;
        m_windows.m_nActiveUnits = 1;
        AddHandLevel(0.0, 0.0);
        m_pBottom = AddHandLevel(100.0, 20.0, 1.7);
        AddHandLevel(0.0, 0.0, 3.3);
    }

    bool WaitCursorShown() const
    {
        for (const auto& call : m_ui.Calls())
            if (call.kind == CScriptedUserInterface::Call::WaitBegin)
                return true;
        return false;
    }

    CWindowsThatTakeTheFocus m_windows;
    CScriptedTablePort m_port;
    CDescentData* m_pBottom = nullptr;
};

}  // namespace

// The unit system is read before the window opens and travels with the
// hint; the rule goes to the document.
TEST_F(TableCommands, TheShortTableOpensAReportWindowAndSendsItsHintWithTheUnitSystem)
{
    CRequestRecorder views(*m_doc);
    m_port.m_Rule = 4;
    OnShortProfileTable(*m_doc, m_port);
    EXPECT_EQ(m_doc->m_nReportKind, 4);
    EXPECT_EQ(m_windows.m_nReportFrames, 1);
    EXPECT_EQ(m_windows.m_nWorkBookFrames, 0);
    EXPECT_EQ(views.m_sent, (std::vector<SentHint>{{kHintShortTable, 1}}));
    EXPECT_FALSE(m_doc->IsMetric()) << "the report window took the focus";
    EXPECT_TRUE(WaitCursorShown());
    EXPECT_EQ(m_ui.WaitDepth(), 0);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(m_port.m_nRmvAsked, 0);
}

TEST_F(TableCommands, CancelInTheReserveGasDialogEndsTheCommandWithNothingChanged)
{
    CRequestRecorder views(*m_doc);
    m_doc->m_nReportKind = 2;
    m_port.m_Rule.reset();
    for (int id : {ID_SHORT_PROFILE_TABLE, ID_LONG_PROFILE_TABLE})
        EXPECT_TRUE(RunTableCommand(id, *m_doc, m_port));
    EXPECT_EQ(m_port.m_nRuleAsked, 2);
    EXPECT_EQ(m_doc->m_nReportKind, 2);
    EXPECT_EQ(m_windows.m_nReportFrames, 0);
    EXPECT_TRUE(views.m_sent.empty());
    EXPECT_FALSE(WaitCursorShown());
}

// Message 40011 first, then the sheet in the unit system the command read;
// the table follows with whatever RMV results.
TEST_F(TableCommands, AZeroRmvIsReportedThenOfferedOnTheSheetBeforeTheWindowOpens)
{
    CRequestRecorder views(*m_doc);
    m_doc->m_Template.m_RmvDefaults.m_dRmv = 0.0;
    m_port.m_dEditedRmv = 0.6;
    OnLongProfileTable(*m_doc, m_port);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Your Respiratory Minute Volume must not be zero."});
    EXPECT_EQ(m_port.m_nRmvAsked, 1);
    EXPECT_TRUE(m_port.m_bRmvMetric);
    EXPECT_DOUBLE_EQ(m_doc->m_Template.m_RmvDefaults.m_dRmv, 0.6);
    EXPECT_EQ(m_windows.m_nReportFrames, 1);
    EXPECT_EQ(views.m_sent, (std::vector<SentHint>{{kHintLongTable, 1}}));
}

// No window, no hint: an older report window would otherwise take it.
TEST_F(TableCommands, AHintIsSentOnlyWhenItsWindowOpened)
{
    CRequestRecorder views(*m_doc);
    m_windows.m_bFramesOpen = false;
    OnShortProfileTable(*m_doc, m_port);
    OnLongProfileTable(*m_doc, m_port);
    OnProfileWorksheet(*m_doc, m_port);
    EXPECT_EQ(m_windows.m_nReportFrames, 2);
    EXPECT_EQ(m_windows.m_nWorkBookFrames, 1);
    EXPECT_TRUE(views.m_sent.empty());
    EXPECT_EQ(Messages(), std::vector<std::string>(3, "Command failed."));
    EXPECT_EQ(m_ui.WaitDepth(), 0);
}

TEST_F(TableCommands, TheProfileWorksheetGoesToAWorkbookWindowWithHint13)
{
    CRequestRecorder views(*m_doc);
    m_windows.m_nActiveUnits = 0;
    m_doc->m_Template.m_bMetric = 1;
    OnProfileWorksheet(*m_doc, m_port);
    EXPECT_EQ(m_windows.m_nWorkBookFrames, 1);
    EXPECT_EQ(m_windows.m_nReportFrames, 0);
    EXPECT_EQ(views.m_sent, (std::vector<SentHint>{{kHintDiveProfileWorksheet, 0}}));
}

// The tables show the flag a plan with an optimised level sets.
TEST_F(TableCommands, ATableSetsTheGasOptimisationFlagOfAPlanWithAnOptimisedLevel)
{
    m_pBottom->m_wKind = kLevelOptimizedGas;
    m_doc->m_bGasOptimized = false;
    OnShortProfileTable(*m_doc, m_port);
    EXPECT_TRUE(m_doc->m_bGasOptimized);
}

TEST_F(TableCommands, TheMenuOffersTheTablesAndGreysTheRest)
{
    struct Case {
        int id;
        bool enabled;
    };
    const Case cases[] = {
        {ID_SHORT_PROFILE_TABLE, true}, {ID_LONG_PROFILE_TABLE, true},  {ID_BAIL_OUT, true},
        {ID_PROFILE_WORKSHEET, true},   {ID_BAIL_OUT_WORKSHEET, true}, {ID_GAS_PREDICTION, false},
        {ID_GAS_PREDICTION_TABLE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CCmdUI ui;
        ui.Enable(!c.enabled);
        EXPECT_TRUE(IsTableCommand(c.id));
        EXPECT_TRUE(UpdateTableCommand(c.id, *m_doc, ui));
        EXPECT_EQ(ui.m_bEnabled, c.enabled);
        // A greyed command does nothing when its id comes anyway.
        const int asked = m_port.m_nRuleAsked;
        EXPECT_EQ(RunTableCommand(c.id, *m_doc, m_port), c.enabled);
        EXPECT_EQ(m_port.m_nRuleAsked, asked + (c.enabled ? 1 : 0));
    }
    CCmdUI ui;
    EXPECT_FALSE(IsTableCommand(ID_RECALC));
    EXPECT_FALSE(UpdateTableCommand(ID_RECALC, *m_doc, ui));
    EXPECT_FALSE(RunTableCommand(ID_RECALC, *m_doc, m_port));
}
