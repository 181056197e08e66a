#pragma once
// Pages and sheets of the DEFAULTS sheets driven without a display: each
// page gets the controls its layout names, held in memory, and a scripted
// user interface records the messages.

#include "dialogs/memory_controls.h"
#include "dialogs/number_text.h"
#include "model/unit_labels.h"
#include "platform/scripted_ui.h"
#include "settings/default_pages/defaults_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

inline void AddLayout(CMemoryControls& controls, const CPageLayout& layout)
{
    for (const CPageRow& row : layout) {
        for (const CPageControl& c : row) {
            switch (c.kind) {
            case CPageControlKind::Text: break;
            case CPageControlKind::Static: controls.AddStatic(c.id, c.text); break;
            case CPageControlKind::Edit: controls.AddEdit(c.id); break;
            case CPageControlKind::Check: controls.AddCheck(c.id); break;
            case CPageControlKind::Radio: controls.AddRadioGroup(c.buttonIds); break;
            case CPageControlKind::DropList: controls.AddCombo(c.id, c.entries, false); break;
            case CPageControlKind::UnitLabel: controls.AddStatic(c.id); break;
            }
        }
    }
}

// The person's actions on a page's controls, with the events the window
// would forward.
class CPagePerson {
public:
    CPagePerson(CDefaultsPageLogic& page, CMemoryControls& controls) : m_page(page), m_controls(controls) {}

    void Type(int id, const std::string& text)
    {
        m_controls.SetText(id, text);
        m_page.OnTextChanged(id);
    }
    void SetCheck(int id, int state)
    {
        m_controls.SetCheck(id, state);
        m_page.OnClicked(id);
    }
    // Clicks button `index` of the group that `buttonIds` of the layout names.
    void ClickRadio(int firstId, int index)
    {
        m_controls.SetRadioIndex(firstId, index);
        m_page.OnClicked(ButtonId(firstId, index));
    }
    void Select(int id, int index) { m_controls.SetSelection(id, index); }

private:
    int ButtonId(int firstId, int index) const
    {
        for (const CPageRow& row : m_page.GetLayout())
            for (const CPageControl& c : row)
                if (c.kind == CPageControlKind::Radio && c.id == firstId)
                    return c.buttonIds.at(static_cast<std::size_t>(index));
        throw std::logic_error("no radio group " + std::to_string(firstId));
    }

    CDefaultsPageLogic& m_page;
    CMemoryControls& m_controls;
};

// A page alone on its own record.
template <class Page, class Record>
struct CPageUnderTest {
    explicit CPageUnderTest(int units, Record initial = Record()) : record(initial), page(&record, units)
    {
        AddLayout(controls, page.GetLayout());
        page.AttachControls(&controls);
        page.OnSetActive();
    }
    bool Save() { return page.UpdateData(true); }
    CPagePerson Person() { return CPagePerson(page, controls); }

    Record record;
    Page page;
    CMemoryControls controls;
};

// A sheet with controls for every page.
template <class Sheet>
struct CSheetUnderTest {
    explicit CSheetUnderTest(int units) : sheet(units)
    {
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            controls.push_back(std::make_unique<CMemoryControls>());
            AddLayout(*controls.back(), sheet.GetPage(i).GetLayout());
            sheet.GetPage(i).AttachControls(controls.back().get());
        }
    }
    void Open() { sheet.OnInitDialog(); }
    CMemoryControls& Controls(int page) { return *controls.at(static_cast<std::size_t>(page)); }
    CPagePerson Person(int page) { return CPagePerson(sheet.GetPage(page), Controls(page)); }

    Sheet sheet;
    std::vector<std::unique_ptr<CMemoryControls>> controls;
};

// Every test runs with a scripted user interface that records the messages.
class CPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetUI(&m_ui);
        g_MetricUnitLabels.Load();
        g_ImperialUnitLabels.Load();
    }
    void TearDown() override { SetUI(nullptr); }

    std::vector<std::string> Messages() const { return m_ui.Messages(); }
    void ClearMessages() { m_ui.Clear(); }

    CScriptedUserInterface m_ui;
};

// The framework's range messages.
inline std::string NumberRange(const std::string& min, const std::string& max)
{
    return "Please enter a number between " + min + " and " + max + ".";
}
inline std::string IntegerRange(const std::string& min, const std::string& max)
{
    return "Please enter an integer between " + min + " and " + max + ".";
}
