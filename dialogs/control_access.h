#pragma once
// What the data exchange needs of a dialog's controls, by control id. The wx
// dialogs implement it over their child windows; CMemoryControls holds the
// controls in memory so that every exchange and check runs without a display.
//
// Callers ask HasControl before touching an id they are not sure of; the
// other operations may treat an unknown id as a programming fault and throw
// std::logic_error.

#include <optional>
#include <string>

class IControlAccess {
public:
    virtual ~IControlAccess() = default;

    virtual bool HasControl(int id) const = 0;

    // The text of an edit, a static label or a button, and the shown text of a
    // combo box.
    virtual std::string GetText(int id) const = 0;
    virtual void SetText(int id, const std::string& text) = 0;

    // Check box state: 0 clear, 1 checked, 2 indeterminate.
    virtual int GetCheck(int id) const = 0;
    virtual void SetCheck(int id, int state) = 0;

    // A radio group, named by the id of its first button: the index of the
    // checked button, -1 when none is. Setting an index outside the group
    // clears every button.
    virtual int GetRadioIndex(int firstId) const = 0;
    virtual void SetRadioIndex(int firstId, int index) = 0;

    // The selected entry of a combo or list box, -1 for none.
    virtual int GetSelection(int id) const = 0;
    virtual void SetSelection(int id, int index) = 0;
    // Selects the first entry of a combo box that begins with `prefix`,
    // without regard to case; false, and the selection unchanged, when none does.
    virtual bool SelectString(int id, const std::string& prefix) = 0;

    // The control that has the keyboard focus, if it is one of this window's.
    virtual std::optional<int> GetFocus() const = 0;
    virtual void SetFocus(int id) = 0;
    // Selects the whole text of an edit, so that typing replaces it.
    virtual void SelectAllText(int id) = 0;
};
