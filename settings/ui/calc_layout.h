#pragma once
// The form the Tools windows lay their fields out in: rows of a label, a
// field and the field's unit, aligned in three columns.

#include "dialogs/ui/dialog_helpers.h"

#include <wx/sizer.h>

class CFormGrid : public wxFlexGridSizer {
public:
    explicit CFormGrid(int gap) : wxFlexGridSizer(3, wxSize(gap, gap / 2)) {}

    // `unit` may be null: the row has none.
    void Row(wxWindow* label, wxWindow* field, wxWindow* unit)
    {
        Add(label, CellFlags());
        Add(field, CellFlags());
        if (unit)
            Add(unit, CellFlags());
        else
            AddSpacer(0);
    }

    // Room between two groups of rows.
    void Separator(int height)
    {
        for (int column = 0; column < 3; ++column)
            Add(0, height);
    }
};
