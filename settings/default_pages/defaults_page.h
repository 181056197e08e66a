#pragma once
// The toolkit-free half of every page of the DEFAULTS property sheets: what
// the page shows (its controls, their ids and texts, laid out in rows), the
// exchange of its controls with the sheet's record, its live read-outs and
// its Reset. The page reaches its controls only through IControlAccess: the
// wx page attaches its window's controls, tests attach CMemoryControls.
//
// Control ids are the fixed ids stored settings and help are keyed by; the
// window moves those in the toolkit's reserved range by the control-id
// table's fixed offset.
//
// Values are held in the record's own units (feet, bar, degrees Fahrenheit,
// cubic feet, fractions) and shown in the page's unit system. A value that
// fails its check shows the framework's message and keeps the page on view
// (UpdateData returns false). A value stored off a choice list selects no
// entry, and leaving the list untouched keeps the stored value: nothing
// outside a list is ever read from it.

#include "dialogs/exchange_window.h"
#include "resources/string_ids.h"

#include <string>
#include <vector>

// ---- what a page shows ----

enum class CPageControlKind {
    Text,       // a fixed text of the page; id 0
    Static,     // a read-out the page writes; `text` is what it shows at first
    Edit,
    Check,      // `text` is its label
    Radio,      // a button group: `text` its title, `entries` the buttons' texts
    DropList,   // a drop-down list of `entries`, no typing
    UnitLabel,  // the unit of the value beside it; the framework writes it
};

struct CPageControl {
    CPageControlKind kind = CPageControlKind::Text;
    int id = 0;
    std::string text{};
    std::vector<std::string> entries{};
    // A radio group's buttons, the first naming the group.
    std::vector<int> buttonIds{};
};

// One row of a page, its controls from left to right; a page is its rows
// from top to bottom. Rows of equal length line up as a grid.
using CPageRow = std::vector<CPageControl>;
using CPageLayout = std::vector<CPageRow>;

CPageControl PageText(std::string text);
CPageControl PageStatic(int id, std::string text = {});
CPageControl PageEdit(int id);
CPageControl PageCheck(int id, std::string text);
// Buttons firstId, firstId + 1, ... one per text.
CPageControl PageRadio(int firstId, std::string title, std::vector<std::string> texts);
CPageControl PageRadio(std::vector<int> buttonIds, std::string title, std::vector<std::string> texts);
CPageControl PageDropList(int id, std::vector<std::string> entries);
CPageControl PageUnitLabel(int id);

// ---- choice lists of numbers ----

// Which entry a stored value shows.
enum class CChoiceMatch {
    FirstNotGreater,       // the first entry not above the value
    FirstNotLess,          // the first entry not below the value
    FirstNotLessElseLast,  // as FirstNotLess; the last entry when all are below
    Nearest,               // the entry nearest the value; the first of two as near
};

// The entry of `values` the rule picks for `stored`, -1 for none. Values
// that differ by rounding noise only count as equal.
int FindChoice(const std::vector<double>& values, double stored, CChoiceMatch rule);

// "%+.0f%%" of the value times 100 ("+25%", "-10%"); 0 shows "n/c".
std::string SignedPercentText(double value);
// "1 minute", "5 minutes".
std::string MinutesText(int minutes);
// "1 foot", "10 feet", "1 metre", "3 metres".
std::string LengthChoiceText(int value, bool metric);

// ---- exchanges that never read a value outside their choices ----

// A radio group; saving with no button checked keeps the stored index.
void ExchangeRadio(CDataExchange& dx, int firstId, int& index);
// A list whose entry index is stored; saving with no entry selected keeps
// the stored index.
void ExchangeIndex(CDataExchange& dx, int id, int& index);
// A list of numbers: loading selects the entry `rule` picks; saving stores
// the selected entry's number, or keeps the stored value when no entry is
// selected.
void ExchangeChoice(CDataExchange& dx, int id, const std::vector<double>& values, CChoiceMatch rule, double& value);

// ---- the page ----

class CDefaultsPageLogic : public CExchangePage {
public:
    // `units`: non-zero metric. `dialogId` names the page's layout;
    // `caption` is its tab's text.
    CDefaultsPageLogic(int units, int dialogId, std::string caption);
    CDefaultsPageLogic(const CDefaultsPageLogic&) = delete;
    CDefaultsPageLogic& operator=(const CDefaultsPageLogic&) = delete;

    void AttachControls(IControlAccess* controls) { m_pControls = controls; }
    // std::logic_error when no controls are attached.
    IControlAccess& Controls() override;

    int GetDialogId() const { return m_nDialogId; }
    const std::string& GetCaption() const { return m_strCaption; }
    virtual CPageLayout GetLayout() const = 0;

    // The person changed the text of an edit.
    virtual void OnTextChanged(int id);
    // The person clicked a check box, or a radio button (by its own id).
    virtual void OnClicked(int id);

protected:
    // A percentage edit that may hold 0 to 100: the framework's check on the
    // whole percent, after a check on the number as typed, so that 100.4
    // cannot pass as 100 and store a fraction above 1.
    void ExchangePercent(CDataExchange& dx, int id, double& fraction) const;
    // The held value from `min` to the deepest a plan may be: the page has
    // no limit of its own above, but a template or plan holding a deeper
    // value could not be read back from its file.
    void DDV_LengthAtLeast(CDataExchange& dx, const CLength& value, const CLength& min) const;
    // A depth from the surface to the deepest a plan may be, and an altitude
    // within the plan's altitudes: what the files read back. For the values
    // the page checks no further, or only against each other.
    void DDV_PlanDepth(CDataExchange& dx, const CLength& value) const;
    void DDV_PlanAltitude(CDataExchange& dx, const CLength& value) const;
    // The largest number a range message offers where no upper limit applies.
    static constexpr double kNoUpperLimit = 99999.0;

private:
    IControlAccess* m_pControls = nullptr;
    int m_nDialogId;
    std::string m_strCaption;
};
