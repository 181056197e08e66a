#include "reports/ui/dive_child_view.h"

#include "model/duvra_doc.h"

CDuvraDoc* GetHeldDiveDocument(wxDocument* doc)
{
    auto* holder = dynamic_cast<IDocumentHolder*>(doc);
    return holder ? dynamic_cast<CDuvraDoc*>(&holder->GetHeldDocument()) : nullptr;
}

wxDocMDIChildFrame* NewDiveChildFrame(wxDocument* doc, wxView* view, wxDocMDIParentFrame* parent, const char* name)
{
    // The frame becomes a tab the size of the main frame's client area; made
    // at the toolkit's default size its scroll bars would be laid out first
    // in a window smaller than their arrows, which GTK refuses noisily.
    wxSize size = wxDefaultSize;
    if (const wxWindow* client = parent ? parent->GetClientWindow() : nullptr)
        if (client->GetClientSize().x > 0 && client->GetClientSize().y > 0)
            size = client->GetClientSize();
    return new wxDocMDIChildFrame(doc, view, parent, wxID_ANY, doc->GetUserReadableName(), wxDefaultPosition, size,
                                  wxDEFAULT_FRAME_STYLE, name);
}

void ShowDiveChildFrame(wxDocMDIChildFrame* frame, wxView* view)
{
    // The view's window fills the frame from the start, as it will once
    // the frame is laid out.
    const wxSize client = frame->GetClientSize();
    for (wxWindow* child : frame->GetChildren())
        if (!child->IsTopLevel() && client.x > 0 && client.y > 0)
            child->SetSize(client);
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
