#pragma once
// The toolkit-free half of CDefaultDialog and CDefaultPage: the unit system,
// the exchange routines, and the order in which a window fills and reads its
// controls. The wx window derives from its toolkit class and from this one,
// hands out its controls through Controls() and calls InitDialog and
// UpdateData; concrete dialogs and pages override DoDataExchange.

#include "dialogs/unit_exchange.h"

#include <optional>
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

// A check a page makes of the record on OK, whether the page was shown or
// not: what to tell the person, and the control to put the focus on once the
// page is on view.
struct COkRefusal {
    std::string message;
    int focusId;
};

// A page of a property sheet. The sheet (CSheetLogic) brings it to view, takes
// it out of view, asks it to check on OK, and resets it for the sheet's Reset
// button, which puts back the page's factory values.
class CExchangePage : public CExchangeWindow {
public:
    using CExchangeWindow::CExchangeWindow;

    virtual void OnReset() = 0;
    // Brought to view: the controls show the data as it stands now (another
    // page may have changed it) and the unit labels their units.
    virtual void OnSetActive();
    // Left, or OK with the page on view: the controls go back into the data.
    // False when one fails: its message was shown, the page stays on view.
    virtual bool OnKillActive();
    // The page's own check on OK, of the data as it stands; nothing when the
    // data passes. The base checks nothing.
    virtual std::optional<COkRefusal> CheckOnOK() const;
};

// The text of the sheet's Apply button, which resets instead of applying.
const std::string& GetSheetResetLabel();
