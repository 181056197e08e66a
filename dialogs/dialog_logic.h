#pragma once
// The toolkit-free half of a dialog: an exchange window whose controls are
// handed in by whoever shows it (the wx dialog, or CMemoryControls where no
// display is wanted), with what the window does to its controls after each
// handler and which edits it subclasses as numeric edits.
//
// Using the logic before AttachControls is a programming fault: Controls()
// throws std::logic_error.

#include "dialogs/exchange_window.h"
#include "dialogs/num_edit_logic.h"

// A numeric edit the window subclasses, with its limits in the held unit and
// the up-down control that steps it.
struct CNumEditSetup {
    int id;
    WORD mask;
    double min;
    double max;
    int spinId;
    // How a step writes a percentage: as the dialog shows it.
    const char* format = nullptr;
};

// What the window does to one control after a handler ran.
struct CControlState {
    int id;
    bool enabled = true;
    bool shown = true;
};

class CDialogLogic : public CExchangeWindow {
public:
    using CExchangeWindow::CExchangeWindow;

    void AttachControls(IControlAccess* controls) { m_pControls = controls; }
    IControlAccess& Controls() override;

private:
    IControlAccess* m_pControls = nullptr;
};
