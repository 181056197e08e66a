#pragma once
// What the report and workbook windows share as views of a dive document in
// a child frame of their own: finding the dive plan the document holds,
// opening the frame as the active window, and closing the view (the
// document closes with its last window, whichever that is). Nothing here
// fails; a document that holds no dive plan gives null.

#include "platform/document.h"

#include <wx/docmdi.h>
#include <wx/docview.h>

class CDuvraDoc;

// The dive plan `doc` holds, or null.
CDuvraDoc* GetHeldDiveDocument(wxDocument* doc);

// The view's child frame, named `name`, titled after the document, at the
// size of the tab it becomes; the caller puts its window in it, then shows
// it with ShowDiveChildFrame, which makes the window fill the frame and
// `view` the active view, as the command that opened it expects.
wxDocMDIChildFrame* NewDiveChildFrame(wxDocument* doc, wxView* view, wxDocMDIParentFrame* parent, const char* name);
void ShowDiveChildFrame(wxDocMDIChildFrame* frame, wxView* view);

// The body of the views' OnClose: false when the document refuses to close
// with its last window; otherwise the view stops observing `dive` (cleared)
// and is deactivated.
bool CloseDiveChildView(wxView& view, bool deleteWindow, CDocObserver& observer, CDuvraDoc*& dive);
