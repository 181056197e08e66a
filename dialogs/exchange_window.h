#pragma once
// The toolkit-free half of CDefaultDialog and CDefaultPage: the unit system,
// the exchange routines, and the order in which a window fills and reads its
// controls. The wx window derives from its toolkit class and from this one,
// hands out its controls through Controls() and calls InitDialog and
// UpdateData; concrete dialogs and pages override DoDataExchange.

#include "dialogs/unit_exchange.h"

#include <string>

class CExchangeWindow : public CUnitDataExchange {
public:
    using CUnitDataExchange::CUnitDataExchange;

    virtual IControlAccess& Controls() = 0;
    // The window's own exchanges, in its order; the base has none.
    virtual void DoDataExchange(CDataExchange& dx);

    // False when a control failed: its message has been shown and the focus
    // is on it; the window stays open.
    bool UpdateData(bool save);
    // On opening: the values into the controls, then the unit labels (a label
    // control always shows the unit, whatever an exchange wrote into it).
    void InitDialog();
};

// A page of a property sheet whose Reset button puts back the page's factory
// values.
class CExchangePage : public CExchangeWindow {
public:
    using CExchangeWindow::CExchangeWindow;
    virtual void OnReset() = 0;
};

// The text of the sheet's Apply button, which resets instead of applying.
const std::string& GetSheetResetLabel();

// The sheet's Apply button was pressed with `active` on view (null when the
// page on view is not a CExchangePage): that page alone is reset. No page is
// applied or read, and the sheet stays open.
void OnSheetApplyNow(CExchangePage* active);
