/*
 * Tests the reserve-gas step of the table commands: the port's chosen rule is stored as the
 * document's report kind, a cancelled choice leaves it unchanged, a zero RMV is reported and
 * offered for correction, and each rule maps to a usable fraction and a name.
 */
#include "reports/reserve_gas.h"

#include "tests/reports/report_fixture.h"
#include "tests/reports/scripted_table_port.h"

#include <gtest/gtest.h>

namespace {

using TableCommandSteps = ReportTest;

}  // namespace

TEST_F(TableCommandSteps, TheChosenRuleGoesToTheDocument)
{
    CScriptedTablePort port;
    EXPECT_TRUE(AskReserveGasAndRmv(*m_doc, port, false));
    EXPECT_EQ(m_doc->m_nReportKind, 4);
    EXPECT_EQ(port.m_nRmvAsked, 0);
    EXPECT_TRUE(Messages().empty());

    // Resetting the scripted rule makes the port act as cancelled: the call fails and the stored
    // kind stays 4.
    port.m_Rule.reset();
    EXPECT_FALSE(AskReserveGasAndRmv(*m_doc, port, false));
    EXPECT_EQ(m_doc->m_nReportKind, 4);
}

TEST_F(TableCommandSteps, AZeroRmvIsReportedAndOfferedForCorrection)
{
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        m_ui.Clear();
        CTemplateData& t = m_doc->m_Template;
        t.m_RmvDefaults.m_dRmv = 0.0;
        t.m_bModified = 0;
        CScriptedTablePort port;
        port.m_bRmvOk = ok;
        // The command goes on either way: a plan left at 0 gets zero figures.
        EXPECT_TRUE(AskReserveGasAndRmv(*m_doc, port, true));
        EXPECT_EQ(Messages(), std::vector<std::string>{"Your Respiratory Minute Volume must not be zero."});
        EXPECT_EQ(port.m_nRmvAsked, 1);
        EXPECT_TRUE(port.m_bRmvMetric);
        // Accepting stores the scripted RMV of 0.75 and marks the template modified; cancelling
        // leaves both at zero.
        EXPECT_EQ(t.m_RmvDefaults.m_dRmv, ok ? 0.75 : 0.0);
        EXPECT_EQ(t.m_bModified, ok ? 1 : 0);
    }
}

TEST(ReserveGasRules, FractionsAndNamesWithOutOfRangeAsNoReserve)
{
    struct Case {
        int rule;
        double usable;
        const char* name;
    };
    const Case cases[] = {
        {0, 1.0, "No reserve"}, {1, 0.2, "Tenths"},   {2, 0.4, "Fifths"},
        {3, 0.5, "Quarters"},   {4, 0.66666, "Thirds"}, {5, 0.75, "One & half quarters"},
        {6, 0.8, "Two fifths"}, {7, 1.0, "No reserve"}, {-1, 1.0, "No reserve"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetReserveUsableFraction(c.rule), c.usable) << c.rule;
        EXPECT_EQ(GetReserveRuleName(c.rule), c.name) << c.rule;
    }
}
