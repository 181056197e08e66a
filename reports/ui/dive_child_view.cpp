#include "reports/ui/dive_child_view.h"

#include "model/duvra_doc.h"

CDuvraDoc* GetHeldDiveDocument(wxDocument* doc)
{
    auto* holder = dynamic_cast<IDocumentHolder*>(doc);
    return holder ? dynamic_cast<CDuvraDoc*>(&holder->GetHeldDocument()) : nullptr;
}

wxDocMDIChildFrame* NewDiveChildFrame(wxDocument* doc, wxView* view, wxDocMDIParentFrame* parent, const char* name)
{
    return new wxDocMDIChildFrame(doc, view, parent, wxID_ANY, doc->GetUserReadableName(), wxDefaultPosition,
                                  wxDefaultSize, wxDEFAULT_FRAME_STYLE, name);
}

void ShowDiveChildFrame(wxDocMDIChildFrame* frame, wxView* view)
{
    frame->Show();
    view->Activate(true);
}

bool CloseDiveChildView(wxView& view, bool deleteWindow, CDocObserver& observer, CDuvraDoc*& dive)
{
    wxDocument* doc = view.GetDocument();
    if (!(doc && doc->GetViewsVector().size() > 1) && !view.wxView::OnClose(deleteWindow))
        return false;
    if (dive) {
        dive->RemoveObserver(&observer);
        dive = nullptr;
    }
    view.Activate(false);
    return true;
}
