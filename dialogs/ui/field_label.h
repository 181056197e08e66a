#pragma once
// The label of a field: its key letter ("&Depth:", Alt+D) takes the focus to
// that field, whether the field is on or greyed when the dialog is laid out,
// and the label comes just before the field in the tab order. Left to
// itself the toolkit ties a label to whichever control follows it in the
// tab order and takes the focus at the time, or to nothing, and then says
// on the console at each press that it found no control.
//
// Leans on wx 3.2's GTK port (its hook for a label's control), which the
// build accepts only in that series (cmake/require_wx_gtk_internals.cmake).

#include <wx/stattext.h>

class CFieldLabel : public wxStaticText {
public:
    // `field` exists already; it is the label's for the label's life.
    CFieldLabel(wxWindow* parent, const wxString& text, wxWindow& field);

protected:
    bool GTKWidgetNeedsMnemonic() const override { return false; }
};

// A new CFieldLabel.
wxStaticText* NewFieldLabel(wxWindow* parent, const wxString& text, wxWindow& field);
