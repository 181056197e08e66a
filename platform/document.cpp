/*
 * Keeps the observer list free of duplicates, delivers each hint to every registered observer
 * except the sender, and reports modified-flag changes to the listener.
 */
#include "platform/document.h"

#include <algorithm>

void CDocumentBase::AddObserver(CDocObserver* observer)
{
    // Adding an observer twice keeps one entry, so it hears each hint once.
    if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void CDocumentBase::RemoveObserver(CDocObserver* observer)
{
    std::erase(m_observers, observer);
}

void CDocumentBase::UpdateAllViews(CDocObserver* sender, long hint, const CHintPayload* payload)
{
    // Work on a snapshot, and skip observers that left meanwhile.
    const std::vector<CDocObserver*> snapshot = m_observers;
    for (CDocObserver* observer : snapshot) {
        if (observer == sender)
            continue;
        if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
            continue;
        observer->OnUpdateWith(sender, hint, payload);
    }
}

void CDocumentBase::SetModifiedFlag(bool modified)
{
    // Setting the flag to its current value does not call the listener.
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    if (m_onModified)
        m_onModified(modified);
}
