#pragma once
// Controls held in memory: the stand-in for a dialog's windows wherever an
// exchange runs without a display (tests, unattended runs). It behaves as the
// wx controls do where the exchange can tell: a drop-down list shows the text
// of its selected entry, a radio group has one checked button at most.

#include "dialogs/control_access.h"

#include <map>
#include <string>
#include <vector>

class CMemoryControls : public IControlAccess {
public:
    void AddEdit(int id, std::string text = {});
    void AddStatic(int id, std::string text = {});
    void AddCheck(int id, int state = 0);
    // Buttons firstId .. firstId + count - 1; the group is named by firstId.
    void AddRadioGroup(int firstId, int count);
    // Buttons with their own ids, in group order; the group is named by the
    // first. For windows where two groups begin at neighbouring ids.
    void AddRadioGroup(const std::vector<int>& buttonIds);
    // A combo box with an edit field takes any text; a drop-down list
    // (editable false) only shows its entries.
    void AddCombo(int id, std::vector<std::string> entries, bool editable);
    void AddList(int id, std::vector<std::string> entries);

    // The control whose text was last selected whole, if any.
    std::optional<int> GetSelectedAllText() const { return m_selectedAll; }
    // How often the text of `id` was written; the exchange writes only changed texts.
    int GetWriteCount(int id) const;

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
    std::optional<int> GetFocus() const override { return m_focus; }
    void SetFocus(int id) override;
    void SelectAllText(int id) override;

private:
    enum class Kind { Edit, Static, Check, RadioGroup, RadioButton, Combo, DropList, List };
    struct Control {
        Kind kind;
        std::string text{};
        int state = 0;      // check state, radio index or selection
        int count = 0;      // buttons of a radio group
        std::vector<std::string> entries{};
        int writes = 0;
    };

    void Add(int id, Control control);
    Control& Find(int id, const char* operation);
    const Control& Find(int id, const char* operation) const;

    std::map<int, Control> m_controls;
    std::optional<int> m_focus;
    std::optional<int> m_selectedAll;
};
