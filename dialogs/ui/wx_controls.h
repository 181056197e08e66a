#pragma once
// The controls of a wx window, by their fixed control ids, for the data
// exchange and every other toolkit-free rule that works on a dialog.

#include "dialogs/control_access.h"

class wxRadioButton;
class wxWindow;

class CWxControlAccess : public IControlAccess {
public:
    // The controls are the descendants of `parent`.
    explicit CWxControlAccess(wxWindow* parent) : m_pParent(parent) {}

    // The window of a control; throws std::logic_error for an id the
    // parent does not have.
    wxWindow* Window(int id) const;

    bool HasControl(int id) const override;
    std::string GetText(int id) const override;
    void SetText(int id, const std::string& text) override;
    int GetCheck(int id) const override;
    void SetCheck(int id, int state) override;
    int GetRadioIndex(int firstId) const override;
    void SetRadioIndex(int firstId, int index) override;
    int GetSelection(int id) const override;
    void SetSelection(int id, int index) override;
    bool SelectString(int id, const std::string& prefix) override;
    std::optional<int> GetFocus() const override;
    void SetFocus(int id) override;
    void SelectAllText(int id) override;

private:
    wxWindow* Find(int id) const;

    wxWindow* m_pParent;
};

// GTK always keeps one button of a radio group checked. A group that must
// be able to show no choice ends with this hidden button, which the
// exchange checks in place of "none"; create it right after the group's last
// button.
wxRadioButton* AddNoChoiceRadio(wxWindow* parent);
