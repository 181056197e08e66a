#pragma once
// A pane's hold on the dive document whose hints it takes. The toolkit
// deletes a document while the windows of its frame wait to be destroyed at
// idle time, and a frame may go while its document stays open in another
// window; so the pane asks each time whether its document is still open,
// and leaves the document's observers only if it is.

class CDocObserver;
class CDuvraDoc;
class CDuvraDocument;
class wxDocument;

class CObservedDoc {
public:
    // Registers `observer` with the document's CDuvraDoc; a null document
    // gives a pane that shows nothing.
    CObservedDoc(CDuvraDocument* document, CDocObserver* observer);
    ~CObservedDoc();
    CObservedDoc(const CObservedDoc&) = delete;
    CObservedDoc& operator=(const CObservedDoc&) = delete;

    // Null once the document has been closed.
    CDuvraDoc* Get() const;

private:
    CDuvraDocument* m_pDocument;
    // The same document as the toolkit lists it, taken while it was open.
    wxDocument* m_pListed;
    CDocObserver* m_pObserver;
};
