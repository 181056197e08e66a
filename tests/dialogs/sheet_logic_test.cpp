/*
 * Tests how a property sheet loads, saves, resets and checks its pages, using two pages that bind
 * the same CShared number to their own edits. Each CSharedPage counts its loads, saves and resets,
 * so the tests can tell which page exchanged data and when. A page refuses OK when the shared
 * number equals its refused value. A scripted user interface records the messages that a failed
 * read or check shows.
 */
#include "dialogs/sheet_logic.h"

#include "dialogs/memory_controls.h"
#include "platform/scripted_ui.h"

#include <gtest/gtest.h>

namespace {

// Pages of one sheet that share one number, each showing it in its own edit,
// as the physiology pages share their "Enabled" flag.
struct CShared {
    int value = 7;
};

class CSharedPage : public CExchangePage {
public:
    CSharedPage(CShared& shared, int id) : CExchangePage(0), m_shared(shared), m_nId(id)
    {
        m_controls.AddEdit(id);
    }
    IControlAccess& Controls() override { return m_controls; }
    void DoDataExchange(CDataExchange& dx) override
    {
        // The count is taken before the exchange, so a save whose text does not read still counts.
        ++(dx.IsSaving() ? saves : loads);
        DDX_Text(dx, m_nId, m_shared.value);
    }
    void OnReset() override
    {
        ++resets;
        m_shared.value = 0;
        // Reset zeroes the shared number and then shows it, so the edit reads "0" and whatever was
        // typed is never read.
        UpdateData(false);
    }
    std::optional<COkRefusal> CheckOnOK() const override
    {
        // refused starts at -1, so a page refuses only once a test sets refused to a value the
        // number reaches.
        if (m_shared.value == refused)
            return COkRefusal{"No " + std::to_string(refused) + " here.", m_nId};
        return std::nullopt;
    }

    CMemoryControls m_controls;
    int loads = 0, saves = 0, resets = 0;
    int refused = -1;

private:
    CShared& m_shared;
    int m_nId;
};

class CTwoPageSheet : public CSheetLogic {
public:
    CTwoPageSheet()
    {
        AddPage(first);
        AddPage(second);
    }
    // shared is declared before the pages, so it is built before they bind a reference to it.
    // AddPage runs in the constructor body, after all three exist.
    CShared shared;
    CSharedPage first{shared, 2001};
    CSharedPage second{shared, 2002};
};

class SheetLogic : public testing::Test {
protected:
    void SetUp() override { SetUI(&m_ui); }
    void TearDown() override { SetUI(nullptr); }

    CScriptedUserInterface m_ui;
};

TEST_F(SheetLogic, APageShowsTheDataEachTimeItComesToViewAndWritesOnlyWhenLeft)
{
    CTwoPageSheet sheet;
    sheet.OnInitDialog();
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.first.m_controls.GetText(2001), "7");
    EXPECT_EQ(sheet.second.loads, 0) << "a page out of view is not filled";

    sheet.first.m_controls.SetText(2001, "3");
    // Leaving the first page saves its text into the shared number; the second page then loads and
    // shows it.
    ASSERT_TRUE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.shared.value, 3);
    EXPECT_EQ(sheet.second.m_controls.GetText(2002), "3") << "the other page shows what the first wrote";

    // Back on the first page, which shows the data again.
    sheet.second.m_controls.SetText(2002, "4");
    ASSERT_TRUE(sheet.SetActivePage(0));
    EXPECT_EQ(sheet.first.m_controls.GetText(2001), "4");
    // Page 0 is already on view, so nothing is saved: the first page's single save is still the
    // one from leaving it.
    EXPECT_TRUE(sheet.SetActivePage(0)) << "choosing the tab on view changes nothing";
    EXPECT_EQ(sheet.first.saves, 1);
}

TEST_F(SheetLogic, APageThatDoesNotReadIsNotLeft)
{
    CTwoPageSheet sheet;
    sheet.OnInitDialog();
    sheet.first.m_controls.SetText(2001, "many");
    // "many" does not read as an integer, so the first page stays on view and the second never
    // loads.
    EXPECT_FALSE(sheet.SetActivePage(1));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.second.loads, 0);
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"Please enter an integer."});
    EXPECT_EQ(sheet.first.m_controls.GetFocus(), 2001);
}

TEST_F(SheetLogic, OkReadsOnlyThePageOnViewThenChecksEveryPage)
{
    CTwoPageSheet sheet;
    sheet.OnInitDialog();
    ASSERT_TRUE(sheet.SetActivePage(1));
    // What the first page still shows was written when it was left; an
    // untouched page read again on OK would undo the second page's edit.
    sheet.first.m_controls.SetText(2001, "5");
    sheet.second.m_controls.SetText(2002, "9");
    sheet.first.refused = 8;
    // Only the second page is read, so the stale "5" on the first page is ignored and the number
    // becomes 9. The first page's check then sees 9, not its refused 8.
    EXPECT_TRUE(sheet.OnOK());
    EXPECT_EQ(sheet.shared.value, 9);
    EXPECT_EQ(sheet.first.saves, 1);

    // A page's own check refuses: that page comes to view, showing the data,
    // with its message and the focus on its control.
    sheet.second.m_controls.SetText(2002, "8");
    // The second page reads 8 and the first page's check refuses it. That page is brought to view
    // and loaded before its message shows.
    EXPECT_FALSE(sheet.OnOK());
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_EQ(sheet.first.m_controls.GetText(2001), "8");
    EXPECT_EQ(m_ui.Messages(), std::vector<std::string>{"No 8 here."});
    EXPECT_EQ(sheet.first.m_controls.GetFocus(), 2001);

    sheet.first.m_controls.SetText(2001, "many");
    EXPECT_FALSE(sheet.OnOK()) << "the page on view must read";
    // The failed read leaves the shared number at the 8 from the last successful read.
    EXPECT_EQ(sheet.shared.value, 8);
}

TEST_F(SheetLogic, ResetPutsBackOnlyThePageOnViewAndReadsNothing)
{
    CTwoPageSheet sheet;
    sheet.OnInitDialog();
    ASSERT_TRUE(sheet.SetActivePage(1));
    sheet.second.m_controls.SetText(2002, "many");
    const int saves = sheet.first.saves + sheet.second.saves;
    // Reset goes only to the page on view and saves nothing, so the unreadable "many" causes no
    // message.
    sheet.OnReset();
    EXPECT_EQ(sheet.second.resets, 1);
    EXPECT_EQ(sheet.first.resets, 0);
    EXPECT_EQ(sheet.first.saves + sheet.second.saves, saves);
    EXPECT_EQ(sheet.second.m_controls.GetText(2002), "0");
    EXPECT_TRUE(m_ui.Messages().empty());
    // Index 2 is past the two pages.
    EXPECT_THROW(sheet.SetActivePage(2), std::out_of_range);
}

}  // namespace
