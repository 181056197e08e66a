/*
 * Keeps a pane's observer registration on a dive document, checking on each access that the
 * toolkit still lists the document as open.
 */
#include "app/ui/observed_doc.h"

#include "app/ui/duvra_document.h"
#include "model/duvra_doc.h"

#include <algorithm>

CObservedDoc::CObservedDoc(CDuvraDocument* document, CDocObserver* observer)
    : m_pDocument(document), m_pListed(document), m_pObserver(observer)
{
    // A null document registers nothing, and Get then stays null.
    if (m_pDocument)
        m_pDocument->GetDoc().AddObserver(m_pObserver);
}

CObservedDoc::~CObservedDoc()
{
    // Observers are removed only from a document that is still open.
    if (CDuvraDoc* doc = Get())
        doc->RemoveObserver(m_pObserver);
}

CDuvraDoc* CObservedDoc::Get() const
{
    if (!m_pDocument)
        return nullptr;
    // Only the pointer is compared: a closed document's memory is gone.
    const wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!manager)
        return nullptr;
    const wxDocVector documents = manager->GetDocumentsVector();
    // m_pListed is only compared, never dereferenced.
    if (std::find(documents.begin(), documents.end(), m_pListed) == documents.end())
        return nullptr;
    return &m_pDocument->GetDoc();
}
