#pragma once
// The window every print preview opens in: nine tenths of its owner's size
// (900 x 700 with no owner), centred on it, titled "Print Preview - "
// followed by `title`. The frame owns `preview` from here on.

#include <wx/string.h>

class wxPrintPreview;
class wxWindow;

void ShowPreviewFrame(wxPrintPreview* preview, wxWindow* owner, const wxString& title);
