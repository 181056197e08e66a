#pragma once
// Repetitive Dive: the surface interval and the next dive's maximum depth,
// asked when a diver surfaces and means to dive again.

#include "dialogs/ui/default_dialog.h"

class CRepetitiveDiveLogic;

class CRepetitiveDiveDlg : public CDefaultDialog {
public:
    static constexpr const char* kName = "RepetitiveDive";

    CRepetitiveDiveDlg(wxWindow* parent, CRepetitiveDiveLogic& logic);
    ~CRepetitiveDiveDlg() override;

    bool TransferDataFromWindow() override;
    bool IsAccepted() const { return m_bAccepted; }

protected:
    void OnInitDialog() override;

private:
    CRepetitiveDiveLogic& m_logic;
    bool m_bAccepted = false;
};

// True when the dialog closed with OK and both fields read.
bool RunRepetitiveDiveDialog(wxWindow* parent, CRepetitiveDiveLogic& logic);
