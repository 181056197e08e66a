/*
 * Keeps each control as one record in a map keyed by id, with its kind deciding how text, check
 * state and selection behave. Add refuses a duplicate id, and every access goes through Find,
 * which throws std::logic_error for an unknown id, so an exchange that names a wrong control fails
 * loudly. A radio group is stored as a group record on its first id that holds the checked index,
 * plus plain button records for the other ids. Lists and combos keep their entries and the
 * selected index in the shared state field. Focus and whole-text selection are kept as ids for
 * tests to read.
 */
#include "dialogs/memory_controls.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace {

// Compares through unsigned char, since std::tolower on a negative char is undefined; a prefix
// longer than the text never matches, and an empty prefix matches any text.
bool StartsWithNoCase(const std::string& text, const std::string& prefix)
{
    if (prefix.size() > text.size())
        return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

void CMemoryControls::Add(int id, Control control)
{
    // emplace leaves the control already under that id untouched, so a duplicate is reported
    // rather than replacing it.
    if (!m_controls.emplace(id, std::move(control)).second)
        throw std::logic_error("control " + std::to_string(id) + " added twice");
}

void CMemoryControls::AddEdit(int id, std::string text) { Add(id, {Kind::Edit, std::move(text)}); }
void CMemoryControls::AddStatic(int id, std::string text) { Add(id, {Kind::Static, std::move(text)}); }
void CMemoryControls::AddCheck(int id, int state) { Add(id, {Kind::Check, {}, state}); }

void CMemoryControls::AddRadioGroup(int firstId, int count)
{
    // The group record starts at -1, no button checked, and its count bounds SetRadioIndex:
    // firstId 10 with count 3 gives buttons 10, 11 and 12.
    Add(firstId, {Kind::RadioGroup, {}, -1, count});
    for (int i = 1; i < count; ++i)
        Add(firstId + i, {Kind::RadioButton});
}

void CMemoryControls::AddRadioGroup(const std::vector<int>& buttonIds)
{
    if (buttonIds.empty())
        throw std::logic_error("a radio group needs a button");
    // Here the ids need not be consecutive; the group is still found only by its first id.
    Add(buttonIds.front(), {Kind::RadioGroup, {}, -1, static_cast<int>(buttonIds.size())});
    for (std::size_t i = 1; i < buttonIds.size(); ++i)
        Add(buttonIds[i], {Kind::RadioButton});
}

void CMemoryControls::AddCombo(int id, std::vector<std::string> entries, bool editable)
{
    // editable picks Combo, whose text is free, over DropList, whose text is always its selected
    // entry.
    Add(id, {editable ? Kind::Combo : Kind::DropList, {}, -1, 0, std::move(entries)});
}

void CMemoryControls::AddList(int id, std::vector<std::string> entries)
{
    Add(id, {Kind::List, {}, -1, 0, std::move(entries)});
}

CMemoryControls::Control& CMemoryControls::Find(int id, const char* operation)
{
    // Reuses the const lookup; casting constness away is sound because *this is not const here.
    return const_cast<Control&>(std::as_const(*this).Find(id, operation));
}

const CMemoryControls::Control& CMemoryControls::Find(int id, const char* operation) const
{
    auto it = m_controls.find(id);
    if (it == m_controls.end())
        throw std::logic_error(std::string(operation) + ": no control " + std::to_string(id));
    return it->second;
}

int CMemoryControls::GetWriteCount(int id) const { return Find(id, "GetWriteCount").writes; }

bool CMemoryControls::HasControl(int id) const { return m_controls.count(id) != 0; }

std::string CMemoryControls::GetText(int id) const
{
    const Control& c = Find(id, "GetText");
    // A list has no text of its own: it reads back its selected entry, or empty with no selection.
    if (c.kind == Kind::DropList || c.kind == Kind::List)
        return c.state >= 0 ? c.entries[c.state] : std::string();
    return c.text;
}

void CMemoryControls::SetText(int id, const std::string& text)
{
    Control& c = Find(id, "SetText");
    // The write is counted before the kind check, so writes to a list count although they change
    // nothing.
    ++c.writes;
    if (c.kind == Kind::DropList || c.kind == Kind::List)
        return;  // a list shows only its own entries
    c.text = text;
    // A combo selects the entry equal to the text, case mattering here unlike SelectString, or
    // none.
    if (c.kind == Kind::Combo) {
        auto it = std::find(c.entries.begin(), c.entries.end(), text);
        c.state = it == c.entries.end() ? -1 : static_cast<int>(it - c.entries.begin());
    }
}

int CMemoryControls::GetCheck(int id) const { return Find(id, "GetCheck").state; }
void CMemoryControls::SetCheck(int id, int state) { Find(id, "SetCheck").state = state; }

int CMemoryControls::GetRadioIndex(int firstId) const
{
    const Control& c = Find(firstId, "GetRadioIndex");
    if (c.kind != Kind::RadioGroup)
        throw std::logic_error("GetRadioIndex: control " + std::to_string(firstId) + " does not begin a radio group");
    return c.state;
}

void CMemoryControls::SetRadioIndex(int firstId, int index)
{
    Control& c = Find(firstId, "SetRadioIndex");
    if (c.kind != Kind::RadioGroup)
        throw std::logic_error("SetRadioIndex: control " + std::to_string(firstId) + " does not begin a radio group");
    // An index outside 0..count-1 clears the group, so at most one button is checked: with count
    // 3, index 3 gives -1.
    c.state = index >= 0 && index < c.count ? index : -1;
}

int CMemoryControls::GetSelection(int id) const { return Find(id, "GetSelection").state; }

void CMemoryControls::SetSelection(int id, int index)
{
    Control& c = Find(id, "SetSelection");
    // The same bound as a radio group, by the number of entries; for a combo the text follows the
    // selection, empty when cleared.
    c.state = index >= 0 && index < static_cast<int>(c.entries.size()) ? index : -1;
    if (c.kind == Kind::Combo)
        c.text = c.state >= 0 ? c.entries[c.state] : std::string();
}

bool CMemoryControls::SelectString(int id, const std::string& prefix)
{
    Control& c = Find(id, "SelectString");
    // The first entry beginning with the prefix, case ignored, wins; with none, selection and text
    // stay as they were.
    for (std::size_t i = 0; i < c.entries.size(); ++i) {
        if (StartsWithNoCase(c.entries[i], prefix)) {
            SetSelection(id, static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void CMemoryControls::SetFocus(int id)
{
    // Only checks that the id exists, throwing before the focus moves.
    Find(id, "SetFocus");
    m_focus = id;
}

void CMemoryControls::SelectAllText(int id)
{
    Find(id, "SelectAllText");
    m_selectedAll = id;
}
