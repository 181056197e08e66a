#pragma once
// The user agreement and liability release, shown modally at every start.
// "I Agree" (wxID_OK) lets the program start; "Exit" (wxID_CANCEL) ends it.

#include "app/liability_release.h"
#include "dialogs/ui/default_dialog.h"

class CLiabilityDlg : public CDefaultDialog {
public:
    static constexpr const char* kName = "Liability";

    // `path`: the release text, LIABILIT.DAT beside the program.
    CLiabilityDlg(int units, wxWindow* parent, const std::string& path);

    // Reads the release; false (the person has been told) when it cannot be
    // shown, and the dialog must not be.
    bool LoadRelease();

    bool TransferDataFromWindow() override;

    const CLiabilityRelease& GetRelease() const { return m_release; }

protected:
    void OnInitDialog() override;

private:
    void OnBack(wxCommandEvent& event);
    void OnPrint(wxCommandEvent& event);

    CLiabilityRelease m_release;
};
